// Opening a file in mivo-cli exactly as the window opens it, without ever
// asking a question.
#pragma once

#include "cli/cli.h"
#include "checking/pruefungslauf.h"
#include "planning/planeditor.h"
#include "planning/planmodel.h"
#include "planning/planpruefung.h"
#include "planning/schuelersitzung.h"
#include "store/datamodule.h"
#include "store/studentfile.h"

#include <functional>
#include <memory>
#include <optional>

namespace mivo::cli {

struct Session {
    CliDialogs dialogs;
    std::unique_ptr<TDM> dm = std::make_unique<TDM>(dialogs);
    std::unique_ptr<PlanModel> plan = std::make_unique<PlanModel>(*dm);
    // Opening the file and loading a student, as the window does.
    TSchuelerSitzung sitzung{*dm, plan.get()};
    const OpenedFile& file = sitzung.datei();
    StudentChoice student;
    // The phase the window would select after loading.
    QString phase = QStringLiteral("E1");

    // One check run for the phase, stored as the window stores it.
    TPruefErgebnis check(const QString& phase);
    // The last check run of this session (the opening one, or the one after
    // an editing gesture) and its phase.
    std::optional<TPruefErgebnis> lastCheck;
    QString lastPhase;
};

// The check result in the shape every command prints.
QJsonObject checkJson(const TPruefErgebnis& e, const QString& phase);
void printCheck(const TPruefErgebnis& e);

// Opens FILE (the first positional argument) and picks the student: the
// only one, or the one of --student; then loads the student as the window
// does, up to and including the first check run for the default phase.
// Returns the exit code; 0 = opened.
int openStudent(const Args& args, Session& session, bool prepare = true);
// Opens FILE (the first positional argument) without picking a student.
int openFile(const Args& args, Session& session);
// Loads one student of the open file as the window does, up to and
// including the first check run for the default phase.
void loadStudent(Session& session, const StudentChoice& student);
// False, with the German message on stderr, when the open file holds no
// student.
bool hasStudents(const Session& session);
// Loads every student of the open file in turn (loadStudent) and calls
// EACH after each load; the whole class lands in one commit. A non-zero
// code from EACH stops the run without a commit and is returned.
int loadEveryStudent(Session& session, const std::function<int(const StudentChoice&)>& each = {});

// The phase of --phase, checked against the school form's choices; the
// default phase when none is given; nothing (after a message) when the
// school does not offer it.
std::optional<QString> gewaehltePhase(const Args& args, const Session& s);

// The editor over an opened session; every check run it starts lands in
// the session's last check.
struct Bearbeitung {
    explicit Bearbeitung(Session& s)
        : pruefung(s.sitzung.lauf(), s.student.id, s.lastPhase.isEmpty() ? s.phase : s.lastPhase, s.plan.get()),
          editor(*s.plan, pruefung, s.dialogs)
    {
        pruefung.NachPruefung = [&s, this](const TPruefErgebnis& e) {
            s.lastCheck = e;
            s.lastPhase = pruefung.PruefPhase();
        };
    }
    TPruefungslaufPruefung pruefung;
    TPlanEditor editor;
};

// The JSON object of a student as every command prints it.
QJsonObject studentJson(Session& session);

} // namespace mivo::cli
