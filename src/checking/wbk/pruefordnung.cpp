// The two regulations of evening schools and colleges.
#include "checking/abiturbelegpruefer.h"
#include "checking/wbk/themen.h"

namespace mivo::wbk {

bool IstKolleg(const TAbiturBelegPruefer& p)
{
    return p.Ordnung().Typ == QLatin1String("KL");
}

bool IstAbendgymnasium(const TAbiturBelegPruefer& p)
{
    return p.Ordnung().Typ == QLatin1String("AG");
}

} // namespace mivo::wbk
