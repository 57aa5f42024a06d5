// The vocabulary of a plan cell: semesters and slots, course-type columns,
// the plan pattern of a row, and the small classifiers of subjects that the
// plan editing shares (religion, lower-secondary and new languages, whether
// a language may be planned at all).
#pragma once

#include "store/semester.h"

#include <QString>

#include <array>

namespace mivo {

class TDM;
struct PlanRow;

// An empty cell: nothing but blanks.
bool IstLeer(const QString& text);
// A flag of the file that says yes: exactly "J".
bool IstJ(const QString& flag);

// The semester code of a slot 1..6, "AF" for 7, empty otherwise.
QString SemesterCode(int slot);
// "Kursart_E1".."Kursart_Q4" for the slots 1..6, empty otherwise.
QString KursartSpalte(int slot);
// True when the name begins with "Kursart_" (case-sensitive).
bool IstKursartSpalte(const QString& feldname);
// A course-type column that also contains "_E" (case-insensitive).
bool IstEPhasenSpalte(const QString& feldname);
// The slot of a semester code: "E1".."Q4" give 1..6, "AF" gives 7, any
// other text 0 (case-sensitive). The one way from a name to a slot.
int SlotAusCode(const QString& code);
// The slot of a column name from the text after "Kursart_": "E1".."Q4"
// give 1..6, any other text 0.
int SlotAusSpalte(const QString& feldname);

// The six-character plan pattern: per semester the first letter of the
// stored course type ("S", "M", "L", "Z") or a blank for an empty cell.
QString Planmuster(const PlanRow& zeile);

// "ER", "KR", "HR", "IR", "AR", "YR".
bool IstReligion(const QString& statistikKrz);
// Two characters, the second one a lower-secondary start year ("5".."9").
bool IstSekIFremdsprache(const TDM& dm, const QString& kuerzel);
// Two characters, the second one a digit of a new language ("0", "1").
bool IstNeueFSKuerzel(const TDM& dm, const QString& kuerzel);
// A foreign language that the student begins in the upper secondary. At a
// "WB" school every language that is not the first one counts as new.
bool IstNeueFS(const PlanRow& zeile, bool schulformWB);
// Whether the row may be planned at all: no language, or a language whose
// start year is known and allowed, or that the school offers as new
// language, or whose statistics code names a start year.
bool SpracheZulaessig(const TDM& dm, const PlanRow& zeile);
// Whether an advanced course of the row may take Abitur number 1: German,
// a continued foreign language, mathematics or a natural science.
bool KannErstesAbifach(const PlanRow& zeile, bool schulformWB);

} // namespace mivo
