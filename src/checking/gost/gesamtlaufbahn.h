// The GOSt whole-course rules: the plan over all six semesters against the
// regulation of a Gymnasium or Gesamtschule (check phase "G").
#pragma once

namespace mivo {

class TAbiturBelegPruefer;

// Runs every whole-course rule in the order in which the messages are
// recorded: duplicate subjects, the obligations per subject and subject
// field, then course counts, deepening and project courses and the Abitur
// subjects. Expects a run in progress (lists, statistics and Multi marks
// built by the checker's Pruefen).
void PruefeGOStGesamtlaufbahn(TAbiturBelegPruefer& p);

} // namespace mivo
