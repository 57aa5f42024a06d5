// The introductory-phase rules of evening schools and colleges: for every
// rule a plan that violates it and one that just satisfies it, under both
// regulations where the rule depends on the regulation. Each run checks
// the one semester of its phase (EF.1 or EF.2); every case asserts the
// exact codes in the order recorded.
#include "wbk_plan.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

using Aenderung = std::function<void(TPlan&)>;
using Zusatz = std::function<void(const TAbiturBelegPruefer&)>;

struct TFall {
    const char* Name;
    TPlan (*Basis)();
    int Phase;
    Aenderung Aendern;
    QStringList Codes;
    TVorLauf Vorher = {};
    Zusatz Pruefen = {};
};

void PrintTo(const TFall& fall, std::ostream* os)
{
    *os << fall.Name;
}

QStringList Liste(std::initializer_list<const char*> codes)
{
    QStringList l;
    for (const char* c : codes)
        l << QString::fromLatin1(c);
    return l;
}

// A college plan of EF only: the given subjects with written German,
// English, Spanish, history/social sciences, mathematics and biology, and
// two deepening courses.
TPlan KollegEF(std::initializer_list<const char*> weitere)
{
    TPlan p{QStringLiteral("WB"), QStringLiteral("APO-WBK10-KL"), {}};
    for (const char* krz : {"D", "E", "S", "GW", "M", "BI"})
        p.Setze(QString::fromLatin1(krz), QStringLiteral("S S - - - -"));
    for (const char* krz : weitere)
        p.Setze(QString::fromLatin1(krz), QStringLiteral("M M - - - -"));
    p.Setze("VD", "M M - - - -").Setze("VM", "M M - - - -");
    return p;
}

// Seven courses, 30 hours: philosophy stands for the second social science
// and for religion; only one science.
TPlan Kolleg7Kurse30Stunden()
{
    return KollegEF({"PL"});
}

// Six courses, 28 hours.
TPlan Kolleg6Kurse28Stunden()
{
    return KollegEF({});
}

std::vector<TFall> Faelle()
{
    const auto werte = [](int semester, int kurse, double stunden) {
        return [=](const TAbiturBelegPruefer& p) {
            EXPECT_EQ(p.Semesterwerte[semester].Kurse, kurse);
            EXPECT_EQ(p.Semesterwerte[semester].Stunden, stunden);
        };
    };
    const auto ohne = [](const char* krz) { return [krz](TPlan& p) { p.Ohne(QString::fromLatin1(krz)); }; };
    const auto muttersprache = [](TAbiturBelegPruefer& p) { p.Muttersprachenpruefung = true; };

    // clang-format off
    return {
        // ---- The valid plans, either semester --------------------------------------
        {"KollegEF1", Kolleg, 1, {}, {}, {}, werte(1, 9, 32)},
        {"KollegEF2", Kolleg, 2, {}, {}, {}, werte(2, 9, 32)},
        {"AbendgymnasiumEF1", Abendgymnasium, 1, {}, {}, {}, werte(1, 7, 26)},
        {"AbendgymnasiumEF2", Abendgymnasium, 2, {}, {}, {},
         [](const TAbiturBelegPruefer& p) {
             // Jahresstunden over all six semesters: (26 + 26 + 4 × 24) / 2.
             EXPECT_EQ(p.Jahresstunden(), 74.0);
         }},

        // ---- Only the checked semester counts ------------------------------------------
        {"DeutschInEF1Muendlich_EF1", Kolleg, 1, [](TPlan& p) { p.Setze("D", "M S S S S S", 3); }, Liste({"D_1"})},
        {"DeutschInEF1Muendlich_EF2", Kolleg, 2, [](TPlan& p) { p.Setze("D", "M S S S S S", 3); }, {}},
        {"PhysikNurInEF1_EF1", Kolleg, 1, [](TPlan& p) { p.Setze("PH", "M - - - - -"); }, {}},
        {"PhysikNurInEF1_EF2", Kolleg, 2, [](TPlan& p) { p.Setze("PH", "M - - - - -"); },
         Liste({"NW_2", "ANZ_2_KL"}), {}, werte(2, 8, 29)},

        // ---- Foreign languages -----------------------------------------------------------
        {"SpanischInEF1Muendlich", Kolleg, 1, [](TPlan& p) { p.Setze("S", "M S S S M M"); },
         Liste({"FS_1", "FS_4"})},
        {"KeineSpracheDurchgehendAngeboten", Abendgymnasium, 1, {}, Liste({"FS_2"}),
         [](TAbiturBelegPruefer& p) { p.FsAngebotDurchgehend = QStringLiteral("F"); }},
        {"NurNeueSpracheDurchgehendAngeboten", Abendgymnasium, 1, {}, {},
         [](TAbiturBelegPruefer& p) { p.FsAngebotDurchgehend = QStringLiteral("S"); }},
        {"NeueSpracheNichtBisQ11Angeboten", Abendgymnasium, 1, {}, Liste({"FS_3"}),
         [](TAbiturBelegPruefer& p) { p.FsAngebotBisQ1 = QStringLiteral("E"); }},
        // Known only by its statistics code "S0", Spanish is a new language
        // and must be offered at least to Q1.1 as well.
        {"NeueSpracheAusStatistikKrzNichtBisQ11Angeboten", Abendgymnasium, 1,
         [](TPlan& p) { p.Ohne("S").Setze("S0", "S S S S M M"); }, Liste({"FS_3"}),
         [](TAbiturBelegPruefer& p) { p.FsAngebotBisQ1 = QStringLiteral("E;S"); }},
        // One written language: a hint; 20 hours just suffice.
        {"NurEineSprache", Abendgymnasium, 1, ohne("S"), Liste({"FS_4"}), {}, werte(1, 6, 20)},
        {"NurEineSpracheMitMuttersprachenpruefung", Abendgymnasium, 1, ohne("S"), {}, muttersprache},
        // A second language proven by an examination (language sequence
        // "P"), taken in EF.2 only, spares the hint for EF.1; in EF.2 it is
        // taken but not written.
        {"ZweiteSpracheNachgewiesen_EF1", Abendgymnasium, 1,
         [](TPlan& p) { p.Ohne("S").Setze("RU", "- M - - - -"); }, {},
         [](TAbiturBelegPruefer& p) { p.FsAngebotBisQ1 += QStringLiteral(";RU"); }},
        {"ZweiteSpracheNachgewiesen_EF2", Abendgymnasium, 2,
         [](TPlan& p) { p.Ohne("S").Setze("RU", "- M - - - -"); }, Liste({"FS_1"}),
         [](TAbiturBelegPruefer& p) { p.FsAngebotBisQ1 += QStringLiteral(";RU"); }},

        // ---- Social sciences and religion -------------------------------------------------
        {"GeschichteSowiNichtInEF1", Abendgymnasium, 1, [](TPlan& p) { p.Setze("GW", "- S S S S M", 4); },
         Liste({"GW_1"})},
        {"KollegOhneZweiteGesellschaftswissenschaft", Kolleg, 1,
         [](TPlan& p) { p.Setze("SW", "- M M M M M").Setze("VD", "M - M M M M"); }, Liste({"GW_2"})},
        {"KollegPhilosophieAlsZweiteGesellschaftswissenschaft", Kolleg, 1,
         [](TPlan& p) { p.Setze("SW", "- M M M M M").Setze("PL", "M - - - - -"); }, {}},
        {"KeineReligion", Abendgymnasium, 1, ohne("KR"), Liste({"RE_1"})},
        {"PhilosophieStattReligion", Abendgymnasium, 1, [](TPlan& p) { p.Ohne("KR").Setze("PL", "M M - - - -"); },
         {}},

        // ---- Mathematics and sciences -------------------------------------------------------
        {"MathematikInEF1Muendlich", Abendgymnasium, 1, [](TPlan& p) { p.Setze("M", "M S LK LK LK LK", 2); },
         Liste({"M_1"})},
        {"AbendgymnasiumOhneNaturwissenschaft", Abendgymnasium, 1, [](TPlan& p) { p.Setze("BI", "- S M M M M"); },
         Liste({"NW_1"})},
        {"AbendgymnasiumChemieStattBiologie", Abendgymnasium, 1,
         [](TPlan& p) { p.Setze("BI", "- S M M M M").Setze("CH", "M - - - - -"); }, {}},
        {"KollegNurEineNaturwissenschaft", Kolleg, 1,
         [](TPlan& p) { p.Setze("PH", "- M - - - -").Setze("VD", "M - M M M M"); }, Liste({"NW_2"})},
        {"KollegInformatikStattPhysik", Kolleg, 1, [](TPlan& p) { p.Ohne("PH").Setze("IF", "M M - - - -"); }, {}},

        // ---- Deepening courses, courses and hours -----------------------------------------------
        {"DreiVertiefungskurse", Kolleg, 1,
         [](TPlan& p) { p.Setze("VD", "M M M M M M").Setze("VM", "M M M M M M").Setze("VE", "M - - - - -"); },
         Liste({"VF_1"}), {}, werte(1, 9, 38)},
        {"ZweiVertiefungskurse", Kolleg, 1, [](TPlan& p) { p.Setze("VD", "M M M M M M").Setze("VM", "M M M M M M"); },
         {}},
        {"Kolleg7Kurse30Stunden", Kolleg7Kurse30Stunden, 1, {}, Liste({"NW_2"}), {}, werte(1, 7, 30)},
        {"Kolleg6Kurse28Stunden", Kolleg6Kurse28Stunden, 1, {}, Liste({"GW_2", "RE_1", "NW_2", "ANZ_1_KL", "ANZ_2_KL"}),
         {}, werte(1, 6, 28)},
        {"Abendgymnasium5Kurse21Stunden", Abendgymnasium, 1, [](TPlan& p) { p.Ohne("KR").Ohne("BI"); },
         Liste({"RE_1", "NW_1"}), {}, werte(1, 5, 21)},
        {"Abendgymnasium4Kurse18Stunden", Abendgymnasium, 1, [](TPlan& p) { p.Ohne("KR").Ohne("BI").Ohne("GW"); },
         Liste({"GW_1", "RE_1", "NW_1", "ANZ_1_AG", "ANZ_2_AG"}), {}, werte(1, 4, 18)},
        // Under any other regulation neither counts nor the rules of one
        // regulation apply.
        {"OhnePruefordnung", Kolleg6Kurse28Stunden, 1, [](TPlan& p) { p.PruefOrdnung.clear(); }, Liste({"RE_1"})},
        {"FremdePruefordnung", Kolleg6Kurse28Stunden, 1,
         [](TPlan& p) { p.PruefOrdnung = QStringLiteral("APO-GOSt(C)10/G9"); }, Liste({"RE_1"})},
    };
    // clang-format on
}

class WbkEinfuehrungsphase : public testing::TestWithParam<TFall> {};

TEST_P(WbkEinfuehrungsphase, RecordsExactlyTheseCodes)
{
    const TFall& fall = GetParam();
    TPlan plan = fall.Basis();
    if (fall.Aendern)
        fall.Aendern(plan);
    const auto lauf = WbkPruefen(plan, fall.Phase, fall.Vorher);
    EXPECT_EQ(lauf->Codes().join(QLatin1Char(' ')).toStdString(), fall.Codes.join(QLatin1Char(' ')).toStdString());
    if (fall.Pruefen)
        fall.Pruefen(*lauf->Pruefer);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WbkEinfuehrungsphase, testing::ValuesIn(Faelle()),
                         [](const testing::TestParamInfo<TFall>& info) { return std::string(info.param.Name); });

// At an evening school or college a language begun in EF (begin grade
// "10", or a statistics code ending in "0") or begun at the college ("2")
// is a new language; only the begin grades 5 to 9 mark a language of lower
// secondary school.
TEST(WbkFremdsprachen, BegunInTheIntroductoryPhaseAreNew)
{
    TPlan plan = Abendgymnasium();
    plan.Setze("S0", "S S - - - -").Setze("F", "S S - - - -", 0, "9").Setze("RU", "S S - - - -", 0, "2");
    const auto lauf = WbkPruefen(plan, 1);
    EXPECT_EQ(lauf->Pruefer->FaecherFsSI, QStringLiteral("E;F"));
    EXPECT_EQ(lauf->Pruefer->FaecherFsNeu, QStringLiteral("S;S0;RU"));
}

// A begin "1" (the introductory phase at a college) that the file has not
// yet turned into "10" counts the same: a new language with six hours.
TEST(WbkFremdsprachen, BeginOneIsTheIntroductoryPhase)
{
    TPlan plan = Abendgymnasium();
    plan.Setze("S", "S S S S M M", 0, "1");
    const auto lauf = WbkPruefen(plan, 1);
    EXPECT_EQ(lauf->Pruefer->FachSuchen(QStringLiteral("S"))->BeginnJahrgang, QStringLiteral("10"));
    EXPECT_EQ(lauf->Pruefer->FaecherFsNeu, QStringLiteral("S"));
    EXPECT_EQ(lauf->Pruefer->Semesterwerte[1].Stunden, 26.0);
}

// The messages carry the texts and groups of the college catalog.
TEST(WbkEinfuehrungsphaseTexte, ComeFromTheCollegeCatalog)
{
    const auto lauf = WbkPruefen(Kolleg6Kurse28Stunden(), 1);
    const TMivoMessages& m = lauf->Pruefer->Meldungen();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[1].Fehlercode, QStringLiteral("RE_1"));
    EXPECT_EQ(m[1].Fehlergruppe, QStringLiteral("I"));
    EXPECT_EQ(m[4].Fehlertext,
              QStringLiteral("In EF.1 und EF.2 müssen jeweils mindestens 30 Kursstunden belegt "
                             "werden. Dabei können maximal zwei Vertiefungskurse gewählt werden."));
    EXPECT_EQ(m[4].Sortierung, 900);
}

} // namespace
} // namespace mivo::test
