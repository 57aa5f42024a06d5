// The counseling teacher's commands end to end: a class file from the
// school's data, the students of a CSV export, a student's plan made with
// the student's commands, the returned file taken back, and the report.
#include "support/fixtures.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Short helper so that source literals with umlauts become QStrings from UTF-8 and compare equal
// to what the CLI prints.
QString S(const char* text)
{
    return QString::fromUtf8(text);
}

// Every plan cell of the student, one text.
QString Plan(const QString& path, int id)
{
    // Builds one text per student as "Krz:E1E2/Q1/Q2/Q3/Q4/Abi/SprachenfolgeBeginn", subjects
    // ordered by FachKrz and joined by spaces; coalesce turns NULL cells into empty text, since
    // one NULL in a || chain would make the whole entry NULL. Example: English as first language
    // from grade 5 ends in "/15".
    return ReadScalar(path,
                      QStringLiteral(
                          "select group_concat(FachKrz||':'||coalesce(Kursart_E1,'')||coalesce(Kursart_E2,'')"
                          "||'/'||coalesce(Kursart_Q1,'')||'/'||coalesce(Kursart_Q2,'')||'/'||"
                          "coalesce(Kursart_Q3,'')||'/'||coalesce(Kursart_Q4,'')||'/'||"
                          "coalesce(AbiturFach,'')||'/'||coalesce(Sprachenfolge,'')||coalesce(FS_BeginnJg,''), ' ') "
                          "from (select * from ABP_SchuelerFaecher where Schueler_ID=%1 order by FachKrz)")
                          .arg(id))
        .toString();
}

// Parses the whole stdout as one JSON object; output that is not valid JSON yields an empty
// object, so later field checks fail instead of crashing.
QJsonObject Json(const CliResult& r)
{
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// Creates a GY class file through the CLI; a different school name lets a test build a file that
// belongs to another school.
CliResult NeueKlasse(const QString& path, const QString& schule = S("Gymnasium Süd"))
{
    return RunCli({S("class"), S("new"), path, S("--schulform"), S("GY"), S("--schule"), schule, S("--ort"), S("Essen"),
                   S("--lehrer"), S("Frau Lindner"), S("--email"), S("lindner@example.org")});
}

// The export of a school administration: Windows-1252, umlauts, an apostrophe.
const QByteArray kSchueler = "name;VORNAME;Klasse;Geschlecht;Pruefungsordnung;EMail;Sprache1;Reihenfolge1;Jahrgang1;"
                             "Sprache2;Reihenfolge2;Jahrgang2\r\n"
                             "M\xFCller;J\xFCrgen;EF;m;;;E;1;5;F;2;6\r\n"
                             "D'Angelo;Giulia;EF;weiblich;APO-GOSt(B)10/G8;;E;1;5;L;2;6\r\n"
                             "Wei\xDF;Zo\xEB;EF;w;;;E;1;5;;;\r\n";

// End to end: new class file, CSV import, a student's copy planned with choose and click, pack,
// collect back, report, and the class-wide sheets.
TEST(CliClass, RoundTripFromTheExportToTheReport)
{
    TempFolder folder;
    const QString klasse = folder.path(S("klasse.mvd"));
    CliResult r = NeueKlasse(klasse);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString csv = folder.path(S("schueler.csv"));
    ASSERT_TRUE(WriteFile(csv, kSchueler));
    r = RunCli({S("class"), S("import"), klasse, csv});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The CSV bytes are Windows-1252 (e.g. \xFC); the import must decode them to umlauts, keep the
    // apostrophe and keep the rows in file order by ID.
    EXPECT_EQ(
        ReadScalar(klasse,
                   S("select group_concat(Name||','||Vorname, ';') from (select * from ABP_Schueler order by ID)"))
            .toString(),
        S("Müller,Jürgen;D'Angelo,Giulia;Weiß,Zoë"));

    // The student receives a copy, picks the name, plans and packs.
    QDir(folder.root()).mkdir(S("schueler"));
    // The copy sits in its own subfolder so that collect can later be pointed at that folder as a
    // whole.
    const QString kopie = folder.path(S("schueler/klasse.mvd"));
    ASSERT_TRUE(QFile::copy(klasse, kopie));
    // choose prints the path of the student's own file, named Name_Vorname_Klasse.mvd from the CSV
    // row of ID 1.
    r = RunCli({S("choose"), kopie, S("--student"), S("1")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString eigene = r.out.trimmed();
    EXPECT_EQ(QFileInfo(eigene).fileName(), S("Müller_Jürgen_EF.mvd"));
    // Each click sets one cell; ASSERT stops the test on the first failure because every later
    // check depends on the finished plan.
    for (const auto& [fach, slot] : {std::pair{"M", "E1"},
                                     {"E", "E1"},
                                     {"F", "E1"},
                                     {"BI", "E1"},
                                     {"GE", "E1"},
                                     {"M", "Q1"},
                                     {"E", "Q1"},
                                     {"D", "AF"}})
        ASSERT_EQ(RunCli({S("click"), eigene, S(fach), S(slot)}).exitCode, 0);
    // This snapshot is the reference: the class file must hold exactly this plan after collect and
    // again after report.
    const QString plan = Plan(eigene, 1);
    // The language history arrived in the student's plan.
    EXPECT_TRUE(plan.contains(S("/15")) && plan.contains(S("/26"))) << plan.toStdString();
    // Number of group-B messages in the student's own file, expected later in both the collect
    // line and the report.
    const int anzahlB =
        ReadScalar(eigene, S("select count(*) from ABP_SchuelerFehlermeldungen where Fehlergruppe='B'")).toInt();
    ASSERT_EQ(RunCli({S("pack"), eigene}).exitCode, 0);
    // Hash taken before collect to prove collect reads the returned file without writing to it.
    const QByteArray gesendet = FileHash(eigene);

    // Back with the teacher.
    r = RunCli({S("class"), S("collect"), klasse, folder.path(S("schueler"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    // Collect prints tab-separated lines: "Name, Vorname (Klasse)", status, then the B count.
    EXPECT_TRUE(r.out.contains(S("Müller, Jürgen (EF)\tübernommen\t%1\t").arg(anzahlB))) << r.out.toStdString();
    EXPECT_EQ(FileHash(eigene), gesendet); // the returned file is never changed
    EXPECT_EQ(Plan(klasse, 1), plan);
    EXPECT_FALSE(ReadScalar(klasse, S("select DatumRuecklauf from ABP_Schueler where ID=1")).isNull());
    // Exactly one backup named klasse.mvd.*.bak must exist after a collect that changed the class
    // file.
    EXPECT_EQ(QDir(folder.root()).entryList({S("klasse.mvd.*.bak")}, QDir::Files).size(), 1);

    r = RunCli({S("class"), S("report"), klasse, S("--pdf"), folder.path(S("bericht.pdf")), S("--csv"),
                folder.path(S("bedarf.csv")), S("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject bericht = Json(r);
    const QJsonArray schueler = bericht[S("schueler")].toArray();
    // The report lists all three students, including those who never returned a file.
    ASSERT_EQ(schueler.size(), 3);
    // German order: D'Angelo, Müller, Weiß.
    EXPECT_EQ(schueler[0].toObject()[S("name")].toString(), S("D'Angelo"));
    const QJsonObject mueller = schueler[1].toObject();
    EXPECT_EQ(mueller[S("name")].toString(), S("Müller"));
    EXPECT_TRUE(mueller[S("zurueckgegeben")].toBool());
    // Weiß never returned a file, so her entry must say false.
    EXPECT_FALSE(schueler[2].toObject()[S("zurueckgegeben")].toBool());
    EXPECT_EQ(mueller[S("anzahlB")].toInt(), anzahlB);
    EXPECT_EQ(Plan(klasse, 1), plan); // the re-check leaves the plan as it came
    // The demand counts what the class file holds.
    for (const QJsonValue& v : bericht[S("kursbedarf")].toArray()) {
        const QJsonObject fach = v.toObject();
        const QString krz = fach[S("fachKrz")].toString();
        const QJsonObject q1 = fach[S("halbjahre")].toObject()[S("Q1.1")].toObject();
        const QJsonObject e1 = fach[S("halbjahre")].toObject()[S("EF.1")].toObject();
        // Counts the class file's rows for this subject with the given course type in one
        // half-year column; e.g. ("Q1","LK") queries Kursart_Q1='LK'. The report's course demand
        // must match these counts.
        const auto zaehle = [&](const char* spalte, const char* kursart) {
            return ReadScalar(klasse,
                              S("select count(*) from ABP_SchuelerFaecher where FachKrz='%1' and Kursart_%2='%3'")
                                  .arg(krz, S(spalte), S(kursart)))
                .toInt();
        };
        EXPECT_EQ(q1[S("LK")].toInt(), zaehle("Q1", "LK")) << krz.toStdString();
        EXPECT_EQ(e1[S("GKS")].toInt(), zaehle("E1", "S")) << krz.toStdString();
        EXPECT_EQ(e1[S("GKM")].toInt(), zaehle("E1", "M")) << krz.toStdString();
    }
    QFile pdf(folder.path(S("bericht.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
    QFile bedarf(folder.path(S("bedarf.csv")));
    ASSERT_TRUE(bedarf.open(QIODevice::ReadOnly));
    const QByteArray bedarfBytes = bedarf.readAll();
    // The demand CSV must begin with a UTF-8 byte order mark followed by the semicolon header.
    EXPECT_TRUE(bedarfBytes.startsWith("\xEF\xBB\xBF"
                                       "FachKrz;Fach;Halbjahr;LK;"))
        << bedarfBytes.left(60).toStdString();
    const QString bedarfText = QString::fromUtf8(bedarfBytes);
    EXPECT_TRUE(bedarfText.contains(S("D;Deutsch;EF.1;"))) << bedarfText.left(200).toStdString();

    // The sheets of the whole class in one PDF.
    r = RunCli({S("sheet"), klasse, S("--pdf"), folder.path(S("boegen.pdf")), S("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The sheets command reports three students and must not add or drop rows in the class file.
    EXPECT_EQ(Json(r)[S("schueler")].toInt(), 3);
    EXPECT_EQ(ReadScalar(klasse, S("select count(*) from ABP_Schueler")).toInt(), 3);
}

// Collect must refuse files of another school and of a student who changed class, and skip an
// older file unless --force is given.
TEST(CliClass, CollectRefusesForeignFilesAndKeepsANewerState)
{
    TempFolder folder;
    const QString klasse = folder.path(S("klasse.mvd"));
    const QString fremd = folder.path(S("fremd.mvd"));
    ASSERT_EQ(NeueKlasse(klasse).exitCode, 0);
    // Both files get the same students from the same CSV, so IDs match and only the school
    // differs.
    ASSERT_EQ(NeueKlasse(fremd, S("Gymnasium Nord")).exitCode, 0);
    const QString csv = folder.path(S("schueler.csv"));
    ASSERT_TRUE(WriteFile(csv, kSchueler));
    ASSERT_EQ(RunCli({S("class"), S("import"), klasse, csv}).exitCode, 0);
    ASSERT_EQ(RunCli({S("class"), S("import"), fremd, csv}).exitCode, 0);

    QDir(folder.root()).mkpath(S("a/b"));
    ASSERT_TRUE(QFile::copy(klasse, folder.path(S("a/k.mvd"))));
    ASSERT_TRUE(QFile::copy(fremd, folder.path(S("a/b/f.mvd"))));
    // Student 2 (D'Angelo) is chosen in both copies; the foreign one is never changed and is
    // offered to collect as is.
    const QString eigene = RunCli({S("choose"), folder.path(S("a/k.mvd")), S("--student"), S("2")}).out.trimmed();
    const QString fremdeigene =
        RunCli({S("choose"), folder.path(S("a/b/f.mvd")), S("--student"), S("2")}).out.trimmed();
    ASSERT_EQ(RunCli({S("click"), eigene, S("BI"), S("E1")}).exitCode, 0);
    // The packed file, saved from the mail under another name.
    ASSERT_EQ(RunCli({S("pack"), eigene}).exitCode, 0);
    // Renamed to a .zip with " (1)", like an attachment saved from a mail; collect is expected to
    // accept it anyway.
    const QString zip = folder.path(S("a/D'Angelo_Giulia_EF (1).zip"));
    ASSERT_TRUE(QFile::rename(eigene, zip));

    // Another school's file is refused with its reason; the packed ".zip" is taken.
    CliResult r = RunCli({S("class"), S("collect"), klasse, zip, fremdeigene});
    // Exit code 1 because one of the two files was refused, while the other is still taken over.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.contains(S("D'Angelo, Giulia (EF)\tübernommen"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(S("abgelehnt")) && r.out.contains(S("anderen Schule"))) << r.out.toStdString();
    const QString plan = Plan(klasse, 2);
    EXPECT_TRUE(plan.contains(S("BI:")));

    // The student has moved to another class meanwhile: the file is refused.
    ReadScalar(klasse, S("update ABP_Schueler set Klasse='Q1' where ID=2"));
    r = RunCli({S("class"), S("collect"), klasse, zip});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.contains(S("gehört zur Klasse \"EF\""))) << r.out.toStdString();
    // Class restored so the next step tests only the timestamp rule.
    ReadScalar(klasse, S("update ABP_Schueler set Klasse='EF' where ID=2"));

    // The class file holds a newer state: the file is older and stays out
    // unless forced.
    ReadScalar(klasse, S("update ABP_Schueler set Zeitstempel='2999-01-01 00:00:00' where ID=2"));
    // Confirms the far-future timestamp was stored, so the class file now counts as newer than any
    // returned file.
    ASSERT_EQ(ReadScalar(klasse, S("select Zeitstempel from ABP_Schueler where ID=2")).toString(),
              S("2999-01-01 00:00:00"));
    // Changing one cell makes the newer plan differ from the returned plan, so the next step can
    // show which one survives.
    ReadScalar(klasse, S("update ABP_SchuelerFaecher set Kursart_E1='M' where Schueler_ID=2 and FachKrz='SP'"));
    const QString neuer = Plan(klasse, 2);
    r = RunCli({S("class"), S("collect"), klasse, zip});
    // An older file is skipped with status "älter" and exit code 0, leaving the class file's plan
    // untouched.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(S("\tälter\t"))) << r.out.toStdString();
    EXPECT_EQ(Plan(klasse, 2), neuer);
    // --force takes the older file anyway and restores the plan returned by the student.
    r = RunCli({S("class"), S("collect"), klasse, zip, S("--force")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(S("\tübernommen\t"))) << r.out.toStdString();
    EXPECT_EQ(Plan(klasse, 2), plan);
}

// Each failing class command must exit nonzero, give the expected German message, and leave the
// class file byte for byte unchanged.
TEST(CliClass, BadInputGivesAGermanMessageAndChangesNoFile)
{
    TempFolder folder;
    const QString klasse = folder.path(S("klasse.mvd"));
    ASSERT_EQ(NeueKlasse(klasse).exitCode, 0);
    const QString csv = folder.path(S("schueler.csv"));
    ASSERT_TRUE(WriteFile(csv, kSchueler));
    ASSERT_EQ(RunCli({S("class"), S("import"), klasse, csv}).exitCode, 0);
    QDir(folder.root()).mkdir(S("leer"));
    ASSERT_TRUE(WriteFile(folder.path(S("kaputt.csv")),
                          "Name;Vorname;Klasse;Geschlecht;Pruefungsordnung\nAbel;\"Anna;EF;w;\n"));
    ASSERT_TRUE(WriteFile(folder.path(S("leer.csv")), ""));
    // The third line has an empty Name, so the error must name row 3.
    ASSERT_TRUE(WriteFile(folder.path(S("falsch.csv")),
                          "Name;Vorname;Klasse;Geschlecht;Pruefungsordnung\nAbel;Anna;EF;w;\n;Ben;EF;m;\n"));
    // A file that is not a database, to trigger the open error.
    ASSERT_TRUE(WriteFile(folder.path(S("keine.mvd")), "keine Datenbank"));
    // Hash of the class file before all failing calls; every case is compared against it.
    const QByteArray vorher = FileHash(klasse);

    const struct {
        const char* fall;
        QStringList args;
        const char* meldung;
    } faelle[] = {
        {"broken quote", {S("import"), klasse, folder.path(S("kaputt.csv"))}, "Zeile 2"},
        {"empty CSV", {S("import"), klasse, folder.path(S("leer.csv"))}, "leer"},
        {"row without name", {S("import"), klasse, folder.path(S("falsch.csv"))}, "Zeile 3: Der Name fehlt."},
        {"missing CSV", {S("import"), klasse, folder.path(S("fehlt.csv"))}, "kann nicht gelesen werden"},
        {"damaged class file", {S("import"), folder.path(S("keine.mvd")), csv}, "Fehler beim Öffnen"},
        {"folder without returned files", {S("collect"), klasse, folder.path(S("leer"))}, "keine zurückgegebene Datei"},
        {"missing returned file", {S("collect"), klasse, folder.path(S("weg.mvd"))}, "nicht vorhanden"},
        {"report without output", {S("report"), klasse}, "--pdf"},
        {"wrong school form",
         {S("new"), folder.path(S("n.mvd")), S("--schulform"), S("XY"), S("--schule"), S("S")},
         "Schulform"},
        {"existing file", {S("new"), klasse, S("--schulform"), S("GY"), S("--schule"), S("S")}, "bereits vorhanden"},
        {"catalog with a bad row",
         {S("new"), folder.path(S("n.mvd")), S("--schulform"), S("GY"), S("--schule"), S("S"), S("--katalog"), csv},
         "Spalte"},
        {"wrong language mode",
         {S("new"), folder.path(S("n.mvd")), S("--schulform"), S("GY"), S("--schule"), S("S"), S("--sprachenfolge"),
          S("3")},
         "--sprachenfolge"},
        {"new file in a missing folder",
         {S("new"), folder.path(S("fehlt/n.mvd")), S("--schulform"), S("GY"), S("--schule"), S("S")},
         "kann nicht angelegt werden"},
        {"unknown subcommand", {S("drucken"), klasse}, "Unbekannter Unterbefehl"},
    };
    for (const auto& f : faelle) {
        // Labels any failure with the case name, since all cases share the same assertions.
        SCOPED_TRACE(f.fall);
        // Each case gives only the arguments after "class".
        const CliResult r = RunCli(QStringList{S("class")} + f.args);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.err.contains(S(f.meldung))) << r.err.toStdString();
        EXPECT_EQ(FileHash(klasse), vorher);
    }
    // No failed new command, including those with a bad catalog or language mode, may leave n.mvd
    // behind.
    EXPECT_FALSE(QFileInfo::exists(folder.path(S("n.mvd"))));
}

} // namespace
} // namespace mivo::test
