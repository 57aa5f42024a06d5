/*
 * Splits the command line into a command name, positional arguments and options, then runs the
 * command that the command files entered into a shared table through static Register objects. The
 * print helpers write UTF-8 lines to standard output or standard error. CliDialogs answers the
 * dialog interface without a user: it counts errors, prints errors, warnings and questions, drops
 * information and refuses every question. run returns 0 for help, 2 for bad usage, 1 when a
 * command throws, and otherwise the command's own exit code.
 */
#include "cli/cli.h"

#include <QJsonDocument>

#include <cstdio>

namespace mivo::cli {

std::optional<QString> Args::option(const QString& name) const
{
    const auto it = options.find(name);
    if (it == options.end())
        return std::nullopt;
    return it->second;
}

void printOut(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
}

void printErr(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, utf8.size(), stderr);
    std::fputc('\n', stderr);
}

void printJson(const QJsonObject& object)
{
    printOut(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

void CliDialogs::error(const QString& text)
{
    // Only errors are counted; warnings and information leave errors unchanged.
    ++errors;
    printErr(text);
}

void CliDialogs::warning(const QString& text)
{
    printErr(text);
}

void CliDialogs::information(const QString&)
{}

bool CliDialogs::confirm(const QString& text)
{
    printErr(text);
    printErr(QStringLiteral("Keine Rückfrage möglich: abgelehnt."));
    return false;
}

UserDialogs::Answer CliDialogs::confirmYesNoCancel(const QString& text)
{
    printErr(text);
    printErr(QStringLiteral("Keine Rückfrage möglich: abgebrochen."));
    return Answer::Cancel;
}

std::optional<int> CliDialogs::chooseStudent(const std::vector<StudentChoice>&)
{
    return std::nullopt;
}

std::map<QString, Command>& commands()
{
    // A function-local static is built on first use, so the Register objects in other files find
    // the table ready whatever their order of initialization.
    static std::map<QString, Command> table;
    return table;
}

namespace {

// Options that take no value.
bool isFlag(const QString& name)
{
    return name == QLatin1String("--json") || name == QLatin1String("--all-students")
        || name == QLatin1String("--force");
}

} // namespace

int run(const QStringList& argv)
{
    Args args;
    for (int i = 0; i < argv.size(); ++i) {
        const QString& a = argv[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // Anywhere, also after a command: the usage and nothing else.
            printOut(usageText());
            return 0;
        }
        if (a.startsWith(QLatin1String("--"))) {
            if (isFlag(a)) {
                // A flag stores an empty value; Args::has tests only its presence.
                args.options[a] = QString();
            } else if (i + 1 < argv.size()) {
                // Any other option takes the next word even if it starts with "--", so "--phase
                // --json" makes "--json" the phase.
                args.options[a] = argv[++i];
            } else {
                printErr(QStringLiteral("Die Option %1 braucht einen Wert.").arg(a));
                return 2;
            }
        } else if (args.command.isEmpty()) {
            // The first word that is not an option is the command, e.g. "check a b" gives command
            // "check" and positional "a", "b".
            args.command = a;
        } else {
            args.positional << a;
        }
    }
    const auto it = commands().find(args.command);
    if (it == commands().end()) {
        if (!args.command.isEmpty())
            printErr(QStringLiteral("Unbekannter Befehl: %1").arg(args.command));
        printErr(usageText());
        return 2;
    }
    try {
        return it->second(args);
    } catch (const std::exception& e) {
        printErr(QString::fromUtf8(e.what()));
        return 1;
    }
}

} // namespace mivo::cli
