// The GOSt whole-course rules: for every rule a plan that violates it and
// one that just satisfies it, derived by small changes from a complete,
// valid plan of each of the four GOSt regulations. Every case asserts the
// exact list of codes in the order recorded.
#include "checking/gemeinsam/projektkurse.h"
#include "checking/gost_plan.h"

#include <gtest/gtest.h>

#include <functional>

namespace mivo::test {
namespace {

using Aenderung = std::function<void(TPlan&)>;
using Zusatz = std::function<void(const TAbiturBelegPruefer&)>;

// One parameterised case: a base plan, an optional change to it, the exact codes the whole-course
// check must record, and optional extra assertions on the checker after the run.
struct TFall {
    // Also serves as the generated test name, so it must be unique across all cases and contain
    // only letters, digits or underscores.
    const char* Name;
    // A function rather than a plan, so each case builds its own fresh base plan and no change can
    // leak into another case.
    TPlan (*Basis)();
    // May be left empty; the test then checks the base plan unchanged, as the four valid plans do.
    Aenderung Aendern;
    // Compared as one space-joined text, so both order and duplicates matter. An empty list means
    // the plan must pass every rule.
    QStringList Codes;
    // Runs only when set, after the code comparison, and receives the checker that recorded the
    // codes.
    Zusatz Pruefen = {};
};

// Google Test finds this overload by argument-dependent lookup, so a failing case is printed by
// its name rather than as raw bytes of the struct.
void PrintTo(const TFall& fall, std::ostream* os)
{
    *os << fall.Name;
}

// G8: 200 hours over the six semesters (Jahresstunden exactly 100): social
// sciences only in EF.1 and as additional course, a deepening course in
// EF.2 and Q2.2, religion dropped after Q2.1.
void Stunden200(TPlan& p)
{
    // Each pattern has six tokens, EF.1 to Q2.2. Two courses drop out in the last semesters and
    // two deepening courses are added in EF.2 and Q2.2. The G8 and G9 99.5 cases start from this
    // plan and move one course.
    p.Setze("SW", "M - - - ZK ZK").Setze("VXM", "- M - - - -").Setze("KR", "M M M M M -").Setze("VXD", "- - - - - M");
}

// G9 with 32 countable courses: French only in EF, no sport (exempt), art
// up to EF.2 with literature in the qualification phase, social sciences as
// additional course.
void AnrechenbarG9Grenze(TPlan& p)
{
    // The G9 31 case starts here and drops religion in Q2.2, which falls one below this limit and
    // adds ANZ_13.
    p.Setze("F", "S S - - - -").Setze("KU", "M M - - - -").Setze("LI", "- - M M M M").Setze("SW", "M M - - ZK ZK");
    // Ohne returns the same plan, so the exemption flag is set on it. Without the flag, the
    // missing sport would add SP_10, as SportNichtInQ22 shows.
    p.Ohne("SP").Sportbefreit = true;
}

// G8 with 38 countable courses: French only in EF, art up to EF.2 with
// literature throughout the qualification phase, a deepening course in
// Q2.1 and Q2.2.
void AnrechenbarG8Grenze(TPlan& p)
{
    // The G8 37 case starts from this and drops social sciences in Q2.2, which falls one below
    // this limit and adds ANZ_12.
    p.Setze("F", "S S - - - -").Setze("KU", "M M - - - -").Setze("LI", "- - M M M M").Setze("VXD", "- - - - M M");
}

// Bilingual track in English: English Leistungskurs, history in English
// as fourth Abitur subject, geography in English in EF.
TPlan Bilingual()
{
    // The valid G9 Gymnasium plan is the base, so only the bilingual changes below decide the
    // codes.
    TPlan p = GymnasiumG9();
    // Names the bilingual language; the case SachfachInNichtGelernterSprache, with a
    // Spanish-taught subject and no such setting, records BIL_14.
    p.Bili = QStringLiteral("E");
    // The third argument is the Abitur subject number. English becomes the second, mathematics
    // moves to the third, and history in English replaces history as the fourth. Geography in
    // English in EF gives a second subject taught in English there; cutting it to EF.1 records
    // BIL_11.
    p.Setze("E", "S S LK LK LK LK", 2)
        .Setze("M", "S S S S S S", 3)
        .Setze("BI", "S S S S S M")
        .Ohne("GE")
        .Setze("GEE", "S S S S S M", 4)
        .Setze("EKE", "M M - - - -");
    return p;
}

// The codes as one text, so that a failure shows them readably.
std::string Text(const QStringList& codes)
{
    // Joining lets EXPECT_EQ print both lists in full on failure. For example, {"FS_10", "FS_11"}
    // becomes "FS_10 FS_11".
    return codes.join(QLatin1Char(' ')).toStdString();
}

// Builds a QStringList from ASCII code literals, keeping the case table short. An empty
// initializer gives an empty list, meaning no codes are expected.
QStringList Liste(std::initializer_list<const char*> codes)
{
    QStringList l;
    for (const char* c : codes)
        l << QString::fromLatin1(c);
    return l;
}

// Builds the whole case table. The helpers below return closures that capture the expected numbers
// by value, so each closure stays valid after Faelle returns.
std::vector<TFall> Faelle()
{
    // Checks the number of countable courses. The valid G9 plans count 40 and the valid G8
    // Gymnasium plan counts 42.
    const auto anrechenbar = [](int n) {
        return [n](const TAbiturBelegPruefer& p) { EXPECT_EQ(p.AnrechenbareKurse(), n); };
    };
    // Checks weekly hours in one semester. Index 5 is Q2.1, as the Q21 case names show. The
    // doubles are compared exactly, which works for whole and half values.
    const auto stunden = [](int semester, double n) {
        return [semester, n](const TAbiturBelegPruefer& p) { EXPECT_EQ(p.Semesterwerte[semester].Stunden, n); };
    };
    // Checks the yearly hours. Stunden200 yields exactly 100, the valid G8 Gesamtschule plan 104,
    // and German alone 9.
    const auto jahresstunden = [](double n) {
        return [n](const TAbiturBelegPruefer& p) { EXPECT_EQ(p.Jahresstunden(), n); };
    };
    // Checks the total of Grundkurse in one semester. At index 5, Q2.1, seven pass under G8, while
    // six fail there with GKS_10; under G9, six pass and five fail with GKS_11.
    const auto grundkurse = [](int semester, int n) {
        return [semester, n](const TAbiturBelegPruefer& p) { EXPECT_EQ(p.Semesterwerte[semester].GKGesamt, n); };
    };
    // Checks the course counts of EF.1 and EF.2 (indices 1 and 2). Ten in each passes, while
    // dropping physics after EF.1 gives 10 and 9 and records ANZ_10.
    const auto kurseEF = [](int ef1, int ef2) {
        return [ef1, ef2](const TAbiturBelegPruefer& p) {
            EXPECT_EQ(p.Semesterwerte[1].Kurse, ef1);
            EXPECT_EQ(p.Semesterwerte[2].Kurse, ef2);
        };
    };

    // clang-format off
    return {
        // ---- The four valid plans ----------------------------------------------
        {"GymnasiumG9", GymnasiumG9, {}, {}, anrechenbar(40)},
        {"GymnasiumG8", GymnasiumG8, {}, {}, anrechenbar(42)},
        {"GesamtschuleG9", GesamtschuleG9, {}, {}, anrechenbar(40)},
        {"GesamtschuleG8", GesamtschuleG8, {}, {}, jahresstunden(104)},

        // ---- Duplicate subjects ------------------------------------------------
        {"FranzoesischZweimal", GymnasiumG9, [](TPlan& p) { p.Setze("F0", "S S S S S S"); }, Liste({"MEHRFACH"})},
        {"SowiZusatzkursOhneUeberschneidung", GymnasiumG9, [](TPlan& p) { p.Setze("SWZ", "- - - - ZK ZK"); }, {}},
        {"SowiZusatzkursUeberschneidend", GymnasiumG9, [](TPlan& p) { p.Setze("SWZ", "- - - M ZK ZK"); },
         Liste({"MEHRFACH"})},

        // ---- German, art or music ----------------------------------------------
        {"DeutschNichtInQ22", GesamtschuleG9, [](TPlan& p) { p.Setze("D", "S S S S S -"); }, Liste({"D_10"})},
        {"DeutschNurBisQ12Schriftlich", GesamtschuleG9, [](TPlan& p) { p.Setze("D", "S S S S M M"); },
         Liste({"D_11"})},
        {"KunstNurBisQ11", GymnasiumG9, [](TPlan& p) { p.Setze("KU", "M M M - - -"); }, Liste({"KU_MU_10"})},
        {"LiteraturInQ21UndQ22", GymnasiumG9,
         [](TPlan& p) { p.Setze("KU", "M M - - - -").Setze("LI", "- - - - M M"); }, {}},
        {"LiteraturNurInQ22", GymnasiumG9,
         [](TPlan& p) { p.Setze("KU", "M M - - - -").Setze("LI", "- - - - - M"); }, Liste({"KU_MU_10"})},

        // ---- Foreign languages -------------------------------------------------
        // English kept only to Q2.1, no second language: no language
        // throughout, none written, no second language.
        {"KeineFremdspracheDurchgehend", GymnasiumG9,
         [](TPlan& p) {
             // Mathematics takes the third Abitur subject written throughout, and social sciences
             // run oral through Q2.2. The expected codes are therefore the three language rules
             // and the language-or-science focus rule NW_FS_13.
             p.Ohne("F").Setze("E", "S S S S S -").Setze("M", "S S S S S S", 3).Setze("SW", "M M M M M M");
         },
         Liste({"FS_10", "FS_11", "FS_14", "NW_FS_13"})},
        // English only in EF, Spanish begun in EF throughout and written.
        {"NeueFremdspracheDurchgehend", GymnasiumG9,
         [](TPlan& p) { p.Setze("E", "S S - - - -").Setze("F", "S S - - - -").Setze("S", "S S S S S S", 3); },
         Liste({"NW_FS_13"})},
        {"FremdspracheNurBisQ12Schriftlich", GymnasiumG9,
         [](TPlan& p) { p.Setze("E", "S S S S M M").Setze("M", "S S S S S S", 3); }, Liste({"FS_11"})},
        {"FremdspracheBisQ21Schriftlich", GymnasiumG9,
         [](TPlan& p) { p.Setze("E", "S S S S S M").Setze("M", "S S S S S S", 3); }, {}},
        // Only Spanish, begun in EF, as first Leistungskurs.
        {"KeineFremdspracheAusSI", GesamtschuleG9, [](TPlan& p) { p.Ohne("E").Setze("S", "S S LK LK LK LK", 1); },
         Liste({"FS_10", "FS_12", "NW_FS_13", "LK1_11"})},
        {"FremdspracheInEF2Muendlich", GymnasiumG9, [](TPlan& p) { p.Setze("F", "S M M M M M"); },
         Liste({"FS_12"})},

        // Spanish begun in the introductory phase ("10", shown as "EF") is a
        // new language under G9 as under G8, though G9 counts EF as grade 11.
        {"G9SpanischAb10", GesamtschuleG9, [](TPlan& p) { p.Setze("S", "S S S S S S", 0, "10"); }, {}},
        {"G8SpanischAb10", GesamtschuleG8, [](TPlan& p) { p.Setze("S", "S S S S S S", 0, "10"); }, {}},

        // ---- Latinum -----------------------------------------------------------
        {"G8LateinAb6BisEF2", GymnasiumG8, [](TPlan& p) { p.Setze("L", "S S - - - -"); }, {}},
        {"G8LateinAb6Abgewaehlt", GymnasiumG8, [](TPlan& p) { p.Setze("L", "- - - - - -"); }, Liste({"L_10"})},
        {"G8LateinAb8BisQ22", GymnasiumG8, [](TPlan& p) { p.Setze("L", "S S M M M M", 0, "8"); }, {}},
        {"G8LateinAb8BisQ21", GymnasiumG8, [](TPlan& p) { p.Setze("L", "S S M M M -", 0, "8"); },
         Liste({"L_11"})},
        {"G9LateinAb5Abgewaehlt", GymnasiumG9, [](TPlan& p) { p.Setze("L", "- - - - - -", 0, "5"); }, {}},
        {"G9LateinAb6Abgewaehlt", GymnasiumG9, [](TPlan& p) { p.Setze("L", "- - - - - -"); }, {}},
        // Begun in grade 7 under G9: EF.1 and EF.2, as the hint says.
        {"G9LateinAb7BisEF2", GymnasiumG9, [](TPlan& p) { p.Setze("L", "S S - - - -", 0, "7"); }, {}},
        {"G9LateinAb7Abgewaehlt", GymnasiumG9, [](TPlan& p) { p.Setze("L", "- - - - - -", 0, "7"); },
         Liste({"L_10"})},
        {"G9LateinAb9BisQ21", GymnasiumG9, [](TPlan& p) { p.Setze("L", "S S M M M -", 0, "9"); },
         Liste({"L_11"})},

        // ---- Second foreign language ---------------------------------------------
        {"ZweiteFremdspracheAb8InEFSchriftlich", GesamtschuleG9,
         [](TPlan& p) { p.Ohne("S").Setze("F8", "S S - - - -"); }, Liste({"NW_FS_13"})},
        {"ZweiteFremdspracheAb8Abgewaehlt", GesamtschuleG9,
         [](TPlan& p) { p.Ohne("S").Setze("F8", "- - - - - -"); }, Liste({"FS_13", "NW_FS_13"})},
        {"NeueFremdspracheInQ22Muendlich", GesamtschuleG9, [](TPlan& p) { p.Setze("S", "S S S S S M"); },
         Liste({"FS_14"})},

        // ---- Social sciences, history, religion ------------------------------------
        {"KeineGesellschaftswissenschaftDurchgehend", GymnasiumG9, [](TPlan& p) { p.Setze("GE", "S S S S S -", 4); },
         Liste({"GW_10"})},
        {"GesellschaftInEF2Muendlich", GymnasiumG9, [](TPlan& p) { p.Setze("GE", "S M S S S M", 4); },
         Liste({"GW_11"})},
        {"GesellschaftInEF2AnderesFachSchriftlich", GymnasiumG9,
         [](TPlan& p) { p.Setze("GE", "S M S S S M", 4).Setze("SW", "M S M M - -"); }, {}},
        {"KeineGesellschaftInQSchriftlich", GymnasiumG9, [](TPlan& p) { p.Setze("GE", "S S M M M M", 4); },
         Liste({"GW_12"})},
        {"ReligionInQSchriftlich", GymnasiumG9,
         [](TPlan& p) { p.Setze("GE", "S S M M M M", 4).Setze("KR", "M M S S S M"); }, {}},
        {"GeschichteNurBisQ11", GesamtschuleG9, [](TPlan& p) { p.Setze("GE", "S S M - - -"); }, Liste({"GE_10"})},
        {"GeschichteAlsZusatzkurs", GesamtschuleG9, [](TPlan& p) { p.Setze("GE", "- - - - ZK ZK"); }, {},
         kurseEF(10, 10)},
        {"GeschichteZusatzkursNurQ22", GesamtschuleG9, [](TPlan& p) { p.Setze("GE", "- - - - - ZK"); },
         Liste({"GE_10"})},
        {"SowiNurBisQ11", GymnasiumG9, [](TPlan& p) { p.Setze("SW", "M M M - - -"); }, Liste({"SW_10"})},
        {"SowiAlsZusatzkurs", GymnasiumG9, [](TPlan& p) { p.Setze("SW", "M M - - ZK ZK"); }, {}},
        {"ReligionNurBisQ11", GymnasiumG9, [](TPlan& p) { p.Setze("KR", "M M M - - -"); }, Liste({"RE_10"})},
        {"PhilosophieStattReligionBisQ12", GymnasiumG9,
         [](TPlan& p) { p.Ohne("KR").Setze("PL", "M M M M - -"); }, {}},
        // Philosophy throughout as the only social science: another one must
        // be taken alongside it where it stands in for religion.
        {"PhilosophieEinzigeGesellschaftswissenschaft", GymnasiumG9,
         [](TPlan& p) {
             // All three social sciences and religion are removed, leaving philosophy throughout
             // as the fourth Abitur subject. Computer science is added throughout. Each of GE_10,
             // SW_10 and RE_10 fires.
             p.Ohne("GE").Ohne("SW").Ohne("KR").Setze("PL", "S S S S S M", 4).Setze("IF", "M M M M M M");
         },
         Liste({"GE_10", "SW_10", "RE_10"})},
        {"PhilosophieMitErdkundeBisQ12", GymnasiumG9,
         [](TPlan& p) {
             // Same starting point as the previous case, so the only difference between the two
             // expectations comes from the next line.
             p.Ohne("GE").Ohne("SW").Ohne("KR").Setze("PL", "S S S S S M", 4).Setze("IF", "M M M M M M");
             // Geography up to Q1.2 beside philosophy removes RE_10 but leaves GE_10 and SW_10.
             p.Setze("EK", "M M M M - -");
         },
         Liste({"GE_10", "SW_10"})},

        // ---- Mathematics, sciences, sport --------------------------------------
        {"MatheNichtInQ22", GymnasiumG9, [](TPlan& p) { p.Setze("M", "S S S S S -"); }, Liste({"M_10"})},
        {"MatheNurBisQ12Schriftlich", GymnasiumG9, [](TPlan& p) { p.Setze("M", "S S S S M M"); },
         Liste({"M_11"})},
        // Biology dropped after Q1.2, chemistry after Q2.1; English and French
        // as language focus.
        {"KeineNaturwissenschaftDurchgehend", GymnasiumG9,
         [](TPlan& p) {
             // English becomes the second Abitur subject as Leistungskurs. Biology ends after Q1.2
             // and chemistry after Q2.1, so no science runs through to Q2.2.
             p.Setze("E", "S S LK LK LK LK", 2).Setze("BI", "S S S S - -").Setze("CH", "S S M M M -");
             // French is kept written to Q2.1 and social sciences run throughout, so the plan
             // fails only the science rules. NW_10 comes first, then NW_FS_12.
             p.Setze("M", "S S S S S S", 3).Setze("F", "S S S S S M").Setze("SW", "M M M M M M");
         },
         Liste({"NW_10", "NW_FS_12"})},
        {"ChemieDurchgehend", GymnasiumG9,
         [](TPlan& p) {
             // Identical to the previous case except that chemistry reaches Q2.2, which removes
             // NW_10 and leaves only NW_FS_12.
             p.Setze("E", "S S LK LK LK LK", 2).Setze("BI", "S S S S - -").Setze("CH", "S S M M M M");
             // Same settings as the previous case, kept so that the single difference is chemistry
             // in Q2.2.
             p.Setze("M", "S S S S S S", 3).Setze("F", "S S S S S M").Setze("SW", "M M M M M M");
         },
         Liste({"NW_FS_12"})},
        {"NaturwissenschaftInEF2Muendlich", GymnasiumG9,
         [](TPlan& p) { p.Setze("BI", "S M LK LK LK LK", 2).Setze("CH", "S M M M M M"); }, Liste({"NW_11"})},
        {"NaturwissenschaftInEF2AnderesFachSchriftlich", GymnasiumG9,
         [](TPlan& p) { p.Setze("BI", "S M LK LK LK LK", 2).Setze("CH", "M S M M M M"); }, {}},
        {"SportNichtInQ22", GymnasiumG9, [](TPlan& p) { p.Setze("SP", "M M M M M -"); }, Liste({"SP_10"})},
        {"SportbefreitOhneSport", GymnasiumG9, [](TPlan& p) { p.Ohne("SP").Sportbefreit = true; }, {}},

        // ---- Language or science focus ---------------------------------------------
        {"ZweiSprachenNurEineSchriftlich", GymnasiumG9, [](TPlan& p) { p.Ohne("CH"); },
         Liste({"NW_FS_12", "NW_FS_11"})},
        {"ZweiSprachenBeideSchriftlich", GymnasiumG9, [](TPlan& p) { p.Ohne("CH").Setze("F", "S S S S S M"); },
         Liste({"NW_FS_12"})},
        {"EineSpracheEineNaturwissenschaft", GymnasiumG9,
         [](TPlan& p) { p.Ohne("CH").Setze("F", "S S - - - -").Setze("SW", "M M M M M M").Setze("IF", "M M M M M M"); },
         Liste({"NW_FS_13"})},
        {"WederZweiSprachenNochZweiNaturwissenschaften", GymnasiumG9,
         [](TPlan& p) { p.Ohne("CH").Setze("F", "S S - - - -").Setze("SW", "M M M M M M").Setze("EK", "M M M M M M"); },
         Liste({"NW_FS_10", "NW_FS_11"})},

        // ---- Subjects added after EF.1 ------------------------------------------------
        {"InformatikAbQ11", GymnasiumG9, [](TPlan& p) { p.Setze("IF", "- - M M M M"); }, Liste({"E1BEL_10"})},
        {"PhilosophieStattReligionAbQ11", GymnasiumG9,
         [](TPlan& p) { p.Setze("KR", "M M - - - -").Setze("PL", "- - M M - -"); }, {}, anrechenbar(38)},
        {"ChemieMitLuecke", GymnasiumG9, [](TPlan& p) { p.Setze("CH", "S S M - M M"); },
         Liste({"NW_FS_12", "NW_FS_11", "E1BEL_10"})},

        // ---- Bilingual track ----------------------------------------------------------
        {"Bilingual", Bilingual, {}, {}},
        {"BilingualSpracheKeinLeistungskurs", Bilingual,
         [](TPlan& p) { p.Setze("E", "S S S S S S", 3).Setze("M", "S S LK LK LK LK", 2); }, Liste({"BIL_10"})},
        {"BilingualNurEinSachfachInEF", Bilingual, [](TPlan& p) { p.Setze("EKE", "M - - - - -"); },
         Liste({"BIL_11"})},
        {"BilingualSachfachNichtDurchgehend", Bilingual,
         [](TPlan& p) { p.Setze("GEE", "S S S S S -", 4).Setze("SW", "M M M M M M"); }, Liste({"BIL_12"})},
        {"BilingualSachfachKeinAbiturfach", Bilingual,
         [](TPlan& p) { p.Setze("GEE", "S S S S S M").Setze("SW", "M M M M M M", 4); }, Liste({"BIL_13"})},
        {"SachfachInSpracheAusSI", GymnasiumG9, [](TPlan& p) { p.Setze("EKE", "M M M M M M"); }, {}},
        {"SachfachInNichtGelernterSprache", GymnasiumG9, [](TPlan& p) { p.Setze("EKS", "M M M M M M"); },
         Liste({"BIL_14"})},

        // ---- Courses in EF, weekly hours -------------------------------------------------
        {"ZehnKurseInEF", GesamtschuleG9,
         [](TPlan& p) { p.Setze("GE", "- - - - ZK ZK").Setze("PH", "S S - - - -"); }, Liste({"NW_FS_12"}),
         kurseEF(10, 10)},
        {"NeunKurseInEF2", GesamtschuleG9,
         [](TPlan& p) { p.Setze("GE", "- - - - ZK ZK").Setze("PH", "S - - - - -"); },
         Liste({"NW_FS_12", "ANZ_10"}), kurseEF(10, 9)},
        {"G8Q21Mit32Stunden", GesamtschuleG8, {}, {}, stunden(5, 32)},
        {"G8Q21Mit31Stunden", GymnasiumG8, [](TPlan& p) { p.Setze("SW", "M M M M - -"); }, Liste({"ANZ_11"}),
         stunden(5, 31)},
        {"G9Q21Mit31Stunden", GymnasiumG9, {}, {}, stunden(5, 31)},

        // ---- Leistungskurse and Grundkurse ---------------------------------------------
        {"ZweiLeistungskurseNurBisQ21", GymnasiumG9,
         [](TPlan& p) { p.Setze("D", "S S LK LK LK S", 1).Setze("BI", "S S LK LK LK S", 2); }, Liste({"LK_10"})},
        {"DreiLeistungskursfaecher", GymnasiumG9, [](TPlan& p) { p.Setze("CH", "S S LK M M M"); },
         Liste({"LK_11"})},
        {"G8SiebenGrundkurse", GesamtschuleG8, {}, {}, grundkurse(5, 7)},
        {"G8SechsGrundkurse", GesamtschuleG8, [](TPlan& p) { p.Setze("ER", "M M M M - -"); },
         Liste({"ANZ_11", "GKS_10"}), [](const TAbiturBelegPruefer& p) {
             // Religion ends after Q1.2, leaving six Grundkurse in Q2.1. Under G8 this records
             // GKS_10 and also ANZ_11.
             EXPECT_EQ(p.Semesterwerte[5].GKGesamt, 6);
             // The same change lowers the countable courses to 38, which the G8 boundary case
             // shows is still enough, so no count code follows from it.
             EXPECT_EQ(p.AnrechenbareKurse(), 38);
         }},
        {"G9SechsGrundkurse", GesamtschuleG9, [](TPlan& p) { p.Setze("ER", "M M M M - -"); }, {}, grundkurse(5, 6)},
        {"G9FuenfGrundkurse", GesamtschuleG9,
         [](TPlan& p) { p.Setze("ER", "M M M M - -").Setze("PH", "S S M M - -"); },
         Liste({"NW_FS_12", "GKS_11"}), grundkurse(5, 5)},

        // ---- Deepening courses -------------------------------------------------------------
        {"G8VierVertiefungskurseInEF", GymnasiumG8, [](TPlan& p) { p.Setze("VXD", "M M - - - -"); }, {}},
        {"G8FuenfVertiefungskurseInEF", GymnasiumG8,
         [](TPlan& p) { p.Setze("VXD", "M M - - - -").Setze("VXE", "M - - - - -"); }, Liste({"VF_10"})},
        {"G8ZweiVertiefungskurseInQ", GymnasiumG8, [](TPlan& p) { p.Setze("VXM", "M M M M - -"); }, {}},
        {"G8DreiVertiefungskurseInQ", GymnasiumG8, [](TPlan& p) { p.Setze("VXM", "M M M M M -"); },
         Liste({"VF_11"})},
        {"G9Vertiefungskurs", GymnasiumG9, [](TPlan& p) { p.Setze("VXM", "- M - - - -"); }, Liste({"VF_12"})},
        // "APO-GOSt(B)10" at a Gymnasium is no known regulation: rules as
        // under G9.
        {"UnbekannteOrdnungWieG9", GymnasiumG8,
         [](TPlan& p) { p.PruefOrdnung = QStringLiteral("APO-GOSt(B)10"); }, Liste({"VF_12"})},

        // ---- Project courses ---------------------------------------------------------------
        {"ProjektkursMitLeitfach", GymnasiumG9, [](TPlan& p) { p.Setze("PXBI", "- - M M - -"); }, {},
         anrechenbar(42)},
        {"ProjektkursInEF2", GymnasiumG9, [](TPlan& p) { p.Setze("PXBI", "- M M M - -"); }, Liste({"PF_10"})},
        {"ProjektkursOhneLeitfach", GymnasiumG9, [](TPlan& p) { p.Setze("PXO", "- - M M - -"); },
         Liste({"PF_LEITFACH", "PF_12", "PF_13"})},
        {"ZweiProjektkurse", GymnasiumG9,
         [](TPlan& p) { p.Setze("PXBI", "- - M M - -").Setze("PXE", "- - - - M M"); }, Liste({"PF_11"})},
        {"ProjektkursLeitfachNichtBelegt", GymnasiumG9, [](TPlan& p) { p.Setze("PXPH", "- - M M - -"); },
         Liste({"PF_12", "PF_13"})},
        // Literature in Q2.1 and Q2.2 leads a project course only when that
        // ends in Q2.2 too.
        {"ProjektkursMitLeitfachInQ2", GymnasiumG9,
         [](TPlan& p) { p.Setze("LI", "- - - - M M").Setze("PXLI", "- - - - M M"); }, {}},
        {"ProjektkursVorLeitfach", GymnasiumG9,
         [](TPlan& p) { p.Setze("LI", "- - - - M M").Setze("PXLI", "- - - M M -"); }, Liste({"PF_13"})},
        {"ProjektkursNichtZusammenhaengend", GymnasiumG9, [](TPlan& p) { p.Setze("PXBI", "- - M - M -"); },
         Liste({"PF_14"})},
        // The project courses are checked up to the first that fails.
        {"ZweiFehlerhafteProjektkurse", GymnasiumG9,
         [](TPlan& p) { p.Setze("PXO", "- - M M - -").Setze("PXPH", "- - - - M M"); },
         Liste({"PF_LEITFACH", "PF_11", "PF_12", "PF_13"})},

        // ---- Countable courses, yearly hours ----------------------------------------------
        {"G8Mit38AnrechenbarenKursen", GymnasiumG8, AnrechenbarG8Grenze, Liste({"NW_FS_13"}), anrechenbar(38)},
        {"G8Mit37AnrechenbarenKursen", GymnasiumG8,
         [](TPlan& p) {
             // Starts from the plan with exactly 38 countable courses, the lowest G8 count with no
             // count code.
             AnrechenbarG8Grenze(p);
             // Dropping social sciences in Q2.2 loses one countable course, giving 37, which adds
             // ANZ_12 after NW_FS_13.
             p.Setze("SW", "M M M M M -");
         },
         Liste({"NW_FS_13", "ANZ_12"}), anrechenbar(37)},
        {"G9Mit32AnrechenbarenKursen", GymnasiumG9, AnrechenbarG9Grenze, Liste({"NW_FS_13"}), anrechenbar(32)},
        {"G9Mit31AnrechenbarenKursen", GymnasiumG9,
         [](TPlan& p) {
             // Starts from the plan with exactly 32 countable courses, the lowest G9 count with no
             // count code.
             AnrechenbarG9Grenze(p);
             // Dropping religion in Q2.2 loses one countable course, giving 31, which adds ANZ_13.
             p.Setze("KR", "M M M M M -");
         },
         Liste({"NW_FS_13", "ANZ_13"}), anrechenbar(31)},
        {"G8Jahresstunden100", GymnasiumG8, Stunden200, {}, jahresstunden(100)},
        {"G8Jahresstunden99Komma5", GymnasiumG8,
         [](TPlan& p) {
             // Starts from the plan with exactly 100 yearly hours.
             Stunden200(p);
             // Religion in Q2.1 is swapped for a deepening course, which lowers the yearly hours
             // by a half to 99.5. Under G8 this records WST_10.
             p.Setze("KR", "M M M M - -").Setze("VXD", "- - - - M M");
         },
         Liste({"WST_10"}), jahresstunden(99.5)},
        {"G9Jahresstunden99Komma5", GymnasiumG9,
         [](TPlan& p) {
             // Same plan on the G9 base, to show that the yearly-hours rule does not fire there.
             Stunden200(p);
             // The same swap gives 99.5 yearly hours as well. Under G9 only VF_12 is recorded, for
             // the deepening courses, and no WST_10.
             p.Setze("KR", "M M M M - -").Setze("VXD", "- - - - M M");
         },
         Liste({"VF_12"}), jahresstunden(99.5)},

        // ---- Abitur subjects ---------------------------------------------------------------
        {"ErstesAbiturfachKeinLeistungskurs", GymnasiumG9,
         [](TPlan& p) { p.Setze("D", "S S LK LK LK LK", 3).Setze("E", "S S S S S S", 1); }, Liste({"LK1_10"})},
        {"GeschichteErstesLeistungskursfach", GymnasiumG9,
         [](TPlan& p) {
             // German falls to oral in Q2.2 and mathematics becomes the fourth Abitur subject.
             // History as the first Leistungskurs then records LK1_11.
             p.Setze("D", "S S S S S M").Setze("GE", "S S LK LK LK LK", 1).Setze("M", "S S S S S M", 4);
         },
         Liste({"LK1_11"})},
        {"SportDrittesAbiturfach", GymnasiumG9,
         [](TPlan& p) {
             // Mathematics becomes the second Leistungskurs and sport the third Abitur subject,
             // written from Q1.1 to Q2.2. This alone records ABI_15.
             p.Setze("M", "S S LK LK LK LK", 2).Setze("BI", "S S S S S M").Setze("SP", "M M S S S S", 3);
             // English falls to oral in Q2.2 so it no longer counts as an Abitur subject.
             p.Setze("E", "S S S S S M");
         },
         Liste({"ABI_15"})},
        {"SportDrittesAbiturfachMuendlich", GymnasiumG9,
         [](TPlan& p) {
             // Same as the previous case, but sport is oral in Q2.2. This adds ABI_12 after
             // ABI_15.
             p.Setze("M", "S S LK LK LK LK", 2).Setze("BI", "S S S S S M").Setze("SP", "M M S S S M", 3);
             // Same English change as in the previous case.
             p.Setze("E", "S S S S S M");
         },
         Liste({"ABI_15", "ABI_12"})},
        {"DrittesAbiturfachInQ22Muendlich", GymnasiumG9, [](TPlan& p) { p.Setze("E", "S S S S S M", 3); },
         Liste({"ABI_12"})},
        {"ViertesAbiturfachInQ22Schriftlich", GymnasiumG9, [](TPlan& p) { p.Setze("GE", "S S S S S S", 4); },
         Liste({"ABI_13"})},
        // A new language may be written in Q2.2 as fourth Abitur subject.
        {"NeueFremdspracheViertesAbiturfach", GesamtschuleG9,
         [](TPlan& p) {
             // Mathematics is the second Leistungskurs and social sciences the third Abitur
             // subject, written throughout.
             p.Setze("M", "S S LK LK LK LK", 2).Setze("BI", "S S S S S M").Setze("SW", "S S S S S S", 3);
             // Spanish, begun in EF, written through Q2.2 as fourth Abitur subject: allowed, so
             // the case expects no codes.
             p.Setze("S", "S S S S S S", 4);
         },
         {}},
        {"AbiturfaecherEinsZweiDreiDrei", GymnasiumG9, [](TPlan& p) { p.Setze("GE", "S S S S S S", 3); },
         Liste({"LK1_13"})},
        {"AbiturfaecherOhneAufgabenfeldII", GymnasiumG9,
         [](TPlan& p) { p.Setze("GE", "S S S S S M").Setze("M", "S S S S S M", 4); }, Liste({"LK1_13"})},
        {"EnglischUndFranzoesischOhneDeutschMathe", GymnasiumG9,
         [](TPlan& p) {
             // German falls to oral, English becomes the first Leistungskurs and French the third
             // Abitur subject. Without German or mathematics among the four, ABI_10 fires.
             p.Setze("D", "S S S S S M").Setze("E", "S S LK LK LK LK", 1).Setze("F", "S S S S S S", 3);
         },
         Liste({"ABI_10"})},
        {"ReligionUndSportAbiturfaecher", GymnasiumG9,
         [](TPlan& p) {
             // Mathematics becomes the second Leistungskurs, and biology, English and history fall
             // to oral in Q2.2 so they are not Abitur subjects.
             p.Setze("M", "S S LK LK LK LK", 2).Setze("BI", "S S S S S M").Setze("E", "S S S S S M");
             // Religion as third and sport as fourth Abitur subject together record ABI_11.
             p.Setze("GE", "S S S S S M").Setze("KR", "M M S S S S", 3).Setze("SP", "M M M M M M", 4);
         },
         Liste({"ABI_11"})},
        // Religion belongs to no task field but stands for the social
        // sciences among the Abitur subjects; it fills no other gap.
        {"ReligionVertritt_D_E_M_KR", GymnasiumG9,
         [](TPlan& p) {
             // Mathematics is the second Leistungskurs and history falls to oral in Q2.2. The
             // Abitur subjects become German, English, mathematics and religion.
             p.Setze("M", "S S LK LK LK LK", 2).Setze("BI", "S S S S S M").Setze("GE", "S S S S S M");
             // Religion written to Q2.1 and oral in Q2.2 as fourth subject stands for the social
             // sciences, so no codes follow.
             p.Setze("KR", "M M S S S M", 4);
         },
         {}},
        {"ReligionVertritt_D_E_BI_ER", GymnasiumG9,
         [](TPlan& p) { p.Setze("GE", "S S S S S M").Ohne("KR").Setze("ER", "M M S S S M", 4); }, {}},
        {"ReligionOhneAufgabenfeldIII_D_E_F_KR", GymnasiumG9,
         [](TPlan& p) {
             // French becomes the second Leistungskurs in place of biology, and history falls to
             // oral. The Abitur subjects become German, English, French and religion.
             p.Setze("F", "S S LK LK LK LK", 2).Setze("BI", "S S S S S M").Setze("GE", "S S S S S M");
             // With religion as fourth subject there is still no subject from task field III, so
             // LK1_13 fires. Religion fills no field but II.
             p.Setze("KR", "M M S S S M", 4);
         },
         Liste({"LK1_13"})},
        {"ReligionOhneAufgabenfeldI_M_CH_BI_KR", GymnasiumG9,
         [](TPlan& p) {
             // German falls to oral; mathematics and chemistry become the two Leistungskurse.
             p.Setze("D", "S S S S S M").Setze("M", "S S LK LK LK LK", 1).Setze("CH", "S S LK LK LK LK", 2);
             // Biology is written throughout as third subject. English and history fall to oral in
             // Q2.2.
             p.Setze("BI", "S S S S S S", 3).Setze("E", "S S S S S M").Setze("GE", "S S S S S M");
             // With religion as fourth the plan lacks task field I (LK1_13) and has neither German
             // nor a foreign language in the combination the rule requires (ABI_10).
             p.Setze("KR", "M M S S S M", 4);
         },
         Liste({"LK1_13", "ABI_10"})},
        {"ReligionNebenGesellschaftswissenschaft_D_M_SW_KR", GymnasiumG9,
         [](TPlan& p) {
             // Mathematics is the second Leistungskurs; biology and history fall to oral in Q2.2.
             p.Setze("M", "S S LK LK LK LK", 2).Setze("BI", "S S S S S M").Setze("GE", "S S S S S M");
             // English falls to oral; social sciences become third and religion fourth. The plan
             // passes with religion beside another social science.
             p.Setze("E", "S S S S S M").Setze("SW", "S S S S S S", 3).Setze("KR", "M M S S S M", 4);
         },
         {}},
        {"NichtAbiturfachInQ22Schriftlich", GymnasiumG9,
         [](TPlan& p) { p.Setze("CH", "S S M M M S").Setze("M", "S S S S S S"); }, Liste({"ABI_16"})},
    };
    // clang-format on
}

// Carries no state; each case gets a new instance, and its parameter comes from GetParam.
class GostGesamtRegel : public ::testing::TestWithParam<TFall> {};

// Builds the base plan, applies the change if there is one, runs the whole-course check, compares
// the codes, then runs any extra assertions.
TEST_P(GostGesamtRegel, RecordsExactlyTheseCodes)
{
    const TFall& fall = GetParam();
    TPlan plan = fall.Basis();
    // An empty std::function converts to false, so cases without a change keep the base plan.
    if (fall.Aendern)
        fall.Aendern(plan);
    // The result exposes both the recorded codes and the checker that produced them.
    const auto lauf = GesamtlaufbahnPruefen(plan);
    // EXPECT rather than ASSERT, so the extra checks still run and report when the codes differ.
    EXPECT_EQ(Text(lauf->Codes()), Text(fall.Codes));
    if (fall.Pruefen)
        fall.Pruefen(*lauf->Pruefer);
}

// The case table is built once and copied into the parameter generator. The name lambda turns each
// case name into the test name, so a duplicate or invalid name fails registration.
INSTANTIATE_TEST_SUITE_P(Faelle, GostGesamtRegel, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<TFall>& info) { return std::string(info.param.Name); });

// German alone: nearly every rule fires, in the order the student sees the
// messages, each with the group and sort position of the catalog.
TPlan NurDeutsch()
{
    // A Gymnasium plan under the G8 regulation with no subjects at all. Aggregate initialisation
    // leaves the third member empty.
    TPlan p{QStringLiteral("GY"), QStringLiteral("APO-GOSt(B)10/G8"), {}};
    // German is written throughout as first Abitur subject, so the German rules pass and almost
    // every other rule fails.
    p.Setze("D", "S S S S S S", 1);
    return p;
}

// Twenty-seven codes in the exact order the checker records them, which is the order of the rules
// rather than of any sort key.
const QStringList kNurDeutschCodes = Liste({
    "KU_MU_10", "FS_10",  "FS_11", "FS_12",  "FS_14",  "GW_10",  "GW_11",  "GW_12",    "GE_10",
    "SW_10",    "RE_10",  "M_10",  "M_11",   "NW_10",  "NW_11",  "SP_10",  "NW_FS_10", "NW_FS_11",
    "ANZ_10",   "ANZ_11", "LK_10", "GKS_10", "ANZ_12", "WST_10", "LK1_10", "LK1_13",   "ABI_10",
});

TEST(GostGesamtlaufbahn, RecordsInTheOrderOfTheRules)
{
    // Runs the check directly on the German-only plan.
    const auto lauf = GesamtlaufbahnPruefen(NurDeutsch());
    EXPECT_EQ(Text(lauf->Codes()), Text(kNurDeutschCodes));
    // Each recorded message must match its catalog entry exactly. The code is streamed into each
    // failure so the offending message can be identified.
    for (const TMivoMessage& m : lauf->Pruefer->Meldungen()) {
        // Looks up the catalog entry by error code; the three comparisons below then check its
        // text, group and sort position.
        const TMeldungstext katalog = lauf->Messenger.TextSuchen(m.Fehlercode);
        EXPECT_EQ(m.Fehlertext, katalog.Fehlertext) << m.Fehlercode.toStdString();
        EXPECT_EQ(m.Fehlergruppe, katalog.Fehlergruppe) << m.Fehlercode.toStdString();
        EXPECT_EQ(m.Sortierung, katalog.Sortierung) << m.Fehlercode.toStdString();
    }
    // German alone, written throughout, counts for 9 yearly hours.
    EXPECT_EQ(lauf->Pruefer->Jahresstunden(), 9.0);
}

TEST(GostGesamtlaufbahn, FormatsTheTextsOfDuplicatesAndProjectCourses)
{
    // Adds French (new) beside the base plan's French, and a project course that has no lead
    // subject.
    TPlan plan = GymnasiumG9();
    plan.Setze("F0", "S S S S S S").Setze("PXO", "- - M M - -");
    const auto lauf = GesamtlaufbahnPruefen(plan);
    const TMivoMessages& m = lauf->Pruefer->Meldungen();
    // ASSERT, because the checks below index m[0] and m[1]. The four are MEHRFACH plus
    // PF_LEITFACH, PF_12 and PF_13, as in the ProjektkursOhneLeitfach case.
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].Fehlercode, QStringLiteral("MEHRFACH"));
    // The duplicate text names both subjects by their display names in quotes, not by their codes.
    EXPECT_EQ(
        m[0].Fehlertext,
        QStringLiteral("Die Fächer \"Französisch\" und \"Französisch (neu)\" können nicht gemeinsam belegt werden"));
    EXPECT_EQ(m[0].Fehlergruppe, QStringLiteral("B"));
    // MEHRFACH sorts at 9500 yet comes before PF_LEITFACH at 1320. The message list therefore
    // follows the recording order, not the sort position.
    EXPECT_EQ(m[0].Sortierung, 9500);
    EXPECT_EQ(m[1].Fehlercode, QStringLiteral("PF_LEITFACH"));
    // The project course text quotes the course code itself, since it has no lead subject to name.
    EXPECT_EQ(m[1].Fehlertext, QStringLiteral("Der Projetkurs \"PXO\" hat kein 1. Leitfach"));
    EXPECT_EQ(m[1].Sortierung, 1320);
}

// The checker's run for the whole course (phase 6) at a Gymnasium or
// Gesamtschule executes these rules.
TEST(GostGesamtlaufbahn, RunOfTheCheckerExecutesTheRules)
{
    // Each plan is copied into the loop variable, so the two runs below each get the same
    // unmodified plan.
    for (TPlan plan : {NurDeutsch(), GesamtschuleG8()}) {
        const auto direkt = GesamtlaufbahnPruefen(plan);
        // The second argument runs the check through the checker's whole-course phase. Its codes
        // and yearly hours must equal those of the direct run.
        const auto lauf = GesamtlaufbahnPruefen(plan, true);
        EXPECT_EQ(Text(lauf->Codes()), Text(direkt->Codes()));
        EXPECT_EQ(lauf->Pruefer->Jahresstunden(), direkt->Pruefer->Jahresstunden());
    }
}

} // namespace
} // namespace mivo::test
