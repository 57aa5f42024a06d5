// mivo-cli on files as they are: new, sql, pack, unpack, and choose.
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Starts the tool, waits at most 30 seconds and returns only its standard output as UTF-8.
// Standard error and the exit code are dropped, so a missing or failing tool gives an empty or
// partial string, and the caller's contains check then fails while printing what came back.
QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// new must write a file that an outside SQLCipher shell can read with the fixed key, and must
// refuse a second time rather than overwrite the path it just made.
TEST(CliNew, CreatesAKeyedFileAtTheCurrentVersion)
{
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("neu.mvd"));
    const CliResult made = RunCli({QStringLiteral("new"), path});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

    // Any SQLCipher tool opens it with the key.
    const QString out = runTool(QStringLiteral("sqlcipher"),
                                {path,
                                 QStringLiteral("PRAGMA key='RKTwmd+Z'; select Version from ABP_Version; "
                                                "select Schulnr from ABP_Schuldaten;")});
    // The shell prints each select result on its own line, so the version row and the Schulnr row
    // appear back to back. contains only requires the Schulnr to begin with "Mivo".
    EXPECT_TRUE(out.contains(QStringLiteral("20100702\nMivo"))) << out.toStdString();

    // The same path again: the existing file must be kept and the run must fail with the "bereits
    // vorhanden" message.
    const CliResult again = RunCli({QStringLiteral("new"), path});
    EXPECT_NE(again.exitCode, 0);
    EXPECT_TRUE(again.err.contains(QStringLiteral("bereits vorhanden"))) << again.err.toStdString();
}

TEST(CliSql, ArgumentsAndStandardInput)
{
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("neu.mvd"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), path}).exitCode, 0);
    // Several SQL arguments run in the given order in one call. The insert prints nothing; each
    // select row prints as tab-separated columns and a newline. Geschlecht is NULL and prints as
    // empty, which is why the expected text ends in a tab before the newline. The doubled quote is
    // SQL escaping and stores D'Angelo.
    const CliResult insert = RunCli({QStringLiteral("sql"), path,
                                     QStringLiteral("insert into ABP_Schueler (ID, Name, Vorname, Klasse) values "
                                                    "(1, 'D''Angelo', 'Luca', 'Q1a')"),
                                     QStringLiteral("select ID, Name, Klasse, Geschlecht from ABP_Schueler")});
    ASSERT_EQ(insert.exitCode, 0) << insert.err.toStdString();
    EXPECT_EQ(insert.out, QStringLiteral("1\tD'Angelo\tQ1a\t\n"));

    // With only the path given, the statements come from standard input, split at the semicolons.
    // The outputs of the two selects are joined: "EF" from the update just made, then 17, the
    // Fachgruppen row count of a fresh file.
    const CliResult piped = RunCli({QStringLiteral("sql"), path},
                                   "update ABP_Schueler set Klasse='EF';\nselect Klasse from ABP_Schueler;\n"
                                   "select count(*) from ABP_Fachgruppen;");
    ASSERT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    EXPECT_EQ(piped.out, QStringLiteral("EF\n17\n"));

    // A statement the database rejects gives a nonzero exit and an error text that starts with
    // "Datenbankfehler: ".
    const CliResult bad = RunCli({QStringLiteral("sql"), path, QStringLiteral("select * from Gibtsnicht")});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("Datenbankfehler: "))) << bad.err.toStdString();
}

// A file that exists but is no database must fail at opening, not at the statement.
TEST(CliSql, FileThatIsNoDatabase)
{
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("brief.mvd"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 5000 bytes of 'a' form no valid database header, so opening must fail with exit 1 and a
    // message that names the path in quotes.
    f.write(QByteArray(5000, 'a'));
    f.close();
    const CliResult r = RunCli({QStringLiteral("sql"), path, QStringLiteral("select 1")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Fehler beim Öffnen der Datei \"%1\": ").arg(path)))
        << r.err.toStdString();
}

TEST(CliPack, ArchiveOpensWithThePasswordAndUnpacksInPlace)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("Muster_Max_EF.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")}));
    // The plain bytes are kept before packing so both the outside unzip and unpack can be checked
    // against them byte for byte.
    const QByteArray plain = ReadBytes(path);
    // pack replaces the file in place, so the same path now holds an archive, and its bytes must
    // differ from the plain ones.
    const CliResult packed = RunCli({QStringLiteral("pack"), path});
    ASSERT_EQ(packed.exitCode, 0) << packed.err.toStdString();
    EXPECT_NE(ReadBytes(path), plain);

    QProcess unzip;
    // -p writes the entry to standard output. The entry carries the file's own name,
    // Muster_Max_EF.mvd, and opens with the fixed archive password.
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-P"), QStringLiteral("xNeq#Dv"), QStringLiteral("-p"), path,
                 QStringLiteral("Muster_Max_EF.mvd")});
    unzip.waitForFinished(30000);
    EXPECT_EQ(unzip.readAllStandardOutput(), plain);

    const CliResult unpacked = RunCli({QStringLiteral("unpack"), path});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err.toStdString();
    EXPECT_EQ(ReadBytes(path), plain);
    // The file is plain again, so a second unpack finds no archive, exits with 1 and must leave
    // the bytes untouched.
    const CliResult notAnArchive = RunCli({QStringLiteral("unpack"), path});
    EXPECT_EQ(notAnArchive.exitCode, 1);
    EXPECT_EQ(ReadBytes(path), plain);
}

// Without --student, choose is a usage error with exit 2. An ID that no student has gives exit 1
// and names the ID. ID 2 picks the second student listed, D'Angelo.
TEST(CliChoose, ReducesToTheStudentAndPrintsTheNewPath)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("klasse.mvd"),
        MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF"), QStringLiteral("D'Angelo,Luca,EF")}));
    const CliResult noStudent = RunCli({QStringLiteral("choose"), path});
    EXPECT_EQ(noStudent.exitCode, 2);
    const CliResult unknown =
        RunCli({QStringLiteral("choose"), path, QStringLiteral("--student"), QStringLiteral("9")});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("ID 9"))) << unknown.err.toStdString();

    const CliResult chosen = RunCli({QStringLiteral("choose"), path, QStringLiteral("--student"), QStringLiteral("2")});
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err.toStdString();
    // The reduced file is named Name_Vorname_Klasse.mvd in the same folder. The path is printed on
    // standard output, and the class file no longer exists under its old name.
    const QString newPath = folder.path(QStringLiteral("D'Angelo_Luca_EF.mvd"));
    EXPECT_EQ(chosen.out.trimmed(), newPath);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(ReadScalar(newPath, QStringLiteral("select group_concat(Name) from ABP_Schueler")).toString(),
              QStringLiteral("D'Angelo"));
    EXPECT_EQ(ReadScalar(newPath, QStringLiteral("select Schulnr from ABP_Schuldaten")).toString(),
              QStringLiteral("Mivo0"));
}

// Two programs reduce the same class file at the same moment: each one that
// reports success names an existing file holding exactly its student, and
// no student is lost unless another one's reduction succeeded.
TEST(CliChoose, TwoReductionsOfOneFileAtOnce)
{
    // Three rounds, since which process wins, or whether both fail, can change from run to run.
    for (int round = 0; round < 3; ++round) {
        TempFolder folder;
        const QString path = MakeDeliveredFile(
            folder, QStringLiteral("K.mvd"),
            MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF"), QStringLiteral("Abel,Anna,EF")}));
        QProcess a, b;
        a.start(QStringLiteral(MIVO_CLI_PATH),
                {QStringLiteral("choose"), path, QStringLiteral("--student"), QStringLiteral("1")});
        b.start(QStringLiteral(MIVO_CLI_PATH),
                {QStringLiteral("choose"), path, QStringLiteral("--student"), QStringLiteral("2")});
        ASSERT_TRUE(a.waitForFinished(60000) && b.waitForFinished(60000));
        int succeeded = 0;
        // Each process is paired with the name of the student it asked for: a asked for ID 1,
        // Muster, and b for ID 2, Abel.
        for (auto [p, name] : {std::pair<QProcess*, const char*>{&a, "Muster"}, {&b, "Abel"}}) {
            const QString out = QString::fromUtf8(p->readAllStandardOutput()).trimmed();
            // A failed run is allowed. Only a run that reports success must point at a file
            // holding exactly its student.
            if (p->exitCode() != 0)
                continue;
            ++succeeded;
            ASSERT_TRUE(QFileInfo::exists(out)) << out.toStdString();
            EXPECT_EQ(ReadScalar(out, QStringLiteral("select group_concat(Name) from ABP_Schueler")).toString(),
                      QString::fromLatin1(name));
        }
        // If neither run succeeded, the class file must still hold both students, so nobody was
        // lost.
        if (succeeded == 0) {
            EXPECT_EQ(ReadScalar(path, QStringLiteral("select count(*) from ABP_Schueler")).toInt(), 2);
        }
        // Whatever the outcome, no side files matching these patterns may be left in the folder.
        EXPECT_EQ(QDir(folder.root())
                      .entryList({QStringLiteral("*.sav"), QStringLiteral("*.mivo-*"), QStringLiteral("TMP.mdb")},
                                 QDir::Files),
                  QStringList());
    }
}

// The archive holds 21 entries: K.mvd plus 20 extra text files.
TEST(CliUnpack, AnArchiveBeyondTheLimitsNamesItsReason)
{
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("K.mvd"));
    std::vector<std::pair<QString, QByteArray>> entries{{QStringLiteral("K.mvd"), QByteArray("x")}};
    for (int i = 0; i < 20; ++i)
        entries.push_back({QStringLiteral("extra%1.txt").arg(i), QByteArray("x")});
    MakeZip(path, entries, QStringLiteral("xNeq#Dv"));
    // unpack must refuse this archive with exit 1, name the entry count ("Einträge") as the reason
    // and extract nothing, so the folder holds only the archive.
    const CliResult r = RunCli({QStringLiteral("unpack"), path});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Einträge"))) << r.err.toStdString();
    EXPECT_EQ(QDir(folder.root()).entryList(QDir::Files), QStringList{QStringLiteral("K.mvd")});
}

// An unknown command is a usage error with exit 2, and the message repeats the command word.
TEST(Cli, UnknownCommandShowsTheUsage)
{
    const CliResult r = RunCli({QStringLiteral("zaubern")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Unbekannter Befehl: zaubern")));
}

} // namespace
} // namespace mivo::test
