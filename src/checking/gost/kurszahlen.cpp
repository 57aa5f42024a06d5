// Course counts of the whole course: courses in EF, the weekly-hours band,
// Leistungskurse and Grundkurse, deepening courses, the countable courses
// of the qualification phase and the average yearly hours.
#include "checking/abiturbelegpruefer.h"
#include "checking/gost/gesamtlaufbahn_themen.h"
#include "checking/semikolonliste.h"

namespace mivo {

namespace {

bool IstG8(const TAbiturBelegPruefer& p)
{
    return p.G8G9 == QLatin1String("G8");
}

} // namespace

namespace gost {

void KurseEPhasePruefen(TAbiturBelegPruefer& p)
{
    // Deepening courses are not counted (Semesterwerte.Kurse).
    const int mindestens = p.Ordnung().KurseEMin;
    if (p.Semesterwerte[1].Kurse < mindestens || p.Semesterwerte[2].Kurse < mindestens)
        p.MeldungErfassen(QStringLiteral("ANZ_10"));
}

void StundenbandbreitePruefen(TAbiturBelegPruefer& p)
{
    const std::optional<double> mindestens = p.Ordnung().StundenJeSemesterMin;
    if (!mindestens)
        return;
    for (int s = 1; s <= 6; ++s) {
        if (p.Semesterwerte[s].Stunden < *mindestens) {
            p.MeldungErfassen(QStringLiteral("ANZ_11"));
            return;
        }
    }
}

void GrundkursePruefen(TAbiturBelegPruefer& p)
{
    const int mindestens = p.Ordnung().GrundkurseQMin;
    for (int s = 3; s <= 6; ++s) {
        if (p.Semesterwerte[s].GKGesamt < mindestens) {
            p.MeldungErfassen(IstG8(p) ? QStringLiteral("GKS_10") : QStringLiteral("GKS_11"));
            return;
        }
    }
}

void VertiefungskursePruefen(TAbiturBelegPruefer& p)
{
    int ePhase = 0;
    int qPhase = 0;
    for (const QString& fach : ListeElemente(p.FaecherVX)) {
        ePhase += p.AnzahlBelegt(fach, 1, 2);
        qPhase += p.AnzahlBelegt(fach, 3, 6);
    }
    if (IstG8(p)) {
        if (ePhase > 4)
            p.MeldungErfassen(QStringLiteral("VF_10"));
        if (qPhase > 2)
            p.MeldungErfassen(QStringLiteral("VF_11"));
    } else if (ePhase > 0 || qPhase > 0) {
        p.MeldungErfassen(QStringLiteral("VF_12"));
    }
}

void AnrechenbareKursePruefen(TAbiturBelegPruefer& p)
{
    if (p.AnrechenbareKurse() < p.Ordnung().AnrechenbarMin)
        p.MeldungErfassen(IstG8(p) ? QStringLiteral("ANZ_12") : QStringLiteral("ANZ_13"));
}

void JahresstundenPruefen(TAbiturBelegPruefer& p)
{
    const std::optional<double> mindestens = p.Ordnung().JahresstundenMin;
    if (mindestens && p.Jahresstunden() < *mindestens)
        p.MeldungErfassen(QStringLiteral("WST_10"));
}

} // namespace gost
} // namespace mivo
