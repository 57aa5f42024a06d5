// Impossible combinations: conflict patterns and the course types they leave.
#include "support/qstringprinter.h"
#include "planning/nmfachkombi.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Builds a pair rule from Latin-1 literals. By default it names no course types, spans phase
// "E1Q4" and flags neither subject as a language, so regel("A", "B") is the plain whole-course
// rule that the tables below start from.
FachPaarRegel regel(const char* f1, const char* f2, const char* k1 = "", const char* k2 = "",
                    const char* phase = "E1Q4", bool fs1 = false, bool fs2 = false)
{
    FachPaarRegel r;
    r.fach1Krz = QString::fromLatin1(f1);
    r.fach2Krz = QString::fromLatin1(f2);
    r.kursart1 = QString::fromLatin1(k1);
    r.kursart2 = QString::fromLatin1(k2);
    r.phase = QString::fromLatin1(phase);
    r.istFS1 = fs1;
    r.istFS2 = fs2;
    return r;
}

// One subject's plan as handed to PlanEintragen: a six-character pattern with one character per
// semester from EF.1 to Q2.2, whether the subject may be taken as an advanced course, and a begin
// year as text, empty for none.
struct Plan {
    const char* fach;
    const char* muster;
    bool lk = true;
    const char* beginn = "";
};

// Loads the rules before entering any plan, then enters the plans in list order. Some tests call
// PlanEintragen again on the returned object to change a subject that is already entered.
TNMFachKombi kombi(const std::vector<FachPaarRegel>& regeln, std::initializer_list<Plan> plaene)
{
    TNMFachKombi k;
    k.Laden(regeln);
    for (const Plan& p : plaene)
        k.PlanEintragen(QString::fromLatin1(p.fach), QString::fromLatin1(p.muster), p.lk,
                        QString::fromLatin1(p.beginn));
    return k;
}

// Taken semesters in the first pattern become G, and the Z semesters of an additional course count
// as untaken, so "SSMMZZ" gives "GGGG--".
TEST(NMFachKombi, MusterAusPlanNMCountsNoAdditionalCourse)
{
    EXPECT_EQ(TNMFachKombi::MusterAusPlanNM(QStringLiteral("SSMMZZ"), QStringLiteral("------")),
              QStringLiteral("GGGG--"));
}

// Each case loads one rule from A to B, enters both plans and asks for A's conflict pattern under
// statistic code statA, with + in each semester where A is ruled out. A whole-course rule marks
// all six semesters once B is planned in any single one, but not when B holds only an additional
// course. Under KR or PL the marks copy B's own semesters, so B in "SS    " gives "++----". A Q1Q4
// rule marks only the last four characters.
TEST(NMFachKombi, KonfliktMuster)
{
    struct Case {
        const char* what;
        FachPaarRegel rule;
        Plan a;
        Plan b;
        const char* statA;
        const char* konfliktA;
    } cases[] = {
        {"whole course, B taken once", regel("A", "B"), {"A", "      "}, {"B", "    S "}, "BI", "++++++"},
        {"whole course, B untaken", regel("A", "B"), {"A", "SSSSSM"}, {"B", "      "}, "BI", "------"},
        {"whole course, B only additional course", regel("A", "B"), {"A", "      "}, {"B", "    ZZ"}, "BI", "------"},
        {"religion: only B's semesters", regel("A", "B"), {"A", "      "}, {"B", "SS    "}, "KR", "++----"},
        {"philosophy: only B's semesters", regel("A", "B"), {"A", "      "}, {"B", "  MM  "}, "PL", "--++--"},
        {"GK/GK, A cannot be advanced",
         regel("A", "B", "GK", "GK", "Q1Q4"),
         {"A", "      ", false},
         {"B", "SSSSSS"},
         "BI",
         "--++++"},
        {"GK/GK, A can be advanced",
         regel("A", "B", "GK", "GK", "Q1Q4"),
         {"A", "      ", true},
         {"B", "SSSSSS"},
         "BI",
         "------"},
        {"empty/LK, B advanced", regel("A", "B", "", "LK", "Q1Q4"), {"A", "      "}, {"B", "SSLLLL"}, "BI", "--++++"},
        {"empty/LK, B basic", regel("A", "B", "", "LK", "Q1Q4"), {"A", "      "}, {"B", "SSSSSS"}, "BI", "------"},
        {"empty/GK, B basic", regel("A", "B", "", "GK", "Q1Q4"), {"A", "      "}, {"B", "SSSSSS"}, "BI", "--++++"},
        {"LK/LK never", regel("A", "B", "LK", "LK", "Q1Q4"), {"A", "SSLLLL"}, {"B", "SSLLLL"}, "BI", "------"},
        {"GK/empty never", regel("A", "B", "GK", "", "Q1Q4"), {"A", "SSSSSS"}, {"B", "SSSSSS"}, "BI", "------"},
        // A subject that can only be a basic course conflicts with the
        // partner's advanced course, and only then.
        {"GK/LK, B advanced",
         regel("A", "B", "GK", "LK", "Q1Q4"),
         {"A", "      ", false},
         {"B", "SSLLLL"},
         "BI",
         "--++++"},
        {"GK/LK, B untaken",
         regel("A", "B", "GK", "LK", "Q1Q4"),
         {"A", "      ", false},
         {"B", "      "},
         "BI",
         "------"},
        {"GK/LK, A can be advanced",
         regel("A", "B", "GK", "LK", "Q1Q4"),
         {"A", "      ", true},
         {"B", "SSLLLL"},
         "BI",
         "------"},
        // Languages: A's begin year unknown, B's known.
        {"languages, B begins in 6",
         regel("A", "B", "", "", "E1Q4", true, true),
         {"A", "      "},
         {"B", "      ", true, "6"},
         "F0",
         "++++++"},
        {"languages, both known",
         regel("A", "B", "", "", "E1Q4", true, true),
         {"A", "      ", true, "10"},
         {"B", "      ", true, "6"},
         "F0",
         "------"},
        {"no languages, B begins in 6", regel("A", "B"), {"A", "      "}, {"B", "      ", true, "6"}, "F0", "------"},
    };
    // Each case builds a fresh object, so marks from one case cannot reach the next.
    for (const Case& c : cases) {
        const TNMFachKombi k = kombi({c.rule}, {c.a, c.b});
        EXPECT_EQ(k.KonfliktMuster(QStringLiteral("A"), QString::fromLatin1(c.statA)), QString::fromLatin1(c.konfliktA))
            << c.what;
        // C appears in no rule and has no plan, so every case expects it to stay unmarked.
        EXPECT_EQ(k.KonfliktMuster(QStringLiteral("C"), QStringLiteral("BI")), QStringLiteral("------")) << c.what;
    }
}

// Marks from two rules on the same subject combine semester by semester. With ER, C's "SS    "
// marks EF.1 and EF.2, and B's advanced course in "SSLLLL" marks the four Q semesters, giving
// "++++++" together. Once B is only basic, the empty/LK rule marks nothing and C's "++----" is all
// that is left.
TEST(NMFachKombi, MarksOfSeveralRulesAccumulate)
{
    const TNMFachKombi k =
        kombi({regel("A", "B", "", "LK", "Q1Q4"), regel("A", "C")}, {{"B", "SSLLLL"}, {"C", "SS    "}});
    // Religion keeps to the partners' semesters: C's EF and B's Q.
    EXPECT_EQ(k.KonfliktMuster(QStringLiteral("A"), QStringLiteral("ER")), QStringLiteral("++++++"));
    const TNMFachKombi nurC =
        kombi({regel("A", "B", "", "LK", "Q1Q4"), regel("A", "C")}, {{"B", "SSSSSS"}, {"C", "SS    "}});
    EXPECT_EQ(nurC.KonfliktMuster(QStringLiteral("A"), QStringLiteral("ER")), QStringLiteral("++----"));
}

TEST(NMFachKombi, BeginYearThatIsNoNumberIsIgnoredAndAnEmptyOneKeepsTheOld)
{
    TNMFachKombi k = kombi({regel("A", "B", "", "", "E1Q4", true, true)}, {{"B", "      ", true, "6"}});
    // Eintraege[0] is the loaded A-to-B entry, and its BeginnJg2 holds B's begin year. After 6,
    // neither the non-number "x" nor a null string replaces it, so A stays fully marked.
    k.PlanEintragen(QStringLiteral("B"), QStringLiteral("      "), true, QStringLiteral("x"));
    EXPECT_EQ(k.Eintraege[0].BeginnJg2, 6);
    k.PlanEintragen(QStringLiteral("B"), QStringLiteral("      "), true, QString());
    EXPECT_EQ(k.Eintraege[0].BeginnJg2, 6);
    EXPECT_EQ(k.KonfliktMuster(QStringLiteral("A"), QStringLiteral("F0")), QStringLiteral("++++++"));
}

// Each case loads one rule, enters only B's plan and sets Spalte, the clicked column, then asks
// which course-type letters A may take there. Going by the case names, Spalte 1 lies in EF and 3,
// 4 and 5 are Q1.1, Q1.2 and Q2.1. Under a GK/GK rule for Q1Q4 with B basic, Q1.1 allows only "L",
// while EF, outside the rule's phases, allows "MS". For KR the third argument picks the semester
// whose partner entry counts: B in "  SS  " allows "L" at 4 and nothing at 5.
TEST(NMFachKombi, ErlaubteKursarten)
{
    struct Case {
        const char* what;
        FachPaarRegel rule;
        Plan b;
        const char* stat;
        int spalte;
        int relSpalte;
        const char* erlaubt;
    } cases[] = {
        {"GK/GK, Q1.1", regel("A", "B", "GK", "GK", "Q1Q4"), {"B", "  SSSS"}, "BI", 3, 0, "L"},
        {"GK/GK, EF", regel("A", "B", "GK", "GK", "Q1Q4"), {"B", "  SSSS"}, "BI", 1, 0, "MS"},
        {"GK/GK, partner advanced", regel("A", "B", "GK", "GK", "Q1Q4"), {"B", "  LLLL"}, "BI", 3, 0, ""},
        {"LK/LK, partner advanced", regel("A", "B", "LK", "LK", "Q1Q4"), {"B", "  LLLL"}, "BI", 3, 0, "MS"},
        {"LK/GK, partner basic", regel("A", "B", "LK", "GK", "Q1Q4"), {"B", "  SSSS"}, "BI", 4, 0, "MS"},
        {"empty/LK", regel("A", "B", "", "LK", "Q1Q4"), {"B", "  SSSS"}, "BI", 3, 0, "MSL"},
        {"nothing taken", regel("A", "B", "GK", "GK", "Q1Q4"), {"B", "      "}, "BI", 3, 0, ""},
        {"whole course", regel("A", "B"), {"B", "SSSSSS"}, "BI", 5, 0, ""},
        {"whole course, history in Q2.1", regel("A", "B"), {"B", "SSSSSS"}, "GE", 5, 0, "Z "},
        {"whole course, history in Q1.2", regel("A", "B"), {"B", "SSSSSS"}, "GE", 4, 0, ""},
        // Religion looks at the partner in the clicked semester only.
        {"religion GK/GK, partner basic there", regel("A", "B", "GK", "GK", "Q1Q4"), {"B", "  SS  "}, "KR", 4, 4, "L"},
        {"religion GK/GK, partner not there", regel("A", "B", "GK", "GK", "Q1Q4"), {"B", "  SS  "}, "KR", 5, 5, ""},
        {"religion LK/LK, partner advanced there",
         regel("A", "B", "LK", "LK", "Q1Q4"),
         {"B", "  LL  "},
         "KR",
         3,
         3,
         "MS"},
    };
    for (const Case& c : cases) {
        TNMFachKombi k = kombi({c.rule}, {c.b});
        k.Spalte = c.spalte;
        EXPECT_EQ(k.ErlaubteKursarten(QStringLiteral("A"), QString::fromLatin1(c.stat), c.relSpalte),
                  QString::fromLatin1(c.erlaubt))
            << c.what;
    }
}

// A has three rules, consulted in load order at Q2.1. The GK/GK rule with B basic yields "L". The
// whole-course rule with C comes next, and, going by the test's name, collecting ends at such a
// rule.
TEST(NMFachKombi, ErlaubteKursartenCollectUntilAWholeCourseRule)
{
    TNMFachKombi k = kombi({regel("A", "B", "GK", "GK", "Q1Q4"), regel("A", "C"), regel("A", "D", "", "LK", "Q1Q4")},
                           {{"B", "  SSSS"}, {"C", "SSSSSS"}, {"D", "  LLLL"}});
    k.Spalte = 5;
    EXPECT_EQ(k.ErlaubteKursarten(QStringLiteral("A"), QStringLiteral("BI"), 0), QStringLiteral("L"));
    // History drops what it collected for its additional course.
    EXPECT_EQ(k.ErlaubteKursarten(QStringLiteral("A"), QStringLiteral("GE"), 0), QStringLiteral("Z "));
}

// Laden stores each rule in both directions, so one rule gives two entries and PaarVorhanden finds
// the pair either way round. PaarHinzufuegen then adds nothing for a pair that is already present.
TEST(NMFachKombi, ImplicitPairsAreAddedOnceInBothDirections)
{
    TNMFachKombi k;
    k.Laden({regel("F6", "F0")});
    EXPECT_TRUE(k.PaarVorhanden(QStringLiteral("F6"), QStringLiteral("F0")));
    EXPECT_TRUE(k.PaarVorhanden(QStringLiteral("F0"), QStringLiteral("F6")));
    k.PaarHinzufuegen(QStringLiteral("F6"), QStringLiteral("SS----"), QStringLiteral("------"), QStringLiteral("F0"));
    EXPECT_EQ(k.Eintraege.size(), 2u);

    // A pair with course types does not count as present.
    k.Laden({regel("F6", "F0", "GK", "GK", "Q1Q4")});
    EXPECT_FALSE(k.PaarVorhanden(QStringLiteral("F6"), QStringLiteral("F0")));
    k.PaarHinzufuegen(QStringLiteral("F6"), QStringLiteral("SS----"), QStringLiteral("--SSSS"), QStringLiteral("F0"));
    // The second Laden replaces the earlier entries and leaves two of them, so the added pair sits
    // at indices 2 and 3. If Laden appended, the count would be six.
    ASSERT_EQ(k.Eintraege.size(), 4u);
    const TNMData& hin = k.Eintraege[2];
    const TNMData& zurueck = k.Eintraege[3];
    EXPECT_EQ(hin.Fach1, QStringLiteral("F6"));
    EXPECT_EQ(hin.Muster2, QStringLiteral("--SSSS"));
    EXPECT_EQ(zurueck.Fach1, QStringLiteral("F0"));
    EXPECT_EQ(zurueck.Muster1, QStringLiteral("--SSSS"));
    EXPECT_EQ(zurueck.Muster2, QStringLiteral("SS----"));
    // The added pair is flagged as a language on both sides, has no course types, an unknown begin
    // year of -1 and the full six-phase span. Its reverse entry swaps the two patterns.
    EXPECT_TRUE(hin.IstFS1 && hin.IstFS2 && hin.Kursart1.isEmpty());
    EXPECT_EQ(hin.BeginnJg1, -1);
    EXPECT_EQ(hin.Phasen, QStringLiteral("E1E2Q1Q2Q3Q4"));
}

} // namespace
} // namespace mivo::test
