/*
 * Tests TAbiturBelegPruefer, from taking in subject rows to the messages stored for a student.
 * Each test builds a catalogue with Katalog and a checker with Pruefer for a school form, a
 * regulation string and optional rows. It then calls FaecherEinordnen or Pruefen before reading
 * most of the public lists, semester values and predicates. Rows enter through FachAufnehmen,
 * which cuts and normalises fields and may refuse a row; Zuruecksetzen clears rows, numbering and
 * lists for a fresh run. The file tests read the language offer from ABP_Faecher and write a run's
 * messages with MeldungenErsetzen, which Pruefen alone does not do.
 */
#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"
#include "checking/pruefungslauf.h"
#include "pruefer_testhelfer.h"

#include <gtest/gtest.h>

namespace mivo {
namespace {

using test::Bili;
using test::Fach;
using test::Katalog;
using test::MitAbitur;
using test::Pruefer;
using test::Sprache;

// At a GY school the "/G8" or "/G9" suffix of these strings decides G8G9 and the
// introductory-phase grade, as PruefOrdnungBestimmtG8G9 shows.
const QString G8 = QStringLiteral("APO-GOSt(B)10/G8");
const QString G9 = QStringLiteral("APO-GOSt(C)10/G9");

// ---- Loading ---------------------------------------------------------------

TEST(PrueferLaden, KursartenWerdenNormalisiert)
{
    auto kat = Katalog("GY");
    auto p = Pruefer(*kat, "GY", G9);
    // A row whose six course types are all "-" or blank is refused and not stored, so
    // FachSuchen("IF") later finds nothing.
    EXPECT_FALSE(p->FachAufnehmen(Fach("IF", "IF", "WN", "- - - - - -")));
    EXPECT_FALSE(p->FachAufnehmen(Fach("IF", "IF", "WN", " ")));
    // Worked normalisation: "s m lk Zk x ABCDEFG" becomes GKS, GKM, LK, ZK, X, ABCDE. Case is
    // folded, S and M expand to GKS and GKM, and an unknown entry is cut to five characters.
    EXPECT_TRUE(p->FachAufnehmen(Fach("D", "D", "D", "s m lk Zk x ABCDEFG")));
    ASSERT_EQ(p->Faecher().size(), 1u);
    const TFachZeile& d = p->Faecher().front();
    EXPECT_EQ(d.KA, (std::array<QString, 6>{"GKS", "GKM", "LK", "ZK", "X", "ABCDE"}));
    // LfdNr counts only accepted rows, so the two refused IF rows take no number and D gets 1.
    EXPECT_EQ(d.LfdNr, 1);
    // Multi starts as "-"; only a run that merges rows sharing a statistics code marks them, see
    // SemesterStatistikUndMulti.
    EXPECT_EQ(d.Multi, "-");
    EXPECT_EQ(p->FachSuchen("IF"), nullptr);

    // The predicates below are read only after the rows have been sorted here.
    p->FaecherEinordnen();
    // Schriftlich takes a semester range from…to: GKS in semester 1 and LK in semester 3 count as
    // written, GKM in semester 2 does not.
    EXPECT_TRUE(p->Schriftlich("D", 1, 1));
    EXPECT_FALSE(p->Schriftlich("D", 2, 2));
    EXPECT_TRUE(p->Schriftlich("D", 3, 3));
    EXPECT_TRUE(p->Belegt("D", 1, 6));
    EXPECT_TRUE(p->NurZK("D", 4, 4));
    EXPECT_FALSE(p->Schriftlich("D", 4, 4)); // an additional course is taken, not written
    EXPECT_FALSE(p->Schriftlich("D", 5, 5)); // an unknown course type likewise
    // D lands in FaecherQLK through its LK in semester 3 and in FaecherQGK through its ZK, as the
    // ZK-only GE row in GOStListen also shows.
    EXPECT_EQ(p->FaecherQGK, "D");
    EXPECT_EQ(p->FaecherQLK, "D");
}

// Trimmed before cutting: the padded 25-K code becomes 20 K's.
TEST(PrueferLaden, FelderWerdenAufIhreBreiteGekuerzt)
{
    auto kat = Katalog("GY");
    auto p = Pruefer(*kat, "GY", G9);
    // Every field is longer than its width: the 100-character name is cut to 80, the statistics
    // code and group to two characters.
    TFachEingabe f = Fach(" " + QString(25, 'K') + " ", "ABC", "NWX", "M - - - - -", QString(100, 'n'));
    f.LeitfachKrz = "BIO";
    f.USprache = "EN";
    ASSERT_TRUE(p->FachAufnehmen(f));
    const TFachZeile& z = p->Faecher().front();
    EXPECT_EQ(z.FachInternKrz, QString(20, 'K'));
    EXPECT_EQ(z.Fachname.size(), 80);
    EXPECT_EQ(z.FachStatKrz, "AB");
    EXPECT_EQ(z.Basisfach, "AB");
    EXPECT_EQ(z.Fachgruppe, "NW");
    // A two-letter Leitfach is cut to two, but the teaching language keeps only its first letter.
    EXPECT_EQ(z.Leitfach1Krz, "BI");
    EXPECT_EQ(z.Unterrichtssprache, "E");
    // Fach builds a non-language row, so Fremdsprache is "-" here while Sprache rows get "+".
    EXPECT_EQ(z.Fremdsprache, "-");
    // Lookup goes by the trimmed and cut code, not by the padded input.
    EXPECT_NE(p->FachSuchen(QString(20, 'K')), nullptr);
}

// One case: school form, regulation, entered begin grade, statistics code and the expected
// BeginnJahrgang.
struct BeginnFall {
    const char* schulform;
    QString ordnung;
    const char* fsBeginnJg;
    const char* stat;
    const char* beginn;
};

// An entered grade wins and gets two digits ("6" gives "06", "12" stays). Otherwise a digit in the
// statistics code decides in these cases: "F0" gives 10, "E5" 05, "S1" 11. A plain "E" gets 11
// under G9, 10 under G8, nothing under the bare regulation and 11 at WB. An empty or "EX" code
// gets 11.
TEST(PrueferLaden, BeginnJahrgangEinerFremdsprache)
{
    // clang-format off
    const BeginnFall faelle[] = {
        {"GY", G9, "6", "F", "06"},    {"GY", G9, "", "F0", "10"},     {"GY", G9, "", "E5", "05"},
        {"GY", G9, "", "S1", "11"},    {"GY", G9, "12", "E", "12"},    {"GY", G9, "", "E", "11"},
        {"GY", G8, "", "E", "10"},     {"GY", "APO-GOSt(B)10", "", "E", ""},
        {"WB", "APO-WBK10-KL", "", "E", "11"}, {"GY", G9, "", "", "11"}, {"GY", G9, "", "EX", "11"},
    };
    // clang-format on
    auto kat = Katalog("GY");
    for (const BeginnFall& f : faelle) {
        auto p = Pruefer(*kat, f.schulform, f.ordnung);
        // Sprachenfolge is entered with spaces around it and must come out trimmed as "2".
        TFachEingabe s = Sprache("X", f.stat, f.fsBeginnJg, "S S - - - -");
        s.Sprachenfolge = " 2 ";
        ASSERT_TRUE(p->FachAufnehmen(s));
        const TFachZeile& z = p->Faecher().front();
        EXPECT_EQ(z.BeginnJahrgang, QString::fromLatin1(f.beginn)) << f.fsBeginnJg << "/" << f.stat;
        // Basisfach is the first letter of the statistics code, so "F0" gives "F" and an empty
        // code gives an empty Basisfach.
        EXPECT_EQ(z.Basisfach, QString::fromLatin1(f.stat).left(1));
        EXPECT_EQ(z.SprachenFolge, "2");
        EXPECT_EQ(z.Fremdsprache, "+");
    }
    // Only a language has a begin grade and a language order.
    auto p = Pruefer(*kat, "GY", G9);
    // Deutsch is no language, so the begin grade and order entered here are dropped.
    TFachEingabe d = Fach("D", "D", "D", "S - - - - -");
    d.FS_BeginnJg = "5";
    d.Sprachenfolge = "1";
    p->FachAufnehmen(d);
    EXPECT_TRUE(p->Faecher().front().BeginnJahrgang.isEmpty());
    EXPECT_TRUE(p->Faecher().front().SprachenFolge.isEmpty());
}

// One case: school form, regulation, the expected G8G9 value and the grade of the introductory
// phase.
struct OrdnungsFall {
    const char* schulform;
    const char* ordnung;
    const char* g8g9;
    int jgEF;
};

// At GY the suffix decides; at GE the letter B or C decides and a suffix gives "?". An empty or
// unknown school form acts like GY, and WB gives "". JgEF is 10 for G8 and 11 otherwise, with Q1
// and Q2 the next two grades.
TEST(PrueferLaden, PruefOrdnungBestimmtG8G9UndJahrgaenge)
{
    // clang-format off
    const OrdnungsFall faelle[] = {
        {"GY", "APO-GOSt(B)10/G8", "G8", 10}, {"GY", "APO-GOSt(C)10/G9", "G9", 11},
        {"GY", "APO-GOSt(B)10", "?", 11},     {"", "APO-GOSt(B)10/G8", "G8", 10},
        {"GE", "APO-GOSt(B)10", "G8", 10},    {"GE", "APO-GOSt(C)10", "G9", 11},
        {"GE", "APO-GOSt(B)10/G8", "?", 11},  {"GY", "", "?", 11},
        {"XY", "APO-GOSt(B)10/G8", "G8", 10}, {"WB", "APO-WBK10-KL", "", 11},
    };
    // clang-format on
    auto kat = Katalog("GY");
    for (const OrdnungsFall& f : faelle) {
        auto p = Pruefer(*kat, f.schulform, f.ordnung);
        EXPECT_EQ(p->G8G9, QString::fromLatin1(f.g8g9)) << f.schulform << " " << f.ordnung;
        EXPECT_EQ(p->JgEF, f.jgEF) << f.schulform << " " << f.ordnung;
        EXPECT_EQ(p->JgQ1, f.jgEF + 1);
        EXPECT_EQ(p->JgQ2, f.jgEF + 2);
        EXPECT_EQ(p->PruefOrdnung, QString::fromLatin1(f.ordnung));
    }
    // At an evening school the regulation leaves G8G9 as it was.
    auto p = Pruefer(*kat, "WB", "APO-GOSt(B)10/G8");
    EXPECT_EQ(p->G8G9, "");
}

// One case: a label for the failure output, school form, the row and the expected hours per
// semester.
struct StundenFall {
    const char* name;
    const char* schulform;
    TFachEingabe fach;
    std::array<int, 6> stunden;
};

// Entered hours for E1, E2 and the Q phase. A zero keeps the default, as the WB case with 0, 0, 4
// shows: it gets 6, 6 in the introductory phase and then 4.
TFachEingabe MitStunden(TFachEingabe f, int e1, int e2, int q)
{
    f.E1_WStd = e1;
    f.E2_WStd = e2;
    f.Q_WStd = q;
    return f;
}

TFachEingabe MitFolge(TFachEingabe f, const QString& folge)
{
    f.Sprachenfolge = folge;
    return f;
}

// GOSt defaults: GK and ZK 3, LK 5, Vertiefung and Projektkurs 2, a new language 4, a continued
// one 3. At WB the defaults differ (BI 2 as GK, D as ZK 2, a new language 6 in the introductory
// phase). Entered hours replace them, except that the Vertiefung keeps 2 in the introductory
// phase.
TEST(PrueferLaden, Wochenstunden)
{
    // clang-format off
    const StundenFall faelle[] = {
        {"GOSt Grundkurs", "GY", Fach("BI", "BI", "NW", "S M S M ZK -"), {3, 3, 3, 3, 3, 0}},
        {"GOSt LK", "GY", Fach("BI", "BI", "NW", "S S LK LK LK LK"), {3, 3, 5, 5, 5, 5}},
        {"GOSt Vertiefung", "GY", Fach("VX", "VX", "VF", "M M M - - -"), {2, 2, 2, 0, 0, 0}},
        {"GOSt Projektkurs", "GY", Fach("PX", "PX", "PK", "- - M M - -"), {0, 0, 2, 2, 0, 0}},
        {"GOSt neue Fremdsprache", "GY", Sprache("S0", "S0", "", "S S S S S S"), {4, 4, 4, 4, 4, 4}},
        {"GOSt fortgefuehrte Fremdsprache", "GY", Sprache("E", "E", "5", "S S S S S S"), {3, 3, 3, 3, 3, 3}},
        {"WBK neue Fremdsprache", "WB", MitStunden(Sprache("S", "S", "", "S S S S S S"), 0, 0, 4),
         {6, 6, 4, 4, 4, 4}},
        {"WBK neue Fremdsprache ohne Q-Stunden", "WB", Sprache("S", "S", "", "S S S S - -"), {6, 6, 3, 3, 0, 0}},
        {"WBK fortgefuehrte Sprache, 1. FS im GK", "WB", MitFolge(Sprache("E", "E", "5", "S S S M LK LK"), "1"),
         {4, 4, 3, 3, 5, 5}},
        {"WBK fortgefuehrte Sprache, 2. FS im GK", "WB",
         MitStunden(MitFolge(Sprache("F", "F", "8", "S S S M - -"), "2"), 0, 0, 4), {4, 4, 4, 4, 0, 0}},
        {"WBK Deutsch", "WB", Fach("D", "D", "D", "S S S S LK ZK"), {4, 4, 3, 3, 5, 2}},
        {"WBK Vertiefung", "WB", MitStunden(Fach("VX", "VX", "VF", "M M M M M M"), 3, 3, 3), {2, 2, 3, 3, 3, 3}},
        {"WBK Projektkurs im LK-freien Q", "WB", Fach("PX", "PX", "PK", "- - ZK - - -"), {0, 0, 2, 0, 0, 0}},
        {"WBK eigene Stunden", "WB", MitStunden(Fach("BI", "BI", "NW", "S S S S S S"), 3, 1, 4), {3, 1, 4, 4, 4, 4}},
        {"WBK ohne eigene Stunden", "WB", Fach("BI", "BI", "NW", "S S S S LK LK"), {2, 2, 2, 2, 5, 5}},
    };
    // clang-format on
    auto kat = Katalog("GY");
    for (const StundenFall& f : faelle) {
        // WB rows need the WBK regulation; every other row is checked under G9.
        auto p = Pruefer(*kat, f.schulform, f.schulform == QLatin1String("WB") ? "APO-WBK10-KL" : G9);
        ASSERT_TRUE(p->FachAufnehmen(f.fach)) << f.name;
        // WS holds six values, 0 for a semester without an entry.
        EXPECT_EQ(p->Faecher().front().WS, f.stunden) << f.name;
    }
}

TEST(PrueferLaden, FachAufnehmenMitEinzelwertenUndAbiturNummern)
{
    auto kat = Katalog("GY");
    auto p = Pruefer(*kat, "GY", G9);
    // The overload taking single values: this row is a language with begin grade "5", shown below
    // as "05" and Fremdsprache "+".
    EXPECT_TRUE(p->FachAufnehmen(0, "E", "E", "Englisch", "FS", "", "J", "1", "", "", "5", "S", "S", "LK", "LK", "LK",
                                 "LK", 0, 0, 0, 3));
    EXPECT_TRUE(p->FachAufnehmen(MitAbitur(Fach("D", "D", "D", "S S S S S S"), 1)));
    EXPECT_TRUE(p->FachAufnehmen(MitAbitur(Fach("M", "M", "M", "S S S S S S"), 4)));
    EXPECT_TRUE(p->FachAufnehmen(MitAbitur(Fach("BI", "BI", "NW", "S S S S S S"), 2)));
    // CH has no course types, so it is refused and adds no number. The result lists the numbers in
    // ascending order, though M=4 was taken before BI=2.
    EXPECT_FALSE(p->FachAufnehmen(MitAbitur(Fach("CH", "CH", "NW", ""), 2)));
    EXPECT_EQ(p->AbiturfachNummern(), "1234");
    EXPECT_EQ(p->Faecher().front().BeginnJahrgang, "05");
    EXPECT_EQ(p->Faecher().front().Fremdsprache, "+");

    // Zuruecksetzen drops rows, Abitur numbers and the EF count, and the next accepted row is
    // numbered 1 again.
    p->Zuruecksetzen();
    EXPECT_TRUE(p->Faecher().empty());
    EXPECT_EQ(p->AbiturfachNummern(), "");
    EXPECT_EQ(p->FaecherEPhase(), 0);
    p->FachAufnehmen(Fach("D", "D", "D", "S S S S S S"));
    EXPECT_EQ(p->Faecher().front().LfdNr, 1);
}

// ---- Subject lists -----------------------------------------------------------

TEST(FaecherEinordnen, GOStListen)
{
    auto kat = Katalog("GY");
    auto p =
        Pruefer(*kat, "GY", G8,
                {
                    Fach("D", "D", "D", "S S S S S S"),          Sprache("E", "E", "5", "S S LK LK LK LK"),
                    Sprache("F9", "F", "9", "M M - - - -"),      Sprache("S0", "S0", "", "S S GKS - - -"),
                    Sprache("I", "I", "10", "S - - - - -"),      Sprache("R", "R", "4", "S - - - - -"),
                    Fach("KU", "KU", "MS", "M M - - - -"),       Fach("LI", "LI", "ME", "- - M M - -"),
                    Fach("GE", "GE", "GS", "M M ZK ZK - -"),     Fach("SW", "SW", "GS", "M M - - - -"),
                    Fach("EK", "EK", "GS", "S S - - - -"),       Fach("PL", "PL", "GS", "M M - - - -"),
                    Fach("M", "M", "M", "S S LK LK LK LK"),      Fach("BI", "BI", "NW", "S S S S - -"),
                    Fach("IF", "IF", "WN", "M M - - - -"),       Fach("KR", "KR", "RE", "M M M M - -"),
                    Fach("SP", "SP", "SP", "M M M M M M"),       Fach("PX", "PX", "PK", "- - M M - -"),
                    Fach("VX", "VX", "VF", "M M - - - -"),       Fach("PXD", "PX", "D", "M - - - - -"),
                    Bili("BIe", "BI", "NW", "E", "M M - - - -"), MitAbitur(Fach("CH", "CH", "NW", "- - S S S M"), 3),
                });
    // Each list joins codes with ";" in the order the rows were taken. AF1 is D, FsSI, FsNeu, KuMu
    // and KuMuErsatz in that order; AF2 and AF3 are likewise made of the lists after them.
    p->FaecherEinordnen();
    // PXD enters FaecherD by its group "D", though its statistics code is PX; FaecherPX holds only
    // PX.
    EXPECT_EQ(p->FaecherD, "D;PXD");
    // Under G8 the introductory phase is grade 10, so I, begun in 10, counts as new along with S0
    // and R, while E and F9 are from the lower grades.
    EXPECT_EQ(p->FaecherFsSI, "E;F9");
    EXPECT_EQ(p->FaecherFsNeu, "S0;I;R");
    EXPECT_EQ(p->FaecherKuMu, "KU");
    EXPECT_EQ(p->FaecherKuMuErsatz, "LI");
    EXPECT_EQ(p->FaecherAF1, "D;PXD;E;F9;S0;I;R;KU;LI");
    EXPECT_EQ(p->FaecherGE, "GE");
    EXPECT_EQ(p->FaecherSW, "SW");
    EXPECT_EQ(p->FaecherGWWeitere, "EK");
    EXPECT_EQ(p->FaecherPL, "PL");
    EXPECT_EQ(p->FaecherAF2, "GE;SW;EK;PL");
    EXPECT_EQ(p->FaecherM, "M");
    // The bilingual BIe joins FaecherNW beside BI and also fills FaecherFremdUnterricht and
    // FaecherBili.
    EXPECT_EQ(p->FaecherNW, "BI;BIe;CH");
    EXPECT_EQ(p->FaecherWN, "IF");
    EXPECT_EQ(p->FaecherAF3, "M;BI;BIe;CH;IF");
    EXPECT_EQ(p->FaecherRE, "KR");
    EXPECT_EQ(p->FaecherSP, "SP");
    EXPECT_EQ(p->FaecherPX, "PX");
    EXPECT_EQ(p->FaecherVX, "VX");
    EXPECT_EQ(p->FaecherFremdUnterricht, "BIe");
    EXPECT_EQ(p->FaecherBili, "BIe");
    // CH is the only row with an Abitur number.
    EXPECT_EQ(p->FaecherAbitur, "CH");
    // The Q lists look only at semesters 3 to 6. QLK holds LK rows, QGKS written GK rows such as
    // S0 with GKS in semester 3. QGK also takes oral and ZK rows, but not E and M, which have only
    // LK there.
    EXPECT_EQ(p->FaecherQLK, "E;M");
    EXPECT_EQ(p->FaecherQGKS, "D;S0;BI;CH");
    EXPECT_EQ(p->FaecherQGK, "D;S0;LI;GE;BI;KR;SP;PX;CH");
    // First letters of the language statistics codes, in row order.
    EXPECT_EQ(p->FsAnfangsbuchstaben, "E;F;S;I;R");

    // Under G9 the introductory phase counts as grade 11, but a language
    // begun there ("10", shown as "EF") is still new.
    p->SetzePruefOrdnung(G9);
    p->FaecherEinordnen();
    EXPECT_EQ(p->FaecherFsSI, "E;F9");
    EXPECT_EQ(p->FaecherFsNeu, "S0;I;R");

    // A second run builds the lists anew.
    p->Zuruecksetzen();
    // After Zuruecksetzen no rows are left, so the lists come out empty instead of keeping the
    // first run's values.
    p->FaecherEinordnen();
    EXPECT_EQ(p->FaecherD, "");
    EXPECT_EQ(p->FaecherAF1, "");
}

TEST(FaecherEinordnen, WBKListen)
{
    // With the WB catalogue and regulation, GW counts as history and every GS row counts as social
    // science. FaecherGWWeitere stays empty, and PL goes by its own group.
    auto kat = Katalog("WB");
    auto p = Pruefer(*kat, "WB", "APO-WBK10-AG",
                     {
                         Fach("GW", "GW", "GS", "S S - - - -"),
                         Fach("SL", "SL", "GS", "- - S S - -"),
                         Fach("GE", "GE", "GS", "- - M M - -"),
                         Fach("EK", "EK", "GS", "- - M M - -"),
                         Fach("PL", "PL", "PL", "M M - - - -"),
                     });
    p->FaecherEinordnen();
    EXPECT_EQ(p->FaecherGE, "GW");
    EXPECT_EQ(p->FaecherSW, "GW;SL;GE;EK");
    EXPECT_EQ(p->FaecherGWWeitere, "");
    EXPECT_EQ(p->FaecherPL, "PL");
    EXPECT_EQ(p->FaecherAF2, "GW;SL;GE;EK;PL");
}

// ---- Statistics, Multi and predicates ----------------------------------------------

TEST(PrueferLauf, SemesterStatistikUndMulti)
{
    auto kat = Katalog("GY");
    auto p = Pruefer(*kat, "GY", G9,
                     {
                         Fach("BI", "BI", "NW", "S S S S - -"),
                         Bili("BIe", "BI", "NW", "E", "- - - - S M"),
                         Fach("VX", "VX", "VF", "M M - - - -"),
                         Fach("D", "D", "D", "S S LK LK LK LK"),
                     });
    // The phase decides what the run checks; the semester values are read only after Pruefen.
    p->PruefPhaseNr = 6;
    p->Pruefen();
    // Semester 1 has three rows, BI S 3, VX M 2 and D S 3, which give 8 hours while Kurse counts
    // 2. In semester 3, BI S 3 and D LK 5 give 8 hours in 2 courses.
    EXPECT_EQ(p->Semesterwerte[1].Kurse, 2);
    EXPECT_EQ(p->Semesterwerte[1].Stunden, 8.0);
    EXPECT_EQ(p->Semesterwerte[3].Kurse, 2);
    EXPECT_EQ(p->Semesterwerte[3].Stunden, 8.0);
    EXPECT_EQ(p->Semesterwerte[6].Stunden, 8.0);

    // BI and BIe share statistics code BI and cover semesters 1–4 and 5–6. The run marks both as
    // Multi, and Belegt over 1…6 holds for either, while BelegtEinzeln for BI alone does not.
    EXPECT_TRUE(p->IstMulti("BI"));
    EXPECT_TRUE(p->IstMulti("BIe"));
    EXPECT_FALSE(p->IstMulti("D"));
    EXPECT_TRUE(p->Belegt("BI", 1, 6));
    EXPECT_TRUE(p->Belegt("BIe", 1, 6));
    EXPECT_FALSE(p->BelegtEinzeln("BI", 1, 6));
    EXPECT_FALSE(p->Schriftlich("BI", 1, 6)); // oral in Q2.2
    EXPECT_TRUE(p->Schriftlich("BIe", 1, 5));

    // Every semester has 8 hours, 48 in all; Jahresstunden reports half of that, 24.
    p->JahresstundenBerechnen();
    EXPECT_EQ(p->Jahresstunden(), 24.0);

    // The schools of the second educational path merge no rows.
    auto w = Pruefer(*kat, "WB", "APO-WBK10-KL",
                     {Fach("BI", "BI", "NW", "S S S S - -"), Bili("BIe", "BI", "NW", "E", "- - - - S M")});
    w->PruefPhaseNr = 6;
    w->Pruefen();
    // At WB the same two rows stay apart, so BI alone is not taken through semester 6.
    EXPECT_FALSE(w->IstMulti("BI"));
    EXPECT_FALSE(w->Belegt("BI", 1, 6));
}

TEST(PrueferLauf, GrundkurseZaehlen)
{
    auto kat = Katalog("GY");
    auto p = Pruefer(*kat, "GY", G9,
                     {
                         Fach("D", "D", "D", "S S S S S M"),
                         Fach("BI", "BI", "NW", "S S ZK ZK LK -"),
                         Fach("M", "M", "M", "S S LK LK LK LK"),
                     });
    p->PruefPhaseNr = 6;
    p->Pruefen();
    // Semester 3 has D written and BI ZK, so GKSchriftlich is 1 and GKGesamt 2. In semester 5 only
    // D is a GK, since BI and M are LK. In semester 6, D is oral, giving 0 written of 1.
    p->GrundkurseZaehlen();
    EXPECT_EQ(p->Semesterwerte[3].GKSchriftlich, 1);
    EXPECT_EQ(p->Semesterwerte[3].GKGesamt, 2);
    EXPECT_EQ(p->Semesterwerte[5].GKGesamt, 1);
    EXPECT_EQ(p->Semesterwerte[6].GKSchriftlich, 0);
    EXPECT_EQ(p->Semesterwerte[6].GKGesamt, 1);
}

TEST(PrueferLauf, PraedikateEinesFaches)
{
    auto kat = Katalog("GY");
    auto p = Pruefer(*kat, "GY", G9,
                     {
                         Fach("BI", "BI", "NW", "S M ZK ZK - LK", "Biologie"),
                         Sprache("E", "E", "5", "S S LK LK LK LK"),
                         MitAbitur(Sprache("L6", "L6", "6", "S S M M - -"), 4),
                         Bili("GEf", "GE", "GS", "F", "S S - - - -"),
                     });
    p->Pruefen();
    EXPECT_TRUE(p->NurLK("E", 3, 6));
    EXPECT_FALSE(p->NurLK("E", 2, 6));
    EXPECT_TRUE(p->NurZK("BI", 3, 4));
    // BI is M, ZK, ZK in semesters 2–4, so ZK counts as GK; NurGKS fails over 1…2 because semester
    // 2 is oral.
    EXPECT_TRUE(p->NurGK("BI", 2, 4));
    EXPECT_FALSE(p->NurGKS("BI", 1, 2));
    EXPECT_TRUE(p->NurGKS("BI", 1, 1));
    // BI is empty only in semester 5, so 5 of 6 semesters are taken and the hours add three GK
    // semesters at 3, one ZK at 3 and the LK at 5.
    EXPECT_EQ(p->AnzahlBelegt("BI", 1, 6), 5);
    EXPECT_EQ(p->Wochenstunden("BI", 1, 6), 3 + 3 + 3 + 3 + 5);
    // Semesters 3 and 4 follow each other; from 4 on, the gap in semester 5 leaves no such pair.
    EXPECT_TRUE(p->ZweiFolgesemester("BI", 3, 6));
    EXPECT_FALSE(p->ZweiFolgesemester("BI", 4, 6));
    EXPECT_TRUE(p->AbiturfachIn("L6", {3, 4}));
    EXPECT_FALSE(p->AbiturfachIn("E", {1, 2, 3, 4}));
    EXPECT_EQ(p->StatKrzVon("L6"), "L6");
    EXPECT_EQ(p->FachnameVon("BI"), "Biologie");
    EXPECT_EQ(p->FachgruppeVon("GEf"), "GS");
    // A bilingual row reports its teaching language, a language its own code, and a plain or
    // unknown row "D".
    EXPECT_EQ(p->SpracheVon("GEf"), "F");
    EXPECT_EQ(p->SpracheVon("E"), "E");
    EXPECT_EQ(p->SpracheVon("BI"), "D");
    EXPECT_EQ(p->SpracheVon("XX"), "D");
    // L6 is taken in semesters 1–4 but not 5, so the range must be taken in every semester.
    EXPECT_TRUE(p->LateinBelegt(1, 4));
    EXPECT_FALSE(p->LateinBelegt(1, 5));

    // A subject that is not in the table makes every predicate false.
    EXPECT_FALSE(p->Belegt("XX", 1, 1));
    EXPECT_FALSE(p->Schriftlich("XX", 1, 1));
    EXPECT_FALSE(p->BelegtEinzeln("XX", 1, 1));
    EXPECT_FALSE(p->NurZK("XX", 1, 1));
    EXPECT_FALSE(p->AbiturfachIn("XX", {0}));
    EXPECT_EQ(p->Wochenstunden("XX", 1, 6), 0);
    EXPECT_EQ(p->StatKrzVon("XX"), "");
    // Semesters outside 1 … 6 are never taken.
    EXPECT_FALSE(p->Belegt("E", 0, 1));
    EXPECT_FALSE(p->Belegt("E", 6, 7));
}

TEST(PrueferLauf, PraedikateEinerListe)
{
    auto kat = Katalog("GY");
    auto p = Pruefer(*kat, "GY", G9,
                     {
                         Fach("BI", "BI", "NW", "S S - - - -"),
                         Fach("PH", "PH", "NW", "M M - - - -"),
                         Fach("GE", "GE", "GS", "- - ZK ZK - -"),
                         Bili("GEe", "GE", "GS", "E", "S S - - - -"),
                         Bili("SWe", "SW", "GS", "E", "M - - - - -"),
                         Bili("EKf", "EK", "GS", "F", "S S - - - -"),
                         Sprache("E", "E", "5", "S S - - - -"),
                     });
    p->Pruefen();
    // Lists are ";" strings: an empty list is false for EinesSchriftlich and AlleSchriftlich. An
    // unknown code makes AlleSchriftlich false, but EinesBelegt still finds PH.
    EXPECT_TRUE(p->EinesSchriftlich("PH;BI", 1, 2));
    EXPECT_FALSE(p->EinesSchriftlich("PH", 1, 2));
    EXPECT_FALSE(p->EinesSchriftlich("", 1, 2));
    EXPECT_TRUE(p->AlleSchriftlich("BI;GEe", 1, 2));
    EXPECT_FALSE(p->AlleSchriftlich("BI;PH", 1, 2));
    EXPECT_FALSE(p->AlleSchriftlich("", 1, 2));
    EXPECT_FALSE(p->AlleSchriftlich("BI;XX", 1, 2));
    EXPECT_TRUE(p->EinesBelegt("XX;PH", 1, 2));
    EXPECT_FALSE(p->EinesBelegt("", 1, 1));
    EXPECT_TRUE(p->EinesNurZK("BI;GE", 3, 4));
    EXPECT_FALSE(p->EinesNurZK("BI;GE", 2, 3));
    // History counts together with the bilingual history for continuity.
    EXPECT_TRUE(p->IstMulti("GE"));
    // In semester 1, BI and PH count, and GE counts through the merged GEe although GE itself
    // starts in semester 3; XX adds nothing, giving 3.
    EXPECT_EQ(p->AnzahlFaecherBelegt("BI;PH;GE;XX", 1, 1), 3);
    // SW exists only as the bilingual SWe, so it has no partner row to merge with.
    EXPECT_FALSE(p->IstMulti("SWe"));

    EXPECT_EQ(p->FaecherBili, "GEe;SWe;EKf");
    // GEe and SWe give E, EKf gives F. In semester 2 SWe is empty, and GEe and EKf still give both
    // languages.
    EXPECT_EQ(p->BiliSprachen(false, 1, 1), "E;F");
    EXPECT_EQ(p->BiliSprachen(true, 1, 2), "E;F");
    EXPECT_EQ(p->BiliSprachen(false, 2, 2), "E;F");
    // SWe, taken only orally in semester 1, is left out with either flag value.
    EXPECT_EQ(p->BiliFaecherJeSprache(false, 1, 1), "GEe;EKf");
    EXPECT_EQ(p->BiliFaecherJeSprache(true, 1, 1), "GEe;EKf");

    EXPECT_TRUE(p->MitStatKrz("BI;GEe", "GE"));
    EXPECT_FALSE(p->MitStatKrz("BI;PH", "GE"));
    // OhneStatKrz drops every row with that statistics code, here GE and GEe, and keeps the order
    // of the rest.
    EXPECT_EQ(p->OhneStatKrz("BI;GE;GEe;PH", "GE"), "BI;PH");
}

// ---- Dispatch and robustness ---------------------------------------------------

TEST(PrueferLauf, DispatchNachSchulformUndPhase)
{
    auto gost = Katalog("GY");
    auto wbk = Katalog("WB");
    const std::vector<TFachEingabe> nurDeutsch = {Fach("D", "D", "D", "S - - - - -")};
    // With only D written in semester 1, phases 1 and 2 of the GOSt rules record SP_1 among more
    // than five messages.
    for (int phase : {1, 2}) {
        auto p = Pruefer(*gost, "GY", G9, nurDeutsch);
        p->PruefPhaseNr = phase;
        p->Pruefen();
        EXPECT_TRUE(test::Codes(*p).contains("SP_1")) << phase;
        EXPECT_TRUE(p->Meldungen().size() > 5);
    }
    // Whole course and evening schools: their rule sets do not record the
    // introductory-phase messages of the GOSt rules.
    auto g = Pruefer(*gost, "GY", G9, nurDeutsch);
    g->PruefPhaseNr = 6;
    g->Pruefen();
    EXPECT_FALSE(test::Codes(*g).contains("SP_1"));
    for (int phase : {1, 6}) {
        auto w = Pruefer(*wbk, "WB", "APO-WBK10-KL", nurDeutsch);
        w->PruefPhaseNr = phase;
        w->Pruefen();
        EXPECT_FALSE(test::Codes(*w).contains("SP_1")) << phase;
        EXPECT_FALSE(test::Codes(*w).contains("KU_MU_1")) << phase;
    }
}

// Rows without catalogue data or statistics code, a one-letter language, unknown course types such
// as QQ and LKX, Abitur number 7, two rows numbered 1 and a second D row.
TEST(PrueferLauf, UnvollstaendigeDatenFuehrenDenLaufZuEnde)
{
    auto kat = Katalog("GY");
    TFachEingabe ohneKatalog = Fach("XY", "", "", "S S S S S S");
    ohneKatalog.FachBez.clear();
    TFachEingabe ohneKatalog2 = Fach("XZ", "", "NW", "S S S S S S");
    TFachEingabe spracheOhneStat = Sprache("Q", "", "", "S S S S - -");
    TFachEingabe spracheEinZeichen = Sprache("W", "W", "", "M M - - - -");
    TFachEingabe bili = Bili("BIx", "", "NW", "E", "S S - - - -");
    const std::vector<TFachEingabe> plan = {
        ohneKatalog,
        ohneKatalog2,
        spracheOhneStat,
        spracheEinZeichen,
        bili,
        Fach("D", "D", "D", "S S QQ LK LKX LK"),
        MitAbitur(Fach("M", "M", "M", "S S LK LK LK LK"), 7),
        MitAbitur(Fach("BI", "BI", "NW", "S S LK LK LK LK"), 1),
        MitAbitur(Fach("PH", "PH", "NW", "S S S S S S"), 1),
        Fach("PX", "PX", "PK", "- - M M - -"),
        Fach("D", "D", "D", "M M - - - -"),
    };
    // 125 combinations, including phases 0 and 9 outside the usual range.
    for (const char* schulform : {"GY", "GE", "WB", "", "XY"}) {
        for (const char* ordnung : {"APO-GOSt(B)10/G8", "APO-GOSt(C)10", "APO-WBK10-AG", "unbekannt", ""}) {
            for (int phase : {1, 2, 6, 0, 9}) {
                auto p = Pruefer(*kat, schulform, ordnung, plan);
                // Student data whose lists hold an empty entry and a trailing separator.
                p->SetzeSchuelerDaten(1, "E;Q;", "E;;W", "", "", true, false, "0", "");
                p->PruefPhaseNr = phase;
                p->Pruefen();
                // A second run on the same checker must not add or lose rows.
                p->Pruefen();
                EXPECT_EQ(p->Faecher().size(), plan.size());
                // M=7, BI=1 and PH=1 give "117": duplicates are kept and sorted.
                EXPECT_EQ(p->AbiturfachNummern(), "117");
                EXPECT_GE(p->AnrechenbareKurse(), 0);
            }
        }
    }
    // Subjects without statistics code are never the same subject.
    auto p = Pruefer(*kat, "GY", G9, plan);
    p->Pruefen();
    for (const TMivoMessage& m : p->Meldungen())
        EXPECT_FALSE(m.Fehlertext.contains("\"XZ\"")) << m.Fehlertext.toStdString();
    // An empty bilingual selection means no bilingual track.
    EXPECT_EQ(p->BiliSprache, "-");
}

// ---- Language offer and the result store ---------------------------------------------

TEST(PrueferDatei, SprachangebotAusDemFaecherkatalog)
{
    // Extra catalogue rows: I0 offered through Q1, R0 through the introductory phase, N0 only in
    // E1, and PH2 as a non-language.
    test::OffeneDatei datei(
        "insert into ABP_Faecher (ID, FachKrz, Bezeichnung, StatistikKrz, IstSprache, E1, E2, Q1, Q2, Q3, Q4) "
        "values (20, 'I0', 'Italienisch', 'I0', 'J', 'J','J','J','N','N','N'), "
        "(21, 'R0', 'Russisch', 'R0', 'J', 'J','J','N','N','N','N'), "
        "(22, 'N0', 'Niederländisch', 'N0', 'J', 'J','N','N','N','N','N'), "
        "(23, 'PH2', 'Physik 2', 'PH', 'N', 'J','J','J','J','J','J');");
    auto kat = Katalog("GY");
    TAbiturBelegPruefer p("GY", *kat, SprachangebotLaden(datei.db()));
    // The three lists grow from each other: BisQ1 adds I0 and EPhase adds R0. N0, offered only in
    // E1, is in none, and PH2 is no language.
    EXPECT_EQ(p.FsAngebotDurchgehend, "E;F6;L6;S0");
    EXPECT_EQ(p.FsAngebotBisQ1, "E;F6;L6;S0;I0");
    EXPECT_EQ(p.FsAngebotEPhase, "E;F6;L6;S0;I0;R0");

    // Without a loaded offer all offer lists stay empty.
    TAbiturBelegPruefer ohne("GY", *kat);
    EXPECT_EQ(ohne.FsAngebotDurchgehend, "");
}

TEST(PrueferDatei, LaufErsetztDieMeldungenDesSchuelers)
{
    test::OffeneDatei datei;
    auto kat = Katalog("GY");
    // A stale row of student 1 and a row of student 2, to show what replacing removes and what it
    // keeps.
    datei.db().execute("insert into ABP_SchuelerFehlermeldungen (Schueler_ID, Fehlercode, Fehlertext, Fehlergruppe, "
                       "Sortierung) values (1, 'ALT', 'alt', 'B', 1), (2, 'ANDERER', 'bleibt', 'B', 1)");
    TAbiturBelegPruefer p("GY", *kat);
    p.Zuruecksetzen();
    p.SetzePruefOrdnung(G9);
    p.PruefPhaseNr = 1;
    p.FachAufnehmen(Fach("D", "D", "D", "S - - - - -"));
    p.FachAufnehmen(Fach("LI", "LI", "ME", "S - - - - -", "Literatur 'modern'"));
    // Student 1, whose messages are replaced below.
    p.SetzeSchuelerDaten(1, "", "", "", "-", false, false, "", "");
    p.Pruefen();
    MeldungenErsetzen(datei.db(), 1, p.Meldungen());

    // Ordered by rowid, so the stored rows must follow the order of Meldungen field by field.
    const ResultSet rows =
        datei.db().query("select Fehlercode, Fehlertext, Fehlergruppe, Sortierung from ABP_SchuelerFehlermeldungen "
                         "where Schueler_ID=1 order by rowid");
    ASSERT_EQ(rows.size(), static_cast<int>(p.Meldungen().size()));
    for (int i = 0; i < rows.size(); ++i) {
        const TMivoMessage& m = p.Meldungen()[static_cast<size_t>(i)];
        EXPECT_EQ(rows.text(i, "Fehlercode"), m.Fehlercode);
        EXPECT_EQ(rows.text(i, "Fehlertext"), m.Fehlertext);
        EXPECT_EQ(rows.text(i, "Fehlergruppe"), m.Fehlergruppe);
        EXPECT_EQ(rows.integer(i, "Sortierung"), m.Sortierung);
    }
    // Student 1's old row is gone; student 2's row is untouched.
    EXPECT_EQ(datei.anzahl("select count(*) from ABP_SchuelerFehlermeldungen where Fehlercode='ALT'"), 0);
    EXPECT_EQ(datei.anzahl("select count(*) from ABP_SchuelerFehlermeldungen where Schueler_ID=2"), 1);
    EXPECT_EQ(
        datei.db().scalar("select Fehlertext from ABP_SchuelerFehlermeldungen where Fehlercode='KU_MU_1'").toString(),
        "Mindestens eines der Fächer Kunst oder Musik muss in EF.1 belegt werden");
    // The apostrophes in the subject name arrive intact in the stored text, with group B and
    // Sortierung 9000.
    EXPECT_EQ(datei.db()
                  .scalar("select Fehlertext || '|' || Fehlergruppe || '|' || Sortierung "
                          "from ABP_SchuelerFehlermeldungen where Fehlercode='NICHTSCHR'")
                  .toString(),
              "Das Fach \"Literatur 'modern'\" darf nicht schriftlich belegt werden|B|9000");

    // The check itself deletes and writes nothing.
    const int vorher = datei.anzahl("select count(*) from ABP_SchuelerFehlermeldungen");
    auto ohne = Pruefer(*kat, "GY", G9, {Fach("D", "D", "D", "S - - - - -")});
    ohne->SetzeSchuelerDaten(1, "", "", "", "-", false, false, "", "");
    ohne->Pruefen();
    EXPECT_FALSE(ohne->Meldungen().empty());
    // Only MeldungenErsetzen writes; a run for the same student leaves the row count as it was.
    EXPECT_EQ(datei.anzahl("select count(*) from ABP_SchuelerFehlermeldungen"), vorher);
}

} // namespace
} // namespace mivo
