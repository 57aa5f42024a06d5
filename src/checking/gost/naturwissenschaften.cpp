// Sciences over the whole course: a classical science throughout, written
// in EF.1 and EF.2.
#include "checking/gost/gesamtlaufbahn_themen.h"

#include "checking/abiturbelegpruefer.h"

namespace mivo::gost {

void NaturwissenschaftenPruefen(TAbiturBelegPruefer& p)
{
    if (!p.EinesBelegt(p.FaecherNW, 1, 6))
        p.MeldungErfassen(QStringLiteral("NW_10"));
    // Written in EF.1 and in EF.2, not necessarily the same science.
    if (!(p.EinesSchriftlich(p.FaecherNW, 1, 1) && p.EinesSchriftlich(p.FaecherNW, 2, 2)))
        p.MeldungErfassen(QStringLiteral("NW_11"));
}

} // namespace mivo::gost
