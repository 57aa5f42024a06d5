// German and mathematics over the whole course: taken from EF.1 to Q2.2,
// written from EF.1 to at least Q2.1.
#include "checking/gost/gesamtlaufbahn_themen.h"

#include "checking/abiturbelegpruefer.h"

namespace mivo::gost {

void DeutschPruefen(TAbiturBelegPruefer& p)
{
    if (!p.EinesBelegt(p.FaecherD, 1, 6))
        p.MeldungErfassen(QStringLiteral("D_10"));
    if (!p.EinesSchriftlich(p.FaecherD, 1, 5))
        p.MeldungErfassen(QStringLiteral("D_11"));
}

void MathematikPruefen(TAbiturBelegPruefer& p)
{
    if (!p.EinesBelegt(p.FaecherM, 1, 6))
        p.MeldungErfassen(QStringLiteral("M_10"));
    if (!p.EinesSchriftlich(p.FaecherM, 1, 5))
        p.MeldungErfassen(QStringLiteral("M_11"));
}

} // namespace mivo::gost
