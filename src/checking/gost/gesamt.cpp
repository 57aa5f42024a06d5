// GOSt rules of the whole course (check phase "G"); the rules themselves
// stand by topic beside this file.
#include "checking/abiturbelegpruefer.h"
#include "checking/gost/gesamtlaufbahn.h"
#include "checking/rulesets.h"

namespace mivo {

void GostGesamtPruefen(TAbiturBelegPruefer& p)
{
    PruefeGOStGesamtlaufbahn(p);
}

} // namespace mivo
