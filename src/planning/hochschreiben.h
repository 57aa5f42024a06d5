// Copying forward: every subject row of the student gets its later
// semesters from one source semester at once, with the carrying rules of a
// change in Q1.1 plus those of bilingual branches and of the additional
// courses in history and social sciences. No change rule runs during the
// run; each row is stored once and the grid model is rebuilt once at the
// end.
#pragma once

#include <QString>

#include <array>

namespace mivo {

class TPlanZeilenEditor;

// The two lists of the range dialog "Wahlen hochschreiben von...bis": the
// first semester (EF.1 .. Q2.1) and the last one (EF.2 .. Q2.2).
inline constexpr std::array<const char*, 5> kHochschreibenVon = {"E1", "E2", "Q1", "Q2", "Q3"};
inline constexpr std::array<const char*, 5> kHochschreibenBis = {"E2", "Q1", "Q2", "Q3", "Q4"};
// The dialog's error box when the last semester does not follow the first.
inline constexpr const char* kFalscheAngaben = "Falsche Angaben";

// The range dialog's test on OK: the last semester's place in its list is
// at least the first one's place in its own list (the lists are offset by
// one semester). A code that is not in its list fails.
bool HochschreibenBereichGueltig(const QString& von, const QString& bis);

// Copies forward every plan row of the loaded student from semester von to
// semester bis (codes "E1" .. "Q4"). A range the dialog would refuse
// changes nothing and gives false. A failure ends the run at that row: the
// rows already stored stay changed, the guards are reset and the model is
// rebuilt; the error propagates (DbError).
bool Hochschreiben(TPlanZeilenEditor& editor, const QString& von, const QString& bis);

} // namespace mivo
