// Opening a file in mivo-cli exactly as the window opens it, without ever
// asking a question.
#pragma once

#include "cli/cli.h"
#include "store/datamodule.h"
#include "store/studentfile.h"

#include <memory>

namespace mivo::cli {

struct Session {
    CliDialogs dialogs;
    std::unique_ptr<TDM> dm = std::make_unique<TDM>(dialogs);
    OpenedFile file;
    StudentChoice student;
};

// Opens FILE (the first positional argument) and picks the student: the
// only one, or the one of --student. Returns the exit code; 0 = opened.
int openStudent(const Args& args, Session& session, bool prepare = true);

// The JSON object of a student as every command prints it.
QJsonObject studentJson(Session& session);

} // namespace mivo::cli
