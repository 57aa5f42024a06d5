// Students from the school's CSV export into a class file: one row per
// student with name, class, sex, exam regulation, e-mail and up to four
// languages of the lower secondary school.
#pragma once

#include "store/csvdatei.h"

namespace mivo {

class Database;

struct ImportErgebnis {
    int neu = 0;
    int aktualisiert = 0;
};

// "m"/"männlich" → 3, "w"/"weiblich" → 4 (any case); anything else none.
std::optional<int> GeschlechtAusText(const QString& text);

// Checks every row first and writes only when all are sound, in one
// transaction: a bad row throws KlassenFehler with its line number and
// leaves the file unchanged. A student already in the file (same name,
// given name and class) is updated, never added twice; a row with
// languages replaces the student's delivered language history.
ImportErgebnis SchuelerImportieren(Database& db, const CsvTabelle& csv);

} // namespace mivo
