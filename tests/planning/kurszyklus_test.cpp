// The click cycles of the plan grid: course-type cells of every kind of
// subject and semester, the written-only flags of the introductory phase,
// the additional course of history and social sciences, the Abitur column,
// and the pair rules narrowing a cycle.
#include "editorfixture.h"
#include "planning/kurszyklus.h"

#include <functional>

namespace mivo::test {
namespace {

using Vorbereitung = std::function<void(EditorDatei&)>;

const Vorbereitung nichts = [](EditorDatei&) {};

// Each case clicks one cell once per entry in folge and records the cell after every click.
// "M,S,LK,,M" means BI in Q1.1 steps M, S, LK, empty, then M again.
TEST(KursZyklus, ClicksStepTheCellAlongItsCycle)
{
    struct Case {
        const char* what;
        // Passed to the fixture; "WB" changes the cycles of German in Q2.1 and of the new
        // language.
        const char* schulform;
        Vorbereitung setup;
        const char* fach;
        // A semester code, appended to "Kursart_" to name the column read back after each click.
        const char* slot;
        const char* folge; // the cell after each click, comma-separated
    } cases[] = {
        {"general subject in Q1.1", "GY", nichts, "BI", "Q1", "M,S,LK,,M"},
        {"general subject in Q1.2", "GY", nichts, "BI", "Q2", "M,S,,M"},
        {"general subject in EF.1", "GY", nichts, "BI", "E1", "S,M,,S"},
        {"written only in EF.1", "GY",
         [](EditorDatei& f) { f.katalog(QStringLiteral("BI"), QStringLiteral("E1_S_M"), QStringLiteral("J")); }, "BI",
         "E1", "S,,S"},
        {"written only in EF.2 leaves EF.1 alone", "GY",
         [](EditorDatei& f) { f.katalog(QStringLiteral("BI"), QStringLiteral("E2_S_M"), QStringLiteral("J")); }, "BI",
         "E1", "S,M,,S"},
        {"written only in EF.2", "GY",
         [](EditorDatei& f) { f.katalog(QStringLiteral("BI"), QStringLiteral("E2_S_M"), QStringLiteral("J")); }, "BI",
         "E2", "S,,S"},
        {"German in EF.1 is always written", "GY", nichts, "D", "E1", "S,S"},
        {"German in Q1.1 starts with LK", "GY", nichts, "D", "Q1", "LK,S,LK"},
        {"German in Q1.2", "GY", nichts, "D", "Q2", "S,S"},
        {"German in Q2.2 alternates", "GY", nichts, "D", "Q4", "S,M,S"},
        {"German in Q2.1 at a WB school", "WB", nichts, "D", "Q3", "S,M,S"},
        {"German in Q2.1 elsewhere", "GY", nichts, "D", "Q3", "S,S"},
        {"German without advanced course: the last L empties", "GY",
         [](EditorDatei& f) { f.katalog(QStringLiteral("D"), QStringLiteral("LK_Moegl"), QStringLiteral("N")); }, "D",
         "Q1", ","},
        {"history without advanced course: the L is skipped", "GY",
         [](EditorDatei& f) { f.katalog(QStringLiteral("GE"), QStringLiteral("LK_Moegl"), QStringLiteral("N")); }, "GE",
         "Q1", "M,S,,M"},
        {"religion (no advanced course, Abitur possible)", "GY", nichts, "KR", "Q1", "M,S,,M"},
        {"sport (oral only)", "GY", nichts, "SP", "Q1", "M,,M"},
        {"deepening course in EF.1", "GY", nichts, "VM", "E1", "M,,M"},
        {"deepening course in Q1.1", "GY", nichts, "VM", "Q1", "M,,M"},
        {"project course in EF.1 cannot be taken", "GY", nichts, "PXN", "E1", ",,"},
        {"project course in Q1.2", "GY", nichts, "PXN", "Q2", "M,,M"},
        {"new language: written only, not narrowed by the pair rules", "GY",
         [](EditorDatei& f) {
             // A "-" rule with S0 on LK/LK over Q1Q4, with BI advanced, would narrow an ordinary
             // subject; S0 keeps its S-and-empty cycle.
             f.regel(QStringLiteral("-"), QStringLiteral("S0"), QStringLiteral("BI"), QStringLiteral("LK"),
                     QStringLiteral("LK"), QStringLiteral("Q1Q4"));
             f.kursarten(QStringLiteral("BI"), QStringLiteral(",,LK,LK,LK,LK"));
         },
         "S0", "Q1", "S,,S"},
        {"new language at a WB school", "WB", nichts, "S0", "Q1", "M,S,,M"},
        {"new language in EF.1", "GY", nichts, "S0", "E1", "S,,S"},
        {"language that may not be planned: EF.1 is locked", "GY",
         [](EditorDatei& f) {
             // With start year 12, F6 fails SpracheZulaessig (as in the kursarten cases), so
             // clicks leave EF.1 at S.
             f.feld(QStringLiteral("F6"), QStringLiteral("FS_BeginnJg"), QStringLiteral("12"));
             f.kursarten(QStringLiteral("F6"), QStringLiteral("S,,,,,"));
         },
         "F6", "E1", "S,S"},
        {"a semester the school does not offer is locked", "GY",
         [](EditorDatei& f) { f.katalog(QStringLiteral("BI"), QStringLiteral("Q2"), QStringLiteral("N")); }, "BI", "Q2",
         ","},
        {"history in Q2.1 reaches the additional course", "GY",
         [](EditorDatei& f) { f.sql(QStringLiteral("update ABP_Schuldaten set ZK_Beginn_GE='Q3'")); }, "GE", "Q3",
         "M,S,ZK,,M"},
        {"social sciences in Q2.2 with its setting empty", "GY", nichts, "SW", "Q4", "M,S,ZK,,M"},
        {"history taught in English: no additional course", "GY",
         [](EditorDatei& f) {
             // History taught in E loses its ZK step in Q2.1.
             f.katalog(QStringLiteral("GE"), QStringLiteral("Unterichtssprache"), QStringLiteral("E"));
         },
         "GE", "Q3", "M,S,,M"},
        {"additional course of history switched off", "GY",
         [](EditorDatei& f) { f.sql(QStringLiteral("update ABP_Schuldaten set ZK_Beginn_GE='N'")); }, "GE", "Q3",
         "M,S,,M"},
        {"switching history off leaves social sciences", "GY",
         [](EditorDatei& f) { f.sql(QStringLiteral("update ABP_Schuldaten set ZK_Beginn_GE='N'")); }, "SW", "Q3",
         "M,S,ZK,,M"},
        {"no additional course after a course in Q1.2", "GY",
         [](EditorDatei& f) { f.kursarten(QStringLiteral("SW"), QStringLiteral(",,,S,,")); }, "SW", "Q4", "M,S,,M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh fixture with its own school form.
        EditorDatei f(kVertiefungUndProjekt, QString::fromLatin1(c.schulform));
        c.setup(f);
        f.start();
        const QString fach = QString::fromLatin1(c.fach);
        const QString spalte = QStringLiteral("Kursart_") + QLatin1String(c.slot);
        QStringList folge;
        // split keeps empty parts, so an empty entry in folge still counts as one click.
        const int klicks = QString::fromLatin1(c.folge).split(QLatin1Char(',')).size();
        for (int i = 0; i < klicks; ++i) {
            f.klick(fach, QString::fromLatin1(c.slot));
            // The value is read back from the stored column, not from the click's result.
            folge << f.wert(fach, spalte).toString();
        }
        EXPECT_EQ(folge.join(QLatin1Char(',')), QString::fromLatin1(c.folge));
    }
}

// Q1.2 is not offered, so the click is refused without writing the plan, running the check or
// setting Zeitstempel.
TEST(KursZyklus, AClickOnALockedCellChangesNothingAndRunsNoCheck)
{
    EditorDatei f;
    f.katalog(QStringLiteral("BI"), QStringLiteral("Q2"), QStringLiteral("N"));
    f.kursarten(QStringLiteral("BI"), QStringLiteral("S,S,S,M,S,M"));
    f.start();
    EXPECT_FALSE(f.klick(QStringLiteral("BI"), QStringLiteral("Q2")));
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral("S,S,S,M,S,M"));
    EXPECT_EQ(f.pruefung.laeufe, 0);
    EXPECT_TRUE(f.dm.conABP().scalar(QStringLiteral("select Zeitstempel from ABP_Schueler where ID=1")).isNull());
    // Other columns are no cells to click.
    EXPECT_FALSE(f.editor->ZelleKlicken(f.index(QStringLiteral("BI")), std::nullopt));
    EXPECT_FALSE(f.editor->ZelleKlicken(99, PlanFeld::KursartQ1));
}

// A stored click returns true, runs the check once, and writes Zeitstempel from the fixture's
// clock.
TEST(KursZyklus, AStoredClickStampsTheTimeAndRunsTheCheckOnce)
{
    EditorDatei f;
    f.start();
    EXPECT_TRUE(f.klick(QStringLiteral("BI"), QStringLiteral("Q1")));
    EXPECT_EQ(f.pruefung.laeufe, 1);
    EXPECT_EQ(f.dm.conABP().scalar(QStringLiteral("select Zeitstempel from ABP_Schueler where ID=1")).toString(),
              QStringLiteral("2024-03-05 14:07:09"));
}

// Every cell whose cycle can empty it comes back to where it started once
// the cycle has gone round, together with the rest of the row.
TEST(KursZyklus, GoingAllTheWayRoundRestoresThePlan)
{
    struct Case {
        const char* fach;
        const char* slot;
        const char* start;
    } cases[] = {
        {"BI", "E1", ",,,,,"},
        {"BI", "E2", "S,,,,,"},
        {"BI", "Q1", "S,S,,,,"},
        {"BI", "Q1", "S,S,M,M,M,M"},
        {"BI", "Q2", "S,S,,,,"},
        {"BI", "Q4", "S,S,S,S,S,M"},
        {"D", "Q1", "S,S,S,S,S,M"},
        {"D", "Q4", "S,S,S,S,S,M"},
        {"KR", "Q1", "M,M,,,,"},
        {"SP", "Q3", "M,M,M,M,,"},
        {"S0", "Q1", "S,S,,,,"},
        {"PXN", "Q1", ",,,,,"},
        {"BI", "AF", "S,S,LK,LK,LK,LK|2"},
        {"BI", "AF", "S,S,S,S,S,S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fach) + " " + c.slot + " from " + c.start);
        EditorDatei f(kVertiefungUndProjekt);
        const QString fach = QString::fromLatin1(c.fach);
        f.planSetzen(fach, QString::fromLatin1(c.start));
        f.start();
        const QString slot = QString::fromLatin1(c.slot);
        // The Abitur column takes its cycle from AbiturZyklus with the numbers of the last check;
        // other slots take theirs from KursartZyklusVon.
        const QString zyklus = slot == QLatin1String("AF")
            ? AbiturZyklus(f.model.zeilen()[f.index(fach)], false, f.pruefung.nummern)
            : f.editor->KursartZyklusVon(f.index(fach), SlotAusCode(slot));
        // An empty cycle would mean zero clicks and a trivial pass.
        ASSERT_FALSE(zyklus.isEmpty());
        // One click per cycle entry; for BI in Q1.1 from "S,S,,,," the cycle "MSL " takes four
        // clicks: M, S, LK and back to empty.
        for (int i = 0; i < zyklus.size(); ++i)
            f.klick(fach, slot);
        EXPECT_EQ(f.plan(fach), QString::fromLatin1(c.start)) << "cycle \"" << zyklus.toStdString() << "\"";
    }
}

TEST(KursZyklus, AbiturColumn)
{
    struct Case {
        const char* what;
        const char* schulform;
        const char* fach;
        const char* plan;
        // Held numbers read as digits: "14" means 1 and 4 are taken elsewhere.
        const char* nummern; // of the last check run
        const char* folge;
    } cases[] = {
        {"advanced course throughout", "GY", "BI", "S,S,LK,LK,LK,LK", "", "2,1,2"},
        {"sport as advanced course", "GY", "SP", "M,M,LK,LK,LK,LK", "", "2,2"},
        {"written throughout, 3 held elsewhere", "GY", "BI", "S,S,S,S,S,S", "3", "4,,4"},
        {"written throughout, nothing held", "GY", "BI", "S,S,S,S,S,S", "", "3,4,,3"},
        {"written throughout, own 3 counts as free", "GY", "BI", "S,S,S,S,S,S|3", "3", "4,,4"},
        {"oral in Q2.2", "GY", "BI", "S,S,S,S,S,M", "", "4,3,,4"},
        {"oral in Q2.2, 4 held elsewhere", "GY", "BI", "S,S,S,S,S,M", "14", "3,,3"},
        {"sport oral in Q2.2", "GY", "SP", "M,M,S,S,S,M", "4", ","},
        {"sport written throughout", "GY", "SP", "M,M,S,S,S,S", "", "4,,4"},
        {"any other plan is emptied", "GY", "BI", "S,S,S,M,S,M|3", "", ","},
        {"WB with empty EF.1", "WB", "BI", ",S,LK,LK,LK,LK|2", "", ","},
        {"WB with EF.1 taken", "WB", "BI", "S,S,LK,LK,LK,LK", "", "2,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No extra fixture options, only the school form.
        EditorDatei f({}, QString::fromLatin1(c.schulform));
        const QString fach = QString::fromLatin1(c.fach);
        f.planSetzen(fach, QString::fromLatin1(c.plan));
        f.start();
        // As in the copy test, set after start so the Abitur cycle uses them.
        f.pruefung.nummern = QString::fromLatin1(c.nummern);
        QStringList folge;
        const int klicks = QString::fromLatin1(c.folge).split(QLatin1Char(',')).size();
        // Traces: written throughout with nothing held gives 3, 4, empty, 3; oral in Q2.2 with 1
        // and 4 held skips 4 and gives 3, empty, 3.
        for (int i = 0; i < klicks; ++i) {
            // Every Abitur click is stored, even one that empties the cell.
            EXPECT_TRUE(f.klick(fach, QStringLiteral("AF")));
            folge << f.wert(fach, QStringLiteral("AbiturFach")).toString();
        }
        EXPECT_EQ(folge.join(QLatin1Char(',')), QString::fromLatin1(c.folge));
        // The check run stores the row; the course types are untouched.
        EXPECT_EQ(f.plan(fach).section(QLatin1Char('|'), 0, 0),
                  QString::fromLatin1(c.plan).section(QLatin1Char('|'), 0, 0));
        // One check run per click.
        EXPECT_EQ(f.pruefung.laeufe, klicks);
    }
}

// The school profile and the impossible combinations narrow a cell's
// cycle or lock the cell (an empty cycle here means a locked cell).
TEST(KursZyklus, PairRulesNarrowAndLock)
{
    // In these cases "+" rules come from the school profile and "-" rules from impossible
    // combinations; each names two subjects, optionally with course types and a semester range,
    // and the partner PH's plan decides whether the rule applies.
    struct Case {
        const char* what;
        Vorbereitung setup;
        const char* fach;
        const char* slot;
        const char* zyklus;
    } cases[] = {
        {"profile LK/LK, partner advanced: only LK in Q1.1",
         [](EditorDatei& f) {
             f.regel(QStringLiteral("+"), QStringLiteral("BI"), QStringLiteral("PH"), QStringLiteral("LK"),
                     QStringLiteral("LK"), QStringLiteral("Q1Q4"));
             f.kursarten(QStringLiteral("PH"), QStringLiteral("S,S,LK,LK,LK,LK"));
         },
         "BI", "Q1", "L "},
        {"the same in Q1.2: only empty",
         [](EditorDatei& f) {
             f.regel(QStringLiteral("+"), QStringLiteral("BI"), QStringLiteral("PH"), QStringLiteral("LK"),
                     QStringLiteral("LK"), QStringLiteral("Q1Q4"));
             f.kursarten(QStringLiteral("PH"), QStringLiteral("S,S,LK,LK,LK,LK"));
         },
         "BI", "Q2", " "},
        {"whole-course profile: no restriction",
         [](EditorDatei& f) {
             // A rule without course types or range leaves BI's Q1.1 cycle at the full "MSL ".
             f.regel(QStringLiteral("+"), QStringLiteral("BI"), QStringLiteral("PH"));
             f.kursarten(QStringLiteral("PH"), QStringLiteral("S,S,,,,"));
         },
         "BI", "Q1", "MSL "},
        {"impossible GK/GK, partner written: only LK in Q1.1",
         [](EditorDatei& f) {
             f.regel(QStringLiteral("-"), QStringLiteral("BI"), QStringLiteral("PH"), QStringLiteral("GK"),
                     QStringLiteral("GK"), QStringLiteral("Q1Q4"));
             f.kursarten(QStringLiteral("PH"), QStringLiteral("S,S,S,S,S,S"));
         },
         "BI", "Q1", "L "},
        {"the same in Q1.2: only empty",
         [](EditorDatei& f) {
             f.regel(QStringLiteral("-"), QStringLiteral("BI"), QStringLiteral("PH"), QStringLiteral("GK"),
                     QStringLiteral("GK"), QStringLiteral("Q1Q4"));
             f.kursarten(QStringLiteral("PH"), QStringLiteral("S,S,S,S,S,S"));
         },
         "BI", "Q2", " "},
        {"impossible LK/LK, partner advanced: basic courses only",
         [](EditorDatei& f) {
             f.regel(QStringLiteral("-"), QStringLiteral("BI"), QStringLiteral("PH"), QStringLiteral("LK"),
                     QStringLiteral("LK"), QStringLiteral("Q1Q4"));
             f.kursarten(QStringLiteral("PH"), QStringLiteral("S,S,LK,LK,LK,LK"));
         },
         "BI", "Q1", "MS "},
        {"impossible over the whole course, partner taken: locked",
         [](EditorDatei& f) {
             // A whole-course "-" rule with PH taken empties the cycle: the cell is locked.
             f.regel(QStringLiteral("-"), QStringLiteral("BI"), QStringLiteral("PH"));
             f.kursarten(QStringLiteral("PH"), QStringLiteral("S,,,,,"));
         },
         "BI", "Q1", ""},
        {"history keeps Q2.1 for its additional course",
         [](EditorDatei& f) {
             // GE keeps "Z " in Q2.1 under the same rule, while Q1.2 is locked.
             f.regel(QStringLiteral("-"), QStringLiteral("GE"), QStringLiteral("PH"));
             f.kursarten(QStringLiteral("PH"), QStringLiteral("S,,,,,"));
         },
         "GE", "Q3", "Z "},
        {"history's other semesters are locked",
         [](EditorDatei& f) {
             f.regel(QStringLiteral("-"), QStringLiteral("GE"), QStringLiteral("PH"));
             f.kursarten(QStringLiteral("PH"), QStringLiteral("S,,,,,"));
         },
         "GE", "Q2", ""},
        {"religion is locked only where the partner is taken",
         [](EditorDatei& f) {
             // PH is taken only in EF.1, so KR in EF.2 keeps its "SM " cycle.
             f.regel(QStringLiteral("-"), QStringLiteral("KR"), QStringLiteral("PH"));
             f.kursarten(QStringLiteral("PH"), QStringLiteral("S,,,,,"));
         },
         "KR", "E2", "SM "},
        {"a rule naming a subject missing from the catalog",
         [](EditorDatei& f) {
             // Rules naming XX, which is missing from the catalog, leave BI unchanged at "MSL ".
             f.regel(QStringLiteral("-"), QStringLiteral("BI"), QStringLiteral("XX"), QStringLiteral("GK"),
                     QStringLiteral("GK"), QStringLiteral("Q1Q4"));
             f.regel(QStringLiteral("+"), QStringLiteral("XX"), QStringLiteral("BI"));
         },
         "BI", "Q1", "MSL "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorDatei f;
        c.setup(f);
        f.start();
        const QString fach = QString::fromLatin1(c.fach);
        // SlotAusCode turns the semester code into the slot index that KursartZyklusVon takes.
        EXPECT_EQ(f.editor->KursartZyklusVon(f.index(fach), SlotAusCode(QLatin1String(c.slot))),
                  QString::fromLatin1(c.zyklus));
    }
}

// Column 3 is Q1.1 (KursartSpalte(3) is Kursart_Q1). In the cases an L survives only there and
// only if the base has one: "S" in column 1 with profile "MSL" gives "MS", and "MSL " with nm
// "SML" gives "SML ". A non-empty nm replaces the base, so "M " with "Z " gives "Z ".
TEST(KursZyklus, FilterKeepsAnLOnlyInQ11WhereTheBaseOffersOne)
{
    struct Case {
        const char* basis;
        int spalte;
        const char* profil;
        const char* nm;
        const char* ergebnis;
    } cases[] = {
        {"MSL ", 3, "", "", "MSL "}, {"MSL ", 3, "L", "MS", "L "}, {"MSL ", 3, "", "SML", "SML "},
        {"MS ", 4, "L", "", " "},    {"SL", 3, "MS", "", "MS"},    {"S", 1, "MSL", "", "MS"},
        {"M ", 4, "", "Z ", "Z "},   {"MS ", 5, "MSL", "", "MS "},
    };
    // The message names the base, column, profile and nm of the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(KursartFiltern(QString::fromLatin1(c.basis), c.spalte, QString::fromLatin1(c.profil),
                                 QString::fromLatin1(c.nm)),
                  QString::fromLatin1(c.ergebnis))
            << c.basis << " " << c.spalte << " " << c.profil << "/" << c.nm;
}

} // namespace
} // namespace mivo::test
