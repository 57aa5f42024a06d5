// Opening a counseling file: what is refused with which message, and that
// nothing the student has is ever lost on the way.
#include "store/archive.h"
#include "store/compaction.h"
#include "store/datamodule.h"
#include "store/schema.h"
#include "store/studentfile.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Builds the opening error message for a path. With an empty reason the text ends in ": ", so the
// startsWith check below pins only the part that names the path and leaves the reason free.
QString openingError(const QString& path, const QString& reason)
{
    return QStringLiteral("Fehler beim Öffnen der Datei \"%1\": %2").arg(path, reason);
}

// Every damaged or foreign file must fail to open and show exactly one error dialog that starts
// with the opening message for its path. Its bytes must be the same afterwards, and the good file
// made first must also be unchanged at the end.
TEST(Opening, DamagedOrForeignFilesAreRefusedAndKept)
{
    TempFolder folder;
    const QString good = MakeDeliveredFile(folder, QStringLiteral("good.mvd"), MiniSchoolSql());
    // The truncated and garbled cases are cut from this snapshot, and the final check compares the
    // good file against it.
    const QByteArray goodBytes = ReadBytes(good);

    // Another SQLCipher database with a key of its own.
    const QString otherKey = folder.path(QStringLiteral("otherkey.mvd"));
    {
        // The inner block ends this Database's lifetime before the loop reads and opens the same
        // file as the otherkey case.
        Database db;
        db.open(otherKey, QStringLiteral("anders"), Database::Share::DenyNone, true);
        db.exec(QStringLiteral("create table t (a)"));
    }
    // Truncated keeps the first third of the good file, so a 3072-byte file keeps 1024 bytes.
    // Garbled keeps the first 1024 bytes and fills the rest with one repeated byte, so its size
    // stays equal; this needs the good file to be at least 1024 bytes long.
    struct Case {
        const char* name;
        QByteArray bytes; // empty = keep what is there
    } cases[] = {
        {"text.mvd", QByteArray("Dies ist keine Datenbank, nur ein Brief.\n").repeated(200)},
        {"empty.mvd", QByteArray()},
        {"truncated.mvd", goodBytes.left(goodBytes.size() / 3)},
        {"otherkey.mvd", QByteArray()},
        {"garbled.mvd", goodBytes.left(1024) + QByteArray(goodBytes.size() - 1024, '\x5a')},
    };
    for (const Case& c : cases) {
        const QString path = folder.path(QString::fromLatin1(c.name));
        // Empty bytes normally mean the file is left alone, as for otherkey.mvd, which keeps the
        // database made above. The exception is empty.mvd, which must really be written as a
        // zero-length file.
        if (!c.bytes.isEmpty() || QString::fromLatin1(c.name) == QLatin1String("empty.mvd"))
            WriteBytes(path, c.bytes);
        // The snapshot is taken after writing, so the comparison covers whatever the case put
        // there, including the foreign database.
        const QByteArray before = ReadBytes(path);
        Opening o;
        EXPECT_FALSE(o.open(path)) << c.name;
        const auto errors = o.dialogs.texts(QStringLiteral("error"));
        ASSERT_EQ(errors.size(), 1u) << c.name;
        // Only the prefix is fixed; on failure the full text is printed.
        EXPECT_TRUE(errors[0].startsWith(openingError(path, QString()))) << errors[0].toStdString();
        EXPECT_EQ(ReadBytes(path), before) << c.name << ": the file must stay as it was";
    }
    EXPECT_EQ(ReadBytes(good), goodBytes);
}

// A path that does not exist is refused with one error dialog.
TEST(Opening, MissingFileIsReported)
{
    TempFolder folder;
    Opening o;
    const QString path = folder.path(QStringLiteral("fehlt.mvd"));
    EXPECT_FALSE(o.open(path));
    ASSERT_EQ(o.dialogs.texts(QStringLiteral("error")).size(), 1u);
    // The failed open must not create an empty file at that path.
    EXPECT_FALSE(QFileInfo::exists(path));
}

// The table fixes the marker rules. The Schulnr must start with "Mivo" in exactly that case. A
// trailing 1 or 2 gives that mode, while no suffix, "0" or an unknown suffix like "X" gives mode
// 0. A wrong case, a plain school number or empty text gives no mode.
TEST(Opening, StudentFileMarker)
{
    struct Case {
        const char* schulnr;
        std::optional<int> modus;
    } cases[] = {{"Mivo", 0},
                 {"Mivo0", 0},
                 {"Mivo1", 1},
                 {"Mivo2", 2},
                 {"MivoX", 0},
                 {"mivo1", std::nullopt},
                 {"MIVO", std::nullopt},
                 {"123456", std::nullopt},
                 {"", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(StudentFileMarkerModus(QString::fromLatin1(c.schulnr)), c.modus) << c.schulnr;

    TempFolder folder;
    // A delivered school file with the number "165432" has no marker, so opening refuses it with
    // exactly the one message below and no other error.
    const QString school =
        MakeDeliveredFile(folder, QStringLiteral("schule.mvd"), MiniSchoolSql(QStringLiteral("165432")));
    Opening o;
    EXPECT_FALSE(o.open(school));
    EXPECT_EQ(o.dialogs.texts(QStringLiteral("error")),
              std::vector<QString>{QStringLiteral("Die Datei \"%1\" ist keine gültige Schülerdatei, sie kann nicht "
                                                  "geöffnet werden.")
                                       .arg(school)});
}

// Both files hold the same two students under marker Mivo2 and differ only in whose language
// history exists. As the expectations show, ID 2 is Abel, who comes first in name order although
// inserted second.
TEST(Opening, ModeTwoIsDecidedByTheFirstStudentInNameOrder)
{
    TempFolder folder;
    const QString sql = MiniSchoolSql(QStringLiteral("Mivo2"))
        + StudentsSql({QStringLiteral("Zander,Zoe,EF"), QStringLiteral("Abel,Anna,EF")});
    const QString withHistory = MakeDeliveredFile(
        folder, QStringLiteral("a.mvd"),
        sql
            + QStringLiteral("insert into ABP_SchuelerSprachenfolge (Schueler_ID, FachKrz, StatistikKrz, Reihenfolge, "
                             "JahrgangVon) values (2, 'E', 'E', '1', 5);"));
    const QString historyOfOther = MakeDeliveredFile(
        folder, QStringLiteral("b.mvd"),
        sql
            + QStringLiteral("insert into ABP_SchuelerSprachenfolge (Schueler_ID, FachKrz, StatistikKrz, Reihenfolge, "
                             "JahrgangVon) values (1, 'E', 'E', '1', 5);"));
    Opening a;
    ASSERT_TRUE(a.open(withHistory));
    // Abel, the first student in name order, has a history row, so mode 2 resolves to 1.
    EXPECT_EQ(a.dm.SprachenfolgeModus, 1);
    ASSERT_EQ(a.file.students.size(), 2u);
    EXPECT_EQ(a.file.students[0].name, QStringLiteral("Abel"));
    Opening b;
    ASSERT_TRUE(b.open(historyOfOther));
    // Here only Zander has a history row, so the first student has none and the mode resolves to
    // 0.
    EXPECT_EQ(b.dm.SprachenfolgeModus, 0);
}

TEST(Opening, StudentsAreListedInGermanOrder)
{
    // By bytes "Öztürk" would follow "Schulte", "Müller" "Muster", and the
    // lower-case "de Vries" every capital.
    TempFolder folder;
    // Only student 6, de Vries, has a history row; being first in German order, it yields mode 1
    // below.
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("klasse.mvd"),
        MiniSchoolSql(QStringLiteral("Mivo2"))
            + StudentsSql({QStringLiteral("Schulte,Tim,EF"), QStringLiteral("Öztürk,Elif,EF"),
                           QStringLiteral("Muster,Max,EF"), QStringLiteral("Müller,Zoe,EF"),
                           QStringLiteral("Müller,Anna,EF"), QStringLiteral("de Vries,Jan,EF")})
            + QStringLiteral("insert into ABP_SchuelerSprachenfolge (Schueler_ID, FachKrz, StatistikKrz, Reihenfolge, "
                             "JahrgangVon) values (6, 'E', 'E', '1', 5);"));
    Opening o;
    ASSERT_TRUE(o.open(path));
    QStringList namen;
    for (const StudentChoice& s : o.file.students)
        namen << s.name + QLatin1Char(' ') + s.vorname;
    // In German order case and umlauts do not rank first. So "de Vries" comes before M, and
    // "Müller" before "Muster" because l precedes s. "Öztürk" sorts with O before S, and the two
    // Müllers are ordered by first name.
    EXPECT_EQ(
        namen,
        (QStringList{QStringLiteral("de Vries Jan"), QStringLiteral("Müller Anna"), QStringLiteral("Müller Zoe"),
                     QStringLiteral("Muster Max"), QStringLiteral("Öztürk Elif"), QStringLiteral("Schulte Tim")}));
    // The first student in this order decides the language-sequence mode.
    EXPECT_EQ(o.dm.SprachenfolgeModus, 1);
}

// Packing replaces the file at the same path with a zip archive, with no klasse.zip left beside
// it. Opening unpacks it in place and reads the same student.
TEST(Archive, PackedFileOpensLikeThePlainFileAndTheArchiveIsGone)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("klasse.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")}));
    const QByteArray plain = ReadBytes(path);
    // An empty returned string means packing succeeded.
    ASSERT_EQ(PackCounselingFile(path), QString());
    EXPECT_TRUE(ReadBytes(path).startsWith("PK"));
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("klasse.zip"))));

    Opening o;
    ASSERT_TRUE(o.open(path));
    EXPECT_EQ(o.file.students.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("klasse.zip"))));
    // The folder is listed only after the connection is closed, so the check covers what remains
    // then: just klasse.mvd, with no archive or work file.
    o.dm.Disconnect();
    EXPECT_EQ(QDir(folder.root()).entryList(QDir::Files), QStringList{QStringLiteral("klasse.mvd")});
    Q_UNUSED(plain);
}

// For each bad archive, unpacking must fail and leave untouched the archive's bytes, the folder's
// file list, the parent folder, /tmp and the other student's file. Opening the archive afterwards
// is refused with exactly one error.
TEST(Archive, WrongPasswordOrUnsafeEntriesLeaveTheFileAsItIs)
{
    TempFolder folder;
    // The archive lives in a subfolder, so an entry "../klasse.mvd" would land in the test root,
    // which is checked to stay free.
    QDir(folder.root()).mkdir(QStringLiteral("inner"));
    const QString innerRoot = folder.path(QStringLiteral("inner"));
    const QString db = MakeDeliveredFile(folder, QStringLiteral("source.mvd"), MiniSchoolSql());
    const QByteArray dbBytes = ReadBytes(db);
    WriteBytes(innerRoot + QStringLiteral("/andere.mvd"), "die Datei eines anderen Schülers");

    struct Case {
        const char* entry;
        const char* password;
    } cases[] = {
        {"klasse.mvd", "falsch"}, // the wrong password
        {"../klasse.mvd", "xNeq#Dv"}, // a path out of the folder
        {"/tmp/klasse.mvd", "xNeq#Dv"}, // an absolute path
        {"sub/klasse.mvd", "xNeq#Dv"}, // a path into a new folder
        {"andere.mvd", "xNeq#Dv"}, // would replace another file of the folder
    };
    for (const Case& c : cases) {
        const QString path = innerRoot + QStringLiteral("/klasse.mvd");
        // Each case overwrites the same klasse.mvd with a one-entry archive of the good database,
        // under that case's entry name and password.
        MakeZip(path, {{QString::fromLatin1(c.entry), dbBytes}}, QString::fromLatin1(c.password));
        const QByteArray archive = ReadBytes(path);
        EXPECT_FALSE(TryUnzipCounselingFile(path)) << c.entry;
        EXPECT_EQ(ReadBytes(path), archive) << c.entry;
        // Hidden files are listed too, so a hidden leftover from a failed unpack would also make
        // the check fail.
        EXPECT_EQ(QDir(innerRoot).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("andere.mvd"), QStringLiteral("klasse.mvd")}))
            << c.entry;
        EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("klasse.mvd")))) << c.entry;
        // This only tests something for the absolute-path case; for the other entries the
        // condition is false anyway.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/klasse.mvd")) && c.entry[0] == '/') << c.entry;
        EXPECT_EQ(ReadBytes(innerRoot + QStringLiteral("/andere.mvd")), QByteArray("die Datei eines anderen Schülers"));
        // Opened anyway, the archive is refused with the opening message.
        Opening o;
        EXPECT_FALSE(o.open(path)) << c.entry;
        EXPECT_EQ(o.dialogs.texts(QStringLiteral("error")).size(), 1u) << c.entry;
    }
}

// Choosing a student reduces the file to that student and renames it; a No answer returns to the
// list.
TEST(Choosing, NoLoopThenYesReducesAndMovesTheFile)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("klasse.mvd"),
        MiniSchoolSql(QStringLiteral("Mivo2"))
            + StudentsSql(
                {QStringLiteral("Muster,Max,EF"), QStringLiteral("Abel,Anna,EF"), QStringLiteral("Zander,Zoe,EF")})
            + QStringLiteral(
                "insert into ABP_SchuelerSprachenfolge (Schueler_ID, FachKrz, StatistikKrz, Reihenfolge, "
                "JahrgangVon) values (2, 'E', 'E', '1', 5);"
                "insert into ABP_SchuelerFaecher (ID, Schueler_ID, FachKrz) values (1, 1, 'D'), (2, 3, 'D');"));
    Opening o;
    ASSERT_TRUE(o.open(path));
    // The list shows Abel, Muster, Zander. First Zander and No, then Muster and Yes.
    o.dialogs.chosenRows = {2, 1};
    o.dialogs.questionAnswers = {UserDialogs::Answer::No, UserDialogs::Answer::Yes};
    // One information dialog comes before the list, and each pick is followed by its own question,
    // as the two texts below show.
    ASSERT_TRUE(ChooseOwnStudent(o.dm, o.file));
    EXPECT_EQ(o.dialogs.texts(QStringLiteral("information")),
              std::vector<QString>{
                  QStringLiteral("Bitte suchen Sie in der anschließend dargestellten Liste Ihren Namen aus")});
    EXPECT_EQ(o.dialogs.texts(QStringLiteral("question")),
              (std::vector<QString>{
                  QStringLiteral("Sind Sie wirklich \"Zoe Zander, Klasse EF\"? Alle anderen Daten werden gelöscht!"),
                  QStringLiteral("Sind Sie wirklich \"Max Muster, Klasse EF\"? Alle anderen Daten werden gelöscht!")}));
    // The reduced file is named Name_Vorname_Klasse in the same folder, and both the file record
    // and the connection point to it.
    const QString reduced = folder.path(QStringLiteral("Muster_Max_EF.mvd"));
    EXPECT_EQ(o.file.path, reduced);
    EXPECT_EQ(o.dm.conABP().path(), reduced);
    // Neither the original file nor a .sav copy or a TMP.mdb work file may remain.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("klasse.sav"))));
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("TMP.mdb"))));
    ASSERT_EQ(o.file.students.size(), 1u);
    // Muster is ID 1, the first student given to StudentsSql.
    EXPECT_EQ(o.file.students[0].id, 1);
    Database& db = o.dm.conABP();
    // The mode resolved from the first student in name order (Abel has a history).
    EXPECT_EQ(db.scalar(QStringLiteral("select Schulnr from ABP_Schuldaten")).toString(), QStringLiteral("Mivo1"));
    // Subject rows existed for students 1 and 3; only Muster's row stays.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher")).toInt(), 1);
    // The one history row belonged to Abel and goes with Abel.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerSprachenfolge")).toInt(), 0);
}

// Cancelling either the list or the question returns false and changes nothing.
TEST(Choosing, CancelEndsWithoutChange)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("klasse.mvd"),
        MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF"), QStringLiteral("Abel,Anna,EF")}));
    {
        Opening o;
        ASSERT_TRUE(o.open(path));
        // A null row means the list itself was cancelled.
        o.dialogs.chosenRows = {std::nullopt};
        EXPECT_FALSE(ChooseOwnStudent(o.dm, o.file));
    }
    // The first Opening ends with its block before the file is opened again.
    Opening o;
    ASSERT_TRUE(o.open(path));
    o.dialogs.chosenRows = {0};
    o.dialogs.questionAnswers = {UserDialogs::Answer::Cancel};
    EXPECT_FALSE(ChooseOwnStudent(o.dm, o.file));
    // Both students are still there after Cancel.
    EXPECT_EQ(o.dm.conABP().scalar(QStringLiteral("select count(*) from ABP_Schueler")).toInt(), 2);
}

// The cases fix the naming rules. A '/' becomes '-', a leading '.' of the whole name becomes '_',
// and apostrophes stay. For example, "../../etc" becomes "..-..-etc" and then "_.-..-etc". For
// "..,..,.." the parts give "_." + "_" + ".." + "_" + "..", so only the first dot changes.
TEST(Choosing, UnsafeNamesStayInsideTheFolderAndNeverReplaceAnotherFile)
{
    struct Case {
        const char* student; // Name,Vorname,Klasse
        const char* fileName;
    } cases[] = {
        {"D'Angelo,Luca,Q1a", "D'Angelo_Luca_Q1a.mvd"},
        {"../../etc,passwd,x", "_.-..-etc_passwd_x.mvd"},
        {"Muster,Max,Q1/a", "Muster_Max_Q1-a.mvd"},
        {"..,..,..", "_._.._...mvd"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const QString path = MakeDeliveredFile(
            folder, QStringLiteral("klasse.mvd"),
            MiniSchoolSql() + StudentsSql({QString::fromUtf8(c.student), QStringLiteral("Abel,Anna,EF")}));
        Opening o;
        ASSERT_TRUE(o.open(path));
        // Unusual names may sort before or after Abel, so the row is taken from where Abel
        // actually landed.
        const int row = o.file.students[0].name == QLatin1String("Abel") ? 1 : 0;
        o.dialogs.chosenRows = {row};
        o.dialogs.questionAnswers = {UserDialogs::Answer::Yes};
        ASSERT_TRUE(ChooseOwnStudent(o.dm, o.file)) << c.student;
        const QFileInfo reduced(o.file.path);
        // Whatever the name, the reduced file stays directly in the test folder.
        EXPECT_EQ(reduced.absolutePath(), QFileInfo(folder.root()).absoluteFilePath()) << c.student;
        EXPECT_EQ(reduced.fileName(), QString::fromUtf8(c.fileName)) << c.student;
    }

    // A file of the same name already there (another student's file) stays.
    TempFolder folder;
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("klasse.mvd"),
        MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF"), QStringLiteral("Abel,Anna,EF")}));
    // A file already carries the target name.
    WriteBytes(folder.path(QStringLiteral("Muster_Max_EF.mvd")), "schon da");
    Opening o;
    ASSERT_TRUE(o.open(path));
    o.dialogs.chosenRows = {1};
    o.dialogs.questionAnswers = {UserDialogs::Answer::Yes};
    ASSERT_TRUE(ChooseOwnStudent(o.dm, o.file));
    EXPECT_EQ(ReadBytes(folder.path(QStringLiteral("Muster_Max_EF.mvd"))), QByteArray("schon da"));
    // The existing file keeps its bytes, and the reduced file takes " (2)" before the extension
    // instead.
    EXPECT_EQ(QFileInfo(o.file.path).fileName(), QStringLiteral("Muster_Max_EF (2).mvd"));
    EXPECT_EQ(o.dm.conABP().scalar(QStringLiteral("select Name from ABP_Schueler")).toString(),
              QStringLiteral("Muster"));
}

TEST(Compaction, KeepsTheDataAndLeavesAnotherRunsWorkFileAlone)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("a.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("D'Angelo,Luca,EF")}));
    // An earlier edition's work file, shared by every file of the folder:
    // it may belong to another file and is not this compaction's business.
    WriteBytes(folder.path(QStringLiteral("TMP.mdb")), "Rest eines abgebrochenen Laufs");
    ScriptedDialogs dialogs;
    // Compaction succeeds without showing any dialog.
    ASSERT_TRUE(CompactDatabase(path, DatabasePassword(), dialogs));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(ReadBytes(folder.path(QStringLiteral("TMP.mdb"))), QByteArray("Rest eines abgebrochenen Laufs"));
    // With a case-sensitive name sort, "TMP.mdb" precedes "a.mvd". No work file of this compaction
    // is left behind.
    EXPECT_EQ(QDir(folder.root()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("TMP.mdb"), QStringLiteral("a.mvd")}));
    // The data survives compaction, apostrophe included.
    EXPECT_EQ(ReadScalar(path, QStringLiteral("select Name from ABP_Schueler")).toString(), QStringLiteral("D'Angelo"));
}

// The third argument is the school's regulation. Per the table, GY replaces a C10 regulation but
// keeps B10/G8. GE keeps C10 but replaces C10/G9, and WB keeps C10/G9. Empty input gets the
// school's regulation, while an unknown form with an empty regulation stays empty.
TEST(Loading, RegulationRepairByForm)
{
    struct Case {
        const char* form;
        const char* student;
        const char* expected;
    } cases[] = {
        {"GY", "APO-GOSt(C)10", "SCHOOL"},
        {"GY", "APO-GOSt(B)10/G8", "APO-GOSt(B)10/G8"},
        {"", "", "SCHOOL"},
        {"GE", "APO-GOSt(C)10", "APO-GOSt(C)10"},
        {"GE", "APO-GOSt(C)10/G9", "SCHOOL"},
        {"WB", "APO-GOSt(C)10/G9", "APO-GOSt(C)10/G9"},
        {"XX", "", ""},
    };
    for (const Case& c : cases) {
        const QString expected = QString::fromLatin1(c.expected) == QLatin1String("SCHOOL")
            ? QStringLiteral("SCHOOL")
            : QString::fromLatin1(c.expected);
        EXPECT_EQ(
            RepairedPruefOrdnung(QString::fromLatin1(c.form), QString::fromLatin1(c.student), QStringLiteral("SCHOOL")),
            expected)
            << c.form << " " << c.student;
    }
}

} // namespace
} // namespace mivo::test
