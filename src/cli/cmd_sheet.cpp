// mivo-cli sheet: the counseling sheet of the student as a PDF.
#include "app/sheet/beratungsbogen.h"
#include "app/sheet/beratungsbogenlayout.h"
#include "cli/cli.h"
#include "cli/session.h"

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
    if (const int rc = openStudent(args, s))
        return rc;
    const TBeratungsbogen bogen =
        BeratungsbogenLaden(s.dm->conABP(), {s.student.id}, faecher == QLatin1String("alle"));
    const QString fehler = BeratungsbogenAlsPdf(*pdf, bogen);
    if (!fehler.isEmpty()) {
        printErr(fehler);
        return 1;
    }
    if (args.has(QStringLiteral("--json"))) {
        QJsonObject o;
        o[QStringLiteral("student")] = studentJson(s);
        o[QStringLiteral("pdf")] = *pdf;
        printJson(o);
    }
    return 0;
}

const Register rSheet("sheet", cmdSheet);

} // namespace
} // namespace mivo::cli
