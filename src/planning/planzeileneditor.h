// The plan dataset of the loaded student as the editing works on it: one
// row is current; it is put into edit state, its fields are written, and it
// is stored. Every consequence of a change happens here, in one place and
// in this order:
//
//   entering edit state → FelderEntsperren (save the read-only flags of the
//                         eight plan fields, make them writable)
//   a field is written  → the change rule of that field (Kursart_Q1 ..
//                         Kursart_Q4; the other fields have none)
//   storing             → before-store rule (normalisation: language pick-list
//                         "kein Eintrag", blank → NULL, conflict marks of
//                         emptied cells, languages that may not be planned),
//                         the write to the file, after-store rule (plan
//                         patterns of both pair-rule sets, read-only flags
//                         back, the model takes the stored row over and
//                         rebuilds the grid model; the gesture's end then
//                         writes the automatic dates)
//
// The two re-entrance guards keep rules from starting one another:
// AenderungsMarke names the rule that is running ("Q1" .. "Q4", "POST",
// "HS" while copying forward), Massenaenderung is set while copying forward.
#pragma once

#include "planning/planmodel.h"
#include "planning/planrow.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace mivo {

class PlanPruefung;

// The plan fields that the grid can lock. The first eight are the ones
// whose read-only flags are saved and lifted while a row is edited, in this
// order; the language order keeps its flag.
enum class PlanFeld {
    KursartE1,
    KursartE2,
    KursartQ1,
    KursartQ2,
    KursartQ3,
    KursartQ4,
    AbiturFach,
    FSBeginnJg,
    Sprachenfolge,
};
inline constexpr int kPlanFelder = 9;
inline constexpr int kEntsperrteFelder = 8;

// The field of a column name: "Kursart_E1" .. "Kursart_Q4", "AbiturFach",
// "FS_BeginnJg" or its pick-list column "FS_BeginnJgLookup", "Sprachenfolge".
std::optional<PlanFeld> PlanFeldAusName(const QString& feldname);
QString PlanFeldName(PlanFeld feld);
// The course-type field of a slot 1..6.
PlanFeld KursartFeld(int slot);
// The slot of a course-type field (1..6), 7 for AbiturFach, else 0.
int PlanFeldSlot(PlanFeld feld);

class TPlanZeilenEditor {
public:
    TPlanZeilenEditor(PlanModel& model, PlanPruefung& pruefung);

    // ---- The current row ------------------------------------------------
    // Makes a row (index into the model's rows) current and gives its fields
    // the read-only flags of the grid model (a row without a model row keeps
    // the flags it had). A row in edit state is stored first. False for an
    // index outside the plan.
    bool ZeileWaehlen(int index);
    // The index of the current row; -1 when there is none.
    int aktuellerIndex() const;
    bool hatZeile() const { return aktuelleId_.has_value(); }
    // The current row: the edited values while editing, else as stored.
    // Requires hatZeile().
    const PlanRow& zeile() const;
    bool imBearbeiten() const { return bearbeiten_; }

    bool NurLesen(PlanFeld feld) const { return nurLesen_[static_cast<size_t>(feld)]; }
    void NurLesenSetzen(PlanFeld feld, bool nurLesen) { nurLesen_[static_cast<size_t>(feld)] = nurLesen; }

    // ---- Dataset steps --------------------------------------------------
    // Puts the current row into edit state if it is not (FelderEntsperren).
    void Bearbeiten();
    // Writes a field of the row in edit state and runs its change rule. A
    // null text clears the field (NULL). The text is cut to the field's
    // width. False (nothing written) when the field is read-only or the row
    // is not in edit state.
    bool FeldSetzen(PlanFeld feld, const QString& wert);
    bool FeldLeeren(PlanFeld feld) { return FeldSetzen(feld, QString()); }
    // The text of a field of the current row; the Abitur number as digits.
    QString Wert(PlanFeld feld) const;
    // Writes a conflict mark (slot 1..6, 7 = Konflikt_AF); no rule.
    void KonfliktSetzen(int slot, const QString& wert);
    // Stores the row in edit state: before-store rule, write, after-store
    // rule. Nothing when the row is not in edit state. Throws DbError; the
    // row then stays in edit state.
    void Speichern();
    // Leaves edit state without storing; the read-only flags come back.
    void Abbrechen();
    // The row in edit state as storing would write it (the before-store
    // normalisation run on a copy); the row stays in edit state as it was.
    PlanRow Vorschau();

    // ---- Re-entrance guards ---------------------------------------------
    QString AenderungsMarke;
    bool Massenaenderung = false;
    // Set while a gesture stores every row in turn (clearing): a stored row
    // replaces its copy in the model instead of the whole plan being read
    // again, and a row's grid-model row is built afresh when the row is
    // selected - the same locks a rebuild after every row would give. The
    // gesture reads the plan once at its end.
    bool ZeilenweiseNachfuehren = false;
    // Set while the suggestion search tries a change in memory: storing a
    // row runs every rule and the model, the pair rules and the grid model
    // follow, but nothing is written to the file (no row, no automatic dates).
    bool OhneDatei = false;

    // ---- Automatic dates --------------------------------------------------
    // The flags of the two "auto" boxes (off unless the window switches them).
    bool AutoBeratungsDatum = false;
    bool AutoRuecklaufDatum = false;
    // A row was stored since the gesture's automatic-date step last ran:
    // the step that ends the gesture dates the change.
    bool DatumFaellig = false;
    // Today's date (replaceable for tests).
    std::function<QDate()> Heute = [] { return QDate::currentDate(); };

    // ---- Shared classifiers -----------------------------------------------
    // Whether an advanced course of the current row may take Abitur number 1.
    bool KannErstesAbifach() const;
    // The Abitur number an advanced course of the current row gets when
    // EF.1 and EF.2 are taken, from the numbers of the last check run.
    QString LKAbiturfach() const;

    PlanModel& model() { return model_; }
    PlanPruefung& pruefung() { return pruefung_; }

private:
    // A field written: its change rule, if it has one.
    void FeldGeaendert(PlanFeld feld);
    void RegelQ1();
    void RegelQ2();
    void RegelQ3();
    void RegelQ4();
    void VorDemSpeichern();
    void NachDemSpeichern();
    void FelderEntsperren();
    void FelderWiederSperren();

    // Whether the grid model (of its last rebuild) locks a cell of the row.
    bool GridGesperrt(int slot);
    // Writes a value of the row buffer directly: no read-only test, no rule.
    void roh(PlanFeld feld, const QString& wert);
    PlanRow& puffer() { return puffer_; }
    const PlanRow* gespeicherteZeile() const;

    PlanModel& model_;
    PlanPruefung& pruefung_;
    std::optional<int> aktuelleId_; // ID of the current plan row
    bool bearbeiten_ = false;
    PlanRow puffer_;
    std::array<bool, kPlanFelder> nurLesen_{};
    std::array<bool, kEntsperrteFelder> gesichert_{};
};

} // namespace mivo
