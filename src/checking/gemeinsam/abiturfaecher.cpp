// Rules on the four Abitur subjects that both school kinds share: the first
// Leistungskurs subject, the numbers and task fields, German, mathematics
// and languages, religion and sport.
#include "checking/gemeinsam/abiturfaecher.h"

#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"
#include "planning/kursarten.h"

#include <set>

namespace mivo {

int AbiturfachVon(const TAbiturBelegPruefer& p, const QString& fach)
{
    const TFachZeile* zeile = p.FachSuchen(fach);
    return zeile ? zeile->Abiturfach : 0;
}

void ErstesLeistungskursfachPruefen(TAbiturBelegPruefer& p)
{
    // Auswahl keeps, from the qualification-phase Leistungskurs subjects, those whose Abitur
    // number is 1, and returns them as a semicolon list.
    const QString erste = p.Auswahl(p.FaecherQLK, [&p](const QString& fach) { return p.AbiturfachIn(fach, {1}); });
    // No match and two or more matches both record "LK1_10" and stop, so the field check below
    // only ever sees a single subject.
    if (ListeAnzahl(erste) != 1) {
        p.MeldungErfassen(QStringLiteral("LK1_10"));
        return;
    }
    if (!ListeEnthaelt(erste, p.FaecherFsSI) && !ListeEnthaelt(erste, p.FaecherM) && !ListeEnthaelt(erste, p.FaecherNW)
        && !ListeEnthaelt(erste, p.FaecherD))
        p.MeldungErfassen(QStringLiteral("LK1_11"));
}

bool AbiturfaecherDeckenAufgabenfelder(const TAbiturBelegPruefer& p, ReligionImAbitur religion)
{
    // A set merges duplicate numbers, so numbers 1, 1, 3, 4 become {1, 3, 4} and alleNummern is
    // false; a 0 from a subject without a number is stored but never asked for.
    std::set<int> nummern;
    for (const QString& fach : ListeElemente(p.FaecherAbitur))
        nummern.insert(AbiturfachVon(p, fach));
    const bool alleNummern = nummern.count(1) && nummern.count(2) && nummern.count(3) && nummern.count(4);
    // Only with VertrittAufgabenfeldII can a religion subject among the Abitur subjects replace
    // the task field II intersection below.
    const bool religionVertritt = religion == ReligionImAbitur::VertrittAufgabenfeldII
        && p.Eines(p.FaecherAbitur, [&p](const QString& fach) { return IstReligion(p.StatKrzVon(fach)); });
    return alleNummern && !ListeSchnitt(p.FaecherAbitur, p.FaecherAF1).isEmpty()
        && (religionVertritt || !ListeSchnitt(p.FaecherAbitur, p.FaecherAF2).isEmpty())
        && !ListeSchnitt(p.FaecherAbitur, p.FaecherAF3).isEmpty();
}

bool ZweiAbiturfaecherAusDeutschMatheFremdsprache(const TAbiturBelegPruefer& p)
{
    const QString kernfaecher = ListeVereinigung(ListeVereinigung(p.FaecherD, p.FaecherM), p.FaecherFS);
    const QString imAbitur = ListeSchnitt(kernfaecher, p.FaecherAbitur);
    // Example: German and English give a count of 2 with "D" present, so true; English and French
    // give 2 but neither "D" nor "M", so false.
    return ListeAnzahl(imAbitur) >= 2
        && (p.MitStatKrz(imAbitur, QStringLiteral("D")) || p.MitStatKrz(imAbitur, QStringLiteral("M")));
}

bool ReligionUndSportAbiturfaecher(const TAbiturBelegPruefer& p)
{
    // The helper is true when any Abitur subject belongs to the given subject group.
    const auto gruppe = [&p](const char* code) {
        return p.Eines(p.FaecherAbitur,
                       [&p, code](const QString& fach) { return p.FachgruppeVon(fach) == QLatin1String(code); });
    };
    return gruppe("RE") && gruppe("SP");
}

} // namespace mivo
