// The student's file survives what a school meets: a second program on the
// same file, a file moved or replaced meanwhile, leftovers of an interrupted
// run, hostile archives, files without indexes.
#include "store/archive.h"
#include "store/compaction.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "store/schema.h"
#include "store/studentfile.h"
#include "support/fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Max Muster (ID 1) with two plan rows and Anna Abel (ID 2) with one.
QString classSql()
{
    // Unlike the fault test's classSql, the plan rows set only Kursart_E1.
    return MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF"), QStringLiteral("Abel,Anna,EF")})
        + QStringLiteral("insert into ABP_SchuelerFaecher (ID, Schueler_ID, FachKrz, Kursart_E1) values "
                         "(1, 1, 'D', 'S'), (2, 1, 'M', 'S'), (3, 2, 'D', 'S');");
}

StudentChoice muster()
{
    // These values match student 1 of classSql.
    return {1, QStringLiteral("Muster"), QStringLiteral("Max"), QStringLiteral("EF")};
}

StudentChoice abel()
{
    return {2, QStringLiteral("Abel"), QStringLiteral("Anna"), QStringLiteral("EF")};
}

QString names(const QString& path)
{
    // Names are sorted and comma-joined, so a file that holds only student 1 reads "Muster".
    return ReadScalar(path,
                      QStringLiteral("select group_concat(Name, ',') from (select Name from ABP_Schueler "
                                     "order by Name)"))
        .toString();
}

QStringList filesIn(const TempFolder& folder)
{
    // Hidden files are listed too, so hidden leftovers count. Sorting by name keeps the list
    // comparable.
    return QDir(folder.root()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(Reduction, ASecondReductionOfTheSameFileFailsAndDeletesNothing)
{
    TempFolder folder;
    const QString klasse = MakeDeliveredFile(folder, QStringLiteral("K.mvd"), classSql());
    // Both programs have the class file open before either reduces it.
    Opening first;
    Opening second;
    ASSERT_TRUE(first.open(klasse));
    ASSERT_TRUE(second.open(klasse));

    const QString reduced = MakeStudentFile(first.dm, muster(), true, 0);
    ASSERT_EQ(reduced, folder.path(QStringLiteral("Muster_Max_EF.mvd")));
    // The second program reduces after the first has already replaced the class file. It gets no
    // path and exactly one error that mentions "verschoben".
    const QString late = MakeStudentFile(second.dm, abel(), true, 0);
    EXPECT_TRUE(late.isEmpty()) << late.toStdString();
    ASSERT_EQ(second.dialogs.texts(QStringLiteral("error")).size(), 1u);
    EXPECT_TRUE(second.dialogs.texts(QStringLiteral("error"))[0].contains(QStringLiteral("verschoben")));
    // The first student's file is whole; nothing else is left over.
    EXPECT_EQ(names(reduced), QStringLiteral("Muster"));
    EXPECT_EQ(ReadScalar(reduced, QStringLiteral("select count(*) from ABP_SchuelerFaecher")).toInt(), 2);
    // Because filesIn lists hidden files too, this also shows that no work file is left.
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("Muster_Max_EF.mvd")});
}

TEST(Reduction, RowsWithoutAStudentIdAreRemovedToo)
{
    TempFolder folder;
    // A delivered file whose tables carry no key: IDs may be NULL.
    const QString klasse = MakeDeliveredFile(
        folder, QStringLiteral("K.mvd"),
        MiniSchoolSql()
            + QStringLiteral("drop table ABP_Schueler; create table ABP_Schueler (ID integer, Name varchar(50), "
                             "Vorname varchar(30), Klasse varchar(15), PruefOrdnung varchar(20), Geschlecht integer);"
                             "insert into ABP_Schueler (ID, Name, Vorname, Klasse) values (1, 'Muster', 'Max', 'EF'), "
                             "(null, 'Fremd', 'Frieda', '10b');"
                             "insert into ABP_SchuelerFehlermeldungen (Schueler_ID, Fehlercode) values (1, 'A'), "
                             "(null, 'B');"
                             "insert into ABP_SchuelerSprachenfolge (Schueler_ID, FachKrz) values (null, 'E');"));
    Opening o;
    ASSERT_TRUE(o.open(klasse));
    const QString reduced = MakeStudentFile(o.dm, muster(), true, 0);
    ASSERT_FALSE(reduced.isEmpty());
    EXPECT_EQ(names(reduced), QStringLiteral("Muster"));
    EXPECT_EQ(ReadScalar(reduced, QStringLiteral("select count(*) from ABP_SchuelerFehlermeldungen")).toInt(), 1);
    EXPECT_EQ(ReadScalar(reduced, QStringLiteral("select count(*) from ABP_SchuelerSprachenfolge")).toInt(), 0);
}

TEST(Compaction, AFailureLeavesTheFileAsItWasAndNothingBeside)
{
    TempFolder folder;
    ScriptedDialogs dialogs;
    const QString missing = folder.path(QStringLiteral("fehlt.mvd"));
    // Compacting a path that does not exist fails, and the file must not be created.
    EXPECT_FALSE(CompactDatabase(missing, DatabasePassword(), dialogs));
    EXPECT_FALSE(QFileInfo::exists(missing)) << "a missing file must not come back empty";

    const QString damaged = folder.path(QStringLiteral("kaputt.mvd"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' are not a database, so the compaction must fail on this file.
        f.write(QByteArray(4096, 'x'));
    }
    EXPECT_FALSE(CompactDatabase(damaged, DatabasePassword(), dialogs));
    const auto errors = dialogs.texts(QStringLiteral("error"));
    // Two errors are expected, one for each failed call, and both carry the compaction prefix.
    ASSERT_EQ(errors.size(), 2u);
    for (const QString& e : errors)
        EXPECT_TRUE(e.startsWith(QStringLiteral("Fehler beim Komprimieren: "))) << e.toStdString();
    EXPECT_EQ(ReadBytes(damaged), QByteArray(4096, 'x'));
    // The damaged bytes are unchanged, and neither a work file nor the missing file appears.
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("kaputt.mvd")});
}

TEST(Compaction, RemovesWorkFilesThatAKilledRunLeftLongAgo)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("K.mvd"), classSql());
    // There are three leftovers: an old one of K.mvd, a recent one of K.mvd, and an old one of
    // L.mvd. Only the first may be removed, so the cleanup is limited to this file's work files
    // that are old enough. An age of two hours counts as old.
    const QString old = folder.path(QStringLiteral("K.mvd.mivo-alt123"));
    const QString recent = folder.path(QStringLiteral("K.mvd.mivo-neu123"));
    const QString otherFiles = folder.path(QStringLiteral("L.mvd.mivo-alt123"));
    for (const QString& p : {old, recent, otherFiles}) {
        WriteBytes(p, "Rest");
        if (p != recent) {
            QFile f(p);
            // The file is opened for writing because setFileTime needs an open device.
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // The modification time is set two hours (7200 s) back.
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
        }
    }
    ScriptedDialogs dialogs;
    ASSERT_TRUE(CompactDatabase(path, DatabasePassword(), dialogs));
    EXPECT_EQ(filesIn(folder),
              (QStringList{QStringLiteral("K.mvd"), QStringLiteral("K.mvd.mivo-neu123"),
                           QStringLiteral("L.mvd.mivo-alt123")}));
}

TEST(Compaction, AFileReplacedMeanwhileIsReportedAsSuch)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("a.mvd"), classSql());
    const QString other = MakeDeliveredFile(folder, QStringLiteral("b.mvd"), classSql());
    Database db;
    // The connection is opened on a.mvd. Then that file is removed and b.mvd takes its name.
    db.open(path, DatabasePassword());
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(other, path));
    try {
        // The write must throw DbError. Reaching the next line fails the test.
        db.exec(QStringLiteral("update ABP_Schueler set Klasse='Q1'"));
        FAIL() << "a write into a file replaced meanwhile must fail";
    } catch (const DbError& e) {
        // The error must say that the file was replaced, not that it is read-only.
        EXPECT_FALSE(e.text().contains(QStringLiteral("schreibgeschützt"))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("ersetzt"))) << e.text().toStdString();
    }
}

TEST(Opening, LeftoversOfAnInterruptedRunBringTheFileBack)
{
    // An earlier edition removed the file before the compacted copy took
    // its name, and renamed it away while packing.
    for (const char* leftover : {"K.sav", "K.mvd.pack"}) {
        TempFolder folder;
        const QString path = MakeDeliveredFile(folder, QStringLiteral("K.mvd"), classSql());
        ASSERT_TRUE(QFile::rename(path, folder.path(QString::fromLatin1(leftover))));
        Opening o;
        ASSERT_TRUE(o.open(path)) << leftover;
        EXPECT_EQ(o.file.students.size(), 2u) << leftover;
        const auto info = o.dialogs.texts(QStringLiteral("information"));
        ASSERT_EQ(info.size(), 1u) << leftover;
        EXPECT_TRUE(info[0].contains(QStringLiteral("wiederhergestellt"))) << info[0].toStdString();
        o.dm.Disconnect();
        EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("K.mvd")}) << leftover;
    }
    // A leftover that is no copy of the file stays where it is.
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("K.mvd"));
    // K.sav holds text, not a database, and K.mvd does not exist. Opening must fail and leave
    // K.sav in place.
    QFile junk(folder.path(QStringLiteral("K.sav")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("kein Datenbankinhalt");
    junk.close();
    Opening o;
    EXPECT_FALSE(o.open(path));
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("K.sav")});
}

TEST(Opening, AddsTheIndexesByStudentThatDeliveredFilesLack)
{
    TempFolder folder;
    // The delivered file lacks the three student-ID indexes. One opening must create them.
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("K.mvd"),
        classSql()
            + QStringLiteral("drop index if exists ABP_SchuelerFaecher_Schueler; drop index if exists "
                             "ABP_SchuelerSprachenfolge_Schueler; drop index if exists "
                             "ABP_SchuelerFehlermeldungen_Schueler;"));
    {
        Opening o;
        ASSERT_TRUE(o.open(path));
    }
    // This lists, distinct and sorted, the tables that have an index whose SQL mentions
    // Schueler_ID.
    const QString indexed = QStringLiteral(
        "select group_concat(tbl_name, ',') from (select distinct tbl_name from sqlite_master where type='index' "
        "and sql like '%Schueler_ID%' order by tbl_name)");
    EXPECT_EQ(ReadScalar(path, indexed).toString(),
              QStringLiteral("ABP_SchuelerFaecher,ABP_SchuelerFehlermeldungen,ABP_SchuelerSprachenfolge"));
}

// An archive of the file with its name given twice (libzip refuses to
// write that, so the second name is patched in).
void makeZipWithNameTwice(const QString& path, const QByteArray& content)
{
    // "K.mvX" has as many bytes as "K.mvd". Replacing every occurrence keeps all lengths and
    // offsets in the archive, so both entries end up with the name K.mvd.
    MakeZip(path, {{QStringLiteral("K.mvd"), content}, {QStringLiteral("K.mvX"), QByteArray("zweite Kopie")}},
            ArchivePassword());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes.replace("K.mvX", "K.mvd");
    f.seek(0);
    f.write(bytes);
}

TEST(Archive, ArchivesBeyondTheLimitsAreRefusedAndStayUntouched)
{
    TempFolder source;
    const QByteArray plain = ReadBytes(MakeDeliveredFile(source, QStringLiteral("K.mvd"), classSql()));
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"too many entries",
         [&](const QString& p) {
             // 1 + 40 = 41 entries.
             std::vector<std::pair<QString, QByteArray>> entries{{QStringLiteral("K.mvd"), plain}};
             for (int i = 0; i < 40; ++i)
                 entries.push_back({QStringLiteral("extra%1.txt").arg(i), QByteArray("x")});
             MakeZip(p, entries, ArchivePassword());
         }},
        {"expands far beyond its size",
         [&](const QString& p) {
             // 8 << 20 = 8 MiB of zero bytes, which compress to a small archive.
             MakeZip(p, {{QStringLiteral("K.mvd"), QByteArray(8 << 20, '\0')}}, ArchivePassword());
         }},
        {"an extra entry that expands far beyond its size",
         [&](const QString& p) {
             MakeZip(p, {{QStringLiteral("K.mvd"), plain}, {QStringLiteral("gross.bin"), QByteArray(8 << 20, '\0')}},
                     ArchivePassword());
         }},
        {"the file's name twice", [&](const QString& p) { makeZipWithNameTwice(p, plain); }},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const QString path = folder.path(QStringLiteral("K.mvd"));
        c.make(path);
        const QByteArray archive = ReadBytes(path);
        // Each refused archive must stay byte for byte as it was, with nothing added beside it.
        // Opening it must fail with exactly one error.
        EXPECT_FALSE(TryUnzipCounselingFile(path)) << c.what;
        EXPECT_EQ(ReadBytes(path), archive) << c.what;
        EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("K.mvd")}) << c.what;
        Opening o;
        EXPECT_FALSE(o.open(path)) << c.what;
        EXPECT_EQ(o.dialogs.texts(QStringLiteral("error")).size(), 1u) << c.what;
    }
}

TEST(Archive, PackingAndUnpackingKeepThePermissionsAndLeaveAReadOnlyFileAlone)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("K.mvd"), classSql());
    // The file is readable and writable for owner and group, and readable for others.
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, shared));
    ASSERT_EQ(PackCounselingFile(path), QString());
    // The mask 0x7077 keeps the owner, group and other bits and drops Qt's 0x0700 user bits, which
    // reflect the current user.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, shared);
    ASSERT_TRUE(TryUnzipCounselingFile(path));
    EXPECT_EQ(QFile::permissions(path) & 0x7077, shared);

    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
    // With the file read-only, packing must fail with a read-only message and leave both the file
    // and the folder unchanged.
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    const QByteArray before = ReadBytes(path);
    const QString error = PackCounselingFile(path);
    EXPECT_TRUE(error.contains(QStringLiteral("schreibgeschützt"))) << error.toStdString();
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("K.mvd")});
}

} // namespace
} // namespace mivo::test
