// Subjects that must not be taken together, shared by both GOSt rule sets.
#pragma once

#include <QString>

namespace mivo {

class TAbiturBelegPruefer;

// Records one "MEHRFACH" message per pair of subjects of the list whose
// statistics codes are the same (with nurErsterBuchstabe: start with the
// same letter) and, unless ohneUeberschneidung, that share a semester.
void MehrfachPruefen(TAbiturBelegPruefer& p, const QString& liste, bool nurErsterBuchstabe, bool ohneUeberschneidung);

// The subjects examined for duplicates with overlapping semesters: task
// field III, then philosophy, the further social sciences, social sciences,
// history and the bilingual subjects not yet contained.
QString MehrfachListe(const TAbiturBelegPruefer& p);

} // namespace mivo
