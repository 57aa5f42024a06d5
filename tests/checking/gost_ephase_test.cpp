// The GOSt rules of the introductory phase: for every rule a plan that
// violates it and one that just satisfies it, with the exact codes the run
// records, in order.
#include "checking/abiturbelegpruefer.h"
#include "pruefer_testhelfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace mivo {
namespace {

using test::Bili;
using test::Fach;
using test::Sprache;

// G9 is the default of every Plan. Cases switch to G8 by assigning ordnung, and one case uses a
// string with neither suffix.
const QString G8 = QStringLiteral("APO-GOSt(B)10/G8");
const QString G9 = QStringLiteral("APO-GOSt(C)10/G9");

// A plan with the student's attributes and the school's language offer.
// The starting point satisfies every rule: eleven subjects in EF.1 with
// 33 hours, English from grade 5 and French from grade 6 written.
struct Plan {
    QString ordnung = G9;
    // clang-format off
    std::vector<TFachEingabe> faecher = {
        Fach("D", "D", "D", "S S - - - -", "Deutsch"),
        Sprache("E", "E", "5", "S S - - - -", "Englisch"),
        Sprache("F6", "F6", "6", "S S - - - -", "Französisch"),
        Fach("KU", "KU", "MS", "M M - - - -", "Kunst"),
        Fach("GE", "GE", "GS", "S S - - - -", "Geschichte"),
        Fach("SW", "SW", "GS", "M M - - - -", "Sozialwissenschaften"),
        Fach("KR", "KR", "RE", "M M - - - -", "Katholische Religion"),
        Fach("M", "M", "M", "S S - - - -", "Mathematik"),
        Fach("BI", "BI", "NW", "S S - - - -", "Biologie"),
        Fach("PH", "PH", "NW", "M M - - - -", "Physik"),
        Fach("SP", "SP", "SP", "M M - - - -", "Sport"),
    };
    // clang-format on
    QString siFsBuchstaben = "E;F";
    // Languages begun in grades 5 to 7, by plan code. Cases that replace F6 rewrite this list, or
    // fsBeginn8bis9, to match the new language.
    QString fsBeginn5bis7 = "E;F6";
    QString fsBeginn8bis9;
    QString biliSprache = "-";
    bool muttersprachenpruefung = false;
    bool sportbefreit = false;
    QString lateinBeginn;
    // The school's language offer. R1 appears only in the E-phase list, and F8, L6 and S1 are in
    // both.
    QString angebotDurchgehend = "E;F6;F8;L6;S1";
    QString angebotEPhase = "E;F6;F8;L6;S1;R1";

    // Removes every entry with that code, so a duplicated code disappears entirely. Returns the
    // plan so changes can be chained.
    Plan& ohne(const QString& krz)
    {
        std::erase_if(faecher, [&krz](const TFachEingabe& f) { return f.FachKrz == krz; });
        return *this;
    }
    // Rewrites the course types of each entry with that code. An absent code changes nothing and
    // raises no error.
    Plan& kurs(const QString& krz, const QString& plan)
    {
        for (TFachEingabe& f : faecher)
            if (f.FachKrz == krz)
                f.Kursarten = test::Kursarten(plan);
        return *this;
    }
    // Appends at the end, so the added subject is passed to the checker after the base subjects.
    Plan& mit(const TFachEingabe& f)
    {
        faecher.push_back(f);
        return *this;
    }
};

// One case: a name for the failure message, a change applied to a fresh base plan, and the exact
// codes expected in the order the run records them.
struct RegelFall {
    const char* name;
    std::function<void(Plan&)> aendern;
    QStringList codes;
};

// Builds a new checker for school form GY on each call, so no state is carried between cases or
// phases. It resets first, then sets the regulation, offer and phase, adds the subjects, sets the
// student data, and runs the check last. The checker is returned so the caller can read its codes
// or messages.
std::unique_ptr<TAbiturBelegPruefer> Pruefen(const TMivoMessenger& katalog, const Plan& plan, int phase)
{
    auto p = std::make_unique<TAbiturBelegPruefer>("GY", katalog);
    p->Zuruecksetzen();
    p->SetzePruefOrdnung(plan.ordnung);
    p->FsAngebotDurchgehend = plan.angebotDurchgehend;
    p->FsAngebotEPhase = plan.angebotEPhase;
    p->PruefPhaseNr = phase;
    for (const TFachEingabe& f : plan.faecher)
        p->FachAufnehmen(f);
    p->SetzeSchuelerDaten(7, plan.siFsBuchstaben, plan.fsBeginn5bis7, plan.fsBeginn8bis9, plan.biliSprache,
                          plan.muttersprachenpruefung, plan.sportbefreit, plan.lateinBeginn, QString());
    p->Pruefen();
    return p;
}

// Each case changes the base plan just enough to break one rule or to just satisfy it. The codes
// are joined and compared as a whole, so an extra, missing or reordered code fails the case.
TEST(GostEinfuehrungsphase, RegelnEinzeln)
{
    // Fixes the subject field to "GS" so the cases only give code, subject, language and course
    // plan.
    const auto bili = [](const char* krz, const char* stat, const char* sprache, const char* plan) {
        return Bili(krz, stat, "GS", sprache, plan);
    };
    // clang-format off
    const std::vector<RegelFall> faelle = {
        {"Grundplan G9", [](Plan&) {}, {}},
        {"Grundplan G8", [](Plan& p) { p.ordnung = G8; }, {}},

        {"Deutsch mündlich", [](Plan& p) { p.kurs("D", "M M"); }, {"D_1"}},
        {"ohne Kunst und Musik", [](Plan& p) { p.ohne("KU"); }, {"KU_MU_1"}},

        {"Englisch mündlich, Französisch schriftlich", [](Plan& p) { p.kurs("E", "M M"); }, {"FS_7"}},
        {"Englisch mündlich, keine weitere Sprache",
         [](Plan& p) { p.ohne("F6").kurs("E", "M M"); },
         {"FS_1", "FS_7", "FS_NW_2"}},
        {"Englisch mündlich, neue Sprache schriftlich",
         [](Plan& p) { p.ohne("F6").kurs("E", "M M").mit(Sprache("S1", "S1", "", "S S")); },
         {"FS_7"}},
        {"keine Sprache der Sekundarstufe I in EF.1",
         [](Plan& p) { p.ohne("F6").ohne("E").mit(Sprache("S1", "S1", "", "S S")); },
         {"FS_2", "FS_NW_2"}},
        {"Sprachen nur in der E-Phase angeboten",
         [](Plan& p) { p.angebotDurchgehend = "S1"; p.angebotEPhase = "E;F6;S1"; },
         {"FS_1", "FS_NW_2"}},
        {"Sprachen gar nicht angeboten",
         [](Plan& p) { p.angebotDurchgehend = ""; p.angebotEPhase = ""; },
         {"FS_2", "FS_NW_2"}},
        {"Muttersprachenprüfung", [](Plan& p) { p.muttersprachenpruefung = true; }, {"FS_3"}},
        {"Muttersprachenprüfung ohne durchgehend angebotene Sprache",
         [](Plan& p) { p.muttersprachenpruefung = true; p.angebotDurchgehend = ""; },
         {"FS_4", "FS_3", "FS_NW_2"}},

        {"2. Fremdsprache ab Klasse 8 schriftlich",
         [](Plan& p) {
             // The replacement French begins in grade 8, so the student data move it out of the
             // grades 5 to 7 list and into fsBeginn8bis9.
             p.ohne("F6").mit(Sprache("F8", "F", "8", "S S"));
             p.fsBeginn5bis7 = "E";
             p.fsBeginn8bis9 = "F8";
         },
         {}},
        {"2. Fremdsprache ab Klasse 8 mündlich",
         [](Plan& p) {
             p.ohne("F6").mit(Sprache("F8", "F", "8", "M M"));
             p.fsBeginn5bis7 = "E";
             p.fsBeginn8bis9 = "F8";
         },
         {"FS_5", "FS_7"}},
        {"2. Fremdsprache ab Klasse 8 mündlich, neue Sprache schriftlich",
         [](Plan& p) {
             p.ohne("F6").mit(Sprache("F8", "F", "8", "M M")).mit(Sprache("S1", "S1", "", "S S"));
             p.fsBeginn5bis7 = "E";
             p.fsBeginn8bis9 = "F8";
         },
         {"FS_7"}},
        {"keine 2. Fremdsprache",
         [](Plan& p) { p.ohne("F6"); p.fsBeginn5bis7 = "E"; },
         {"FS_6", "FS_NW_2"}},
        {"keine 2. Fremdsprache, neue Sprache schriftlich",
         [](Plan& p) { p.ohne("F6").mit(Sprache("S1", "S1", "", "S S")); p.fsBeginn5bis7 = "E"; },
         {}},

        {"Latein ab 7 unter G9 nicht belegt", [](Plan& p) { p.lateinBeginn = "07"; }, {"L_1"}},
        {"Latein ab 6 unter G9 nicht belegt", [](Plan& p) { p.lateinBeginn = "06"; }, {}},
        {"Latein ab 6 unter G8 nicht belegt", [](Plan& p) { p.ordnung = G8; p.lateinBeginn = "06"; }, {"L_1"}},
        {"Latein ab 6 unter G8 belegt",
         [](Plan& p) {
             // Under G8, Latin from grade 6 must be taken. L6 therefore replaces F6 in both the
             // plan and the grades 5 to 7 list, and the case expects no code.
             p.ordnung = G8;
             p.lateinBeginn = "06";
             p.ohne("F6").mit(Sprache("L6", "L6", "6", "S S"));
             p.fsBeginn5bis7 = "E;L6";
         },
         {}},
        {"Latein bei unbekannter Ordnung",
         [](Plan& p) { p.ordnung = "APO-GOSt(B)10"; p.lateinBeginn = "07"; },
         {}},

        {"keine Gesellschaftswissenschaft schriftlich", [](Plan& p) { p.kurs("GE", "M M"); }, {"GW_1"}},
        {"Philosophie schriftlich genügt",
         [](Plan& p) { p.kurs("GE", "M M").mit(Fach("PL", "PL", "GS", "S S")); },
         {}},
        {"ohne Geschichte", [](Plan& p) { p.ohne("GE").kurs("SW", "S S"); }, {"GE_1"}},
        {"ohne Sozialwissenschaften", [](Plan& p) { p.ohne("SW"); }, {"SW_1"}},
        {"ohne Religion", [](Plan& p) { p.ohne("KR"); }, {"RE_1"}},
        {"Philosophie statt Religion", [](Plan& p) { p.ohne("KR").mit(Fach("PL", "PL", "GS", "M M")); }, {}},
        {"Philosophie statt Religion ohne weitere Gesellschaftswissenschaft",
         [](Plan& p) { p.ohne("KR").ohne("GE").ohne("SW").mit(Fach("PL", "PL", "GS", "S S")); },
         {"GE_1", "SW_1", "RE_1", "ANZ_1"}},

        {"Mathematik mündlich", [](Plan& p) { p.kurs("M", "M M"); }, {"M_1"}},
        {"Naturwissenschaft nur mündlich", [](Plan& p) { p.kurs("BI", "M M"); }, {"NW_1"}},
        {"ohne Sport", [](Plan& p) { p.ohne("SP"); }, {"SP_1"}},
        {"ohne Sport, sportbefreit", [](Plan& p) { p.ohne("SP"); p.sportbefreit = true; }, {}},

        {"nur eine Naturwissenschaft", [](Plan& p) { p.ohne("PH"); }, {"FS_NW_1"}},
        {"Informatik als zweites Fach", [](Plan& p) { p.ohne("PH").mit(Fach("IF", "IF", "WN", "M M")); }, {}},
        {"eine Sprache und eine Naturwissenschaft",
         [](Plan& p) { p.ohne("F6").ohne("PH").mit(Fach("PL", "PL", "GS", "M M")); },
         {"FS_NW_3"}},
        {"bilinguales Sachfach schriftlich zählt als Sprache",
         [&bili](Plan& p) { p.ohne("F6").ohne("GE").mit(bili("GEe", "GE", "E", "S S")); },
         {}},
        {"bilinguales Sachfach mündlich zählt nicht als Sprache",
         [&bili](Plan& p) { p.ohne("F6").ohne("GE").kurs("SW", "S S").mit(bili("GEe", "GE", "E", "M M")); },
         {"FS_NW_2"}},

        {"bilingualer Zweig mit zwei Sachfächern",
         [&bili](Plan& p) {
             // Setting the bilingual language puts the student in the bilingual branch. Two
             // bilingual subjects pass, while one or three give BIL_2 in the cases that follow.
             p.biliSprache = "E";
             p.ohne("GE").mit(bili("GEe", "GE", "E", "S S")).mit(bili("EKe", "EK", "E", "M M"));
         },
         {}},
        {"bilingualer Zweig mit einem Sachfach",
         [&bili](Plan& p) {
             p.biliSprache = "E";
             p.ohne("GE").mit(bili("GEe", "GE", "E", "S S"));
         },
         {"BIL_2"}},
        {"bilingualer Zweig mit drei Sachfächern",
         [&bili](Plan& p) {
             p.biliSprache = "E";
             p.ohne("GE")
                 .mit(bili("GEe", "GE", "E", "S S"))
                 .mit(bili("EKe", "EK", "E", "M M"))
                 .mit(bili("PAe", "PA", "E", "M M"));
         },
         {"BIL_2"}},
        {"bilingualer Zweig, Sprache mündlich",
         [&bili](Plan& p) {
             p.biliSprache = "E";
             p.kurs("E", "M M").ohne("GE").mit(bili("GEe", "GE", "E", "S S")).mit(bili("EKe", "EK", "E", "M M"));
         },
         {"FS_7", "BIL_1"}},
        {"Sachfach in einer nicht gelernten Sprache",
         [&bili](Plan& p) { p.ohne("GE").mit(bili("GEs", "GE", "S", "S S")); },
         {"BIL_3"}},
        {"Sachfach mündlich in einer Sprache, die nicht belegt ist",
         [&bili](Plan& p) {
             p.siFsBuchstaben = "E;F;I";
             p.mit(bili("EKi", "EK", "I", "M M"));
         },
         {"BIL_4"}},

        {"Projektkurs in EF.1", [](Plan& p) { p.mit(Fach("PX", "PX", "PK", "M M")); }, {"PF_1"}},
        {"Vertiefungskurs in EF.2 unter G9", [](Plan& p) { p.mit(Fach("VX", "VX", "VF", "- M")); }, {"VF_1"}},
        {"Vertiefungskurs unter G8",
         [](Plan& p) { p.ordnung = G8; p.mit(Fach("VX", "VX", "VF", "M M")); },
         {}},
        {"Literatur schriftlich", [](Plan& p) { p.mit(Fach("LI", "LI", "ME", "S S")); }, {"NICHTSCHR"}},
        {"Literatur mündlich", [](Plan& p) { p.mit(Fach("LI", "LI", "ME", "M M")); }, {}},
        {"Vertiefungskurs schriftlich unter G8",
         [](Plan& p) { p.ordnung = G8; p.mit(Fach("VX", "VX", "VF", "S S")); },
         {"NICHTSCHR"}},

        {"neun Kurse in EF.1",
         [](Plan& p) { p.ohne("SP").ohne("SW"); p.sportbefreit = true; },
         {"SW_1", "ANZ_1"}},
        {"32 Stunden unter G8",
         [](Plan& p) {
             // Dropping sport, which the exemption permits, and adding an oral deepening course
             // leaves 32 hours in EF.1, which passes under G8.
             p.ordnung = G8;
             p.sportbefreit = true;
             p.ohne("SP").mit(Fach("VX", "VX", "VF", "M M"));
         },
         {}},
        {"31 Stunden unter G8",
         [](Plan& p) {
             // Replacing sport and F6 with S1 leaves 31 hours. This gives ANZ_2 under G8, but the
             // same plan passes under G9 in the next case.
             p.ordnung = G8;
             p.sportbefreit = true;
             p.ohne("SP").ohne("F6").mit(Sprache("S1", "S1", "", "S S"));
         },
         {"ANZ_2"}},
        {"31 Stunden unter G9",
         [](Plan& p) {
             p.sportbefreit = true;
             p.ohne("SP").ohne("F6").mit(Sprache("S1", "S1", "", "S S"));
         },
         {}},

        {"Französisch fortgeführt und neu begonnen",
         [](Plan& p) { p.mit(Sprache("F1", "F1", "", "- - M M - -")); },
         {"MEHRFACH"}},
        {"zwei Biologiekurse im selben Halbjahr",
         [](Plan& p) { p.mit(Fach("BI2", "BI", "NW", "- S")); },
         {"MEHRFACH"}},
        {"zwei Biologiekurse nacheinander",
         [](Plan& p) { p.kurs("BI", "S - - - - -").mit(Fach("BI2", "BI", "NW", "- - M M - -")); },
         {}},

        {"nur Deutsch in EF.1 unter G8",
         [](Plan& p) {
             // Starts again from the default plan, so the chain of codes reflects a plan with
             // nothing but written German in EF.1.
             p = Plan();
             p.ordnung = G8;
             p.faecher = {Fach("D", "D", "D", "S - - - - -")};
             // Clears both lists of lower-school languages at once, leaving no language from
             // grades 5 to 7.
             p.siFsBuchstaben = p.fsBeginn5bis7 = "";
         },
         {"KU_MU_1", "FS_2", "FS_6", "GW_1", "GE_1", "SW_1", "RE_1", "M_1", "NW_1", "SP_1", "FS_NW_3", "ANZ_1",
          "ANZ_2"}},
    };
    // clang-format on

    auto katalog = test::Katalog("GY");
    // Each case gets a fresh Plan, so one case's changes never reach the next.
    for (const RegelFall& fall : faelle) {
        Plan plan;
        fall.aendern(plan);
        // Both check phases of the introductory phase give the same result.
        for (int phase : {1, 2}) {
            auto p = Pruefen(*katalog, plan, phase);
            // Joining with spaces makes the comparison order-sensitive, and the stream adds the
            // case name and phase to any failure.
            EXPECT_EQ(test::Codes(*p).join(" "), fall.codes.join(" ")) << fall.name << " (Phase " << phase << ")";
        }
    }
}

// Checks the full message text, group and sort key, and the yearly hours, for one plan that breaks
// two duplicate rules and the written-Literatur rule.
TEST(GostEinfuehrungsphase, FormatierteMeldungenUndJahresstunden)
{
    auto katalog = test::Katalog("GY");
    Plan plan;
    // EF.1 then holds 13 courses (the 11 base subjects plus LI and BI2) and EF.2 holds 12. The new
    // French adds one course in each Q1 half, so the expected yearly hours are (39 + 36 + 4 + 4) /
    // 2 = 41.5.
    plan.mit(Sprache("F1", "F1", "", "- - M M - -", "Französisch neu"))
        .mit(Fach("LI", "LI", "ME", "S S - - - -", "Literatur"))
        .mit(Fach("BI2", "BI", "NW", "S - - - - -", "Biologie bilingual"));
    // Only phase 1 is run here, since the rule cases above expect both phases to give the same
    // codes.
    auto p = Pruefen(*katalog, plan, 1);

    QStringList texte;
    // Packs each message as text|group|sort key, so one string comparison covers all three fields.
    for (const TMivoMessage& m : p->Meldungen())
        texte << m.Fehlertext + "|" + m.Fehlergruppe + "|" + QString::number(m.Sortierung);
    // The expected list puts both 9500 messages before the 9000 one, so the order compared is the
    // order Meldungen() returns, not the order of the sort key.
    EXPECT_EQ(texte.join("\n"),
              (QStringList{
                  "Die Fächer \"Französisch\" und \"Französisch neu\" können nicht gemeinsam belegt "
                  "werden|B|9500",
                  "Die Fächer \"Biologie\" und \"Biologie bilingual\" können nicht gemeinsam belegt "
                  "werden|B|9500",
                  "Das Fach \"Literatur\" darf nicht schriftlich belegt werden|B|9000",
              }
                   .join("\n")));

    // Half the hours of all six semesters: 13 courses of 3 hours in EF.1 and
    // 12 in EF.2, one of 4 hours in Q1.1 and Q1.2.
    EXPECT_EQ(p->Jahresstunden(), (13 * 3 + 12 * 3 + 4 + 4) / 2.0);
}

} // namespace
} // namespace mivo
