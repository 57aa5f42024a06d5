// Suggestions: for each message of group B or S of the plan's current check,
// the smallest changes of the plan that remove it without adding any other
// message of group B or S. A change is what the student can do with the
// grid's own gestures: a cell stepped along its cycle to one of its values
// (as the school profile, the pair rules and the locks allow it), or a cell
// emptied with the Delete key, each with every consequence the change rules
// of the plan-row editor apply. The search runs on the plan model in memory
// and writes nothing to the file; one search serves every message of the
// plan (each candidate is checked once, and its result tells which messages
// it removes).
#pragma once

#include "checking/messenger.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace mivo {

class TPlanEditor;
class TSchuelerSitzung;

// Said for a message when the search found nothing within its budget.
inline constexpr const char* kKeinVorschlag = "Kein einfacher Vorschlag gefunden.";

// One step of a suggestion, as the student would do it in the grid.
struct VorschlagSchritt {
    QString fachKrz; // the row's subject code
    int slot = 0; // 1..6 = EF.1 .. Q2.2, 7 = the Abitur number (AF)
    QString wert; // the cell's value after the step; empty = the cell emptied
    // The clicks along the cell's cycle that reach the value; 0 = the
    // Delete key empties the cell.
    int klicks = 0;

    bool operator==(const VorschlagSchritt&) const = default;
};

// A cell of the grid (for highlighting what a suggestion changes).
struct VorschlagZelle {
    QString fachKrz;
    int slot = 0; // 1..7 as in VorschlagSchritt

    bool operator==(const VorschlagZelle&) const = default;
};

struct TVorschlag {
    std::vector<VorschlagSchritt> schritte; // in the order to apply them
    // As a student reads it, e.g. "Sozialwissenschaften in Q1.1 schriftlich
    // (S) belegen — wird bis Q2.1 übernommen".
    QString text;
    QStringList behebt; // codes of the messages that disappear (the message itself first)
    QStringList neu; // codes of messages that appear (group I only)
    QStringList folgen; // what else changes, in German ("Kurse in Q1.1: 11 → 12", …)
    std::vector<VorschlagZelle> zellen; // every cell whose value changes, consequences included
    int zusatzKurse = 0; // courses added over all semesters (negative: fewer)
    int zusatzStunden = 0; // weekly hours added over all semesters
};

struct TMeldungsVorschlaege {
    TMivoMessage meldung;
    // Best first: fewest steps; then no new message of group I; then the
    // fewest added courses and weekly hours; then by subject (plan order)
    // and semester. Empty: kKeinVorschlag (when durchsucht).
    std::vector<TVorschlag> vorschlaege;
    // False when no single step removes the message and the search left
    // its two-step part to a later search for this message alone.
    bool durchsucht = true;
};

// What a search tried (the benchmark reports it).
struct TVorschlagsStatistik {
    int vorschauen = 0; // steps previewed on a cell (duplicates included)
    int kandidaten = 0; // distinct candidate plans checked
    int zweiSchritte = 0; // of those, candidates of two steps
};

struct TVorschlagsGrenzen {
    // Candidates of two steps tried at most before the search gives up.
    int zweiSchritteBudget = 4000;
    // Suggestions kept per message.
    int jeMeldung = 5;
    // Two steps only for this message, found by group and text as the
    // result lists show it (the window searches them when the student
    // selects it); none: for every message without a single step.
    std::optional<TMivoMessage> zweiSchritteNurFuer;
    // Filled when given.
    TVorschlagsStatistik* statistik = nullptr;
};

// All suggestions for the messages of groups B and S of the loaded
// student's plan as the editor's plan model holds it, checked in PHASE
// ("E1", "E2", "G"). Nothing is written to the file, and the plan model,
// the grid model and the editor are as before when it returns. Messages in
// the order of the check's result.
std::vector<TMeldungsVorschlaege> VorschlaegeSuchen(TPlanEditor& editor, TSchuelerSitzung& sitzung,
                                                    const QString& phase, const TVorschlagsGrenzen& grenzen = {});

} // namespace mivo

// The editor applies a suggestion as one gesture (one commit, one check run,
// exactly as if the student had clicked):
//     bool TPlanEditor::VorschlagAnwenden(const std::vector<VorschlagSchritt>& schritte);
// and takes a plan back to stored rows for undo and redo (the plan fields
// written as they were, no change rule, one commit, one check run):
//     bool TPlanEditor::ZeilenWiederherstellen(const std::vector<PlanRow>& zeilen);
