// mivo-cli class: the counseling teacher's side. `class new` makes a class
// file from the school's data and a subject catalog, `class import` adds
// the students of a CSV export, `class collect` takes the returned files
// back, `class report` shows the whole class.
#include "cli/cli.h"
#include "cli/session.h"
#include "output/klassenbericht.h"
#include "planning/klassenuebersicht.h"
#include "store/csvdatei.h"
#include "store/database.h"
#include "store/klassendatei.h"
#include "store/ruecklauf.h"
#include "store/schuelerimport.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QSaveFile>

#include <map>

namespace mivo::cli {

namespace {

// The arguments after the subcommand: FILE first.
Args ohneUnterbefehl(const Args& args)
{
    // Copies the arguments and drops the subcommand name, so the handler sees FILE as positional
    // 0: "class new k.db" gives ["k.db"]. cmdClass only calls this when there is at least one
    // positional, so removeFirst always has an element to remove.
    Args a = args;
    a.positional.removeFirst();
    return a;
}

// The standard catalog of a school form, shipped with the program.
CsvTabelle standardkatalog(const QString& schulform)
{
    // The resource name uses the lowercased school form, while classNew uppercases it, so
    // "--schulform gy" and "GY" both look for katalog-gy.csv.
    QFile f(QStringLiteral(":/kataloge/katalog-%1.csv").arg(schulform.toLower()));
    // A missing catalog is thrown as KlassenFehler; classNew's inner catch wraps it again with the
    // catalog's name.
    if (!f.open(QIODevice::ReadOnly))
        throw KlassenFehler(QStringLiteral("Für die Schulform %1 gibt es keinen Standardkatalog.").arg(schulform));
    return CsvLesen(f.readAll());
}

// Returns 2 for a missing FILE, for a bad option or for any KlassenFehler. It returns 0 once the
// file is created. A DbError goes up to cmdClass.
int classNew(const Args& args)
{
    if (args.positional.isEmpty()) {
        printErr(QStringLiteral("Es wurde keine Datei angegeben."));
        return 2;
    }
    const QString pfad = args.positional.front();
    KlassenAngaben a;
    // Uppercased so the stored form and the "Standard GY" label in messages do not depend on how
    // the option was typed.
    a.SchulformKrz = args.option(QStringLiteral("--schulform")).value_or(QString()).toUpper();
    a.Schule = args.option(QStringLiteral("--schule")).value_or(QString()).trimmed();
    a.Strasse = args.option(QStringLiteral("--strasse")).value_or(QString()).trimmed();
    a.Ort = args.option(QStringLiteral("--ort")).value_or(QString()).trimmed();
    a.PruefOrdnung = args.option(QStringLiteral("--pruefordnung")).value_or(QString()).trimmed();
    a.Beratungslehrer = args.option(QStringLiteral("--lehrer")).value_or(QString()).trimmed();
    a.EMail = args.option(QStringLiteral("--email")).value_or(QString()).trimmed();
    // Defaults to EF.1 when --beratungshalbjahr is absent; a given value is uppercased, so "ef.2"
    // is stored as "EF.2".
    a.Beratungshalbjahr = args.option(QStringLiteral("--beratungshalbjahr")).value_or(QStringLiteral("EF.1")).toUpper();
    const QString modus = args.option(QStringLiteral("--sprachenfolge")).value_or(QStringLiteral("0"));
    // Compared as text before toInt, because toInt turns "x" into 0; checking first keeps such a
    // value from becoming mode 0 silently.
    if (modus != QLatin1String("0") && modus != QLatin1String("1") && modus != QLatin1String("2")) {
        printErr(QStringLiteral("--sprachenfolge erwartet 0, 1 oder 2, nicht \"%1\".").arg(modus));
        return 2;
    }
    a.SprachenfolgeModus = modus.toInt();
    try {
        // Runs inside the try, so a KlassenFehler from this check ends as exit code 2 before the
        // catalog is read or any file is created.
        KlassenAngabenPruefen(a);
        const auto katalogDatei = args.option(QStringLiteral("--katalog"));
        std::vector<KatalogFach> katalog;
        try {
            // Reads the --katalog CSV when one is given, else the built-in catalog. Any
            // std::exception from reading or converting is rethrown as KlassenFehler naming its
            // source, e.g. "Fächerkatalog "Standard GY": …".
            katalog = KatalogAusCsv(katalogDatei ? CsvDateiLesen(*katalogDatei) : standardkatalog(a.SchulformKrz));
        } catch (const std::exception& e) {
            throw KlassenFehler(QStringLiteral("Fächerkatalog \"%1\": %2")
                                    .arg(katalogDatei.value_or(QStringLiteral("Standard %1").arg(a.SchulformKrz)),
                                         QString::fromUtf8(e.what())));
        }
        // Reached only after the options and the catalog have both been accepted, so a failed
        // check never leaves a half-made class file.
        KlassendateiAnlegen(pfad, a, katalog);
        if (args.has(QStringLiteral("--json")))
            printJson({{QStringLiteral("path"), QFileInfo(pfad).absoluteFilePath()},
                       {QStringLiteral("faecher"), static_cast<int>(katalog.size())}});
        else
            printOut(QStringLiteral("Klassendatei \"%1\" angelegt (%2, %3 Fächer).")
                         .arg(pfad, a.SchulformKrz)
                         .arg(katalog.size()));
    } catch (const KlassenFehler& e) {
        printErr(e.text());
        return 2;
    }
    return 0;
}

// Needs exactly two positionals, the class file and the CSV. The CSV is read before the class file
// is opened, so a broken CSV fails with code 1 and the session is never opened.
int classImport(const Args& args)
{
    if (args.positional.size() != 2) {
        printErr(QStringLiteral("Bitte die Klassendatei und die CSV-Datei der Schüler angeben."));
        return 2;
    }
    const QString csvPfad = args.positional.at(1);
    CsvTabelle csv;
    try {
        csv = CsvDateiLesen(csvPfad);
    } catch (const CsvFehler& e) {
        printErr(QStringLiteral("CSV-Datei \"%1\": %2").arg(csvPfad, e.text()));
        return 1;
    }
    Session s;
    // A non-zero code from openFile is passed through unchanged.
    if (const int rc = openFile(args, s))
        return rc;
    ImportErgebnis r;
    try {
        // A KlassenFehler from the import is reported together with the CSV path and the note that
        // the class file is unchanged. A DbError is left to cmdClass, which turns it into code 1.
        r = SchuelerImportieren(s.dm->conABP(), csv);
    } catch (const KlassenFehler& e) {
        printErr(QStringLiteral("CSV-Datei \"%1\": %2 Die Klassendatei bleibt unverändert.").arg(csvPfad, e.text()));
        return 1;
    }
    if (args.has(QStringLiteral("--json")))
        printJson({{QStringLiteral("neu"), r.neu}, {QStringLiteral("aktualisiert"), r.aktualisiert}});
    else
        printOut(QStringLiteral("%1 Schüler neu aufgenommen, %2 aktualisiert.").arg(r.neu).arg(r.aktualisiert));
    return 0;
}

// The first positional is the class file; the rest are returned files or folders. The steps are:
// collect the files, drop the class file itself, back it up, merge, then print one row per entry.
// The exit code is 1 if any entry was rejected.
int classCollect(const Args& args)
{
    if (args.positional.size() < 2) {
        printErr(QStringLiteral("Bitte die Klassendatei und die zurückgegebenen Dateien oder Ordner angeben."));
        return 2;
    }
    // Made absolute so the comparison in removeIf matches even when the class file was given as a
    // relative path and the folder scan yields absolute ones.
    const QString klassenPfad = QFileInfo(args.positional.front()).absoluteFilePath();
    QStringList dateien;
    try {
        dateien = RuecklaufDateienSammeln(args.positional.mid(1));
    } catch (const KlassenFehler& e) {
        printErr(e.text());
        return 1;
    }
    // The class file itself may lie in the folder of the returned files.
    dateien.removeIf([&](const QString& d) { return QFileInfo(d).absoluteFilePath() == klassenPfad; });
    if (dateien.isEmpty()) {
        printErr(QStringLiteral("Außer der Klassendatei selbst wurde keine zurückgegebene Datei gefunden."));
        return 1;
    }
    Session s;
    if (const int rc = openFile(args, s))
        return rc;
    QString sicherung;
    try {
        // The backup is taken before RuecklaufUebernehmen touches the file. If the backup fails,
        // the command stops with code 1 and nothing is merged. Its path is printed last.
        sicherung = KlassendateiSichern(klassenPfad);
    } catch (const KlassenFehler& e) {
        printErr(e.text());
        return 1;
    }
    const std::vector<RuecklaufEintrag> ergebnis =
        RuecklaufUebernehmen(s.dm->conABP(), dateien, args.has(QStringLiteral("--force")));
    // Accumulates over every entry, so a single rejected file makes the whole run return 1,
    // whatever the other entries' status.
    bool abgelehnt = false;
    QJsonArray json;
    // The header is printed only in text mode, and its six columns match the row format below.
    if (!args.has(QStringLiteral("--json")))
        printOut(QStringLiteral("Schüler\tErgebnis\tB\tS\tDatei\tGrund"));
    for (const RuecklaufEintrag& e : ergebnis) {
        abgelehnt = abgelehnt || e.status == RuecklaufStatus::Abgelehnt;
        if (args.has(QStringLiteral("--json")))
            json.append(QJsonObject{{QStringLiteral("datei"), e.datei},
                                    {QStringLiteral("schueler"), e.schueler},
                                    {QStringLiteral("id"), e.schuelerId},
                                    {QStringLiteral("ergebnis"), RuecklaufStatusText(e.status)},
                                    {QStringLiteral("anzahlB"), e.anzahlB},
                                    {QStringLiteral("anzahlS"), e.anzahlS},
                                    {QStringLiteral("grund"), e.grund}});
        else
            printOut(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                         .arg(e.schueler.isEmpty() ? QStringLiteral("?") : e.schueler, RuecklaufStatusText(e.status))
                         .arg(e.anzahlB)
                         .arg(e.anzahlS)
                         .arg(QFileInfo(e.datei).fileName(), e.grund));
    }
    if (args.has(QStringLiteral("--json")))
        printJson({{QStringLiteral("sicherung"), sicherung}, {QStringLiteral("dateien"), json}});
    else
        printOut(QStringLiteral("Sicherung der Klassendatei: %1").arg(sicherung));
    return abgelehnt ? 1 : 0;
}

// At least one of --pdf, --csv or --json is required, and they can be combined. The PDF is written
// before the CSV. The first failure returns 1, and later outputs are then not produced.
int classReport(const Args& args)
{
    const auto pdf = args.option(QStringLiteral("--pdf"));
    const auto csv = args.option(QStringLiteral("--csv"));
    if (!pdf && !csv && !args.has(QStringLiteral("--json"))) {
        printErr(QStringLiteral("Bitte mit --pdf DATEI, --csv DATEI oder --json angeben, wohin die Übersicht geht."));
        return 2;
    }
    // Checked before the file is opened, so no student is loaded when the PDF cannot be drawn
    // anyway.
    if (pdf && !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        printErr(QStringLiteral("Die Übersicht kann ohne grafische Anwendung nicht gezeichnet werden."));
        return 1;
    }
    Session s;
    if (const int rc = openFile(args, s))
        return rc;
    // Every student checked again with the current rules, as the window
    // checks a loaded student; the class lands in one commit.
    loadEveryStudent(s);
    const Klassenuebersicht u = KlassenuebersichtLesen(s.dm->conABP());
    if (pdf) {
        const QString fehler = KlassenberichtAlsPdf(*pdf, u);
        if (!fehler.isEmpty()) {
            printErr(fehler);
            return 1;
        }
    }
    if (csv) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write, open or commit leaves any existing CSV as it was.
        QSaveFile f(*csv);
        if (!f.open(QIODevice::WriteOnly) || f.write(KursbedarfCsv(u)) < 0 || !f.commit()) {
            printErr(QStringLiteral("Die CSV-Datei \"%1\" kann nicht geschrieben werden.").arg(*csv));
            return 1;
        }
    }
    if (args.has(QStringLiteral("--json"))) {
        printJson(KlassenuebersichtJson(u));
    } else {
        for (const SchuelerUebersicht& z : u.schueler)
            printOut(QStringLiteral("%1, %2 (%3)\t%4\t%5\tB %6\tS %7\tI %8\t%9")
                         .arg(z.Name, z.Vorname, z.Klasse, z.PruefOrdnung,
                              z.DatumRuecklauf.isEmpty() ? QStringLiteral("nicht zurück") : QStringLiteral("zurück"))
                         .arg(z.anzahlB)
                         .arg(z.anzahlS)
                         .arg(z.anzahlI)
                         .arg(z.ersteBMeldung));
    }
    return 0;
}

int cmdClass(const Args& args)
{
    const QString unter = args.positional.value(0);
    // Without positionals, unter is empty and the lookup below fails, which leads to the usage
    // text and code 2.
    const Args rest = args.positional.isEmpty() ? args : ohneUnterbefehl(args);
    const std::map<QString, int (*)(const Args&)> befehle{{QStringLiteral("new"), classNew},
                                                          {QStringLiteral("import"), classImport},
                                                          {QStringLiteral("collect"), classCollect},
                                                          {QStringLiteral("report"), classReport}};
    // Each subcommand runs inside the DbError catch, so a database failure in any of them ends as
    // code 1 with the error text.
    if (const auto it = befehle.find(unter); it != befehle.end()) {
        try {
            return it->second(rest);
        } catch (const DbError& e) {
            // Each write runs in a transaction: what failed was rolled back.
            printErr(QStringLiteral("Die Klassendatei kann nicht gelesen oder geschrieben werden: %1").arg(e.text()));
            return 1;
        }
    }
    // An unknown name is reported before the usage text. A missing name shows only the usage text.
    if (!unter.isEmpty())
        printErr(QStringLiteral("Unbekannter Unterbefehl: class %1").arg(unter));
    printErr(usageText());
    return 2;
}

const Register rClass("class", cmdClass);

} // namespace
} // namespace mivo::cli
