#include "checking/anzahlen.h"

#include "checking/pruefordnungen.h"

#include <QLocale>

#include <cmath>

namespace mivo {

// Neutral and any value outside the listed enumerators fall out of the switch to the final
// "neutral".
QString FarbName(TAnzeigeFarbe farbe)
{
    switch (farbe) {
    case TAnzeigeFarbe::Rot:
        return QStringLiteral("red");
    case TAnzeigeFarbe::Gelb:
        return QStringLiteral("yellow");
    case TAnzeigeFarbe::Lime:
        return QStringLiteral("lime");
    case TAnzeigeFarbe::Gruen:
        return QStringLiteral("green");
    case TAnzeigeFarbe::Mittelgruen:
        return QStringLiteral("midgreen");
    case TAnzeigeFarbe::Neutral:
        break;
    }
    return QStringLiteral("neutral");
}

// As in FarbName, Neutral leaves the switch and takes the fallback light gray below.
QString FarbCode(TAnzeigeFarbe farbe)
{
    switch (farbe) {
    case TAnzeigeFarbe::Rot:
        return QStringLiteral("#FF0000");
    case TAnzeigeFarbe::Gelb:
        return QStringLiteral("#FFFF00");
    case TAnzeigeFarbe::Lime:
        return QStringLiteral("#00FF00");
    case TAnzeigeFarbe::Gruen:
        return QStringLiteral("#008000");
    case TAnzeigeFarbe::Mittelgruen:
        return QStringLiteral("#00CC00");
    case TAnzeigeFarbe::Neutral:
        break;
    }
    return QStringLiteral("#F0F0F0");
}

// Any school form other than GY, GE or WB gets an empty text, even with a known regulation.
QString PruefOrdnungsTyp(const QString& schulformKrz, const QString& pruefOrdnung)
{
    // Only the three school forms know regulation types.
    if (schulformKrz != QLatin1String("GY") && schulformKrz != QLatin1String("GE")
        && schulformKrz != QLatin1String("WB"))
        return {};
    const TPruefOrdnung* o = PruefOrdnungSuchen(schulformKrz, pruefOrdnung);
    // A regulation missing from the table gives "?", for example GY with an unknown regulation
    // key.
    return o ? QString::fromLatin1(o->Typ) : QStringLiteral("?");
}

namespace {

// Rounded as the display formats round: halves away from zero.
long long ganz(double x)
{
    // std::llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::llround(x);
}

TAnzeigeFarbe stundenFarbe(const TSemesterFarbgrenzen& g, double h)
{
    // The minimum is tested first, so an hour value below StundenMin is red even when it equals
    // one of the yellow values.
    if (h < g.StundenMin)
        return TAnzeigeFarbe::Rot;
    // Yellow needs exact equality with one of the two listed values, so 33.5 is not yellow when
    // the value listed is 34.
    if (g.MitGelbenStunden && (h == g.StundenGelb[0] || h == g.StundenGelb[1]))
        return TAnzeigeFarbe::Gelb;
    // Hours above StundenMax take the regulation's own colour, unless the regulation sets no upper
    // bound.
    return g.StundenOhneObergrenze || h <= g.StundenMax ? TAnzeigeFarbe::Lime : g.StundenDarueber;
}

TAnzeigeFarbe kursFarbe(const TSemesterFarbgrenzen& g, int k)
{
    // A neutral setting overrides the minimum, so even zero courses show neutral.
    if (g.KurseNeutral)
        return TAnzeigeFarbe::Neutral;
    if (k < g.KurseMin)
        return TAnzeigeFarbe::Rot;
    // With KurseGelbAmMin set, exactly KurseMin courses is yellow and one more is lime.
    return g.KurseGelbAmMin && k == g.KurseMin ? TAnzeigeFarbe::Gelb : TAnzeigeFarbe::Lime;
}

void semesterTexte(const TAnzahlWerte& werte, TAnzahlen& a)
{
    for (int i = 0; i < 6; ++i) {
        a.Kurse[i].Text = QString::number(werte.Kurse[i]);
        a.Stunden[i].Text = StundenText(werte.Stunden[i]);
    }
}

void summenTexte(const TAnzahlWerte& werte, TAnzahlen& a, QChar dezimaltrenner)
{
    a.Jahresstunden.Text = JahresstundenText(werte.Jahresstunden, dezimaltrenner);
    a.Anrechenbar.Text = QString::number(werte.Anrechenbar);
}

} // namespace

// Always without decimals: 31.5 hours show as "32".
QString StundenText(double stunden)
{
    return QString::number(ganz(stunden));
}

QString JahresstundenText(double x, QChar dezimaltrenner)
{
    // The whole-number test uses the unrounded value, so 33.96 shows "34" plus the separator plus
    // "0", while 34.0 shows "34".
    if (x == std::floor(x))
        return QString::number(ganz(x));
    // Rounds to one decimal, halves away from zero: 33.25 becomes 333/10, giving "33.3", and then
    // "33,3" with ','.
    QString text = QString::number(std::round(x * 10) / 10, 'f', 1);
    text.replace(QLatin1Char('.'), dezimaltrenner);
    return text;
}

QChar Dezimaltrenner()
{
    const QLocale locale = QLocale::system();
    // The C locale names no language, so the program falls back to ','.
    if (locale.language() == QLocale::C)
        return QLatin1Char(',');
    return locale.decimalPoint().front();
}

namespace {

// Texts and colours of all boxes by the regulation's thresholds; totals
// that the regulation does not colour keep the colours of `vorher`.
TAnzahlen AnzahlenNachOrdnung(const TAnzahlWerte& werte, const TPruefOrdnung& o, const TAnzahlen& vorher,
                              QChar dezimaltrenner)
{
    // Copying vorher keeps the colours of the total boxes when the regulation leaves the totals
    // uncoloured; every text is rewritten all the same.
    TAnzahlen a = vorher;
    semesterTexte(werte, a);
    for (int i = 0; i < 6; ++i) {
        // Indices 0 and 1 are EF.1 and EF.2, and the four Q semesters use the Q thresholds.
        const TSemesterFarbgrenzen& g = i < 2 ? o.FarbenE : o.FarbenQ;
        a.Stunden[i].Farbe = stundenFarbe(g, werte.Stunden[i]);
        a.Kurse[i].Farbe = kursFarbe(g, werte.Kurse[i]);
    }
    summenTexte(werte, a, dezimaltrenner);
    const TSummenFarbgrenzen& s = o.FarbenSummen;
    // Without summed colours, the totals keep their new texts and their old colours.
    if (!s.Gefaerbt)
        return a;
    const int n = werte.Anrechenbar;
    // The count equal to AnrechenbarMax is still lime; only counts above it take
    // AnrechenbarDarueber.
    a.Anrechenbar.Farbe = n < s.AnrechenbarMin ? TAnzeigeFarbe::Rot
        : n <= s.AnrechenbarMax                ? TAnzeigeFarbe::Lime
                                               : s.AnrechenbarDarueber;
    const double x = werte.Jahresstunden;
    // A regulation without a yearly minimum makes the yearly hours neutral, not the previous
    // colour.
    if (!s.JahresstundenMin)
        a.Jahresstunden.Farbe = TAnzeigeFarbe::Neutral;
    else
        a.Jahresstunden.Farbe = x < *s.JahresstundenMin ? TAnzeigeFarbe::Rot
            : x < s.JahresstundenGelbBis                ? TAnzeigeFarbe::Gelb
            : x <= s.JahresstundenMax                   ? TAnzeigeFarbe::Lime
                                                        : TAnzeigeFarbe::Mittelgruen;
    return a;
}

} // namespace

TAnzahlen AnzahlenGOSt(const TAnzahlWerte& werte, const QString& typ, const TAnzahlen& vorher, QChar dezimaltrenner)
{
    // The regulation is chosen by its type text, such as the value PruefOrdnungsTyp returns.
    return AnzahlenNachOrdnung(werte, GOStOrdnungVomTyp(typ), vorher, dezimaltrenner);
}

TAnzahlen AnzahlenWBK(const TAnzahlWerte& werte, const QString& pruefOrdnung, const TAnzahlen& vorher,
                      QChar dezimaltrenner)
{
    return AnzahlenNachOrdnung(werte, PruefOrdnungOderErsatz(QStringLiteral("WB"), pruefOrdnung), vorher,
                               dezimaltrenner);
}

} // namespace mivo
