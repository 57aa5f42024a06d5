// The history of the plan's changes while a student's file is open: every
// gesture that changed plan rows leaves one step with those rows as they
// were before and after it (every plan field: course types, Abitur number,
// language order, begin year, conflict marks). Undoing a step writes the
// rows back as they were before, redoing writes them as they were after,
// each as a new gesture of the editor (one commit, one check run). A new
// step after an undo drops the steps that could have been redone.
#pragma once

#include "planning/planrow.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace mivo {

class TPlanEditor;

struct TPlanSchritt {
    std::vector<PlanRow> vorher; // only the rows the gesture changed
    std::vector<PlanRow> nachher;
    QString beschreibung; // e.g. "Mathematik Q1.1 LK" or "Belegung von Q1.1 bis Q2.2 gelöscht"
};

// The plan fields of two rows are the same (the row is the same by its ID).
bool PlanFelderGleich(const PlanRow& a, const PlanRow& b);

// How a grid cell reads in the history: "Mathematik Q1.1 LK", "Mathematik
// Abiturfach 3", "Französisch Sprachenfolge 2", "Französisch ab Jg. EF";
// an emptied cell reads "leer". SLOT 1..6 for the course types, 7 for the
// Abitur number, 8 for the language order, 9 for the begin year.
QString ZellenBeschreibung(const PlanRow& zeile, int slot);
inline constexpr int kSprachenfolgeSlot = 8;
inline constexpr int kBeginnJgSlot = 9;
// The name of such a cell as the grid's heading reads: "EF.1" .. "Q2.2",
// "Abiturfach", "Sprachenfolge", "ab Jg.".
QString ZellenName(int slot);

class TPlanVerlauf {
public:
    // Records a gesture from the plan rows before and after it. Nothing is
    // recorded when no plan field changed. The description: NAME when
    // given; otherwise, for a change of one row, the cell of that row (the
    // cell SLOT when it changed, else the first changed cell); for a change
    // of several rows without a name, how many subjects changed.
    void Aufzeichnen(const std::vector<PlanRow>& vorher, const std::vector<PlanRow>& nachher, const QString& name = {},
                     int slot = 0);

    bool KannRueckgaengig() const { return position_ > 0; }
    bool KannWiederholen() const { return position_ < schritte_.size(); }
    // "Rückgängig: Mathematik Q1.1 LK" / "Wiederholen: …"; empty when there
    // is nothing to undo or redo.
    QString RueckgaengigText() const;
    QString WiederholenText() const;

    // Writes the rows of the last step back as they were before it (undo)
    // or as they were after the next step (redo) with the editor. False
    // when there is nothing to undo or redo, or the editor refused. A
    // database error propagates and leaves the history where it was.
    bool Rueckgaengig(TPlanEditor& editor);
    bool Wiederholen(TPlanEditor& editor);

    // Forgets every step (another student or file is loaded).
    void Leeren();

    const std::vector<TPlanSchritt>& schritte() const { return schritte_; }
    std::size_t position() const { return position_; }

private:
    std::vector<TPlanSchritt> schritte_;
    std::size_t position_ = 0; // steps before it can be undone, from it redone
};

} // namespace mivo
