// GOSt rules of the whole course (check phase "G").
#include "checking/abiturbelegpruefer.h"
#include "checking/rulesets.h"

namespace mivo {

void GostGesamtPruefen(TAbiturBelegPruefer& /*p*/)
{
    // The rules of the whole course follow (duplicates, subject obligations, counts, Abitur subjects).
}

} // namespace mivo
