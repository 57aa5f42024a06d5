// Course counts at evening schools and colleges: deepening courses, the
// courses and weekly hours of each semester, the Grundkurse of the
// qualification phase and the countable courses. The minimums depend on
// the regulation.
#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"
#include "checking/wbk/themen.h"

namespace mivo::wbk {

namespace {

// The minimums of the student's regulation; nullptr for any other.
const TPruefOrdnung* Kursgrenzen(const TAbiturBelegPruefer& p)
{
    return PruefOrdnungSuchen(QStringLiteral("WB"), p.PruefOrdnung);
}

void Erfassen(TAbiturBelegPruefer& p, const char* code)
{
    p.MeldungErfassen(QString::fromLatin1(code));
}

// More than two deepening courses in the semester.
bool ZuVieleVertiefungskurse(const TAbiturBelegPruefer& p, int s)
{
    return p.Anzahl(p.FaecherVX, [&p, s](const QString& f) { return p.BelegtEinzeln(f, s, s); }) > 2;
}

} // namespace

void KurszahlenEPruefen(TAbiturBelegPruefer& p, int s)
{
    if (ZuVieleVertiefungskurse(p, s))
        p.MeldungErfassen(QStringLiteral("VF_1"));
    const TPruefOrdnung* grenzen = Kursgrenzen(p);
    // Deepening courses are not counted as courses (Semesterwerte.Kurse),
    // their hours are.
    if (grenzen && p.Semesterwerte[s].Kurse < grenzen->KurseEMin)
        Erfassen(p, grenzen->KurseECode);
    if (grenzen && p.Semesterwerte[s].Stunden < grenzen->StundenEMin)
        Erfassen(p, grenzen->StundenECode);
}

void GrundkursePruefen(TAbiturBelegPruefer& p)
{
    // Deepening courses are no Grundkurse: the regulation counts them neither
    // here (its message says so) nor among the courses of a semester; the
    // Grundkurs counts of the run leave them out.
    const TPruefOrdnung* grenzen = Kursgrenzen(p);
    if (!grenzen)
        return;
    bool zuWenigGrundkurse = false;
    bool zuWenigStunden = false;
    for (int s = 3; s <= 6; ++s) {
        zuWenigGrundkurse = zuWenigGrundkurse || p.Semesterwerte[s].GKGesamt < grenzen->GrundkurseQMin;
        zuWenigStunden = zuWenigStunden || p.Semesterwerte[s].Stunden < grenzen->StundenQMin;
    }
    if (zuWenigGrundkurse)
        Erfassen(p, grenzen->GrundkurseQCode);
    if (zuWenigStunden)
        Erfassen(p, grenzen->StundenQCode);
}

void VertiefungskursePruefen(TAbiturBelegPruefer& p)
{
    for (int s = 3; s <= 6; ++s) {
        if (ZuVieleVertiefungskurse(p, s)) {
            p.MeldungErfassen(QStringLiteral("VF_10"));
            return;
        }
    }
}

void AnrechenbareKursePruefen(TAbiturBelegPruefer& p)
{
    const TPruefOrdnung* grenzen = Kursgrenzen(p);
    if (!grenzen)
        return;
    const int anrechenbar = p.AnrechenbareKurse();
    const bool zuWenig = anrechenbar < grenzen->AnrechenbarMin;
    const bool zuViele = grenzen->AnrechenbarMax && anrechenbar > *grenzen->AnrechenbarMax;
    if (IstKolleg(p)) {
        if (zuWenig)
            p.MeldungErfassen(QStringLiteral("ANZ_KL_1"));
        else if (zuViele)
            p.MeldungErfassen(QStringLiteral("ANZ_KL_2"));
    } else if (IstAbendgymnasium(p) && (zuWenig || zuViele)) {
        p.MeldungErfassen(QStringLiteral("ANZ_AG"));
    }
}

} // namespace mivo::wbk
