// Loading a student's plan into the grid model: locks, conflict marks,
// required cells, the default check phase, the read-only flags of a row,
// the filter and removing the marked conflicts.
#include "planfixture.h"
#include "planning/planjson.h"

#include <QJsonObject>

#include <functional>

namespace mivo::test {
namespace {

using Vorbereitung = std::function<void(PlanDatei&)>;

// Each case prepares the database, loads the plan and compares three flag strings of one subject's
// row. The strings have one character per slot in the order E1, E2, Q1, Q2, Q3, Q4, AF, so
// "...#..." flags only the fourth slot (Q2) and "......#" only the Abitur cell.
TEST(PlanModel, CellFlagsOfTheLoadedPlan)
{
    struct Case {
        const char* what;
        // The setup runs inside the case's transaction, so everything it writes is gone before the
        // next case starts.
        Vorbereitung setup;
        const char* fach;
        const char* gesperrt; // E1 E2 Q1 Q2 Q3 Q4 AF
        const char* konflikt;
        const char* pflicht;
    } cases[] = {
        {"not offered in Q1.2",
         [](PlanDatei& f) {
             // The catalog column Q2 holds the Q1.2 offer. "N" there locks only the fourth slot,
             // and BI's other semesters and its Abitur cell stay open.
             f.katalog(QStringLiteral("BI"), QStringLiteral("Q2"), QStringLiteral("N"));
             f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M"));
         },
         "BI", "...#...", ".......", "......."},
        {"an empty offered flag does not lock",
         [](PlanDatei& f) {
             // This is the contrast to the case above. An empty catalog flag in Q3 leaves every
             // cell open, so an empty value is not read like "N".
             f.katalog(QStringLiteral("BI"), QStringLiteral("Q3"), QString());
             f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M"));
         },
         "BI", ".......", ".......", "......."},
        {"language with begin year 12",
         [](PlanDatei& f) {
             // With a begin year of 12, all seven F6 cells are locked, including the Abitur cell.
             f.feld(QStringLiteral("F6"), QStringLiteral("FS_BeginnJg"), QStringLiteral("12"));
             f.kursarten(QStringLiteral("F6"), QStringLiteral("S,S,S,S,S,M"));
         },
         "F6", "#######", ".......", "......."},
        {"lower-secondary language without language order, FS_NurMitSF",
         [](PlanDatei& f) {
             // FS_NurMitSF is a school-wide switch. F6 has no Sprachenfolge in its row, so every
             // cell of it is locked.
             f.sql(QStringLiteral("update ABP_Schuldaten set FS_NurMitSF='J'"));
             f.kursarten(QStringLiteral("F6"), QStringLiteral("S,S,S,S,S,M"));
         },
         "F6", "#######", ".......", "......."},
        {"the same with its language order entered",
         [](PlanDatei& f) {
             f.sql(QStringLiteral("update ABP_Schuldaten set FS_NurMitSF='J'"));
             f.kursarten(QStringLiteral("F6"), QStringLiteral("S,S,S,S,S,M"));
             // The same setup with Sprachenfolge "2" in F6's row leaves every cell open.
             f.feld(QStringLiteral("F6"), QStringLiteral("Sprachenfolge"), QStringLiteral("2"));
         },
         "F6", ".......", ".......", "......."},
        {"a new language needs no language order",
         [](PlanDatei& f) {
             f.sql(QStringLiteral("update ABP_Schuldaten set FS_NurMitSF='J'"));
             // S0 stays fully open under the same switch, although its row has no Sprachenfolge
             // either.
             f.kursarten(QStringLiteral("S0"), QStringLiteral("S,S,S,S,S,S"));
         },
         "S0", ".......", ".......", "......."},
        {"Konflikt_AF X marks the qualification phase",
         [](PlanDatei& f) {
             f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M"));
             // Konflikt_AF "X" marks only the four qualification semesters. E1, E2 and the Abitur
             // cell stay unmarked.
             f.feld(QStringLiteral("BI"), QStringLiteral("Konflikt_AF"), QStringLiteral("X"));
         },
         "BI", ".......", "..####.", "......."},
        {"Konflikt_AF K marks the Abitur cell too",
         [](PlanDatei& f) {
             f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M"));
             // With "K" the marks run from Q1 through the Abitur cell, giving "..#####".
             f.feld(QStringLiteral("BI"), QStringLiteral("Konflikt_AF"), QStringLiteral("K"));
         },
         "BI", ".......", "..#####", "......."},
        {"NULL and empty marks count as conflicts",
         [](PlanDatei& f) {
             f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M"));
             // Both a NULL (Konflikt_Q2) and an empty string (Konflikt_E1) produce a mark,
             // "#..#...". A missing value therefore counts as a conflict here, not as no conflict.
             f.feld(QStringLiteral("BI"), QStringLiteral("Konflikt_Q2"), QVariant());
             f.feld(QStringLiteral("BI"), QStringLiteral("Konflikt_E1"), QString(QLatin1String("")));
         },
         "BI", ".......", "#..#...", "......."},
        {"impossible pair over the whole course: history keeps Q2.1 and Q2.2",
         [](PlanDatei& f) {
             // The rule has no course types and uses the default phase E1Q4. With BI taken in
             // every semester, GE is locked in E1, E2, Q1, Q2 and the Abitur cell, while Q3 and Q4
             // stay open.
             f.regel(QStringLiteral("-"), QStringLiteral("GE"), QStringLiteral("BI"));
             f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M"));
         },
         "GE", "####..#", ".......", "......."},
        {"impossible pair: the untaken side does not lock its partner",
         [](PlanDatei& f) {
             // The rule is the same as above, but BI is the side checked here. GE is not taken, so
             // BI gets no lock.
             f.regel(QStringLiteral("-"), QStringLiteral("GE"), QStringLiteral("BI"));
             f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M"));
         },
         "BI", ".......", ".......", "......."},
        {"religion locks only the partner's semesters",
         [](PlanDatei& f) {
             // SP is taken only in E1 and E2 ("M,M,,,,"). KR is therefore locked just in those two
             // semesters plus its Abitur cell.
             f.regel(QStringLiteral("-"), QStringLiteral("KR"), QStringLiteral("SP"));
             f.kursarten(QStringLiteral("SP"), QStringLiteral("M,M,,,,"));
         },
         "KR", "##....#", ".......", "......."},
        {"explicit GK/GK rule in the qualification phase",
         [](PlanDatei& f) {
             // The rule is limited to GK/GK and the phase Q1Q4. BI's stored types are S and M, yet
             // KR is still locked from Q1 to the Abitur cell, while E1 and E2 stay open.
             f.regel(QStringLiteral("-"), QStringLiteral("KR"), QStringLiteral("BI"), QStringLiteral("GK"),
                     QStringLiteral("GK"), QStringLiteral("Q1Q4"));
             f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M"));
         },
         "KR", "..#####", ".......", "......."},
        {"required pair: one side taken once",
         [](PlanDatei& f) {
             // A "+" rule with BI taken only in E1 marks PH as required in all six semesters and
             // locks PH's Abitur cell.
             f.regel(QStringLiteral("+"), QStringLiteral("BI"), QStringLiteral("PH"));
             f.kursarten(QStringLiteral("BI"), QStringLiteral("S,,,,,"));
         },
         "PH", "......#", ".......", "######."},
        {"a pair rule naming a subject the catalog lacks",
         [](PlanDatei& f) {
             // Two rules name subjects that have no catalog row, one of them with course types and
             // a phase. Loading still succeeds, and BI ends up with no flag of any kind.
             f.regel(QStringLiteral("-"), QStringLiteral("XX"), QStringLiteral("BI"));
             f.regel(QStringLiteral("-"), QStringLiteral("BI"), QStringLiteral("YY"), QStringLiteral("GK"),
                     QStringLiteral("LK"), QStringLiteral("Q1Q4"));
             f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M"));
         },
         "BI", ".......", ".......", "......."},
        {"same language twice: the other one is taken",
         [](PlanDatei& f) { f.kursarten(QStringLiteral("F0"), QStringLiteral("S,S,S,S,S,S")); }, "F6", "#######",
         ".......", "......."},
        {"same language twice: the taken one stays open",
         [](PlanDatei& f) { f.kursarten(QStringLiteral("F0"), QStringLiteral("S,S,S,S,S,S")); }, "F0", ".......",
         ".......", "......."},
        {"same language twice: no begin year next to a known one",
         [](PlanDatei& f) { f.feld(QStringLiteral("F6"), QStringLiteral("FS_BeginnJg"), QStringLiteral("6")); }, "F0",
         "#######", ".......", "......."},
        {"Abitur cell: advanced course throughout, LK only",
         [](PlanDatei& f) {
             // M has Abi_Moegl "N" but LK in all of Q1 to Q4. Its Abitur cell stays open.
             f.katalog(QStringLiteral("M"), QStringLiteral("Abi_Moegl"), QStringLiteral("N"));
             f.kursarten(QStringLiteral("M"), QStringLiteral("S,S,LK,LK,LK,LK"));
         },
         "M", ".......", ".......", "......."},
        {"Abitur cell: LK only, written in Q2.2",
         [](PlanDatei& f) {
             // Changing only Q4 to "S" locks the Abitur cell; compare the case above.
             f.katalog(QStringLiteral("M"), QStringLiteral("Abi_Moegl"), QStringLiteral("N"));
             f.kursarten(QStringLiteral("M"), QStringLiteral("S,S,LK,LK,LK,S"));
         },
         "M", "......#", ".......", "......."},
        {"Abitur cell: both possible, mixed written courses",
         [](PlanDatei& f) { f.kursarten(QStringLiteral("BI"), QStringLiteral(",,LK,S,S,M")); }, "BI", ".......",
         ".......", "......."},
        {"Abitur cell: both possible, oral in Q1.1",
         [](PlanDatei& f) { f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,M,S,S,S")); }, "BI", "......#",
         ".......", "......."},
        {"Abitur cell: basic course only, oral in Q2.1",
         [](PlanDatei& f) { f.kursarten(QStringLiteral("KR"), QStringLiteral("S,S,S,S,M,M")); }, "KR", "......#",
         ".......", "......."},
        {"Abitur cell: basic course only, written",
         [](PlanDatei& f) { f.kursarten(QStringLiteral("KR"), QStringLiteral("S,S,S,S,S,M")); }, "KR", ".......",
         ".......", "......."},
        {"Abitur cell: sport can never be one",
         [](PlanDatei& f) { f.kursarten(QStringLiteral("SP"), QStringLiteral("S,S,S,S,S,S")); }, "SP", "......#",
         ".......", "......."},
    };
    // One file; every case runs in a transaction that is rolled back.
    PlanDatei f(FranzoesischNeuSql());
    // All cases share one PlanDatei. Its extra SQL from FranzoesischNeuSql is loaded once, before
    // any case runs.
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case text to every failure inside this iteration, since the three
        // checks themselves print only the strings.
        SCOPED_TRACE(c.what);
        // The transaction object lives until the end of the iteration. Setup, load and checks all
        // happen before the rollback, and the rollback happens before the next case's setup.
        Transaction versuch(f.dm.conABP());
        c.setup(f);
        // The flags are computed when the plan is loaded, so laden must follow the setup for the
        // changes to show.
        f.laden();
        const QString fach = QString::fromLatin1(c.fach);
        EXPECT_EQ(f.gesperrt(fach), QString::fromLatin1(c.gesperrt));
        EXPECT_EQ(f.konflikt(fach), QString::fromLatin1(c.konflikt));
        EXPECT_EQ(f.pflicht(fach), QString::fromLatin1(c.pflicht));
    }
}

// Only SprachenfolgeModus 1 locks F6's two language fields. BI's language fields are locked in
// every mode. laden runs again after each mode change because the flags are set while loading.
TEST(PlanModel, LanguageCellsAreLockedOnlyWhenTheLanguageOrderIsDelivered)
{
    PlanDatei f;
    f.feld(QStringLiteral("F6"), QStringLiteral("FS_BeginnJg"), QStringLiteral("12"));
    for (int modus : {0, 1, 2}) {
        f.dm.SprachenfolgeModus = modus;
        f.laden();
        const TAbiGridData& franz = f.zeile(QStringLiteral("F6"));
        EXPECT_EQ(franz.SprFolgeGesperrt, modus == 1) << modus;
        EXPECT_EQ(franz.BeginnJgGesperrt, modus == 1) << modus;
        const TAbiGridData& bio = f.zeile(QStringLiteral("BI"));
        EXPECT_TRUE(bio.SprFolgeGesperrt && bio.BeginnJgGesperrt) << modus;
    }
}

// FS_NurMitSF locks all of F6 at first. After Sprachenfolge is stored, the expected string becomes
// "......#": the semesters open and only the Abitur cell stays locked.
TEST(PlanModel, RebuildFollowsTheStoredPlan)
{
    PlanDatei f;
    f.sql(QStringLiteral("update ABP_Schuldaten set FS_NurMitSF='J'"));
    f.laden();
    EXPECT_EQ(f.gesperrt(QStringLiteral("F6")), QStringLiteral("#######"));
    // The language order is stored: reading the rows again and rebuilding unlocks.
    f.feld(QStringLiteral("F6"), QStringLiteral("Sprachenfolge"), QStringLiteral("2"));
    // The rows are read again before the grid is rebuilt, so that GridAufbauen sees the stored
    // Sprachenfolge without a full laden.
    f.model.ZeilenNeuLaden();
    f.model.GridAufbauen();
    EXPECT_EQ(f.gesperrt(QStringLiteral("F6")), QStringLiteral("......#"));
}

// Examples from the table: GY with nothing planned, or with only E1 planned, gives "E1", while E2
// planned gives "G". WB with E1 and E2 gives "E2", and WB with Q1 gives "G".
TEST(PlanModel, DefaultPruefPhase)
{
    struct Case {
        const char* schulform;
        std::vector<std::pair<const char*, const char*>> plans;
        const char* phase;
    } cases[] = {
        {"GY", {}, "E1"},
        {"GY", {{"D", "S,,,,,"}, {"BI", "S,,,,,"}}, "E1"},
        {"GY", {{"D", "S,S,,,,"}}, "G"},
        {"GE", {{"BI", ",S,,,,"}}, "G"},
        {"", {{"BI", ",S,,,,"}}, "G"},
        {"WB", {{"D", "S,S,,,,"}}, "E2"},
        {"WB", {{"D", ",,S,,,"}}, "G"},
        {"WB", {{"D", "S,S,S,S,S,S"}, {"M", "S,S,,,,"}}, "E2"}, // the last row decides
        {"WB", {{"D", "S,S,,,,"}, {"M", "S,S,S,S,S,S"}}, "G"},
    };
    PlanDatei f;
    for (const Case& c : cases) {
        Transaction versuch(f.dm.conABP());
        // An empty school form is stored as an empty string. Like "GE", it leads to "G" when E2 is
        // planned.
        f.sql(QStringLiteral("update ABP_Schuldaten set SchulformKrz=?"), {QString::fromLatin1(c.schulform)});
        for (const auto& [fach, plan] : c.plans)
            f.kursarten(QString::fromLatin1(fach), QString::fromLatin1(plan));
        // The sentinel "?" matches no expected phase, so each check proves that laden wrote the
        // value itself.
        f.dm.DefaultPruefPhase = QStringLiteral("?");
        f.laden();
        EXPECT_EQ(f.dm.DefaultPruefPhase, QString::fromLatin1(c.phase)) << c.schulform << " " << c.plans.size();
    }
}

// F6 is set to mode 1 and is not offered in Q2 (catalog column Q2 "N").
TEST(PlanModel, FieldLocksOfARowAndTheTestSwitch)
{
    PlanDatei f;
    f.dm.SprachenfolgeModus = 1;
    f.katalog(QStringLiteral("F6"), QStringLiteral("Q2"), QStringLiteral("N"));
    f.laden();
    // FeldSperren returns the field locks for one subject code. For F6 it has to return a value.
    std::optional<PlanFeldSperren> s = f.model.FeldSperren(QStringLiteral("F6"));
    ASSERT_TRUE(s);
    // Q2 is locked, Q1 is not, and the Abitur field and both language fields are locked, so no
    // language order can be chosen.
    EXPECT_TRUE(s->gesperrt(QStringLiteral("Kursart_Q2")));
    EXPECT_FALSE(s->gesperrt(QStringLiteral("Kursart_Q1")));
    EXPECT_TRUE(s->gesperrt(QStringLiteral("AbiturFach")));
    EXPECT_TRUE(s->gesperrt(QStringLiteral("Sprachenfolge")));
    EXPECT_TRUE(s->gesperrt(QStringLiteral("FS_BeginnJgLookup")));
    EXPECT_FALSE(s->sprachenfolgeAuswahl());

    // The switch is set without reloading. FeldSperren is simply called again and already reflects
    // it.
    f.model.SchreibschutzDeaktivieren = true;
    s = f.model.FeldSperren(QStringLiteral("F6"));
    ASSERT_TRUE(s);
    // kursart is indexed from 0, so slot 1 (E1) is index 0 and the Q2 lock seen above sits at
    // index 3.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_FALSE(s->kursart[slot - 1]) << slot;
    EXPECT_FALSE(s->abiturFach);
    // The switch lifts the locks of the plan cells, not of the language cells.
    EXPECT_TRUE(s->sprachenfolge && s->fsBeginnJg);

    // A code with no row yields an empty optional instead of a lock set.
    EXPECT_FALSE(f.model.FeldSperren(QStringLiteral("XX")));
}

// BI has only an M in Q4, GE has only AbiturFach 3, and PH has a single blank " " in E1.
TEST(PlanModel, FilterShowsOnlyRowsWithACourseType)
{
    PlanDatei f;
    f.kursarten(QStringLiteral("BI"), QStringLiteral(",,,,,M"));
    f.feld(QStringLiteral("GE"), QStringLiteral("AbiturFach"), 3);
    f.kursarten(QStringLiteral("PH"), QStringLiteral(" ,,,,,"));
    f.laden();
    // Without the filter, all 12 rows of the student are visible.
    EXPECT_EQ(f.model.SichtbareZeilen().size(), 12u);
    // With the filter on, only BI remains. An Abitur number alone, or a blank course type, does
    // not count as a course type.
    f.model.NurBelegteFaecherZeigen = true;
    QStringList shown;
    // SichtbareZeilen returns indexes into zeilen(), not rows, so each index is looked up to get
    // its code.
    for (int i : f.model.SichtbareZeilen())
        shown << f.model.zeilen()[i].fachKrz;
    EXPECT_EQ(shown, QStringList{QStringLiteral("BI")});
    // The model keeps every row.
    EXPECT_EQ(f.model.grid().Zeilen.size(), 12u);
}

TEST(PlanModel, KonflikteEntfernenRemovesOnlyTheMarkedCells)
{
    PlanDatei f;
    // BI is marked "X" in Q2, PH has a NULL mark in Q2, and GE has "K" on its Abitur cell.
    f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M"));
    f.feld(QStringLiteral("BI"), QStringLiteral("Konflikt_Q2"), QStringLiteral("X"));
    f.kursarten(QStringLiteral("PH"), QStringLiteral("S,S,S,S,S,M"));
    f.feld(QStringLiteral("PH"), QStringLiteral("Konflikt_Q2"), QVariant());
    f.kursarten(QStringLiteral("GE"), QStringLiteral("S,S,S,S,S,M"));
    f.feld(QStringLiteral("GE"), QStringLiteral("AbiturFach"), 3);
    f.feld(QStringLiteral("GE"), QStringLiteral("Konflikt_AF"), QStringLiteral("K"));
    f.laden();
    // This precondition confirms that GE's "K" mark was loaded before the removal runs.
    EXPECT_EQ(f.konflikt(QStringLiteral("GE")), QStringLiteral("..#####"));

    f.model.KonflikteEntfernen();
    // The lambda reads the six course types and AbiturFach as one string, with "-" for NULL.
    // "SSS-SM-" means Q2 was emptied and there is no Abitur number.
    auto plan = [&](const char* fach) {
        return f.dm.conABP()
            .scalar(QStringLiteral("select coalesce(Kursart_E1,'-')||coalesce(Kursart_E2,'-')||coalesce(Kursart_Q1,'-')"
                                   "||coalesce(Kursart_Q2,'-')||coalesce(Kursart_Q3,'-')||coalesce(Kursart_Q4,'-')||"
                                   "coalesce(AbiturFach,'-') from ABP_SchuelerFaecher where FachKrz=?"),
                    {QString::fromLatin1(fach)})
            .toString();
    };
    // BI loses only its Q2 course type.
    EXPECT_EQ(plan("BI"), QStringLiteral("SSS-SM-"));
    EXPECT_EQ(plan("PH"), QStringLiteral("SSSSSM-")); // "<>" does not hold for NULL
    // For GE, the "K" mark removes the Abitur number, and its course types stay.
    EXPECT_EQ(plan("GE"), QStringLiteral("SSSSSM-"));
    // The concatenation has no coalesce, so a single NULL mark makes the row's result NULL and it
    // is not counted. A count of 12 therefore shows that every mark of every row is now "N".
    EXPECT_EQ(f.dm.conABP()
                  .scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where Konflikt_E1||Konflikt_E2||"
                                         "Konflikt_Q1||Konflikt_Q2||Konflikt_Q3||Konflikt_Q4||Konflikt_AF='NNNNNNN'"))
                  .toInt(),
              12);
    // The model follows at once.
    EXPECT_EQ(f.konflikt(QStringLiteral("GE")), QStringLiteral("......."));
    // kursartIn counts from 1 with E1 as 1, so 4 is Q2. The model already holds the emptied type
    // without a laden call.
    EXPECT_EQ(f.model.zeile(QStringLiteral("BI"))->kursartIn(4), QString());
}

// PlanZeilenJson yields one object per row, 12 here, and null for NULL values.
TEST(PlanModel, RowsAsJson)
{
    PlanDatei f;
    f.kursarten(QStringLiteral("M"), QStringLiteral("S,S,LK,LK,LK,LK"));
    f.feld(QStringLiteral("M"), QStringLiteral("AbiturFach"), 1);
    f.feld(QStringLiteral("F6"), QStringLiteral("FS_BeginnJg"), QStringLiteral("10"));
    f.feld(QStringLiteral("F6"), QStringLiteral("Sprachenfolge"), QStringLiteral("3"));
    f.laden();
    const QJsonArray rows = PlanZeilenJson(f.model);
    ASSERT_EQ(rows.size(), 12);
    QJsonObject m, franz;
    // If a code is missing from the array, its object stays empty and the checks below fail.
    for (const QJsonValue& v : rows) {
        if (v[QStringLiteral("fachKrz")] == QStringLiteral("M"))
            m = v.toObject();
        if (v[QStringLiteral("fachKrz")] == QStringLiteral("F6"))
            franz = v.toObject();
    }
    EXPECT_EQ(m[QStringLiteral("fachBez")].toString(), QStringLiteral("Mathematik"));
    EXPECT_TRUE(m[QStringLiteral("sprachenfolge")].isNull());
    EXPECT_EQ(m[QStringLiteral("kursarten")][QStringLiteral("Q1")].toString(), QStringLiteral("LK"));
    EXPECT_EQ(m[QStringLiteral("abiturFach")].toInt(), 1);
    // The color is written as a "#RRGGBB" text.
    EXPECT_EQ(m[QStringLiteral("farbe")].toString(), QStringLiteral("#FCCCA5"));
    EXPECT_TRUE(m[QStringLiteral("sprFolgeGesperrt")].toBool());
    EXPECT_FALSE(m[QStringLiteral("zellen")][QStringLiteral("AF")][QStringLiteral("gesperrt")].toBool());
    // The cell object has seven keys, one per slot from E1 through AF.
    EXPECT_EQ(m[QStringLiteral("zellen")].toObject().keys().size(), 7);
    EXPECT_EQ(franz[QStringLiteral("fsBeginnJg")].toString(), QStringLiteral("10"));
    EXPECT_EQ(franz[QStringLiteral("sprachenfolge")].toString(), QStringLiteral("3"));
    // The fixture set Kursart_E1 to NULL for every row, so E1 is null here.
    EXPECT_TRUE(franz[QStringLiteral("kursarten")][QStringLiteral("E1")].isNull());
    EXPECT_TRUE(franz[QStringLiteral("abiturFach")].isNull());
    // With the default SprachenfolgeModus, F6's begin year field is not locked.
    EXPECT_FALSE(franz[QStringLiteral("beginnJgGesperrt")].toBool());
}

} // namespace
} // namespace mivo::test
