// Reading the plan rows with their catalog lookups, and writing them back.
#include "planfixture.h"
#include "store/faecherkatalog.h"
#include "planning/planrow.h"

namespace mivo::test {
namespace {

// Returns the first row with the code and, when fachId is given, also that ID. Returns nullptr if
// none matches. The pointer points into rows and is only valid while that vector lives.
const PlanRow* finde(const std::vector<PlanRow>& rows, const QString& fachKrz, std::optional<int> fachId = {})
{
    for (const PlanRow& r : rows)
        if (r.fachKrz == fachKrz && (!fachId || r.fachId == fachId))
            return &r;
    return nullptr;
}

// The catalog row with ID 13 has Sortierung 5, so it comes before catalog ID 9 in catalog order.
// Both student rows for BI then show its name, language and flags, while the E1/E2 S_M flags
// follow each row's own ID.
TEST(PlanRows, LookupsByCodeTakeTheFirstSubjectInCatalogOrderAndByIdTheRowsOwn)
{
    // A second "BI" earlier in catalog order, with other flags.
    PlanDatei f(QStringLiteral("insert into ABP_Faecher (ID, FachKrz, Bezeichnung, StatistikKrz, Sortierung, "
                               "IstSprache, Unterichtssprache, LK_Moegl, E1, E2, Q1, Q2, Q3, Q4, Abi_Moegl, "
                               "AlsNeueFSInSII) values (13, 'BI', 'Biologie bilingual', 'BI', 5, 'N', 'E', 'N', "
                               "'J','N','J','J','J','J', 'N', 'N');"));
    // These flags are set only on catalog ID 9, which tells the ID-based lookup apart from the
    // code-based one.
    f.sql(QStringLiteral("update ABP_Faecher set E1_S_M='J', E2_S_M='N' where ID=9"));
    const std::vector<PlanRow> rows = LoadPlanRows(f.dm, 1);

    const PlanRow* own = finde(rows, QStringLiteral("BI"), 9);
    const PlanRow* other = finde(rows, QStringLiteral("BI"), 13);
    ASSERT_TRUE(own && other);
    for (const PlanRow* r : {own, other}) {
        EXPECT_EQ(r->fachBez, QStringLiteral("Biologie bilingual"));
        EXPECT_EQ(r->uSprache, QStringLiteral("E"));
        EXPECT_EQ(r->af12Moegl, QStringLiteral("N"));
        EXPECT_EQ(r->angebotenIn(2), QStringLiteral("N"));
    }
    EXPECT_EQ(own->e1SM, QStringLiteral("J"));
    EXPECT_EQ(own->e2SM, QStringLiteral("N"));
    // The row for ID 13 gets nothing from ID 9's flags.
    EXPECT_TRUE(other->e1SM.isEmpty());

    const PlanRow* latein = finde(rows, QStringLiteral("L6"));
    ASSERT_TRUE(latein);
    EXPECT_EQ(latein->statistikKrz, QStringLiteral("L6"));
    EXPECT_EQ(latein->istFS, QStringLiteral("J"));
    EXPECT_EQ(latein->af14Moegl, QStringLiteral("J"));
    EXPECT_EQ(latein->alsNeueFSInSII, QStringLiteral("N"));
    // "FS" is the value the fixture wrote into L6's student row.
    EXPECT_EQ(latein->fachgruppe, QStringLiteral("FS"));
}

// A stored "10" shows "EF" and "6" shows "6", while "12" and NULL both show an empty text.
TEST(PlanRows, BeginYearShowsThePickListText)
{
    PlanDatei f;
    struct Case {
        QVariant stored;
        const char* shown;
    } cases[] = {{QStringLiteral("10"), "EF"},
                 {QStringLiteral("6"), "6"},
                 {QStringLiteral("12"), ""},
                 {QVariant(), ""}};
    // Each case overwrites the same field and reads all rows again. No transaction is needed
    // because the next case sets the field anew.
    for (const Case& c : cases) {
        f.feld(QStringLiteral("F6"), QStringLiteral("FS_BeginnJg"), c.stored);
        const std::vector<PlanRow> geladen = LoadPlanRows(f.dm, 1);
        const PlanRow* r = finde(geladen, QStringLiteral("F6"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->fsBeginnJgLookup, QString::fromUtf8(c.shown)) << c.stored.toString().toStdString();
    }
}

// Setting SP's Aufgabenfeld to 0 moves it before every other row. Within each task field, the
// other rows keep their sort order.
TEST(PlanRows, RowsComeByTaskFieldThenSortOrder)
{
    PlanDatei f;
    f.feld(QStringLiteral("SP"), QStringLiteral("Aufgabenfeld"), 0);
    QStringList order;
    for (const PlanRow& r : LoadPlanRows(f.dm, 1))
        order << r.fachKrz;
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("SP,D,E,F6,L6,S0,GE,SW,M,BI,PH,KR"));
}

TEST(PlanRows, SubjectDeletedFromTheCatalogLoadsWithEmptyLookupsAndIsLocked)
{
    PlanDatei f;
    f.kursarten(QStringLiteral("PH"), QStringLiteral("S,S,S,S,S,M"));
    // The catalog row is deleted after the plan is written but before the load. The student row
    // stays in place and keeps its course types.
    f.sql(QStringLiteral("delete from ABP_Faecher where FachKrz='PH'"));
    f.laden();
    const PlanRow* r = f.model.zeile(QStringLiteral("PH"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->fachBez.isEmpty());
    EXPECT_TRUE(r->statistikKrz.isEmpty());
    EXPECT_TRUE(r->istFS.isEmpty());
    EXPECT_TRUE(r->angebotenIn(1).isEmpty());
    EXPECT_EQ(r->kursartIn(6), QStringLiteral("M"));
    // Without its catalog entry the subject counts as a language that may not
    // be planned: every cell is locked, the course types stay visible.
    EXPECT_EQ(f.gesperrt(QStringLiteral("PH")), QStringLiteral("#######"));
    EXPECT_TRUE(f.zeile(QStringLiteral("PH")).SprFolgeGesperrt);
}

TEST(PlanRows, SavePlanFieldsStoresNullForNullTexts)
{
    PlanDatei f;
    std::vector<PlanRow> rows = LoadPlanRows(f.dm, 1);
    // This is a copy, so the changes below reach the database only through SavePlanFields.
    PlanRow r = *finde(rows, QStringLiteral("GE"));
    r.kursart = {QStringLiteral("S"),  QString(),           QStringLiteral("M"), QStringLiteral("M"),
                 QStringLiteral("ZK"), QStringLiteral("ZK")};
    r.abiturFach = 4;
    r.sprachenfolge = QStringLiteral("2");
    r.fsBeginnJg = QString();
    // konflikt is indexed from 0 starting at E1, so index 3 is Konflikt_Q2.
    r.konflikt[3] = QString();
    r.konfliktAF = QStringLiteral("K");
    SavePlanFields(f.dm.conABP(), r);
    // The expected string reads: S, NULL E2, ZK in Q3, Abitur 4, order 2, NULL begin year, NULL
    // Konflikt_Q2, the loaded "N" of Konflikt_Q1 written back unchanged, and K.
    EXPECT_EQ(f.dm.conABP()
                  .scalar(QStringLiteral("select coalesce(Kursart_E1,'-')||coalesce(Kursart_E2,'-')||Kursart_Q3||"
                                         "AbiturFach||Sprachenfolge||coalesce(FS_BeginnJg,'-')||"
                                         "coalesce(Konflikt_Q2,'-')||Konflikt_Q1||Konflikt_AF from "
                                         "ABP_SchuelerFaecher where ID=?"),
                          {r.id})
                  .toString(),
              QStringLiteral("S-ZK42--NK"));
    const std::vector<PlanRow> wieder = LoadPlanRows(f.dm, 1);
    const PlanRow* back = finde(wieder, QStringLiteral("GE"));
    // isNull, not isEmpty, proves that the reloaded E2 came back as NULL.
    EXPECT_TRUE(back->kursart[1].isNull());
    EXPECT_EQ(back->abiturFach, 4);
}

} // namespace
} // namespace mivo::test
