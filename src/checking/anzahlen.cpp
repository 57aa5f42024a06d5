#include "checking/anzahlen.h"

#include <QLocale>

#include <cmath>

namespace mivo {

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

QString PruefOrdnungsTyp(const QString& schulformKrz, const QString& pruefOrdnung)
{
    auto pick = [&](const char* a, const char* ta, const char* b, const char* tb) {
        if (pruefOrdnung == QLatin1String(a))
            return QString::fromLatin1(ta);
        if (pruefOrdnung == QLatin1String(b))
            return QString::fromLatin1(tb);
        return QStringLiteral("?");
    };
    if (schulformKrz == QLatin1String("GY"))
        return pick("APO-GOSt(B)10/G8", "G8", "APO-GOSt(C)10/G9", "G9");
    if (schulformKrz == QLatin1String("GE"))
        return pick("APO-GOSt(B)10", "G8", "APO-GOSt(C)10", "G9");
    if (schulformKrz == QLatin1String("WB"))
        return pick("APO-WBK10-KL", "KL", "APO-WBK10-AG", "AG");
    return {};
}

namespace {

// Rounded as the display formats round: halves away from zero.
long long ganz(double x)
{
    return std::llround(x);
}

TAnzeigeFarbe stundenFarbeGOSt(const QString& typ, int semester, double h)
{
    const bool ephase = semester <= 2;
    if (typ == QLatin1String("G8")) {
        if (ephase) {
            if (h < 32)
                return TAnzeigeFarbe::Rot;
            if (h == 32)
                return TAnzeigeFarbe::Gelb;
            return h <= 36 ? TAnzeigeFarbe::Lime : TAnzeigeFarbe::Gruen;
        }
        if (h < 31)
            return TAnzeigeFarbe::Rot;
        if (h == 31 || h == 32)
            return TAnzeigeFarbe::Gelb;
        return h <= 36 ? TAnzeigeFarbe::Lime : TAnzeigeFarbe::Gruen;
    }
    const double unten = ephase ? 30 : 28;
    const double oben = ephase ? 34 : 32;
    if (h < unten)
        return TAnzeigeFarbe::Rot;
    return h <= oben ? TAnzeigeFarbe::Lime : TAnzeigeFarbe::Mittelgruen;
}

TAnzeigeFarbe kursFarbeGOSt(const QString& typ, int semester, int k)
{
    const bool ephase = semester <= 2;
    if (typ == QLatin1String("G8")) {
        const int grenze = ephase ? 10 : 9;
        if (k < grenze)
            return TAnzeigeFarbe::Rot;
        return k == grenze ? TAnzeigeFarbe::Gelb : TAnzeigeFarbe::Lime;
    }
    return k < (ephase ? 10 : 8) ? TAnzeigeFarbe::Rot : TAnzeigeFarbe::Lime;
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

QString StundenText(double stunden)
{
    return QString::number(ganz(stunden));
}

QString JahresstundenText(double x, QChar dezimaltrenner)
{
    if (x == std::floor(x))
        return QString::number(ganz(x));
    QString text = QString::number(std::round(x * 10) / 10, 'f', 1);
    text.replace(QLatin1Char('.'), dezimaltrenner);
    return text;
}

QChar Dezimaltrenner()
{
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        return QLatin1Char(',');
    return locale.decimalPoint().front();
}

TAnzahlen AnzahlenGOSt(const TAnzahlWerte& werte, const QString& typ, const TAnzahlen& vorher, QChar dezimaltrenner)
{
    TAnzahlen a = vorher;
    semesterTexte(werte, a);
    for (int i = 0; i < 6; ++i) {
        a.Stunden[i].Farbe = stundenFarbeGOSt(typ, i + 1, werte.Stunden[i]);
        a.Kurse[i].Farbe = kursFarbeGOSt(typ, i + 1, werte.Kurse[i]);
    }
    summenTexte(werte, a, dezimaltrenner);
    const int n = werte.Anrechenbar;
    const double x = werte.Jahresstunden;
    if (typ == QLatin1String("G8")) {
        a.Anrechenbar.Farbe = n > 40 ? TAnzeigeFarbe::Mittelgruen : n >= 38 ? TAnzeigeFarbe::Lime : TAnzeigeFarbe::Rot;
        a.Jahresstunden.Farbe = x > 104 ? TAnzeigeFarbe::Mittelgruen
            : x >= 102                  ? TAnzeigeFarbe::Lime
            : x >= 100                  ? TAnzeigeFarbe::Gelb
                                        : TAnzeigeFarbe::Rot;
    } else {
        a.Anrechenbar.Farbe = n > 34 ? TAnzeigeFarbe::Mittelgruen : n >= 32 ? TAnzeigeFarbe::Lime : TAnzeigeFarbe::Rot;
        a.Jahresstunden.Farbe = TAnzeigeFarbe::Neutral;
    }
    return a;
}

TAnzahlen AnzahlenWBK(const TAnzahlWerte& werte, const QString& pruefOrdnung, const TAnzahlen& vorher,
                      QChar dezimaltrenner)
{
    TAnzahlen a = vorher;
    semesterTexte(werte, a);
    const bool kl = pruefOrdnung == QLatin1String("APO-WBK10-KL");
    const bool ag = pruefOrdnung == QLatin1String("APO-WBK10-AG");
    const double stundenGrenze = kl ? 30 : ag ? 20 : 0;
    const int kursGrenze = kl ? 7 : ag ? 5 : 0;
    for (int i = 0; i < 6; ++i) {
        const double h = werte.Stunden[i];
        a.Stunden[i].Farbe = h < stundenGrenze ? TAnzeigeFarbe::Rot : h == stundenGrenze ? TAnzeigeFarbe::Gelb : TAnzeigeFarbe::Lime;
        if (i < 2)
            a.Kurse[i].Farbe = werte.Kurse[i] < kursGrenze ? TAnzeigeFarbe::Rot : TAnzeigeFarbe::Lime;
        else
            a.Kurse[i].Farbe = TAnzeigeFarbe::Neutral;
    }
    summenTexte(werte, a, dezimaltrenner);
    const int n = werte.Anrechenbar;
    if (kl) {
        a.Anrechenbar.Farbe = n > 34 ? TAnzeigeFarbe::Gruen : n >= 28 ? TAnzeigeFarbe::Lime : TAnzeigeFarbe::Rot;
        a.Jahresstunden.Farbe = TAnzeigeFarbe::Neutral;
    } else if (ag) {
        a.Anrechenbar.Farbe = n > 24 ? TAnzeigeFarbe::Gruen : n >= 16 ? TAnzeigeFarbe::Lime : TAnzeigeFarbe::Rot;
        a.Jahresstunden.Farbe = TAnzeigeFarbe::Neutral;
    }
    return a;
}

} // namespace mivo
