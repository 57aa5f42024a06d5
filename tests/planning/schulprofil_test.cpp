// The school profile: required patterns and the course types it allows.
#include "support/qstringprinter.h"
#include "planning/schulprofil.h"

#include <gtest/gtest.h>

#include <map>

namespace mivo::test {
namespace {

// Builds one pair rule; with no course types and the phase "E1Q4" it is a whole-course rule
// covering all six columns.
FachPaarRegel regel(const char* f1, const char* f2, const char* k1 = "", const char* k2 = "",
                    const char* phase = "E1Q4")
{
    FachPaarRegel r;
    r.fach1Krz = QString::fromLatin1(f1);
    r.fach2Krz = QString::fromLatin1(f2);
    r.kursart1 = QString::fromLatin1(k1);
    r.kursart2 = QString::fromLatin1(k2);
    r.phase = QString::fromLatin1(phase);
    return r;
}

// The rules are loaded before the plans are entered, because entering a plan fills the patterns of
// the entries that loading created.
TSchulprofil profil(const std::vector<FachPaarRegel>& regeln, const std::map<QString, QString>& plaene)
{
    TSchulprofil p;
    p.Laden(regeln);
    for (const auto& [fach, plan] : plaene)
        p.PlanEintragen(fach, plan);
    return p;
}

TEST(Schulprofil, MusterAusPlan)
{
    // A blank becomes '-', S and M take the base letter, and L and Z are kept: "S MLZ " over
    // "GGGGGG" gives "G-GLZ-".
    EXPECT_EQ(TSchulprofil::MusterAusPlan(QStringLiteral("S MLZ "), QStringLiteral("GGGGGG")),
              QStringLiteral("G-GLZ-"));
    // A '/' in the base wins over any plan letter, so "SSLLLL" over "//----" keeps "//" for the
    // two EF columns.
    EXPECT_EQ(TSchulprofil::MusterAusPlan(QStringLiteral("SSLLLL"), QStringLiteral("//----")),
              QStringLiteral("//LLLL"));
    // An empty plan gives '-' wherever the base is not '/', even under the base's own G and L.
    EXPECT_EQ(TSchulprofil::MusterAusPlan(QStringLiteral("      "), QStringLiteral("//GGLL")),
              QStringLiteral("//----"));
}

// '+' marks a column where the subject is required by a rule and '-' one where it is not; both
// partners always get the same or a mirrored mark.
TEST(Schulprofil, PflichtMuster)
{
    struct Case {
        const char* what;
        FachPaarRegel rule;
        const char* planA;
        const char* planB;
        const char* pflichtA;
        const char* pflichtB;
    } cases[] = {
        {"whole course, A in EF.1 only", regel("A", "B"), "S     ", "      ", "++++++", "++++++"},
        {"whole course, both throughout", regel("A", "B"), "SSSSSM", "MMMMMM", "------", "------"},
        {"whole course, neither", regel("A", "B"), "      ", "      ", "------", "------"},
        {"whole course ignores course types", regel("A", "B", "LK", "LK"), "SSLLLL", "      ", "++++++", "++++++"},
        {"LK/LK, one advanced course", regel("A", "B", "LK", "LK", "Q1Q4"), "SSLLLL", "SSSSSS", "--++++", "--++++"},
        {"LK/LK, both advanced", regel("A", "B", "LK", "LK", "Q1Q4"), "SSLLLL", "MMLLLL", "------", "------"},
        {"LK/LK, EF never counts", regel("A", "B", "LK", "LK", "Q1Q4"), "S     ", "      ", "------", "------"},
        {"GK/GK, one basic course", regel("A", "B", "GK", "GK", "Q1Q4"), "SSSSSS", "  LLLL", "--++++", "--++++"},
        {"LK/GK, A basic", regel("A", "B", "LK", "GK", "Q1Q4"), "SSSSSM", "SSSSSM", "--++++", "------"},
        {"LK/GK, A advanced", regel("A", "B", "LK", "GK", "Q1Q4"), "SSLLLL", "SSSSSM", "------", "------"},
        {"GK/empty, B missing", regel("A", "B", "GK", "", "Q1Q4"), "  SSSS", "      ", "--++++", "--++++"},
        {"other course types never", regel("A", "B", "S", "S", "Q1Q4"), "  SSSS", "      ", "------", "------"},
        // A pair of additional courses in Q2.1 and Q2.2 satisfies any rule.
        {"additional courses of B", regel("A", "B"), "SSSS  ", "    ZZ", "------", "------"},
        {"additional course in Q2.1 only", regel("A", "B"), "SSSS  ", "    Z ", "++++++", "++++++"},
    };
    for (const Case& c : cases) {
        const TSchulprofil p = profil(
            {c.rule},
            {{QStringLiteral("A"), QString::fromLatin1(c.planA)}, {QStringLiteral("B"), QString::fromLatin1(c.planB)}});
        // Both subjects are checked against the expected mark in every case.
        EXPECT_EQ(p.PflichtMuster(QStringLiteral("A")), QString::fromLatin1(c.pflichtA)) << c.what;
        EXPECT_EQ(p.PflichtMuster(QStringLiteral("B")), QString::fromLatin1(c.pflichtB)) << c.what;
        // A subject that appears in no rule is never required.
        EXPECT_EQ(p.PflichtMuster(QStringLiteral("C")), QStringLiteral("------")) << c.what;
    }
}

// Spalte is the 1-based grid column: 1 and 2 are EF.1 and EF.2, 3 to 6 are Q1.1 to Q2.2.
TEST(Schulprofil, ErlaubteKursartenFollowTheColumnAndThePartner)
{
    TSchulprofil p =
        profil({regel("A", "B", "LK", "LK", "Q1Q4")},
               {{QStringLiteral("A"), QStringLiteral("SS    ")}, {QStringLiteral("B"), QStringLiteral("SSLLLL")}});
    // Partner B is an advanced course in Q1.1 to Q2.2, so an LK/LK rule leaves A only "L" there.
    for (int spalte : {3, 4, 5, 6}) {
        p.Spalte = spalte;
        EXPECT_EQ(p.ErlaubteKursarten(QStringLiteral("A")), QStringLiteral("L")) << spalte;
    }
    // The rule's phase starts at Q1, so in the EF columns A keeps the ordinary letters "MS".
    for (int spalte : {1, 2}) {
        p.Spalte = spalte;
        EXPECT_EQ(p.ErlaubteKursarten(QStringLiteral("A")), QStringLiteral("MS")) << spalte;
    }
    // The partner without an advanced course gives no letters; untaken pairs are skipped.
    p.PlanEintragen(QStringLiteral("B"), QStringLiteral("SSSSSS"));
    // With the partner written but not advanced, the LK/LK rule offers A no letter.
    EXPECT_EQ(p.ErlaubteKursarten(QStringLiteral("A")), QString());
    p.PlanEintragen(QStringLiteral("B"), QStringLiteral("      "));
    EXPECT_EQ(p.ErlaubteKursarten(QStringLiteral("A")), QString());
    EXPECT_EQ(p.ErlaubteKursarten(QStringLiteral("X")), QString());
}

// Rules are read in order, and a whole-course rule whose pair is taken ends the scan.
TEST(Schulprofil, ErlaubteKursartenStopAtAWholeCourseRule)
{
    const std::map<QString, QString> plaene = {{QStringLiteral("B"), QStringLiteral("SSSSSS")},
                                               {QStringLiteral("C"), QStringLiteral("S     ")},
                                               {QStringLiteral("D"), QStringLiteral("SSLLLL")}};
    const FachPaarRegel gg = regel("A", "B", "GK", "GK", "Q1Q4");
    const FachPaarRegel ganz = regel("A", "C");
    const FachPaarRegel offen = regel("A", "D", "", "LK", "Q1Q4");
    // A–C is a whole-course rule and C holds only EF.1, so the scan stops there and the open rule
    // with D never adds its "L".
    TSchulprofil mitStopp = profil({gg, ganz, offen}, plaene);
    mitStopp.Spalte = 3;
    EXPECT_EQ(mitStopp.ErlaubteKursarten(QStringLiteral("A")), QStringLiteral("MS"));
    // Without the stop, D's advanced courses add "L" after the "MS" of the GK/GK rule.
    TSchulprofil ohneStopp = profil({gg, offen}, plaene);
    ohneStopp.Spalte = 3;
    EXPECT_EQ(ohneStopp.ErlaubteKursarten(QStringLiteral("A")), QStringLiteral("MSL"));
}

TEST(Schulprofil, LoadingMirrorsAndCutsAndPlanEintragenFillsOneSide)
{
    TSchulprofil p;
    // Two rules become four entries: entry 2i is rule i as given, entry 2i+1 is rule i with its
    // sides swapped.
    p.Laden({regel("A", "A"), regel("Fach-mit-einem-sehr-langen-Kuerzel", "B", "LKX", "GK", "Q1Q4")});
    ASSERT_EQ(p.Eintraege.size(), 4u);
    // The subject abbreviation is cut to 20 characters, while the course type "LKX" is kept whole.
    EXPECT_EQ(p.Eintraege[2].Fach1, QStringLiteral("Fach-mit-einem-sehr-"));
    EXPECT_EQ(p.Eintraege[2].Kursart1, QStringLiteral("LKX"));
    EXPECT_EQ(p.Eintraege[3].Fach1, QStringLiteral("B"));
    EXPECT_EQ(p.Eintraege[3].Kursart1, QStringLiteral("GK"));
    EXPECT_EQ(p.Eintraege[3].Kursart2, QStringLiteral("LKX"));
    // The swapped entry keeps the phase: for "Q1Q4" the EF columns of the pattern are '/'.
    EXPECT_EQ(p.Eintraege[3].Muster2, QStringLiteral("//----"));
    // "Q1Q4" is stored as the list of every phase it covers.
    EXPECT_EQ(p.Eintraege[3].Phasen, QStringLiteral("Q1Q2Q3Q4"));
    // A subject on both sides of one entry: only its own side changes.
    p.PlanEintragen(QStringLiteral("A"), QStringLiteral("S     "));
    // Rule A–A puts A on both sides of entry 0; entering A's plan fills Muster1 ("S     " gives
    // "G-----") and leaves Muster2 as it was.
    EXPECT_EQ(p.Eintraege[0].Muster1, QStringLiteral("G-----"));
    EXPECT_EQ(p.Eintraege[0].Muster2, QStringLiteral("------"));
}

} // namespace
} // namespace mivo::test
