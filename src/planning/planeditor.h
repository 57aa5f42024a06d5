// The gestures of the plan grid and of the buttons around it, as the window
// and mivo-cli call them: clicking a cell steps it along its cycle, the
// Delete key empties it, the reset column empties a row, the two language
// drop-downs set a language's place and begin year, the copy-forward and
// clearing buttons work on the whole plan. Every gesture that stores a
// change is complete when it returns: the row is stored (with the rules of
// the plan-row editor), the time of the change is stamped, the check has
// run, and the grid model follows the stored plan.
#pragma once

#include "planning/planzeileneditor.h"
#include "planning/vorschlaege.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace mivo {

class PlanPruefung;
class Transaction;
class UserDialogs;
struct PickListEntry;

// Key codes of the plan grid.
namespace taste {
inline constexpr int Ruecktaste = 8;
inline constexpr int Eingabe = 13;
inline constexpr int BildAuf = 33;
inline constexpr int BildAb = 34;
inline constexpr int Links = 37;
inline constexpr int Rauf = 38;
inline constexpr int Rechts = 39;
inline constexpr int Runter = 40;
inline constexpr int Entf = 46;
} // namespace taste

// The message of the grid's info button, and the button's hint.
inline constexpr const char* kBedienungsHinweis =
    "Um eine Kursart einzutragen, führen Sie entweder in der betreffenden Zelle einen Doppelklick mit der linken "
    "Maustaste oder einen Einfachklick mit der rechten Maustaste durch. Bei jedem Klick werden nacheinander die "
    "jeweils verfügbaren Kursarten eingetragen.";
inline constexpr const char* kBedienungsHinweisKnopf = "Hinweise zur Bedienung anzeigen";
// The hint over the reset column.
inline constexpr const char* kResetHinweis = "Kursbelegungen entfernen";

class TPlanEditor {
public:
    TPlanEditor(PlanModel& model, PlanPruefung& pruefung, UserDialogs& dialogs);

    // The rows are indices into model().zeilen(). Every gesture returns
    // true when it stored a change (stamped with the time of the change and
    // checked), false when it was refused and changed nothing. The writes of
    // one gesture reach the file in one commit, before the check runs.
    // Database errors propagate (DbError); the row then leaves its edit
    // state unstored.

    // ---- Clicks in the plan grid ------------------------------------------
    // A double click (or a right click) on a cell: a course-type field
    // steps its cycle, the Abitur field its Abitur cycle, any other field or
    // a column that is no plan field (nullopt) nothing.
    bool ZelleKlicken(int zeile, std::optional<PlanFeld> feld);
    // One step of the course-type cell of a slot 1..6 (refused on a locked
    // cell or another slot).
    bool KursartWeiterschalten(int zeile, int slot);
    // One step of the Abitur cell; its lock is not consulted, the cycle
    // alone decides.
    bool AbiturfachWeiterschalten(int zeile);
    // The cycle a click on the course-type cell of a slot 1..6 would step
    // along now (for display and tests); empty for a locked cell or another
    // slot.
    QString KursartZyklusVon(int zeile, int slot);

    // ---- The reset column ---------------------------------------------------
    // Asks "Kursbelegungen für "…" entfernen?"; on Yes empties the row.
    bool ZeileZuruecksetzenFragen(int zeile);
    // Empties the row's course types (EF.1 stays for German and mathematics)
    // and its Abitur number, without asking.
    bool ZeileZuruecksetzen(int zeile);

    // ---- Keys -----------------------------------------------------------------
    // Key down in the grid on a cell: a course-type field, the language
    // order or its begin year take Delete; other fields and columns that are
    // no plan field (nullopt) refuse every key but navigation.
    struct TastenErgebnis {
        bool beendet = false; // the key event ends here (the grid does nothing more with it)
        bool gespeichert = false; // a change was stored and checked
    };
    TastenErgebnis TasteUnten(int zeile, std::optional<PlanFeld> feld, int taste);
    // Key press after key down: every key is swallowed (nothing can be
    // typed into a plan cell). True when the grid should move to the next
    // row (Enter, unless the key was refused).
    bool TasteGedrueckt(int taste);
    // The Delete key on a cell (TasteUnten with Delete).
    bool ZelleLeeren(int zeile, PlanFeld feld) { return TasteUnten(zeile, feld, taste::Entf).gespeichert; }
    // The grid's current cell changed: a row left in edit state is stored
    // and checked.
    bool ZelleVerlassen();

    // ---- The two language drop-downs ----------------------------------------
    // The pick lists ("-" is "kein Eintrag").
    const std::vector<PickListEntry>& SprachenfolgeListe() const;
    const std::vector<PickListEntry>& BeginnJgListe() const;
    // A value chosen in the drop-down (the code of a pick-list entry).
    // Refused when the field is locked, the code is not in the list, or the
    // value did not change.
    bool SprachenfolgeWaehlen(int zeile, const QString& krz);
    bool BeginnJgWaehlen(int zeile, const QString& krz);

    // ---- Copying forward --------------------------------------------------------
    // "von EF.1 bis Q2.2" (von = "E1") and "von EF.2 bis Q2.2" ("E2").
    bool HochschreibenKnopf(const QString& von);
    // The codes the range dialog opens with (the last confirmed range, or
    // EF.1 to Q2.2).
    std::pair<QString, QString> HochschreibenVorbelegung() const;
    // The range dialog's OK: nothing when the range is accepted, else the
    // error text "Falsche Angaben" (the dialog stays open).
    static std::optional<QString> HochschreibenBereichFehler(const QString& von, const QString& bis);
    // "von...    bis..." after the dialog returned the range: a refused
    // range shows "Falsche Angaben" as error and changes nothing; otherwise
    // the range is remembered, copied, and checked (whole course when the
    // last semester lies after EF.2, else EF.1).
    bool HochschreibenVonBis(const QString& von, const QString& bis);

    // ---- Clearing ---------------------------------------------------------------
    // The buttons "von EF.1 bis Q2.2" (abEF) and "von Q1.1 bis Q2.2": ask,
    // then clear.
    bool BelegungLoeschenFragen(bool abEF);
    // Clears without asking; German and mathematics keep "S" in EF.1.
    bool BelegungLoeschen(bool abEF);

    // ---- Info button --------------------------------------------------------------
    void BedienungsHinweisZeigen();

    // ---- Undo and redo ----------------------------------------------------------
    // Writes the plan fields of these rows (found by their ID) exactly as
    // given, without any change rule: course types, Abitur number, language
    // order, begin year, conflict marks. The pair patterns and the grid
    // model follow, and the gesture ends as every gesture does (time stamp,
    // one check run, one commit). False when no given row belongs to the
    // plan. A row left in edit state is dropped unstored first.
    bool ZeilenWiederherstellen(const std::vector<PlanRow>& zeilen);

    // ---- State ------------------------------------------------------------------
    // The last key in the grid was refused (its key press is swallowed).
    bool TasteAbgewiesen = false;
    // The range last confirmed in the range dialog.
    QString VonSemester;
    QString BisSemester;
    // The clock of the time stamp (replaceable for tests).
    std::function<QDateTime()> Jetzt = [] { return QDateTime::currentDateTime(); };

    TPlanZeilenEditor& zeilen() { return zeilen_; }
    PlanModel& model() { return model_; }

    // ---- Steps that follow a change ------------------------------------------
    // Stamps the student row with the time of the change.
    void ZeitstempelSetzen();
    // The automatic counseling and return dates at the end of a gesture,
    // once, inside its commit: a stored row dates the change today; with
    // nachPruefung the check's result decides (no counseling date without
    // subjects in the introductory phase).
    void AutoDatumSetzen(bool nachPruefung);
    // Stores a row left in edit state, then runs the check.
    void PruefungStarten();

    // ---- Suggestions -------------------------------------------------------------
    // What one step on a cell can reach, without storing anything: the
    // Delete key (klicks 0; a non-empty course-type cell that takes Delete)
    // and 1 .. n clicks along the cell's cycle, each with the row as storing
    // would write it after all its change rules. Nothing for a locked cell.
    // The row must not be in edit state; the editor leaves it so.
    struct SchrittVorschau {
        VorschlagSchritt schritt;
        PlanRow zeile;
    };
    std::vector<SchrittVorschau> SchritteVorschauen(int zeile, int slot);
    // Does a step of a suggestion on the plan model in memory, as
    // VorschlagAnwenden does it, but writes nothing to the file (the model,
    // the pair rules and the grid model follow). False when the step does
    // not fit (a locked cell, a value its clicks do not reach); nothing is
    // changed then.
    bool SchrittImSpeicher(const VorschlagSchritt& schritt);
    // Puts the plan model back to these rows in memory: the rows, their
    // patterns in both pair-rule sets, the grid model.
    void ModellZuruecksetzen(const std::vector<PlanRow>& zeilen);
    // Applies the steps of a suggestion as one gesture: one transaction,
    // each step as the grid does it (its clicks along the cycle or the
    // Delete key) with the row stored with its rules, then the time stamp,
    // one check run and one commit. Refused (false, nothing changed) when a
    // step no longer fits.
    bool VorschlagAnwenden(const std::vector<VorschlagSchritt>& schritte);

private:
    // The cycle a click on a cell of the current row steps along now: the
    // course-type cycle of slot 1..6, the Abitur cycle for 7.
    QString zyklusVon(int slot);
    // One step of a suggestion on the current plan (stored with the rules;
    // the file write is the row editor's to switch off). False, with the
    // row out of edit state and nothing stored, when it does not fit.
    bool schrittAusfuehren(const VorschlagSchritt& schritt);
    // Advances a field along a cycle and writes it.
    void NaechsteKursart(PlanFeld feld, const QString& zyklus);
    // The cycle of a course-type cell of the current row.
    QString kursartZyklus(int slot);
    // Stamps the time, stores a row left in edit state, runs the check,
    // writes the automatic dates (with autoDatum as its result decides)
    // and commits the gesture's writes: the end of every stored gesture.
    void abschliessen(Transaction& block, bool autoDatum);
    // The one skeleton of every gesture: in one write block AENDERN makes
    // the change and the gesture ends as abschliessen ends it. A database
    // error drops a row's unstored values and propagates; what was stored
    // before it is kept.
    template <class Aendern>
    void geste(bool autoDatum, Aendern&& aendern);
    // The skeleton on the current row: the row goes into edit state,
    // AENDERN changes its fields, the row is stored (with speichern).
    template <class Aendern>
    void zeilenGeste(bool speichern, bool autoDatum, Aendern&& aendern);
    bool auswaehlen(int zeile);

    PlanModel& model_;
    PlanPruefung& pruefung_;
    UserDialogs& dialogs_;
    TPlanZeilenEditor zeilen_;
};

} // namespace mivo
