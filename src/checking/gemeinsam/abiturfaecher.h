// Rules on the four Abitur subjects that the whole-course rule sets of both
// school kinds share. The predicates leave the recording to the caller,
// because the two catalogs use different codes for them.
#pragma once

#include <QString>

namespace mivo {

class TAbiturBelegPruefer;

// The Abitur number of the subject; 0 when it has none or is not taken.
int AbiturfachVon(const TAbiturBelegPruefer& p, const QString& fach);

// The first Abitur subject: exactly one subject with a Leistungskurs in the
// qualification phase has Abitur number 1 ("LK1_10"), and it is German, a
// language continued from lower secondary school, mathematics or a science
// ("LK1_11").
void ErstesLeistungskursfachPruefen(TAbiturBelegPruefer& p);

// Whether a religion subject among the Abitur subjects stands for the
// social-science task field. Religion belongs to no task field, but the
// GOSt regulation lets it represent the social sciences in the Abitur; the
// college regulation does not.
enum class ReligionImAbitur { VertrittAufgabenfeldII, ZaehltNicht };

// The Abitur numbers 1 to 4 are all present and the Abitur subjects cover
// the three task fields.
bool AbiturfaecherDeckenAufgabenfelder(const TAbiturBelegPruefer& p, ReligionImAbitur religion);
// At least two Abitur subjects are German, mathematics or languages, and
// German or mathematics is among them.
bool ZweiAbiturfaecherAusDeutschMatheFremdsprache(const TAbiturBelegPruefer& p);
// Religion and sport are both Abitur subjects.
bool ReligionUndSportAbiturfaecher(const TAbiturBelegPruefer& p);

} // namespace mivo
