// The four rule sets, one per kind of school and check phase. The checker's
// run (TAbiturBelegPruefer::Pruefen) calls exactly one of them after it has
// built the subject lists and the semester statistics. A rule set reads the
// checker's lists, attributes and predicates and records every violated
// rule by its message code, in the order the regulation lists the rules.
#pragma once

namespace mivo {

class TAbiturBelegPruefer;

// Gymnasium and Gesamtschule (every school form other than "WB").
void GostEinfuehrungsphasePruefen(TAbiturBelegPruefer& p);
void GostGesamtPruefen(TAbiturBelegPruefer& p);

// Evening schools and colleges (school form "WB").
void WbkEinfuehrungsphasePruefen(TAbiturBelegPruefer& p);
void WbkGesamtPruefen(TAbiturBelegPruefer& p);

} // namespace mivo
