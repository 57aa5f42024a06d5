// Course counts at evening schools and colleges: deepening courses, the
// courses and weekly hours of each semester, the Grundkurse of the
// qualification phase and the countable courses. The minimums depend on
// the regulation.
#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"
#include "checking/wbk/themen.h"

namespace mivo::wbk {

namespace {

// The minimums per semester of the two regulations, with the code each
// shortfall records.
struct TKursgrenzen {
    const char* PruefOrdnung;
    int KurseE;           // courses in the checked introductory semester
    const char* KurseECode;
    double StundenE;      // weekly hours in the checked introductory semester
    const char* StundenECode;
    int GrundkurseQ;      // Grundkurse in each qualification semester
    const char* GrundkurseQCode;
    double StundenQ;      // weekly hours in each qualification semester
    const char* StundenQCode;
};

constexpr TKursgrenzen kKursgrenzen[] = {
    {"APO-WBK10-KL", 7, "ANZ_1_KL", 30.0, "ANZ_2_KL", 5, "GKS_10_KL", 30.0, "GKS_11_KL"},
    {"APO-WBK10-AG", 5, "ANZ_1_AG", 20.0, "ANZ_2_AG", 3, "GKS_10_AG", 20.0, "GKS_11_AG"},
};

// The minimums of the student's regulation; nullptr for any other.
const TKursgrenzen* Kursgrenzen(const TAbiturBelegPruefer& p)
{
    for (const TKursgrenzen& g : kKursgrenzen)
        if (p.PruefOrdnung == QLatin1String(g.PruefOrdnung))
            return &g;
    return nullptr;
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
    const TKursgrenzen* grenzen = Kursgrenzen(p);
    // Deepening courses are not counted as courses (Semesterwerte.Kurse),
    // their hours are.
    if (grenzen && p.Semesterwerte[s].Kurse < grenzen->KurseE)
        Erfassen(p, grenzen->KurseECode);
    if (grenzen && p.Semesterwerte[s].Stunden < grenzen->StundenE)
        Erfassen(p, grenzen->StundenECode);
}

void GrundkursePruefen(TAbiturBelegPruefer& p)
{
    const TKursgrenzen* grenzen = Kursgrenzen(p);
    if (!grenzen)
        return;
    bool zuWenigGrundkurse = false;
    bool zuWenigStunden = false;
    for (int s = 3; s <= 6; ++s) {
        zuWenigGrundkurse = zuWenigGrundkurse || p.Semesterwerte[s].GKGesamt < grenzen->GrundkurseQ;
        zuWenigStunden = zuWenigStunden || p.Semesterwerte[s].Stunden < grenzen->StundenQ;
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
    const int anrechenbar = p.AnrechenbareKurse();
    if (IstKolleg(p)) {
        if (anrechenbar < 28)
            p.MeldungErfassen(QStringLiteral("ANZ_KL_1"));
        else if (anrechenbar > 34)
            p.MeldungErfassen(QStringLiteral("ANZ_KL_2"));
    } else if (IstAbendgymnasium(p)) {
        if (anrechenbar < 16 || anrechenbar > 24)
            p.MeldungErfassen(QStringLiteral("ANZ_AG"));
    }
}

} // namespace mivo::wbk
