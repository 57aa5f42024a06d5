// The two regulations of evening schools and colleges.
#include "checking/abiturbelegpruefer.h"
#include "checking/wbk/themen.h"

namespace mivo::wbk {

bool IstKolleg(const TAbiturBelegPruefer& p)
{
    return p.PruefOrdnung == QLatin1String("APO-WBK10-KL");
}

bool IstAbendgymnasium(const TAbiturBelegPruefer& p)
{
    return p.PruefOrdnung == QLatin1String("APO-WBK10-AG");
}

} // namespace mivo::wbk
