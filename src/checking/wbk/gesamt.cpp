// Rules of the whole course at evening schools and colleges (check phase
// "G"). The obligations concern the qualification phase; the introductory
// phase enters only into the rules on languages and Abitur subjects. The
// rules themselves stand by topic beside this file; the order of the calls
// is the order of the messages.
#include "checking/abiturbelegpruefer.h"
#include "checking/gemeinsam/abiturfaecher.h"
#include "checking/gemeinsam/leistungskurse.h"
#include "checking/gemeinsam/projektkurse.h"
#include "checking/rulesets.h"
#include "checking/wbk/themen.h"

namespace mivo {

void WbkGesamtPruefen(TAbiturBelegPruefer& p)
{
    // Obligations per subject and task field.
    wbk::DeutschPruefen(p);
    wbk::FremdsprachenPruefen(p);
    wbk::ZweiteFremdsprachePruefen(p);
    wbk::AufgabenfeldIPruefen(p);
    wbk::GesellschaftReligionPruefen(p);
    wbk::MathematikPruefen(p);
    wbk::NaturwissenschaftenPruefen(p);
    wbk::AufgabenfeldIIIPruefen(p);

    // Courses: project courses, Leistungskurse, Grundkurse, deepening
    // courses, countable courses and hours.
    ProjektkursePruefen(p);
    LeistungskursePruefen(p);
    wbk::GrundkursePruefen(p);
    wbk::VertiefungskursePruefen(p);
    wbk::AnrechenbareKursePruefen(p);
    wbk::AufgabenfeldStundenPruefen(p);

    // The Abitur subjects.
    ErstesLeistungskursfachPruefen(p);
    wbk::AbiturfaecherPruefen(p);
}

} // namespace mivo
