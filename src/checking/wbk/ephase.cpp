// Rules of the introductory phase at evening schools and colleges. Unlike
// at a Gymnasium they check exactly the semester of the check phase, so a
// check for EF.2 looks at EF.2 alone. The rules themselves stand by topic
// beside this file; the order of the calls is the order of the messages.
#include "checking/abiturbelegpruefer.h"
#include "checking/rulesets.h"
#include "checking/wbk/themen.h"

namespace mivo {

void WbkEinfuehrungsphasePruefen(TAbiturBelegPruefer& p)
{
    const int s = p.PruefPhaseNr;
    wbk::DeutschEPruefen(p, s);
    wbk::FremdsprachenEPruefen(p, s);
    wbk::GesellschaftReligionEPruefen(p, s);
    wbk::MathematikEPruefen(p, s);
    wbk::NaturwissenschaftenEPruefen(p, s);
    wbk::KurszahlenEPruefen(p, s);
}

} // namespace mivo
