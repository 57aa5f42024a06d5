// The commands that work on a file as it is: new, sql, pack, unpack; and
// choose, the student picker's path after "Ja".
#include "cli/cli.h"
#include "cli/session.h"
#include "store/archive.h"
#include "store/database.h"
#include "store/newfile.h"
#include "store/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTextStream>

#include <cstdio>

namespace mivo::cli {
namespace {

// Checks only that a FILE positional is present, not that the file exists. The callers turn false
// into exit code 2.
bool needFile(const Args& args)
{
    if (!args.positional.isEmpty())
        return true;
    printErr(QStringLiteral("Es wurde keine Datei angegeben."));
    return false;
}

int cmdNew(const Args& args)
{
    if (!needFile(args))
        return 2;
    CreateCounselingFile(args.positional.front());
    // Prints only with --json; in text mode a successful new is silent.
    if (args.has(QStringLiteral("--json")))
        printJson({{QStringLiteral("path"), QFileInfo(args.positional.front()).absoluteFilePath()}});
    return 0;
}

QString cellText(const QVariant& v)
{
    // In text rows, NULL becomes an empty cell, indistinguishable from an empty string. The JSON
    // path uses fromVariant instead and keeps the two apart.
    return v.isNull() ? QString() : v.toString();
}

int cmdSql(const Args& args)
{
    if (!needFile(args))
        return 2;
    const QString path = args.positional.front();
    if (!QFileInfo::exists(path)) {
        printErr(QStringLiteral("Die Datei \"%1\" ist nicht vorhanden.").arg(path));
        return 1;
    }
    // Each further positional is one statement text. With none, all of stdin is read as a single
    // text.
    QStringList statements = args.positional.mid(1);
    if (statements.isEmpty()) {
        QTextStream in(stdin);
        statements << in.readAll();
    }
    Database db;
    try {
        db.open(path, DatabasePassword());
    } catch (const DbError& e) {
        printErr(QStringLiteral("Fehler beim Öffnen der Datei \"%1\": %2").arg(path, e.text()));
        return 1;
    }
    QJsonArray jsonResults;
    for (const QString& statement : statements) {
        // One text can yield several result sets, and each one gets its own array in the JSON
        // output.
        for (const ResultSet& rs : db.queryAll(statement)) {
            QJsonArray rows;
            for (const QVariantList& row : rs.rows) {
                QStringList cells;
                QJsonObject o;
                for (int i = 0; i < row.size(); ++i) {
                    cells << cellText(row[i]);
                    o[rs.columns[i]] = QJsonValue::fromVariant(row[i]);
                }
                if (args.has(QStringLiteral("--json")))
                    rows.append(o);
                else
                    printOut(cells.join(QLatin1Char('\t')));
            }
            // Result sets without columns add no array, so "results" can hold fewer entries than
            // there were statements.
            if (!rs.columns.isEmpty())
                jsonResults.append(rows);
        }
    }
    if (args.has(QStringLiteral("--json")))
        printJson({{QStringLiteral("results"), jsonResults}});
    return 0;
}

int cmdPack(const Args& args)
{
    if (!needFile(args))
        return 2;
    const QString error = PackCounselingFile(args.positional.front());
    if (!error.isEmpty()) {
        printErr(error);
        return 1;
    }
    return 0;
}

int cmdUnpack(const Args& args)
{
    if (!needFile(args))
        return 2;
    const QString path = args.positional.front();
    const UnpackResult r = UnpackCounselingFile(path);
    // Unpacked gives 0. NotAnArchive gets the fixed message about the archive or password. Every
    // other status prints r.message and returns 1.
    switch (r.status) {
    case UnpackResult::Status::Unpacked:
        return 0;
    case UnpackResult::Status::NotAnArchive:
        printErr(QStringLiteral("Die Datei \"%1\" ist kein Archiv mit einer Beratungsdatei oder das Kennwort passt "
                                "nicht.")
                     .arg(path));
        return 1;
    default:
        printErr(r.message);
        return 1;
    }
}

int cmdChoose(const Args& args)
{
    if (!args.has(QStringLiteral("--student"))) {
        printErr(QStringLiteral("Bitte mit --student ID angeben, welcher Schüler die Datei erhält."));
        return 2;
    }
    Session s;
    if (const int rc = openStudent(args, s, false))
        return rc;
    // The new file is made from the loaded student, using the language order mode stored in the
    // open file. An empty or missing path returns 1 without a further message.
    const QString newPath = MakeStudentFile(*s.dm, s.student, true, s.dm->SprachenfolgeModus);
    if (newPath.isEmpty() || !QFileInfo::exists(newPath))
        return 1; // the reason has been printed
    if (args.has(QStringLiteral("--json")))
        printJson({{QStringLiteral("path"), newPath}});
    else
        printOut(newPath);
    return 0;
}

const Register rNew("new", cmdNew);
const Register rSql("sql", cmdSql);
const Register rPack("pack", cmdPack);
const Register rUnpack("unpack", cmdUnpack);
const Register rChoose("choose", cmdChoose);

} // namespace
} // namespace mivo::cli
