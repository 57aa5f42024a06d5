// Rules of the whole course at evening schools and colleges (check phase "G").
#include "checking/abiturbelegpruefer.h"
#include "checking/rulesets.h"

namespace mivo {

void WbkGesamtPruefen(TAbiturBelegPruefer& /*p*/)
{
    // The rules of the whole course at evening schools and colleges follow.
}

} // namespace mivo
