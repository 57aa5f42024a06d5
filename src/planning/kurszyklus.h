// The click cycles of the plan grid: which course types a cell steps
// through for its subject and semester, which Abitur numbers the Abitur
// cell steps through, and the single step along a cycle. A cycle is a text
// whose characters are the states in order: "S", "M", "L" (stored "LK"),
// "Z" (stored "ZK") and a blank (emptied) for course types, "1" to "4" and
// a blank for the Abitur column. An empty cycle empties the cell at every
// click. The functions here are pure; writing the cell is the editor's.
#pragma once

#include <QString>

#include <functional>

namespace mivo {

struct PlanRow;
struct PlanSchuldaten;

// "L" gives "LK", "Z" gives "ZK", any other letter itself.
QString KursartLK(const QString& buchstabe);

// "Z" when the additional course of history or social sciences may be
// offered in this cell: the school's setting for the subject is not "N",
// the subject is taught in German, the column is Q2.1 or Q2.2, and Q1.2 is
// not taken. Empty otherwise.
QString ZKBuchstabe(int slot, const QString& statistikKrz, const QString& uSprache, const QString& kursartQ2,
                    const PlanSchuldaten& schule);

// Restricts a base cycle by the letters the pair rules allow in slot
// spalte: the school profile's letters, or when it gives none those of the
// impossible combinations; no letters leave the base as it is. An "L"
// survives only in Q1.1 and only where the base offers one; a base that
// can be emptied stays so.
QString KursartFiltern(const QString& basis, int spalte, const QString& profilErlaubt, const QString& nmErlaubt);

// What the cycle of a course-type cell depends on besides the row itself.
struct ZyklusUmgebung {
    bool schulformWB = false;
    bool spracheZulaessig = true; // SpracheZulaessig of the row
    bool istNeueFS = false; // IstNeueFS of the row
    const PlanSchuldaten* schule = nullptr;
    // KursartFiltern for the clicked slot with the pair rules' letters.
    std::function<QString(const QString&)> filtern;
};

// The cycle of the course-type cell of slot spalte (1..6) in the row.
QString KursartZyklus(const PlanRow& zeile, int spalte, const ZyklusUmgebung& umgebung);

// The candidates, in their order, that the Abitur numbers of the last check
// run do not use; the row's own number counts as free.
QString FreieAbiturNummern(const QString& kandidaten, const QString& abiturfachNummern, const QString& eigeneNummer);

// The cycle of the Abitur cell, from the qualification-phase course types.
QString AbiturZyklus(const PlanRow& zeile, bool schulformWB, const QString& abiturfachNummern);

// One step along a cycle from the cell's current text: the position (from
// 1) of the character that follows the current one. A text not in the
// cycle counts as standing at its first place; after the last place comes
// the first. Requires a non-empty cycle.
int NaechstePosition(const QString& aktuell, const QString& zyklus);

} // namespace mivo
