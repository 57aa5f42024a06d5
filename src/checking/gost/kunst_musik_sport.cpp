// Art or music, and sport, over the whole course.
#include "checking/gost/gesamtlaufbahn_themen.h"

#include "checking/abiturbelegpruefer.h"

namespace mivo::gost {

void KunstMusikPruefen(TAbiturBelegPruefer& p)
{
    // Art or music from EF.1 to Q1.2; in the qualification phase literature
    // or a vocal or instrumental course taken in two consecutive semesters
    // may stand in, when art or music was taken in EF.1 and EF.2.
    bool erfuellt = p.EinesBelegt(p.FaecherKuMu, 1, 4);
    if (!erfuellt) {
        for (const QString& fach : ListeElemente(p.FaecherKuMuErsatz)) {
            if (p.Belegt(fach, 3, 4) || p.Belegt(fach, 4, 5) || p.Belegt(fach, 5, 6)) {
                erfuellt = p.EinesBelegt(p.FaecherKuMu, 1, 2);
                break;
            }
        }
    }
    if (!erfuellt)
        p.MeldungErfassen(QStringLiteral("KU_MU_10"));
}

void SportPruefen(TAbiturBelegPruefer& p)
{
    if (!p.EinesBelegt(p.FaecherSP, 1, 6) && !p.Sportbefreit)
        p.MeldungErfassen(QStringLiteral("SP_10"));
}

} // namespace mivo::gost
