// The rules of the students, the catalog, the teacher users, the subject
// pairs and the school data.
#include "store/datamodule.h"
#include "store/datasetrules.h"
#include "store/schema.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

class RulesFile : public ::testing::Test {
protected:
    // Each test writes its setup SQL into a delivered file in a fresh temporary folder and opens
    // that file with the database password, so no test sees another test's data.
    void open(const QString& sql)
    {
        const QString path = MakeDeliveredFile(folder, QStringLiteral("a.mvd"), sql);
        db.open(path, DatabasePassword());
    }
    int count(const QString& sql, const QVariantList& params = {}) { return db.scalar(sql, params).toInt(); }
    QString text(const QString& sql, const QVariantList& params = {})
    {
        const QVariant v = db.scalar(sql, params);
        // SQL NULL is turned into the text "NULL" so that a missing value stays distinct from an
        // empty string in comparisons.
        return v.isNull() ? QStringLiteral("NULL") : v.toString();
    }

    TempFolder folder;
    Database db;
};

// ---------------------------------------------------------------- students

TEST(StudentCalculatedFields, NameVornameAndGeschlechtText)
{
    // The comma and space are always added, even when the first name is empty.
    EXPECT_EQ(NameVorname(QStringLiteral("O'Brien"), QStringLiteral("Seán")), QStringLiteral("O'Brien, Seán"));
    EXPECT_EQ(NameVorname(QStringLiteral("Muster"), QString()), QStringLiteral("Muster, "));
    // Only the codes 3 and 4 have a letter. Any other code, 0 included, and an absent value give
    // an empty string.
    EXPECT_EQ(GeschlechtText(3), QStringLiteral("m"));
    EXPECT_EQ(GeschlechtText(4), QStringLiteral("w"));
    EXPECT_EQ(GeschlechtText(5), QString());
    EXPECT_EQ(GeschlechtText(0), QString());
    EXPECT_EQ(GeschlechtText(std::nullopt), QString());
}

// Rows stored under a student ID in the three dependent tables.
QString dependentRowsSql(int schuelerId, int planId)
{
    // Each call adds one row to each of the three tables, so a student's dependents() count is 3
    // per call. planId becomes the ID of the ABP_SchuelerFaecher row, so two calls need different
    // plan IDs.
    return QStringLiteral("insert into ABP_SchuelerFaecher (ID, Schueler_ID, Fach_ID, FachKrz) values (%1, %2, 1, 'D');"
                          "insert into ABP_SchuelerFehlermeldungen (Schueler_ID, Fehlercode, Fehlertext) "
                          "values (%2, 'D_10', 'Text');"
                          "insert into ABP_SchuelerSprachenfolge (Schueler_ID, FachKrz, Reihenfolge) "
                          "values (%2, 'E', '1');")
        .arg(QString::number(planId), QString::number(schuelerId));
}

class StudentRules : public RulesFile {
protected:
    int dependents(int schuelerId)
    {
        // The numbered parameter ?1 lets all three subqueries use the one bound student ID.
        return count(QStringLiteral("select (select count(*) from ABP_SchuelerFaecher where Schueler_ID=?1) + "
                                    "(select count(*) from ABP_SchuelerFehlermeldungen where Schueler_ID=?1) + "
                                    "(select count(*) from ABP_SchuelerSprachenfolge where Schueler_ID=?1)"),
                     {schuelerId});
    }
};

TEST_F(StudentRules, NewStudentRemovesRowsLeftUnderItsIdFirst)
{
    // Student 3 was deleted without its rows; the new student gets ID 3.
    open(MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF"), QStringLiteral("Beispiel,Bea,EF")})
         + dependentRowsSql(2, 10) + dependentRowsSql(3, 11));
    SchuelerRow row;
    row.name = QStringLiteral("O'Brien");
    row.vorname = QStringLiteral("Seán");
    row.klasse = QStringLiteral("EF");
    row.geschlecht = 4;
    // The two students present get IDs 1 and 2, so the new student gets 3. PostNewStudent first
    // removes the rows left under ID 3 and does not touch student 2's rows.
    EXPECT_EQ(PostNewStudent(db, row), 3);
    EXPECT_EQ(dependents(3), 0);
    EXPECT_EQ(dependents(2), 3);
    EXPECT_EQ(text(QStringLiteral("select Name || '|' || Vorname || '|' || Geschlecht from ABP_Schueler where ID=3")),
              QStringLiteral("O'Brien|Seán|4"));
}

TEST_F(StudentRules, FirstStudentGetsIdOne)
{
    open(MiniSchoolSql());
    SchuelerRow row;
    row.name = QStringLiteral("Muster");
    row.vorname = QStringLiteral("Max");
    // In an empty student table numbering starts at 1.
    EXPECT_EQ(PostNewStudent(db, row), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ABP_Schueler")), 1);
}

TEST_F(StudentRules, AFailedPostKeepsTheLeftRows)
{
    open(MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")}) + dependentRowsSql(2, 10));
    // The row is left empty, so the insert fails. ID 2's leftover rows still being there shows
    // that their removal did not persist without the insert.
    SchuelerRow row; // Name and Vorname are required
    EXPECT_THROW(PostNewStudent(db, row), DbError);
    EXPECT_EQ(dependents(2), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ABP_Schueler")), 1);
}

TEST_F(StudentRules, DeletingAStudentDeletesItsRowsOnly)
{
    open(MiniSchoolSql() + StudentsSql({QStringLiteral("D'Angelo,Anna,EF"), QStringLiteral("Beispiel,Bea,EF")})
         + dependentRowsSql(1, 10) + dependentRowsSql(2, 11));
    // Only the rows of student 1 go; student 2 and its three rows remain.
    DeleteStudent(db, 1);
    EXPECT_EQ(dependents(1), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ABP_Schueler where ID=1")), 0);
    EXPECT_EQ(dependents(2), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ABP_Schueler where ID=2")), 1);
}

// ---------------------------------------------------------- subject catalog

TEST(NewFachRow, HasTheCatalogDefaults)
{
    const FachRow row = NewFachRow();
    // A new catalog row has no ID until it is posted.
    EXPECT_FALSE(row.id);
    EXPECT_EQ(row.istSprache, QStringLiteral("N"));
    EXPECT_EQ(row.unterichtssprache, QStringLiteral("D"));
    EXPECT_EQ(row.alsNeueFSInSII, QStringLiteral("N"));
    // Concatenating the six half-year flags checks all of them in one comparison.
    EXPECT_EQ(row.e1 + row.e2 + row.q1 + row.q2 + row.q3 + row.q4, QStringLiteral("JJJJJJ"));
    EXPECT_EQ(row.abiMoegl, QStringLiteral("J"));
    EXPECT_EQ(row.lkMoegl, QStringLiteral("J"));
}

// Plan rows of two students carry stale copies (code "alt", order 0, group
// "XX" in field 9), so that any run of a follow-up update shows. Pairs name
// history (6) and biology (9) with stale codes too.
QString staleCopiesSql()
{
    QString sql = StudentsSql({QStringLiteral("Muster,Max,EF"), QStringLiteral("Beispiel,Bea,EF")});
    // Plan-row IDs run from 1 to 6 across both students and the subjects 6, 9 and 10. Subject 10
    // is never edited by the name, code or field tests, so it shows that follow-up updates stay
    // within the subject that was posted.
    int id = 1;
    for (int student : {1, 2})
        for (int fach : {6, 9, 10})
            sql += QStringLiteral("insert into ABP_SchuelerFaecher (ID, Schueler_ID, Fach_ID, FachKrz, Sortierung, "
                                  "Aufgabenfeld, Fachgruppe) values (%1, %2, %3, 'alt', 0, 9, 'XX');")
                       .arg(QString::number(id++), QString::number(student), QString::number(fach));
    // The first pair names subject 6 on side 1 and the second names it on side 2, so each side of
    // the code update can be told apart.
    sql += QStringLiteral("insert into ABP_NichtMoeglAbiFachKombi (Fach1_Krz, Fach2_Krz, Fach1_ID, Fach2_ID, Typ) "
                          "values ('alt', 'alt', 6, 9, '-'), ('alt', 'alt', 9, 6, '+');");
    return sql;
}

class CatalogRules : public RulesFile {
protected:
    void SetUp() override { open(MiniSchoolSql() + staleCopiesSql()); }
    FachRow fach(int id)
    {
        const std::optional<FachRow> row = ReadFach(db, id);
        // A missing subject fails the test but still returns a default row, so the test goes on
        // and reports the later checks too.
        EXPECT_TRUE(row);
        return row.value_or(FachRow{});
    }
    // FachKrz/Sortierung/Aufgabenfeld/Fachgruppe of every plan row of a subject.
    QString planCopies(int fachId)
    {
        // Ordering by ID makes the joined text stable, one "code/order/field/group" entry per
        // student.
        return text(QStringLiteral("select group_concat(FachKrz || '/' || Sortierung || '/' || Aufgabenfeld || '/' "
                                   "|| Fachgruppe, ' ') from (select * from ABP_SchuelerFaecher where Fach_ID=? "
                                   "order by ID)"),
                    {fachId});
    }
    QString pairCodes()
    {
        return text(QStringLiteral("select group_concat(Fach1_Krz || '/' || Fach2_Krz, ' ') from "
                                   "(select * from ABP_NichtMoeglAbiFachKombi order by rowid)"));
    }
    // PostFach takes this flag by reference. It starts as true so that a test can see it cleared.
    bool changed = true;
};

TEST_F(CatalogRules, ANameChangeRunsNoneOfTheFollowUpUpdates)
{
    FachRow row = fach(6);
    row.bezeichnung = QStringLiteral("Geschichte (bilingual)");
    row.q4 = QStringLiteral("N");
    // Bezeichnung and Q4 reach the catalog, but the plan copies and the pairs keep their stale
    // values, and the flag ends false.
    EXPECT_EQ(PostFach(db, row, changed), 6);
    EXPECT_FALSE(changed);
    EXPECT_EQ(text(QStringLiteral("select Bezeichnung || Q4 from ABP_Faecher where ID=6")),
              QStringLiteral("Geschichte (bilingual)N"));
    EXPECT_EQ(planCopies(6), QStringLiteral("alt/0/9/XX alt/0/9/XX"));
    EXPECT_EQ(pairCodes(), QStringLiteral("alt/alt alt/alt"));
}

TEST_F(CatalogRules, ACodeChangeIsCarriedIntoPlanRowsAndPairs)
{
    FachRow row = fach(6);
    row.fachKrz = QStringLiteral("G'E");
    PostFach(db, row, changed);
    EXPECT_FALSE(changed); // cleared at the end of the after-post rule
    // A code change rewrites all four copied fields of the subject's plan rows from the catalog:
    // the new code, order 60, field 2 and group GS. The apostrophe in the code is stored
    // unchanged.
    EXPECT_EQ(planCopies(6), QStringLiteral("G'E/60/2/GS G'E/60/2/GS"));
    EXPECT_EQ(planCopies(10), QStringLiteral("alt/0/9/XX alt/0/9/XX"));
    // Only the side that names the subject takes the new code.
    EXPECT_EQ(pairCodes(), QStringLiteral("G'E/alt alt/G'E"));
}

// The task field and group of the plan rows follow from the statistics code. SW gives field 2 and
// group GS, while the subject code BI and order 90 are copied from the catalog at the same time.
TEST_F(CatalogRules, AStatistikKrzChangeMovesTaskFieldAndGroupOfEveryPlanRow)
{
    FachRow row = fach(9); // biology, NW in field 3
    row.statistikKrz = QStringLiteral("SW");
    PostFach(db, row, changed);
    EXPECT_EQ(planCopies(9), QStringLiteral("BI/90/2/GS BI/90/2/GS"));
    EXPECT_EQ(planCopies(10), QStringLiteral("alt/0/9/XX alt/0/9/XX"));

    // A code without a group leaves task field and group as they are.
    row.statistikKrz = QStringLiteral("XY");
    PostFach(db, row, changed);
    EXPECT_EQ(planCopies(9), QStringLiteral("BI/90/2/GS BI/90/2/GS"));
}

TEST_F(CatalogRules, AnOrderChangeAloneIsCarriedIntoThePlan)
{
    FachRow row = fach(10);
    // Changing only the order still rewrites the plan rows, which also picks up field 3 and group
    // NW from the catalog.
    row.sortierung = 95;
    PostFach(db, row, changed);
    EXPECT_EQ(planCopies(10), QStringLiteral("PH/95/3/NW PH/95/3/NW"));
}

TEST_F(CatalogRules, ANewSubjectGetsTheNextIdAndItsDefaults)
{
    FachRow row = NewFachRow();
    row.fachKrz = QStringLiteral("IF");
    row.bezeichnung = QStringLiteral("Informatik");
    row.statistikKrz = QStringLiteral("IF");
    row.sortierung = 105;
    // The catalog of the mini school holds 12 subjects, so the next ID is 13.
    EXPECT_EQ(PostFach(db, row, changed), 13);
    // Only the code is set explicitly; the rest of the string comes from NewFachRow's defaults (N,
    // D, N, six J, then J and J).
    EXPECT_EQ(text(QStringLiteral("select FachKrz || IstSprache || Unterichtssprache || AlsNeueFSInSII || E1 || E2 "
                                  "|| Q1 || Q2 || Q3 || Q4 || Abi_Moegl || LK_Moegl from ABP_Faecher where ID=13")),
              QStringLiteral("IFNDNJJJJJJJJ"));
}

TEST_F(CatalogRules, AFailingFollowUpUpdateLeavesTheCatalogUnchanged)
{
    ScriptedDialogs dialogs;
    // This test uses the data module with its own connection to the same file, and its own
    // key-changed flag in place of the local one.
    TDM dm(dialogs);
    dm.conABP().open(db.path(), DatabasePassword());
    // With the pair table gone, the pair update that follows a code change fails after the catalog
    // row has been written.
    dm.conABP().exec(QStringLiteral("drop table ABP_NichtMoeglAbiFachKombi"));
    FachRow row = fach(6);
    row.fachKrz = QStringLiteral("GEN");
    EXPECT_THROW(PostFach(dm, row), DbError);
    // The flag is still set, and reading through the other connection shows the old code GE and
    // untouched plan rows, so the catalog write, the plan-row update and the pair update are
    // undone together.
    EXPECT_TRUE(dm.FaecherKeyChanged); // the after-post rule did not end
    EXPECT_EQ(text(QStringLiteral("select FachKrz from ABP_Faecher where ID=6")), QStringLiteral("GE"));
    EXPECT_EQ(planCopies(6), QStringLiteral("alt/0/9/XX alt/0/9/XX"));
}

TEST_F(CatalogRules, AChangedRowThatNoLongerExistsIsRefused)
{
    FachRow row = fach(6);
    row.id = 99;
    // The ID 99 is not in the catalog, so the post is refused and no row is added; the count stays
    // at the 12 subjects.
    EXPECT_THROW(PostFach(db, row, changed), std::runtime_error);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ABP_Faecher")), 12);
}

// ----------------------------------------------------------- teacher users

class TeacherRules : public RulesFile {
protected:
    void SetUp() override
    {
        // The school's default password "Start" is what new teacher rows start with.
        open(MiniSchoolSql() + QStringLiteral("update ABP_Schuldaten set Kennwort='Start';"));
        // The prompt records every request and returns the current answer; std::nullopt stands for
        // a cancelled entry.
        prompt = [this](const PasswordRequest& r) {
            requests.push_back(r);
            return answer;
        };
    }
    LehrerRow post(const QString& name, bool suppress = false)
    {
        // NewLehrerRow reads the school row, which is why it needs the database.
        LehrerRow row = NewLehrerRow(db);
        row.name = name;
        return PostNewLehrer(db, dialogs, prompt, row, suppress);
    }
    QString storedPassword(const QString& name)
    {
        return text(QStringLiteral("select group_concat(Kennwort, '|') from ABP_Lehrer where Name=?"), {name});
    }

    ScriptedDialogs dialogs;
    std::vector<PasswordRequest> requests;
    std::optional<QString> answer;
    PasswordPrompt prompt;
};

TEST_F(TeacherRules, ANewUserStartsWithTheSchoolPassword)
{
    EXPECT_EQ(NewLehrerRow(db).kennwort, QStringLiteral("Start"));
}

TEST_F(TeacherRules, AskedPasswordIsStoredScrambled)
{
    // confirmAnswers supplies the answer to the one "enter a password now?" question.
    dialogs.confirmAnswers = {true};
    answer = QStringLiteral("Grüße 🔑");
    const LehrerRow posted = post(QStringLiteral("O'Neil"));
    ASSERT_EQ(
        dialogs.texts(QStringLiteral("confirm")),
        std::vector<QString>{QStringLiteral("Wollen Sie nun ein Kennwort für den neu angelegten Benutzer eingeben?")});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].caption, QStringLiteral("Benutzer-Kennwort eingeben"));
    EXPECT_TRUE(requests[0].oldPassword.isEmpty());
    EXPECT_FALSE(requests[0].caseInsensitive);
    EXPECT_FALSE(requests[0].allowEmpty);
    // The password with umlauts and an emoji is stored only in scrambled form. The returned row
    // carries the same scrambled value.
    EXPECT_EQ(storedPassword(QStringLiteral("O'Neil")), ScramblePassword(QStringLiteral("Grüße 🔑")));
    EXPECT_EQ(posted.kennwort, ScramblePassword(QStringLiteral("Grüße 🔑")));
    EXPECT_EQ(dialogs.texts(QStringLiteral("information")),
              std::vector<QString>{QStringLiteral("Benutzer-Kennwort geändert")});
}

TEST_F(TeacherRules, OnlyTheNewRowOfTwoNamesakesGetsThePassword)
{
    // The first Meier is posted with the prompt suppressed and keeps "Start". The second Meier
    // gets the new password, so the update must pick the new row by more than its name.
    post(QStringLiteral("Meier"), true);
    dialogs.confirmAnswers = {true};
    answer = QStringLiteral("neu");
    post(QStringLiteral("Meier"));
    EXPECT_EQ(storedPassword(QStringLiteral("Meier")),
              QStringLiteral("Start|") + ScramblePassword(QStringLiteral("neu")));
}

TEST_F(TeacherRules, NoCancelOrSuppressedPromptKeepTheDefault)
{
    struct Case {
        const char* name;
        std::optional<bool> confirm; // nothing = no question expected
        bool suppress;
        int prompts;
    };
    // "Nein" declines the question, so no prompt appears. "Abbruch" accepts, but the prompt is
    // cancelled. "Import" suppresses the question entirely. In every case the password stays
    // "Start" and no message is shown.
    const Case cases[] = {{"Nein", false, false, 0}, {"Abbruch", true, false, 1}, {"Import", std::nullopt, true, 0}};
    answer = std::nullopt; // the entry is cancelled
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded dialogs and requests are cleared per case, so the counts below cover only
        // this case's post.
        dialogs.shown.clear();
        requests.clear();
        if (c.confirm)
            dialogs.confirmAnswers = {*c.confirm};
        // The case name doubles as the teacher name, so each case checks only its own row.
        post(QString::fromLatin1(c.name), c.suppress);
        EXPECT_EQ(dialogs.texts(QStringLiteral("confirm")).size(), c.confirm ? 1u : 0u);
        EXPECT_EQ(static_cast<int>(requests.size()), c.prompts);
        EXPECT_TRUE(dialogs.texts(QStringLiteral("information")).empty());
        EXPECT_EQ(storedPassword(QString::fromLatin1(c.name)), QStringLiteral("Start"));
    }
}

// ------------------------------------------------------ subject-pair tables

TEST(FachKombiPK, LowerIdFirstWithItsOwnCourseType)
{
    using T = FachKombiTabelle;
    struct Case {
        T table;
        int id1;
        const char* ka1;
        int id2;
        const char* ka2;
        const char* pk;
    };
    // The key puts the lower ID first, each ID followed by its own course type and a '-'
    // separator, then ends with '-' for NMFachKombi or '+' for Profil. For example, 12 LK with 7 S
    // gives "7-S-12-LK-" from either order. Empty course types leave empty slots. Equal IDs keep
    // side 1 first, and "%1" is copied literally rather than substituted.
    const Case cases[] = {
        {T::NMFachKombi, 12, "LK", 7, "S", "7-S-12-LK-"}, {T::NMFachKombi, 7, "S", 12, "LK", "7-S-12-LK-"},
        {T::NMFachKombi, 12, "", 7, "", "7--12--"},       {T::Profil, 12, "LK", 7, "S", "7-S-12-LK+"},
        {T::NMFachKombi, 5, "M", 5, "S", "5-M-5-S-"}, // equal IDs: side 1 first
        {T::Profil, 10, "%1", 2, "S", "2-S-10-%1+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pk);
        EXPECT_EQ(FachKombiPK(c.table, c.id1, QString::fromLatin1(c.ka1), c.id2, QString::fromLatin1(c.ka2)),
                  QString::fromLatin1(c.pk));
    }
}

TEST(NewFachKombiRow, TypeByTableAndWholeCourse)
{
    // The type follows from the table, and a new Profil row covers the whole course from E1 to Q4.
    EXPECT_EQ(NewFachKombiRow(FachKombiTabelle::NMFachKombi).typ, QStringLiteral("-"));
    EXPECT_EQ(NewFachKombiRow(FachKombiTabelle::Profil).typ, QStringLiteral("+"));
    EXPECT_EQ(NewFachKombiRow(FachKombiTabelle::Profil).phase, QStringLiteral("E1Q4"));
}

class PairRules : public RulesFile {
protected:
    void SetUp() override { open(MiniSchoolSql()); }
    // Sport (ID 12) as LK against social sciences (ID 7) as S.
    FachKombiRow sportAndSocialSciences(FachKombiTabelle table, const QString& phase)
    {
        FachKombiRow row = NewFachKombiRow(table);
        row.fach1Krz = QStringLiteral("SP");
        row.kursart1 = QStringLiteral("LK");
        row.fach2Krz = QStringLiteral("SW");
        row.kursart2 = QStringLiteral("S");
        row.phase = phase;
        return row;
    }
    QString stored(qint64 rowId)
    {
        // ifnull shows a stored NULL course type as the text "NULL" instead of letting the whole
        // concatenation become NULL.
        return text(QStringLiteral("select Fach1_ID || '|' || Fach2_ID || '|' || ifnull(Kursart1, 'NULL') || '|' || "
                                   "ifnull(Kursart2, 'NULL') || '|' || Phase || '|' || PK || '|' || Typ "
                                   "from ABP_NichtMoeglAbiFachKombi where rowid=?"),
                    {rowId});
    }
};

TEST_F(PairRules, PostingLooksUpIdsAndBuildsThePairKey)
{
    struct Case {
        FachKombiTabelle table;
        const char* phase;
        const char* row;
    };
    // The codes SP and SW are looked up as IDs 12 and 7. With phase Q1Q4 the course types are
    // stored and used in the key. With E1Q4 they are stored as NULL and left out of the key, as in
    // "7--12--".
    const Case cases[] = {
        {FachKombiTabelle::NMFachKombi, "Q1Q4", "12|7|LK|S|Q1Q4|7-S-12-LK-|-"},
        {FachKombiTabelle::NMFachKombi, "E1Q4", "12|7|NULL|NULL|E1Q4|7--12--|-"},
        {FachKombiTabelle::Profil, "Q1Q4", "12|7|LK|S|Q1Q4|7-S-12-LK+|+"},
        {FachKombiTabelle::Profil, "E1Q4", "12|7|NULL|NULL|E1Q4|7--12-+|+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        FachKombiRow row = sportAndSocialSciences(c.table, QString::fromLatin1(c.phase));
        PostFachKombi(db, c.table, row);
        ASSERT_TRUE(row.rowId);
        EXPECT_EQ(stored(*row.rowId), QString::fromLatin1(c.row));
    }
    // Of the four posts, two went to the Profil table.
    EXPECT_EQ(ReadFachKombis(db, FachKombiTabelle::Profil).size(), 2u);
}

TEST_F(PairRules, AChangedPairIsRewrittenInPlace)
{
    FachKombiRow row = sportAndSocialSciences(FachKombiTabelle::NMFachKombi, QStringLiteral("E1Q4"));
    PostFachKombi(db, FachKombiTabelle::NMFachKombi, row);
    std::vector<FachKombiRow> rows = ReadFachKombis(db, FachKombiTabelle::NMFachKombi);
    ASSERT_EQ(rows.size(), 1u);
    FachKombiRow changed = rows[0];
    changed.fach2Krz = QStringLiteral("D");
    changed.kursart1 = QStringLiteral("LK");
    changed.kursart2 = QStringLiteral("LK");
    changed.phase = QStringLiteral("Q1Q4");
    PostFachKombi(db, FachKombiTabelle::NMFachKombi, changed);
    // The rowId stays the same and the table still holds one row, so the change updates the pair
    // rather than adding one. The new side-2 code D resolves to ID 1, and the key is rebuilt as
    // "1-LK-12-LK-".
    EXPECT_EQ(changed.rowId, row.rowId);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ABP_NichtMoeglAbiFachKombi")), 1);
    EXPECT_EQ(stored(*row.rowId), QStringLiteral("12|1|LK|LK|Q1Q4|1-LK-12-LK-|-"));
}

TEST_F(PairRules, AnUnknownSubjectCodeRefusesThePair)
{
    // Codes must match exactly: a wrong case or a trailing space counts as unknown.
    for (const char* code : {"XX", "sp", "SP "}) {
        SCOPED_TRACE(code);
        FachKombiRow row = sportAndSocialSciences(FachKombiTabelle::NMFachKombi, QStringLiteral("E1Q4"));
        row.fach2Krz = QString::fromLatin1(code);
        try {
            PostFachKombi(db, FachKombiTabelle::NMFachKombi, row);
            ADD_FAILURE() << "the pair was stored";
        } catch (const UnknownSubjectError& e) {
            EXPECT_EQ(e.fachKrz(), QString::fromLatin1(code));
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Das Fach \"%1\" steht nicht im Fächerkatalog. Die Fachkombination kann nicht "
                                     "gespeichert werden.")
                          .arg(QString::fromLatin1(code)));
        }
        // The valid first code SP does not get its ID filled in either, so a refused pair leaves
        // the row as it was and no row is stored.
        EXPECT_FALSE(row.rowId);
        EXPECT_FALSE(row.fach1Id);
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from ABP_NichtMoeglAbiFachKombi")), 0);
}

TEST_F(PairRules, CodesWithApostrophesAreFound)
{
    // In the SQL literal the doubled quote stores the code SP'X.
    db.exec(QStringLiteral("update ABP_Faecher set FachKrz='SP''X' where ID=12"));
    FachKombiRow row = sportAndSocialSciences(FachKombiTabelle::Profil, QStringLiteral("Q1Q4"));
    row.fach1Krz = QStringLiteral("SP'X");
    PostFachKombi(db, FachKombiTabelle::Profil, row);
    EXPECT_EQ(row.fach1Id, 12);
    // The looked-up ID and the key are written back into the caller's row.
    EXPECT_EQ(row.pk, QStringLiteral("7-S-12-LK+"));
}

// ------------------------------------------------------------- school data

TEST_F(RulesFile, AnEmptySchoolTableGetsItsDefaultRowOnce)
{
    // With no setup SQL the school table is empty. The first call inserts the default row (GY,
    // EF.1) and returns true, and the second finds it and returns false.
    open(QString());
    EXPECT_TRUE(EnsureSchuldatenRow(db));
    EXPECT_FALSE(EnsureSchuldatenRow(db));
    EXPECT_EQ(count(QStringLiteral("select count(*) from ABP_Schuldaten")), 1);
    EXPECT_EQ(text(QStringLiteral("select SchulformKrz || '|' || Beratungshalbjahr from ABP_Schuldaten")),
              QStringLiteral("GY|EF.1"));
}

TEST_F(RulesFile, ASchoolRowWithEmptyFieldsIsKept)
{
    // A school row whose fields are all NULL still counts as present, so no second row is added.
    open(QStringLiteral("insert into ABP_Schuldaten (Schulnr) values (NULL);"));
    EXPECT_FALSE(EnsureSchuldatenRow(db));
    EXPECT_EQ(count(QStringLiteral("select count(*) from ABP_Schuldaten")), 1);
}

} // namespace
} // namespace mivo::test
