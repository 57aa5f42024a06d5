// Completing a student's plan rows and moving the delivered language
// history into them.
#include "store/datamodule.h"
#include "store/sprachenfolge.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

struct Loaded {
    ScriptedDialogs dialogs;
    TDM dm{dialogs};
    explicit Loaded(const QString& path)
    {
        dm.Connect(path);
        dm.UpgradeSchema();
    }
    // The column text is spliced into the SQL, so callers may pass an expression such as a
    // concatenation instead of a column name. An SQL null comes back as the literal text "NULL",
    // so expected values can be written as plain strings.
    QString plan(const QString& fachKrz, const QString& column)
    {
        const QVariant v = dm.conABP().scalar(
            QStringLiteral("select %1 from ABP_SchuelerFaecher where Schueler_ID=1 and FachKrz=?").arg(column),
            {fachKrz});
        return v.isNull() ? QStringLiteral("NULL") : v.toString();
    }
};

// Each entry in rows is a parenthesised tuple in the column order of the insert: student, subject
// code, statistics code, sequence position, start year, start term.
QString historySql(const QString& rows)
{
    return QStringLiteral("insert into ABP_SchuelerSprachenfolge (Schueler_ID, FachKrz, StatistikKrz, Reihenfolge, "
                          "JahrgangVon, AbschnittVon) values %1;")
        .arg(rows);
}

// The delivered student has one plan row, E with ID 41, so completing adds the eleven missing
// catalog subjects and leaves twelve rows. Of all those rows, only D and M start with course type
// S. The existing E row keeps its own M. Every added row has all seven conflict flags at N. BI
// takes its group, field and sort key from the catalog.
TEST(CompleteSubjectRows, AddsOneRowPerCatalogSubjectWithItsStartValues)
{
    TempFolder folder;
    const QString path =
        MakeDeliveredFile(folder, QStringLiteral("a.mvd"),
                          MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")})
                              + QStringLiteral("insert into ABP_SchuelerFaecher (ID, Schueler_ID, Fach_ID, "
                                               "FachKrz, Kursart_E1) values (41, 1, 2, 'E', 'M');"));
    Loaded l(path);
    EXPECT_EQ(l.dm.CompleteSubjectRows(1), 11);
    Database& db = l.dm.conABP();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where Schueler_ID=1")).toInt(), 12);
    // A maximum of 52 equals 41 plus the eleven added rows, which matches new keys continuing
    // above the largest key already present.
    EXPECT_EQ(db.scalar(QStringLiteral("select max(ID) from ABP_SchuelerFaecher")).toInt(), 52);
    EXPECT_EQ(db.scalar(QStringLiteral("select group_concat(FachKrz) from ABP_SchuelerFaecher where Kursart_E1='S'"))
                  .toString(),
              QStringLiteral("D,M"));
    EXPECT_EQ(l.plan(QStringLiteral("E"), QStringLiteral("Kursart_E1")), QStringLiteral("M"));
    EXPECT_EQ(
        db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where ID<>41 and Konflikt_E1||Konflikt_E2||"
                                 "Konflikt_Q1||Konflikt_Q2||Konflikt_Q3||Konflikt_Q4||Konflikt_AF='NNNNNNN'"))
            .toInt(),
        11);
    EXPECT_EQ(l.plan(QStringLiteral("BI"), QStringLiteral("Fachgruppe || '/' || Aufgabenfeld || '/' || Sortierung")),
              QStringLiteral("NW/3/90"));
    // A second completion finds nothing to add.
    EXPECT_EQ(l.dm.CompleteSubjectRows(1), 0);
    // No student with ID 0 exists in the file, so nothing is added.
    EXPECT_EQ(l.dm.CompleteSubjectRows(0), 0);
}

// XY is in the catalog with sort key 130, but its plan row still has Fachgruppe, Aufgabenfeld and
// Sortierung all null. The coalesce yields 'leer' only when all three are null.
TEST(CompleteSubjectRows, SubjectWithoutGroupKeepsEmptyCopies)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("a.mvd"),
        MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")})
            + QStringLiteral("insert into ABP_Faecher (ID, FachKrz, Bezeichnung, StatistikKrz, Sortierung, IstSprache) "
                             "values (13, 'XY', 'Unbekannt', 'XY', 130, 'N');"));
    Loaded l(path);
    l.dm.CompleteSubjectRows(1);
    EXPECT_EQ(l.plan(QStringLiteral("XY"), QStringLiteral("coalesce(Fachgruppe, Aufgabenfeld, Sortierung, 'leer')")),
              QStringLiteral("leer"));
}

// A history row that is transferred disappears from the history table (historyLeft 0). One that
// matches no plan row, or is ignored, stays behind (historyLeft 1).
TEST(LanguageHistory, TransferByTheFiveRules)
{
    struct Case {
        const char* what;
        QString history; // rows of ABP_SchuelerSprachenfolge for student 1
        const char* fachKrz; // the plan row that must receive it
        const char* beginn; // FS_BeginnJg afterwards
        const char* folge; // Sprachenfolge afterwards
        int historyLeft; // rows left in the history
    } cases[] = {
        {"rule 1: same code", QStringLiteral("(1, 'F6', 'F6', '2', 6, 1)"), "F6", "6", "2", 0},
        {"rule 3: one-letter entry code plus year", QStringLiteral("(1, 'FRZ', 'F', '2', 6, 1)"), "F6", "6", "2", 0},
        {"rule 4: same letter, later start", QStringLiteral("(1, 'SPA', 'S7', '3', 7, 1)"), "S0", "7", "3", 0},
        {"language examination without year", QStringLiteral("(1, 'ITA', 'L', 'P', NULL, 1)"), "L6", "NULL", "P", 0},
        {"sequence without year is ignored", QStringLiteral("(1, 'F6', 'F6', '2', NULL, 1)"), "F6", "NULL", "NULL", 1},
        {"no subject of that letter", QStringLiteral("(1, 'RU', 'R', '3', 8, 1)"), "E", "NULL", "NULL", 1},
    };
    // Each case builds its own folder and file, so history rows and transfers from one case cannot
    // reach the next.
    for (const Case& c : cases) {
        TempFolder folder;
        const QString path =
            MakeDeliveredFile(folder, QStringLiteral("a.mvd"),
                              MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")}) + historySql(c.history));
        Loaded l(path);
        l.dm.CompleteSubjectRows(1);
        EXPECT_EQ(l.plan(QString::fromLatin1(c.fachKrz), QStringLiteral("FS_BeginnJg")), QString::fromLatin1(c.beginn))
            << c.what;
        EXPECT_EQ(l.plan(QString::fromLatin1(c.fachKrz), QStringLiteral("Sprachenfolge")), QString::fromLatin1(c.folge))
            << c.what;
        // This counts the whole history table, not only student 1's rows.
        EXPECT_EQ(l.dm.conABP().scalar(QStringLiteral("select count(*) from ABP_SchuelerSprachenfolge")).toInt(),
                  c.historyLeft)
            << c.what;
    }
}

// The history table is rebuilt without StatistikKrz, and the transfer still fills F6 (sequence 2,
// year 6) and E (sequence 1, year 5). The concatenations therefore read "26" and "15".
TEST(LanguageHistory, HistoryTableWithoutStatisticsCodeColumn)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("a.mvd"),
        MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")})
            + QStringLiteral(
                "drop table ABP_SchuelerSprachenfolge;"
                "create table ABP_SchuelerSprachenfolge (Schueler_ID integer, FachKrz varchar(20), "
                "Reihenfolge varchar(1), JahrgangVon integer, AbschnittVon integer);"
                "insert into ABP_SchuelerSprachenfolge values (1, 'F6', '2', 6, 1), (1, 'E', '1', 5, 1);"));
    Loaded l(path);
    l.dm.CompleteSubjectRows(1);
    EXPECT_EQ(l.plan(QStringLiteral("F6"), QStringLiteral("Sprachenfolge || FS_BeginnJg")), QStringLiteral("26"));
    EXPECT_EQ(l.plan(QStringLiteral("E"), QStringLiteral("Sprachenfolge || FS_BeginnJg")), QStringLiteral("15"));
}

// The checker is driven directly, without a database. F0 gets start year 10 and F6 gets 6, and the
// subject table keeps F0 first.
TEST(LanguageHistory, RulesFourAndFivePickByStartYear)
{
    TSprachenfolgenPruefer p;
    p.Init(1);
    p.AddLanguageSubject(QStringLiteral("F0"), QStringLiteral("F0"));
    p.AddLanguageSubject(QStringLiteral("F6"), QStringLiteral("F6"));
    p.BuildSubjectTable();
    ASSERT_EQ(p.subjects().size(), 2u);
    EXPECT_EQ(p.subjects()[0].startYear, 10);
    EXPECT_EQ(p.subjects()[1].startYear, 6);

    // Both entries carry code F7, which no subject has, so rules 1 to 3 find nothing. Under rule
    // 4, only F0 (start 10) begins later than year 7, and no subject begins later than year 12.
    p.AddSequenceEntry(QStringLiteral("FRA"), QStringLiteral("F7"), 7, QStringLiteral("2"));
    p.AddSequenceEntry(QStringLiteral("FRA"), QStringLiteral("F7"), 12, QStringLiteral("2"));
    const TSprachenFolge& year7 = p.entries()[0];
    const TSprachenFolge& year12 = p.entries()[1];
    // FindSubject returns an index into subjects(), or -1 when the rule finds no subject.
    for (int rule : {1, 2, 3})
        EXPECT_EQ(p.FindSubject(rule, year7), -1) << rule;
    EXPECT_EQ(p.FindSubject(4, year7), 0); // begins in year 10
    EXPECT_EQ(p.FindSubject(4, year12), -1);
    // For the entry starting in year 12, rule 5 returns index 0, which is F0.
    EXPECT_EQ(p.FindSubject(5, year12), 0); // the first of both in sorted order
}

} // namespace
} // namespace mivo::test
