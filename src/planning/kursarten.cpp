/*
 * Stateless helpers for plan cells: converting between slots, semester codes and Kursart_ column
 * names, building a row's plan pattern, and classifying subjects from PlanRow fields and the TDM
 * year lists.
 */
#include "planning/kursarten.h"

#include "planning/planrow.h"
#include "store/datamodule.h"

namespace mivo {

namespace {

// Shared by KursartSpalte, IstKursartSpalte and SlotAusSpalte, so building a column name and
// parsing one stay consistent.
const QString kKursartPrefix = QStringLiteral("Kursart_");

// Only two-character codes pass, and their second character is looked up as a one-character
// string: "F6" checks "6" against the list.
bool zweitesZeichenIn(const QString& kuerzel, const QStringList& liste)
{
    return kuerzel.size() == 2 && liste.contains(kuerzel.mid(1, 1));
}

} // namespace

bool IstLeer(const QString& text)
{
    return text.trimmed().isEmpty();
}

bool IstJ(const QString& flag)
{
    return flag == QLatin1String("J");
}

QString SemesterCode(int slot)
{
    // Slots count from 1, while the code array counts from 0.
    if (slot >= 1 && slot <= kSemesterAnzahl)
        return QString::fromLatin1(kSemesterCodes[slot - 1]);
    return slot == kAFSlot ? QStringLiteral("AF") : QString();
}

QString KursartSpalte(int slot)
{
    return slot >= 1 && slot <= kSemesterAnzahl ? kKursartPrefix + SemesterCode(slot) : QString();
}

bool IstKursartSpalte(const QString& feldname)
{
    return feldname.startsWith(kKursartPrefix);
}

bool IstEPhasenSpalte(const QString& feldname)
{
    return IstKursartSpalte(feldname) && feldname.contains(QStringLiteral("_E"), Qt::CaseInsensitive);
}

int SlotAusSpalte(const QString& feldname)
{
    if (!IstKursartSpalte(feldname))
        return 0;
    const int slot = SlotAusCode(feldname.mid(kKursartPrefix.size()));
    // SlotAusCode gives kAFSlot for "Kursart_AF"; since that slot lies above kSemesterAnzahl, it
    // becomes 0 here.
    return slot <= kSemesterAnzahl ? slot : 0;
}

int SlotAusCode(const QString& code)
{
    for (int s = 1; s <= kSemesterAnzahl; ++s)
        if (code == QLatin1String(kSemesterCodes[s - 1]))
            return s;
    return code == QLatin1String("AF") ? kAFSlot : 0;
}

// One character per entry of zeile.kursart: "LK" gives 'L', and an empty entry gives a blank.
QString Planmuster(const PlanRow& zeile)
{
    QString muster;
    muster.reserve(kSemesterAnzahl);
    for (const QString& k : zeile.kursart)
        muster += k.isEmpty() ? QLatin1Char(' ') : k.at(0);
    return muster;
}

bool IstReligion(const QString& statistikKrz)
{
    static const QStringList religionen = {QStringLiteral("ER"), QStringLiteral("KR"), QStringLiteral("HR"),
                                           QStringLiteral("IR"), QStringLiteral("AR"), QStringLiteral("YR")};
    return religionen.contains(statistikKrz);
}

bool IstSekIFremdsprache(const TDM& dm, const QString& kuerzel)
{
    return zweitesZeichenIn(kuerzel, dm.JgListeSekI);
}

bool IstNeueFSKuerzel(const TDM& dm, const QString& kuerzel)
{
    return zweitesZeichenIn(kuerzel, dm.ZiffernNeueFS);
}

bool IstNeueFS(const PlanRow& zeile, bool schulformWB)
{
    if (zeile.istFS != QLatin1String("J"))
        return false;
    if (schulformWB)
        return zeile.sprachenfolge != QLatin1String("1");
    // Outside WB, the start year comes from fsBeginnJg, or else from a statistics digit 5..9. One
    // digit is padded ("6" becomes "06") so the text comparison with "09" works: "06" is not new,
    // "10" is. An unknown start year counts as new.
    QString beginn = zeile.fsBeginnJg;
    const QString& stat = zeile.statistikKrz;
    if (beginn.isEmpty() && stat.size() == 2 && stat.at(1) >= QLatin1Char('5') && stat.at(1) <= QLatin1Char('9'))
        beginn = stat.mid(1, 1);
    if (beginn.size() == 1)
        beginn.prepend(QLatin1Char('0'));
    return beginn.isEmpty() || beginn > QLatin1String("09");
}

bool SpracheZulaessig(const TDM& dm, const PlanRow& zeile)
{
    if (zeile.istFS == QLatin1String("N"))
        return true;
    // A known start year decides by itself: it must appear in one of the two year lists, even if
    // the row is marked as a new language.
    if (!zeile.fsBeginnJg.isEmpty())
        return dm.JgListeSekI.contains(zeile.fsBeginnJg) || dm.JgListeSekII.contains(zeile.fsBeginnJg);
    if (zeile.alsNeueFSInSII == QLatin1String("J"))
        return true;
    const QString& stat = zeile.statistikKrz;
    if (stat.size() != 2)
        return false;
    const QChar c = stat.at(1);
    // With no start year and no new-language mark, the statistics code's second character must be
    // 0, 1 or 5..9.
    return c == QLatin1Char('0') || c == QLatin1Char('1') || (c >= QLatin1Char('5') && c <= QLatin1Char('9'));
}

bool KannErstesAbifach(const PlanRow& zeile, bool schulformWB)
{
    const QString& g = zeile.fachgruppe;
    // German, mathematics and the natural-science group qualify without looking at the language
    // fields.
    if (g == QLatin1String("D") || g == QLatin1String("M") || g == QLatin1String("NW"))
        return true;
    return zeile.istFS == QLatin1String("J") && !IstNeueFS(zeile, schulformWB);
}

} // namespace mivo
