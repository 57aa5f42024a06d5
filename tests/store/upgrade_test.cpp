// The schema upgrade on opening: what a delivered file gains, what a
// current one keeps, and the version checks around it.
#include "store/datamodule.h"
#include "store/schema.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Pairs of table and column that a delivered file must have after the upgrade.
const char* const kAddedColumns[][2] = {
    {"ABP_Schuldaten", "BeratungsText"},
    {"ABP_Schuldaten", "MailText"},
    {"ABP_Schuldaten", "FS_NurMitSF"},
    {"ABP_SchuelerFehlermeldungen", "Fehlergruppe"},
    {"ABP_SchuelerFehlermeldungen", "Sortierung"},
    {"ABP_Schueler", "AnzK_E1"},
    {"ABP_Schueler", "AnzK_Q4"},
    {"ABP_Schueler", "AnzS_E1"},
    {"ABP_Schueler", "AnzS_Q4"},
    {"ABP_Schueler", "AnzS_Summe"},
    {"ABP_Schueler", "AnzK_Summe"},
    {"ABP_Schueler", "PruefPhase"},
    {"ABP_Schueler", "Zeitstempel"},
    {"ABP_Schueler", "Gliederung"},
    {"ABP_Faecher", "E1_WStd"},
    {"ABP_Faecher", "E2_WStd"},
    {"ABP_Faecher", "E1_S_M"},
    {"ABP_Faecher", "E2_S_M"},
    {"ABP_Faecher", "Q_WStd"},
    {"ABP_Faecher", "E_ExportKursart"},
};

// ok keeps UpgradeSchema's result, and dialogs records every message shown while opening.
struct Upgraded {
    ScriptedDialogs dialogs;
    TDM dm{dialogs};
    bool ok = false;
    void open(const QString& path)
    {
        dm.Connect(path);
        ok = dm.UpgradeSchema();
    }
};

// The delivered file gets version 20100702, the columns in kAddedColumns and FS_NurMitSF set to N,
// all without a dialog. The plan row and the history row of student 99, who does not exist, are
// removed, while student 1's row 1 stays.
TEST(Upgrade, DeliveredFileGainsVersionColumnsAndLanguageGroups)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("a.mvd"),
        MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")})
            + QStringLiteral(
                "insert into ABP_SchuelerFaecher (ID, Schueler_ID, Fach_ID, FachKrz) values (1, 1, 1, 'D'),"
                " (2, 99, 1, 'D');"
                "insert into ABP_SchuelerSprachenfolge (Schueler_ID, FachKrz, Reihenfolge) values (99, 'E', '1');"));
    Upgraded u;
    u.open(path);
    ASSERT_TRUE(u.ok);
    EXPECT_TRUE(u.dialogs.shown.empty());
    Database& db = u.dm.conABP();
    EXPECT_EQ(db.scalar(QStringLiteral("select Version from ABP_Version")).toString(), QStringLiteral("20100702"));
    for (const auto& c : kAddedColumns)
        EXPECT_TRUE(db.tableColumns(QString::fromLatin1(c[0])).contains(QString::fromLatin1(c[1])))
            << c[0] << "." << c[1];
    EXPECT_EQ(db.scalar(QStringLiteral("select FS_NurMitSF from ABP_Schuldaten")).toString(), QStringLiteral("N"));
    // The mini school brings its own "S0"; the other sixteen are added.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_Fachgruppen where Fach like '_0'")).toInt(), 17);
    EXPECT_EQ(db.scalar(QStringLiteral("select Bezeichnung from ABP_Fachgruppen where Fach='E0'")).toString(),
              QStringLiteral("Englisch, Beginn in der Einführungsphase"));
    EXPECT_EQ(db.scalar(QStringLiteral("select FachgruppeKrz || Aufgabenfeld from ABP_Fachgruppen where Fach='C0'"))
                  .toString(),
              QStringLiteral("FS2"));
    // Orphans of students that no longer exist are gone; the student's own row stays.
    EXPECT_EQ(db.scalar(QStringLiteral("select group_concat(ID) from ABP_SchuelerFaecher")).toString(),
              QStringLiteral("1"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerSprachenfolge")).toInt(), 0);

    // A second opening finds the current version and changes nothing.
    db.execute(QStringLiteral("delete from ABP_Fachgruppen where Fach='C0'"));
    db.execute(QStringLiteral("insert into ABP_SchuelerFaecher (ID, Schueler_ID) values (3, 77)"));
    Upgraded again;
    again.open(path);
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.dialogs.shown.empty());
    EXPECT_EQ(again.dm.conABP().scalar(QStringLiteral("select count(*) from ABP_Fachgruppen where Fach='C0'")).toInt(),
              0);
    EXPECT_EQ(again.dm.conABP().scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher")).toInt(), 2);
}

// A stored version later than the program's gives exactly one warning with the fixed text. Opening
// still succeeds, but no column is added, as the missing Q_WStd shows.
TEST(Upgrade, NewerVersionWarnsOnceAndOpensUnchanged)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("a.mvd"),
                                           MiniSchoolSql()
                                               + QStringLiteral("create table ABP_Version (Version varchar(8));"
                                                                "insert into ABP_Version values ('20990101');"));
    Upgraded u;
    u.open(path);
    EXPECT_TRUE(u.ok);
    ASSERT_EQ(u.dialogs.texts(QStringLiteral("warning")).size(), 1u);
    EXPECT_EQ(u.dialogs.texts(QStringLiteral("warning"))[0],
              QStringLiteral("Die ausgewählte Datei wurde mit einer neueren Programmversion erstellt als die derzeit "
                             "verwendete. \n\rEs dringend empfohlen, ein Update auf die aktuelle Programmversion "
                             "durchzuführen."));
    EXPECT_FALSE(u.dm.conABP().tableColumns(QStringLiteral("ABP_Faecher")).contains(QStringLiteral("Q_WStd")));
}

// With an empty version table, the upgrade leaves that table empty. A second opening therefore
// upgrades again, yet it does not reset the J written into FS_NurMitSF back to N.
TEST(Upgrade, EmptyVersionTableUpgradesEveryTimeAndKeepsNurMitSF)
{
    TempFolder folder;
    const QString path =
        MakeDeliveredFile(folder, QStringLiteral("a.mvd"),
                          MiniSchoolSql() + QStringLiteral("create table ABP_Version (Version varchar(8));"));
    {
        Upgraded u;
        u.open(path);
        EXPECT_TRUE(u.ok);
        EXPECT_EQ(u.dm.conABP().scalar(QStringLiteral("select count(*) from ABP_Version")).toInt(), 0);
        u.dm.conABP().execute(QStringLiteral("update ABP_Schuldaten set FS_NurMitSF='J'"));
    }
    Upgraded again;
    again.open(path);
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.dm.conABP().scalar(QStringLiteral("select FS_NurMitSF from ABP_Schuldaten")).toString(),
              QStringLiteral("J"));
}

// The other connection opens a transaction and reads inside it, so it holds the file while the
// upgrade runs. The upgrade then fails with the exclusive-mode error and changes nothing, and
// after COMMIT and close a fresh opening succeeds.
TEST(Upgrade, FileHeldByAnotherConnectionCannotBeUpgraded)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("a.mvd"), MiniSchoolSql());
    // Another program reads the file at this moment.
    Database other;
    other.open(path, DatabasePassword());
    other.exec(QStringLiteral("BEGIN"));
    other.scalar(QStringLiteral("select count(*) from ABP_Schuldaten"));
    Upgraded u;
    u.open(path);
    EXPECT_FALSE(u.ok);
    EXPECT_EQ(u.dialogs.texts(QStringLiteral("error")),
              std::vector<QString>{QStringLiteral("Datenbank konnte nicht im Exklusivmodus geöffnet werden")});
    other.exec(QStringLiteral("COMMIT"));
    other.close();
    // Nothing was changed: the next opening upgrades normally.
    Upgraded later;
    later.open(path);
    EXPECT_TRUE(later.ok);
}

// The trigger aborts any update of ABP_Schuldaten. A single error with the fixed prefix is shown,
// and neither the version table nor the new columns of ABP_Schuldaten and ABP_Schueler remain, so
// the steps before the failing one are undone too.
TEST(Upgrade, FailingStepIsShownAndLeavesTheStructureAsItWas)
{
    // The school data refuse every change: the upgrade cannot give the new
    // language-offer column its value.
    TempFolder folder;
    const QString path =
        MakeDeliveredFile(folder, QStringLiteral("a.mvd"),
                          MiniSchoolSql()
                              + QStringLiteral("create trigger gesperrt before update on ABP_Schuldaten "
                                               "begin select raise(abort, 'gesperrt'); end;"));
    Upgraded u;
    u.open(path);
    EXPECT_FALSE(u.ok);
    const std::vector<QString> fehler = u.dialogs.texts(QStringLiteral("error"));
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("Fehler beim Aktualisieren der Datenbankstruktur: ")));
    Database& db = u.dm.conABP();
    EXPECT_FALSE(db.tableExists(QStringLiteral("ABP_Version")));
    EXPECT_FALSE(db.tableColumns(QStringLiteral("ABP_Schuldaten")).contains(QStringLiteral("FS_NurMitSF")));
    EXPECT_FALSE(db.tableColumns(QStringLiteral("ABP_Schueler")).contains(QStringLiteral("AnzK_E1")));
}

// Row 1 has both blank course types and Abitur 0, so it alone ends with all three cells null. Row
// 2 has no blank cell and keeps LK and 2.
TEST(Upgrade, NormalisationsOnOpening)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("a.mvd"),
        MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")})
            + QStringLiteral(
                "insert into ABP_SchuelerFaecher (ID, Schueler_ID, FachKrz, Kursart_E1, Kursart_Q4, AbiturFach, "
                "FS_BeginnJg) values (1, 1, 'D', ' ', ' ', 0, '1'), (2, 1, 'M', 'S', 'LK', 2, '1'), "
                "(3, 1, 'E', 'S', ' ', null, null);"));
    Upgraded u;
    u.open(path);
    u.dm.NullBlankCourseTypes();
    u.dm.NullZeroAbitur();
    Database& db = u.dm.conABP();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where Kursart_E1 is null and "
                                       "Kursart_Q4 is null and AbiturFach is null"))
                  .toInt(),
              1);
    EXPECT_EQ(
        db.scalar(QStringLiteral("select Kursart_Q4 || AbiturFach from ABP_SchuelerFaecher where ID=2")).toString(),
        QStringLiteral("LK2"));
    // A blank cell goes; the row's other cells stay as they are.
    EXPECT_EQ(
        db.scalar(QStringLiteral("select Kursart_E1 || '/' || ifnull(Kursart_Q4, 'NULL') from ABP_SchuelerFaecher "
                                 "where ID=3"))
            .toString(),
        QStringLiteral("S/NULL"));

    // For GY the list is 10 and 11, and both FS_BeginnJg values of '1' stay. For WB the list gains
    // 1 and 2 in front, and the two '1' values become '10'.
    u.dm.SetLanguageStartYears(QStringLiteral("GY"));
    EXPECT_EQ(u.dm.JgListeSekII, (QStringList{QStringLiteral("10"), QStringLiteral("11")}));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where FS_BeginnJg='1'")).toInt(), 2);
    u.dm.SetLanguageStartYears(QStringLiteral("WB"));
    EXPECT_EQ(u.dm.JgListeSekII,
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("11")}));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where FS_BeginnJg='10'")).toInt(), 2);
}

// At construction the sequence list has seven entries, with P (Sprachprüfung) at index 5, and the
// year list has eight, with EF at index 6. WB shortens the year list to seven. Calling GE twice
// restores eight entries ending in 11, so a repeated call does not add entries again.
TEST(DataModule, PickListsAtStartAndByForm)
{
    ScriptedDialogs dialogs;
    TDM dm(dialogs);
    ASSERT_EQ(dm.mdSprFolge.size(), 7u);
    EXPECT_EQ(dm.mdSprFolge[5].krz, QStringLiteral("P"));
    EXPECT_EQ(dm.mdSprFolge[5].text, QStringLiteral("Sprachprüfung"));
    ASSERT_EQ(dm.mdSprJg.size(), 8u);
    EXPECT_EQ(dm.mdSprJg[6].text, QStringLiteral("EF"));
    dm.AdjustYearPickList(QStringLiteral("WB"));
    EXPECT_EQ(dm.mdSprJg.size(), 7u);
    dm.AdjustYearPickList(QStringLiteral("GE"));
    dm.AdjustYearPickList(QStringLiteral("GE"));
    ASSERT_EQ(dm.mdSprJg.size(), 8u);
    EXPECT_EQ(dm.mdSprJg.back().krz, QStringLiteral("11"));
}

} // namespace
} // namespace mivo::test
