// Rules of the introductory phase at evening schools and colleges.
#include "checking/abiturbelegpruefer.h"
#include "checking/rulesets.h"

namespace mivo {

void WbkEinfuehrungsphasePruefen(TAbiturBelegPruefer& /*p*/)
{
    // The rules of the introductory phase at evening schools and colleges follow.
}

} // namespace mivo
