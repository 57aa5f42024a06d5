/*
 * Builds the window's choice lists from a school-form code and a letter string. The bilingual list
 * is filtered by letter. The exam regulations come from PruefOrdnungsNamen. The phase entries and
 * the phase preselected by a counseling half-year differ only for the form "WB". Each function
 * reads only its arguments and the fixed tables, and keeps no state between calls.
 */
#include "app/choicelists.h"

#include "checking/pruefordnungen.h"

namespace mivo {

namespace {

bool istWB(const QString& schulformKrz)
{
    return schulformKrz == QLatin1String("WB");
}

} // namespace

std::vector<ChoiceEntry> BilingualEntries(const QString& bilingualSprachen)
{
    struct Sprache {
        const char* text;
        char buchstabe;
    };
    static const Sprache sprachen[] = {
        {"Englisch", 'E'},       {"Französisch", 'F'}, {"Italienisch", 'I'},
        {"Niederländisch", 'N'}, {"Russisch", 'R'},    {"Spanisch", 'S'},
    };
    // "Nein" always comes first, then the languages in table order, not in the string's order:
    // "SE" gives Nein, Englisch (E), Spanisch (S). The letter match is case-sensitive, so "e" adds
    // nothing.
    std::vector<ChoiceEntry> entries{{QStringLiteral("Nein"), QStringLiteral("-")}};
    for (const Sprache& s : sprachen) {
        if (bilingualSprachen.contains(QLatin1Char(s.buchstabe)))
            entries.push_back({QString::fromUtf8(s.text), QString(QLatin1Char(s.buchstabe))});
    }
    return entries;
}

QStringList PruefOrdnungEntries(const QString& schulformKrz)
{
    return PruefOrdnungsNamen(schulformKrz, true);
}

std::vector<ChoiceEntry> PruefPhaseEntries(const QString& schulformKrz)
{
    // Only "WB" splits the introductory phase into two semester values, E1 and E2; all other forms
    // have one entry for E1.
    if (istWB(schulformKrz))
        return {{QStringLiteral("nur Einführungsphase 1. Sem."), QStringLiteral("E1")},
                {QStringLiteral("nur Einführungsphase 2. Sem."), QStringLiteral("E2")},
                {QStringLiteral("Gesamtlaufbahn (wenn mögl.)"), QStringLiteral("G")}};
    return {{QStringLiteral("nur Einführungsphase"), QStringLiteral("E1")},
            {QStringLiteral("Gesamtlaufbahn (wenn mögl.)"), QStringLiteral("G")}};
}

std::optional<QString> PruefPhaseAusBeratungshalbjahr(const QString& schulformKrz, const QString& beratungshalbjahr)
{
    // EF.1 gives E1 for every school form. Outside WB every other half-year gives G. In WB, EF.2
    // gives E2, a half-year starting with "Q" or "q" gives G, and anything else, empty included,
    // leaves the selection as it is.
    if (beratungshalbjahr == QLatin1String("EF.1"))
        return QStringLiteral("E1");
    if (!istWB(schulformKrz))
        return QStringLiteral("G");
    if (beratungshalbjahr == QLatin1String("EF.2"))
        return QStringLiteral("E2");
    if (beratungshalbjahr.startsWith(QLatin1Char('Q'), Qt::CaseInsensitive))
        return QStringLiteral("G");
    return std::nullopt;
}

} // namespace mivo
