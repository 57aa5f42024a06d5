// mivo-cli sheet: the counseling sheet of the student as a PDF.
#include "cli/cli.h"
#include "cli/session.h"
#include "output/beratungsbogen.h"
#include "output/beratungsbogenlayout.h"
#include "store/database.h"

#include <QGuiApplication>

namespace mivo::cli {

namespace {

int cmdSheet(const Args& args)
{
    const auto pdf = args.option(QStringLiteral("--pdf"));
    if (!pdf || pdf->isEmpty()) {
        printErr(QStringLiteral("Bitte mit --pdf DATEI angeben, wohin der Beratungsbogen geschrieben wird."));
        return 2;
    }
    // "--faecher belegt" is the ticked box "Nur belegte Fächer zeigen".
    const QString faecher = args.option(QStringLiteral("--faecher")).value_or(QStringLiteral("alle"));
    if (faecher != QLatin1String("alle") && faecher != QLatin1String("belegt")) {
        printErr(QStringLiteral("--faecher erwartet \"alle\" oder \"belegt\", nicht \"%1\".").arg(faecher));
        return 2;
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        printErr(QStringLiteral("Der Beratungsbogen kann ohne grafische Anwendung nicht gezeichnet werden."));
        return 1;
    }
    Session s;
    std::vector<int> ids;
    if (args.has(QStringLiteral("--student"))) {
        if (const int rc = openStudent(args, s))
            return rc;
        ids.push_back(s.student.id);
    } else {
        // Without --student: the sheets of every student of the file, each
        // loaded and checked as the window does, the file kept whole.
        if (const int rc = openFile(args, s))
            return rc;
        if (!hasStudents(s))
            return 1;
        loadEveryStudent(s, [&ids](const StudentChoice& student) {
            ids.push_back(student.id);
            return 0;
        });
    }
    const TBeratungsbogen bogen = BeratungsbogenLaden(s.dm->conABP(), ids, faecher == QLatin1String("alle"));
    const QString fehler = BeratungsbogenAlsPdf(*pdf, bogen);
    if (!fehler.isEmpty()) {
        printErr(fehler);
        return 1;
    }
    if (args.has(QStringLiteral("--json"))) {
        QJsonObject o;
        if (ids.size() == 1)
            o[QStringLiteral("student")] = studentJson(s);
        o[QStringLiteral("schueler")] = static_cast<int>(ids.size());
        o[QStringLiteral("pdf")] = *pdf;
        printJson(o);
    }
    return 0;
}

const Register rSheet("sheet", cmdSheet);

} // namespace
} // namespace mivo::cli
