// The command table of mivo-cli and what the commands share.
#pragma once

#include "store/userdialogs.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

namespace mivo::cli {

int run(const QStringList& args);

// The usage: every command and every option (usage.cpp).
QString usageText();

// Parsed command line: positional arguments and "--name value" options.
struct Args {
    QString command;
    QStringList positional;
    std::map<QString, QString> options; // "--json" → ""
    bool has(const QString& name) const { return options.count(name) > 0; }
    std::optional<QString> option(const QString& name) const;
};

// The window's questions, answered from the command line: errors and
// warnings go to standard error, questions are refused.
class CliDialogs : public UserDialogs {
public:
    void error(const QString& text) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    bool confirm(const QString& text) override;
    Answer confirmYesNoCancel(const QString& text) override;
    std::optional<int> chooseStudent(const std::vector<StudentChoice>& students) override;
    int errors = 0;
};

void printOut(const QString& text);
void printErr(const QString& text);
void printJson(const QJsonObject& object);

using Command = std::function<int(const Args&)>;
// Commands register themselves here (one file per group of commands).
std::map<QString, Command>& commands();
struct Register {
    Register(const char* name, Command command) { commands()[QString::fromLatin1(name)] = std::move(command); }
};

} // namespace mivo::cli
