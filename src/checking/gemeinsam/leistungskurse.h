// The Leistungskurs count that the whole-course rule sets of both school
// kinds share.
#pragma once

namespace mivo {

class TAbiturBelegPruefer;

// Two subjects must be Leistungskurse throughout the qualification phase:
// more than two subjects with a Leistungskurs anywhere in Q1.1 … Q2.2 record
// "LK_11"; otherwise a number of subjects with "LK" in all four semesters
// other than two records "LK_10".
void LeistungskursePruefen(TAbiturBelegPruefer& p);

} // namespace mivo
