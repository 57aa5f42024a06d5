// Social sciences (task field II), history, social studies and religion
// over the whole course; philosophy may stand in for religion.
#include "checking/gost/gesamtlaufbahn_themen.h"

#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"

namespace mivo::gost {

namespace {

// History or social studies: from EF.1 to Q1.2, or as an additional course
// ("ZK") in two consecutive semesters of the qualification phase.
bool BisQ12OderZusatzkurs(const TAbiturBelegPruefer& p, const QString& liste)
{
    return p.EinesBelegt(liste, 1, 4) || p.EinesNurZK(liste, 3, 4) || p.EinesNurZK(liste, 4, 5)
        || p.EinesNurZK(liste, 5, 6);
}

} // namespace

void GesellschaftPruefen(TAbiturBelegPruefer& p)
{
    const QString gesellschaft =
        ListeVereinigung(ListeVereinigung(p.FaecherGE, p.FaecherSW), ListeVereinigung(p.FaecherGWWeitere, p.FaecherPL));

    if (!p.EinesBelegt(gesellschaft, 1, 6))
        p.MeldungErfassen(QStringLiteral("GW_10"));

    // Written in EF.1 and in EF.2, not necessarily the same subject.
    if (!(p.EinesSchriftlich(gesellschaft, 1, 1) && p.EinesSchriftlich(gesellschaft, 2, 2)))
        p.MeldungErfassen(QStringLiteral("GW_11"));

    // In the qualification phase one of them or religion throughout, and
    // one of them or religion written up to Q2.1.
    const QString mitReligion = ListeVereinigung(gesellschaft, p.FaecherRE);
    if (!(p.EinesBelegt(mitReligion, 3, 6) && p.EinesSchriftlich(mitReligion, 3, 5)))
        p.MeldungErfassen(QStringLiteral("GW_12"));
}

void GeschichteSowiPruefen(TAbiturBelegPruefer& p)
{
    if (!BisQ12OderZusatzkurs(p, p.FaecherGE))
        p.MeldungErfassen(QStringLiteral("GE_10"));
    if (!BisQ12OderZusatzkurs(p, p.FaecherSW))
        p.MeldungErfassen(QStringLiteral("SW_10"));
}

bool ReligionOK(const TAbiturBelegPruefer& p, int von, int bis, bool* plErsetztRE)
{
    const QString weitere = ListeVereinigung(ListeVereinigung(p.FaecherGE, p.FaecherSW), p.FaecherGWWeitere);
    const bool weitereDurchgehend = p.EinesBelegt(weitere, 1, 6);
    const bool philosophieDurchgehend = p.EinesBelegt(p.FaecherPL, 1, 6);

    bool ok = true;
    for (int s = von; s <= bis; ++s) {
        if (p.EinesBelegt(p.FaecherRE, s, s))
            continue;
        if (!p.EinesBelegt(p.FaecherPL, s, s))
            return false;
        // Philosophy stands in for religion in this semester. When it is the
        // social science kept to the Abitur, another one must be taken
        // alongside it.
        if (plErsetztRE)
            *plErsetztRE = true;
        if (von == 3 && weitereDurchgehend)
            continue;
        if (philosophieDurchgehend) {
            const QString& daneben = von == 1 ? weitere : p.FaecherGWWeitere;
            if (!p.EinesBelegt(daneben, s, s))
                ok = false;
        }
    }
    return ok;
}

bool PhilosophieErsetztReligion(const TAbiturBelegPruefer& p)
{
    // The same semesters, in the same order, as the religion rule examines.
    bool ersetzt = false;
    if (ReligionOK(p, 1, 2, &ersetzt))
        ReligionOK(p, 3, 4, &ersetzt);
    return ersetzt;
}

void ReligionPruefen(TAbiturBelegPruefer& p)
{
    if (!(ReligionOK(p, 1, 2) && ReligionOK(p, 3, 4)))
        p.MeldungErfassen(QStringLiteral("RE_10"));
}

} // namespace mivo::gost
