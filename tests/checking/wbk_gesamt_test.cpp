// The whole-course rules of evening schools and colleges: for every rule
// a plan that violates it and one that just satisfies it, derived by small
// changes from complete, valid plans of both regulations ("APO-WBK10-KL",
// "APO-WBK10-AG"). Every case asserts the exact list of codes in the order
// recorded.
#include "wbk_plan.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

using Aenderung = std::function<void(TPlan&)>;
using Zusatz = std::function<void(const TAbiturBelegPruefer&)>;

// One case: a name, a builder for the base plan, an optional change, the codes expected in order,
// and two optional hooks on the checker.
struct TFall {
    // Used as the gtest parameter name below, so it must be unique and use only letters, digits
    // and underscores.
    const char* Name;
    // Called anew for every case, so one case's changes never reach another case's plan.
    TPlan (*Basis)();
    // May be empty; the test then checks the base plan as built.
    Aenderung Aendern;
    // Compared as one space-joined string, so order, count and repeats all matter; empty means the
    // plan is expected to pass.
    QStringList Codes;
    // Handed to WbkPruefen as its third argument; cases fill it with a callable on the non-const
    // checker, such as one setting Muttersprachenpruefung.
    TVorLauf Vorher = {};
    // Further checks on the finished checker, run after the codes are compared.
    Zusatz Pruefen = {};
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const TFall& fall, std::ostream* os)
{
    *os << fall.Name;
}

// Turns code literals into a QStringList; Latin-1 covers these ASCII codes.
QStringList Liste(std::initializer_list<const char*> codes)
{
    QStringList l;
    for (const char* c : codes)
        l << QString::fromLatin1(c);
    return l;
}

// College: German and English as Leistungskurse, mathematics third
// Abitur subject (Grundkurs). Task field III has 28 hours.
TPlan KollegDeutschEnglisch()
{
    // The six places of a course string are EF.1, EF.2, Q1.1, Q1.2, Q2.1 and Q2.2; Setze returns
    // the plan so the calls chain, and its trailing number is the Abitur subject.
    TPlan p = Kolleg();
    p.Setze("D", "S S LK LK LK LK", 1).Setze("E", "S S LK LK LK LK", 2).Setze("M", "S S S S S S", 3);
    return p;
}

// College: mathematics and biology as Leistungskurse; German, English (to
// Q1.2 written) and physics as Grundkurse, Spanish only in EF (the student
// passed the native-language examination). Task field I has exactly 24
// hours: German and English.
TPlan KollegMatheBiologie()
{
    // Physics "M M M M M M" is oral in all six semesters; only German, mathematics and biology
    // carry Abitur numbers here.
    TPlan p = Kolleg();
    p.Setze("M", "S S LK LK LK LK", 1)
        .Setze("BI", "S S LK LK LK LK", 2)
        .Setze("D", "S S S S S S", 3)
        .Setze("E", "S S S S M M")
        .Setze("S", "S S - - - -")
        .Setze("PH", "M M M M M M");
    return p;
}

// Evening grammar school: German and English as Leistungskurse,
// mathematics third Abitur subject.
TPlan AbendgymnasiumDeutschEnglisch()
{
    TPlan p = Abendgymnasium();
    // The mathematics cases build on this plan, where M, written throughout, is the third Abitur
    // subject.
    p.Setze("D", "S S LK LK LK LK", 1).Setze("E", "S S LK LK LK LK", 2).Setze("M", "S S S S S S", 3);
    return p;
}

// Evening grammar school: mathematics and biology as Leistungskurse,
// English third Abitur subject, German oral from Q2.1.
TPlan AbendgymnasiumMatheBiologie()
{
    // German "S S S S M M" is written through Q1.2, oral in Q2.1 and Q2.2, and carries no Abitur
    // number.
    TPlan p = Abendgymnasium();
    p.Setze("M", "S S LK LK LK LK", 1)
        .Setze("BI", "S S LK LK LK LK", 2)
        .Setze("E", "S S S S S S", 3)
        .Setze("D", "S S S S M M");
    return p;
}

// Evening grammar school: German and mathematics as Leistungskurse,
// English (first language) a Grundkurs up to Q2.1, biology third Abitur
// subject.
TPlan AbendgymnasiumEnglischGK()
{
    // English has no course in Q2.2, its last place being "-".
    TPlan p = Abendgymnasium();
    p.Setze("D", "S S LK LK LK LK", 1)
        .Setze("M", "S S LK LK LK LK", 2)
        .Setze("E", "S S S S S -")
        .Setze("BI", "S S S S S S", 3);
    return p;
}

// Builds every case once for ValuesIn; the fields follow TFall's order, so a hook in fifth place
// goes to Vorher and one in sixth to Pruefen.
std::vector<TFall> Faelle()
{
    // Returns a Pruefen hook checking AnrechenbareKurse against n, captured by value since the
    // hook runs after this call has returned.
    const auto anrechenbar = [](int n) {
        return [n](const TAbiturBelegPruefer& p) { EXPECT_EQ(p.AnrechenbareKurse(), n); };
    };
    // Returns a Pruefen hook on the text of the message at index; the captured pointer refers to a
    // string literal, which lives for the whole program.
    const auto text = [](int index, const char* erwartet) {
        return [index, erwartet](const TAbiturBelegPruefer& p) {
            // Stops the hook before the index is read when there are too few messages; a failed
            // ASSERT in a lambda returns from the lambda only.
            ASSERT_GT(p.Meldungen().size(), static_cast<size_t>(index));
            // fromUtf8 decodes the literal as written in the source.
            EXPECT_EQ(p.Meldungen()[static_cast<size_t>(index)].Fehlertext, QString::fromUtf8(erwartet));
        };
    };
    // Needs the non-const checker, so it goes in the Vorher place; there it spares the
    // second-language rule, as ZweiteFremdspracheMuttersprachenpruefung passes where
    // KeineZweiteFremdsprache records FS_15.
    const auto muttersprache = [](TAbiturBelegPruefer& p) { p.Muttersprachenpruefung = true; };

    // clang-format off
    return {
        // ---- The valid plans -------------------------------------------------------------
        {"Kolleg", Kolleg, {}, {}, {},
         [](const TAbiturBelegPruefer& p) {
             // The valid college plan counts 32 courses.
             EXPECT_EQ(p.AnrechenbareKurse(), 32);
             // Index 3 is Q1.1, as indexes 1 and 2 are EF.1 and EF.2 in the introductory-phase
             // cases: 34 hours in six Grundkurse.
             EXPECT_EQ(p.Semesterwerte[3].Stunden, 34.0);
             EXPECT_EQ(p.Semesterwerte[3].GKGesamt, 6);
             // Jahresstunden halves the hours summed over the six semesters, so 100 means 200 in
             // all.
             EXPECT_EQ(p.Jahresstunden(), 100.0);
         }},
        {"Abendgymnasium", Abendgymnasium, {}, {}, {}, anrechenbar(24)},
        {"KollegDeutschEnglisch", KollegDeutschEnglisch, {}, {}},
        // Task field I with exactly 24 hours (college).
        {"KollegMatheBiologie", KollegMatheBiologie, {}, {}, muttersprache},
        {"AbendgymnasiumDeutschEnglisch", AbendgymnasiumDeutschEnglisch, {}, {}},
        {"AbendgymnasiumMatheBiologie", AbendgymnasiumMatheBiologie, {}, {}},
        {"AbendgymnasiumEnglischGK", AbendgymnasiumEnglischGK, {}, {}},

        // ---- German ------------------------------------------------------------------------
        {"DeutschNichtInQ22", Abendgymnasium, [](TPlan& p) { p.Setze("D", "S S S S S -", 3); },
         Liste({"D_10", "D_11", "ABIF_14"})},
        {"DeutschDrittesAbiturfachInQ22Muendlich", Abendgymnasium, [](TPlan& p) { p.Setze("D", "S S S S S M", 3); },
         Liste({"D_11", "ABIF_14"})},
        {"DeutschViertesAbiturfachNurBisQ12Schriftlich", Abendgymnasium,
         [](TPlan& p) { p.Setze("D", "S S S S M M", 4).Setze("GW", "S S S S S S", 3); }, Liste({"D_12"})},
        {"DeutschViertesAbiturfachBisQ21Schriftlich", Abendgymnasium,
         [](TPlan& p) { p.Setze("D", "S S S S S M", 4).Setze("GW", "S S S S S S", 3); }, {}},
        {"DeutschOhneAbiturNurQ11Schriftlich", Abendgymnasium,
         [](TPlan& p) { p.Setze("D", "S S S M M M").Setze("BI", "S S S S S S", 3); }, Liste({"D_13"})},
        {"DeutschOhneAbiturBisQ12Schriftlich", Abendgymnasium,
         [](TPlan& p) { p.Setze("D", "S S S S M M").Setze("BI", "S S S S S S", 3); }, {}},

        // ---- Foreign languages ---------------------------------------------------------------
        // Neither language throughout: only German stays in task field I.
        {"KeineFremdspracheDurchgehend", AbendgymnasiumEnglischGK,
         [](TPlan& p) { p.Setze("S", "S S S S - -").Setze("KR", "M M - - M M"); },
         Liste({"FS_10", "ANZ_AGF1_A"})},
        // Spanish begun in EF (begin grade "10") or known by the statistics
        // code "S0": a new language, which cannot be a Leistungskurs nor the
        // first Abitur subject.
        {"NeueFremdspracheAlsLeistungskurs", Abendgymnasium,
         [](TPlan& p) { p.Setze("S", "S S LK LK LK LK", 1).Setze("E", "S S S S S S"); },
         Liste({"FS_11", "LK1_11"})},
        {"NeueFremdspracheAusStatistikKrzAlsLeistungskurs", Abendgymnasium,
         [](TPlan& p) { p.Ohne("S").Setze("S0", "S S LK LK LK LK", 1).Setze("E", "S S S S S S"); },
         Liste({"FS_11", "LK1_11"})},
        {"FremdspracheDrittesAbiturfachInQ22Muendlich", AbendgymnasiumMatheBiologie,
         [](TPlan& p) { p.Setze("E", "S S S S S M", 3); }, Liste({"FS_12", "ABIF_14"})},
        {"FremdspracheViertesAbiturfachNurBisQ12Schriftlich", AbendgymnasiumMatheBiologie,
         [](TPlan& p) { p.Setze("E", "S S S S M M", 4).Setze("GW", "S S S S S S", 3).Setze("D", "S S S S S M"); },
         Liste({"FS_13"})},
        {"FremdspracheViertesAbiturfachBisQ21Schriftlich", AbendgymnasiumMatheBiologie,
         [](TPlan& p) { p.Setze("E", "S S S S S M", 4).Setze("GW", "S S S S S S", 3); }, {}},
        {"ErsteFremdspracheInQ12Muendlich", AbendgymnasiumEnglischGK, [](TPlan& p) { p.Setze("E", "S S S M M -"); },
         Liste({"FS_14"})},

        // Second foreign language: at least 12 hours.
        {"KeineZweiteFremdsprache", Abendgymnasium, [](TPlan& p) { p.Ohne("S"); }, Liste({"FS_15"}), {},
         anrechenbar(20)},
        {"ZweiteFremdspracheNur11Stunden", Abendgymnasium, [](TPlan& p) { p.Ohne("S").Setze("F", "S S M - - -"); },
         Liste({"FS_15"})},
        {"ZweiteFremdsprache12StundenInQ", Abendgymnasium, [](TPlan& p) { p.Ohne("S").Setze("F", "S S M M M M"); },
         {}},
        {"ZweiteFremdspracheNachgewiesen", Abendgymnasium, [](TPlan& p) { p.Ohne("S").Setze("RU", "- - M M M M"); },
         {}},
        {"ZweiteFremdspracheMuttersprachenpruefung", Abendgymnasium, [](TPlan& p) { p.Ohne("S"); }, {},
         muttersprache},

        // ---- Task field I ----------------------------------------------------------------------
        // No subject of task field I written to Q2.1: then none is among the
        // Abitur subjects either.
        {"AufgabenfeldINichtSchriftlich", AbendgymnasiumMatheBiologie,
         [](TPlan& p) {
             p.Setze("E", "S S S S M M").Setze("GW", "S S S S S S", 3).Setze("PL", "M M M M M M", 4).Setze("S",
                                                                                                         "S S - - - -");
         },
         Liste({"ANZ_AGF1_B", "ABIF_10", "ABIF_11"}), muttersprache},
        {"AufgabenfeldISchriftlichOhneAbitur", AbendgymnasiumMatheBiologie,
         [](TPlan& p) {
             // Only English differs from the case above: written through Q2.1, it drops
             // ANZ_AGF1_B, while ABIF_10 and ABIF_11 stay as the Abitur subjects are the same.
             p.Setze("E", "S S S S S M").Setze("GW", "S S S S S S", 3).Setze("PL", "M M M M M M", 4).Setze("S",
                                                                                                         "S S - - - -");
         },
         Liste({"ABIF_10", "ABIF_11"}), muttersprache},

        // ---- Abitur subjects without the introductory phase --------------------------------------
        {"MathematikOhneEPhase", Abendgymnasium, [](TPlan& p) { p.Setze("M", "- - LK LK LK LK", 2); },
         Liste({"ABI_10"}), {},
         text(0, "Das Fach \"M\" kann nicht Abiturfach sein, da es nicht in der E-Phase belegt wurde.")},
        {"DeutschOhneEPhase", Abendgymnasium, [](TPlan& p) { p.Setze("D", "- - S S S S", 3); }, Liste({"ABI_10"}),
         {}, text(0, "Das Fach \"D\" kann nicht Abiturfach sein, da es nicht in der E-Phase belegt wurde.")},
        // "SL" follows history/social sciences taken in EF, psychology
        // follows education.
        {"SLNachGeschichteSowi", Abendgymnasium,
         [](TPlan& p) { p.Setze("GW", "S S - - - -").Setze("SL", "- - S S S M", 4); }, {}},
        {"SLOhneVorgaenger", Abendgymnasium, [](TPlan& p) { p.Ohne("GW").Setze("SL", "- - S S S M", 4); },
         Liste({"ABI_10"}), {},
         text(0, "Das Fach \"SL\" kann nicht Abiturfach sein, da es nicht in der E-Phase belegt wurde.")},
        {"PsychologieNachErziehungswissenschaft", Abendgymnasium,
         [](TPlan& p) { p.Setze("GW", "S S - - - -").Setze("PA", "M M - - - -").Setze("PS", "- - S S S M", 4); },
         {}},
        {"PsychologieOhneVorgaenger", Abendgymnasium,
         [](TPlan& p) { p.Setze("GW", "S S - - - -").Setze("PS", "- - S S S M", 4); }, Liste({"ABI_10"})},

        // ---- Social sciences and religion ------------------------------------------------------------
        {"GesellschaftQ1UndReligionQ2", Abendgymnasium,
         [](TPlan& p) { p.Setze("GW", "S S S S - -", 4).Setze("KR", "M M - - M M"); },
         Liste({"SW_RE_11", "SW_RE_12"})},
        {"GesellschaftNurInQ1", Abendgymnasium, [](TPlan& p) { p.Setze("GW", "S S S S - -", 4); },
         Liste({"SW_RE_10", "SW_RE_11", "SW_RE_12"})},
        {"GesellschaftNichtSchriftlich", Kolleg, [](TPlan& p) { p.Setze("GW", "S S M M M M", 4); },
         Liste({"SW_RE_11", "SW_RE_12"})},
        {"ReligionSchriftlichStattGesellschaft", Kolleg,
         [](TPlan& p) { p.Setze("GW", "S S M M M M", 4).Setze("KR", "M M S S S M"); }, {}},

        // ---- Mathematics and sciences ------------------------------------------------------------------
        {"MathematikNichtInQ22", AbendgymnasiumDeutschEnglisch, [](TPlan& p) { p.Setze("M", "S S S S S -", 3); },
         Liste({"M_10", "M_11", "M_NW_10", "ABIF_14"})},
        {"MathematikDrittesAbiturfachInQ22Muendlich", AbendgymnasiumDeutschEnglisch,
         [](TPlan& p) { p.Setze("M", "S S S S S M", 3); }, Liste({"M_11", "ABIF_14"})},
        {"MathematikViertesAbiturfachNurBisQ12Schriftlich", AbendgymnasiumDeutschEnglisch,
         [](TPlan& p) { p.Setze("M", "S S S S M M", 4).Setze("GW", "S S S S S S", 3); },
         Liste({"M_12", "M_NW_10"})},
        {"MathematikViertesAbiturfachBisQ21Schriftlich", AbendgymnasiumDeutschEnglisch,
         [](TPlan& p) { p.Setze("M", "S S S S S M", 4).Setze("GW", "S S S S S S", 3); }, {}},
        {"MathematikOhneAbiturNurQ11Schriftlich", AbendgymnasiumDeutschEnglisch,
         [](TPlan& p) { p.Setze("M", "S S S M M M").Setze("GW", "S S S S S S", 3).Setze("BI", "S S S S S M", 4); },
         Liste({"M_13"})},
        {"MathematikOhneAbiturBisQ12Schriftlich", AbendgymnasiumDeutschEnglisch,
         [](TPlan& p) { p.Setze("M", "S S S S M M").Setze("GW", "S S S S S S", 3).Setze("BI", "S S S S S M", 4); },
         {}},
        {"BiologieNurInQ11", Abendgymnasium, [](TPlan& p) { p.Setze("BI", "S S M - - -"); }, Liste({"NW_10"})},
        {"BiologieInQ11UndQ12", Abendgymnasium, [](TPlan& p) { p.Setze("BI", "S S M M - -"); }, {}},

        // ---- Project courses ---------------------------------------------------------------------------------
        {"ProjektkursOhneLeitfach", Kolleg, [](TPlan& p) { p.Setze("PXO", "- - M M - -"); },
         Liste({"PF_LEITFACH", "PF_12", "PF_13"}), {}, text(0, "Der Projetkurs \"PXO\" hat kein 1. Leitfach")},
        {"ProjektkursMitLeitfach", Kolleg, [](TPlan& p) { p.Setze("PXBI", "- - M M - -"); }, {}, {},
         anrechenbar(34)},
        {"ProjektkursInEF", Kolleg, [](TPlan& p) { p.Setze("PXBI", "M M M M - -"); }, Liste({"PF_10"})},
        {"ProjektkursVorDemLeitfach", Kolleg,
         [](TPlan& p) { p.Setze("BI", "S S - - M M").Setze("PXBI", "- - - M M -"); }, Liste({"PF_13"})},

        // ---- Leistungskurse and Grundkurse -------------------------------------------------------------------
        {"DreiLeistungskurse", Kolleg, [](TPlan& p) { p.Setze("D", "S S LK LK LK LK", 3); }, Liste({"LK_11"})},
        {"LeistungskursNurBisQ21", Kolleg, [](TPlan& p) { p.Setze("M", "S S LK LK LK S", 2); }, Liste({"LK_10"})},
        // College, Q2.2: 30 hours and five Grundkurse just suffice.
        {"Kolleg30StundenInQ22", Kolleg, [](TPlan& p) { p.Setze("VD", "- - M M M -").Setze("VM", "- - M M M -"); },
         {}},
        {"Kolleg27StundenInQ22", Kolleg,
         [](TPlan& p) {
             // Against the valid plan, VD and VM leave Q2.2 (30 hours, no code, as in
             // Kolleg30StundenInQ22) and KR leaves it too, taking 3 more: 27 hours are too few,
             // while five Grundkurse still suffice.
             p.Setze("VD", "- - M M M -").Setze("VM", "- - M M M -").Setze("KR", "M M M M M -");
         },
         Liste({"GKS_11_KL"}), {},
         [](const TAbiturBelegPruefer& p) {
             // Index 6 is Q2.2.
             EXPECT_EQ(p.Semesterwerte[6].Stunden, 27.0);
             EXPECT_EQ(p.Semesterwerte[6].GKGesamt, 5);
         }},
        {"Kolleg5GrundkurseInQ22", Kolleg, [](TPlan& p) { p.Setze("KR", "M M M M M -"); }, {}},
        // The two deepening courses of Q2.2 are no Grundkurse.
        {"Kolleg4GrundkurseInQ22", Kolleg, [](TPlan& p) { p.Setze("KR", "M M M M M -").Setze("SW", "M M M M M -"); },
         Liste({"GKS_10_KL", "GKS_11_KL"})},
        // Evening grammar school, Q2.2: 20 hours and three Grundkurse.
        {"Abendgymnasium20StundenInQ22", Abendgymnasium, [](TPlan& p) { p.Setze("BI", "S S M M M -"); }, {}},
        {"Abendgymnasium2GrundkurseInQ22", Abendgymnasium,
         [](TPlan& p) {
             // BI and S end after Q2.1, so only two Grundkurse remain in Q2.2; VD and VM, added in
             // Q2.2 alone, bring no GKS_11_AG but leave GKS_10_AG.
             p.Setze("BI", "S S M M M -").Setze("S", "S S S S M -").Setze("VD", "- - - - - M").Setze("VM",
                                                                                                   "- - - - - M");
         },
         Liste({"GKS_10_AG"})},
        {"Abendgymnasium19StundenInQ22", Abendgymnasium,
         [](TPlan& p) { p.Setze("BI", "S S M M M -").Setze("S", "S S S S M -").Setze("KR", "M M - - - M"); },
         Liste({"GKS_11_AG"})},
        {"DreiVertiefungskurseInQ11", Kolleg, [](TPlan& p) { p.Setze("VE", "- - M - - -"); }, Liste({"VF_10"})},

        // ---- Countable courses ----------------------------------------------------------------------------------
        {"Kolleg36Kurse", Kolleg, [](TPlan& p) { p.Setze("PH", "M M M M M M"); }, Liste({"ANZ_KL_2"}), {},
         anrechenbar(36)},
        {"Kolleg35Kurse", Kolleg, [](TPlan& p) { p.Setze("PH", "M M M M M -"); }, Liste({"ANZ_KL_2"}), {},
         anrechenbar(35)},
        {"Kolleg34Kurse", Kolleg, [](TPlan& p) { p.Setze("PH", "M M M M - -"); }, {}, {}, anrechenbar(34)},
        {"Kolleg28Kurse", Kolleg, [](TPlan& p) { p.Setze("KR", "M M - - - -"); }, {}, {}, anrechenbar(28)},
        {"Kolleg27Kurse", Kolleg, [](TPlan& p) { p.Setze("KR", "M M - - - -").Setze("SW", "M M M M M -"); },
         Liste({"GKS_10_KL", "GKS_11_KL", "ANZ_KL_1"}), {}, anrechenbar(27)},
        // Under any other regulation no course counts are checked.
        {"Kolleg27KurseOhnePruefordnung", Kolleg,
         [](TPlan& p) {
             // The same change as Kolleg27Kurse, which records GKS_10_KL, GKS_11_KL and ANZ_KL_1;
             // with PruefOrdnung cleared none of them is recorded.
             p.Setze("KR", "M M - - - -").Setze("SW", "M M M M M -");
             p.PruefOrdnung.clear();
         },
         {}},
        {"Abendgymnasium25Kurse", Abendgymnasium, [](TPlan& p) { p.Setze("KR", "M M M - - -"); }, Liste({"ANZ_AG"}),
         {}, anrechenbar(25)},

        // ---- Weekly hours per task field (college only) --------------------------------------------------------------
        {"KollegAufgabenfeldI21Stunden", KollegMatheBiologie, [](TPlan& p) { p.Setze("E", "S S S S M -"); },
         Liste({"FS_10", "ANZ_AGF1_A", "GKS_11_KL", "AGF1_SUMME"}), muttersprache},
        {"KollegAufgabenfeldII18Stunden", Kolleg, [](TPlan& p) { p.Setze("SW", "M M M M - -"); }, {}},
        {"KollegAufgabenfeldII15Stunden", Kolleg, [](TPlan& p) { p.Setze("SW", "M M M - - -"); },
         Liste({"AGF2_SUMME"})},
        {"KollegAufgabenfeldIII24Stunden", KollegDeutschEnglisch, [](TPlan& p) { p.Setze("BI", "S S M M M -"); }, {}},
        {"KollegAufgabenfeldIII20Stunden", KollegDeutschEnglisch, [](TPlan& p) { p.Setze("BI", "S S M M - -"); },
         Liste({"AGF3_SUMME"})},
        {"AbendgymnasiumAufgabenfeldIII20Stunden", AbendgymnasiumDeutschEnglisch,
         [](TPlan& p) { p.Setze("BI", "S S M M - -"); }, {}},

        // ---- Abitur subjects ----------------------------------------------------------------------------------------------
        {"KeinErstesAbiturfach", Kolleg, [](TPlan& p) { p.Setze("E", "S S LK LK LK LK", 2); },
         Liste({"LK1_10", "ABIF_10"})},
        {"AbiturfaecherNummer3Doppelt", Kolleg, [](TPlan& p) { p.Setze("GW", "S S S S S S", 3); },
         Liste({"ABIF_10"})},
        // English and Spanish are no German or mathematics.
        {"NurFremdsprachenAlsKernfaecher", AbendgymnasiumMatheBiologie,
         [](TPlan& p) {
             // E becomes the first Leistungskurs, M drops to oral from Q2.1 without an Abitur
             // number, GW is third and S fourth: with BI still second, no Abitur subject is German
             // or mathematics.
             p.Setze("E", "S S LK LK LK LK", 1)
                 .Setze("M", "S S S S M M")
                 .Setze("GW", "S S S S S S", 3)
                 .Setze("S", "S S S S S M", 4);
         },
         Liste({"ABIF_11"})},
        {"MathematikAlsKernfach", AbendgymnasiumMatheBiologie,
         [](TPlan& p) {
             // Here M stays written through Q2.1 as the fourth Abitur subject with GW third, and
             // no code is recorded.
             p.Setze("E", "S S LK LK LK LK", 1).Setze("M", "S S S S S M", 4).Setze("GW", "S S S S S S", 3);
         },
         {}},
        {"ReligionUndSport", Kolleg,
         [](TPlan& p) {
             // M is set as Leistungskurs without an Abitur number, KR as fourth and SP as second,
             // the latter only up to Q1.2.
             p.Setze("M", "S S LK LK LK LK").Setze("KR", "M M M M M M", 4).Setze("SP", "M M M M - -", 2);
             // GW, written to Q2.1 and oral in Q2.2, is set without a number as well; the codes
             // expected are ABIF_10 and ABIF_12.
             p.Setze("GW", "S S S S S M");
         },
         Liste({"ABIF_10", "ABIF_12"})},
        // At the college religion does not stand for the social sciences.
        {"ReligionVertrittKeinAufgabenfeld", Kolleg,
         [](TPlan& p) { p.Setze("GW", "S S S S S M").Setze("KR", "M M S S S M", 4); }, Liste({"ABIF_10"})},
        {"SportViertesAbiturfach", Kolleg,
         [](TPlan& p) { p.Setze("GW", "S S S S S M").Setze("KR", "M M - - - -").Setze("SP", "M M M M M M", 4); },
         Liste({"ABIF_10", "ABIF_13"})},
    };
    // clang-format on
}

// A parameterized fixture with no state of its own; each parameter is a TFall.
class WbkGesamtlaufbahn : public testing::TestWithParam<TFall> {};

// Builds the plan, applies the change, checks the whole course, compares the codes and runs the
// extra checks.
TEST_P(WbkGesamtlaufbahn, RecordsExactlyTheseCodes)
{
    const TFall& fall = GetParam();
    TPlan plan = fall.Basis();
    if (fall.Aendern)
        fall.Aendern(plan);
    // Phase 6 selects the whole course, as phases 1 and 2 select EF.1 and EF.2 in the
    // introductory-phase cases; fall.Vorher goes in as given, empty for most cases.
    const auto lauf = WbkPruefen(plan, 6, fall.Vorher);
    // Comparing std::string lets a failure print both code lists in full.
    EXPECT_EQ(lauf->Codes().join(QLatin1Char(' ')).toStdString(), fall.Codes.join(QLatin1Char(' ')).toStdString());
    // The extra checks run even when the codes differ, since EXPECT_EQ does not stop the test.
    if (fall.Pruefen)
        fall.Pruefen(*lauf->Pruefer);
}

// Each test takes its case's Name, so gtest rejects a duplicate or a name with other characters.
INSTANTIATE_TEST_SUITE_P(Faelle, WbkGesamtlaufbahn, testing::ValuesIn(Faelle()),
                         [](const testing::TestParamInfo<TFall>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace mivo::test
