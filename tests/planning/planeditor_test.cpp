// What follows a change of the plan: the carrying rules of the four
// qualification-phase columns, the normalisation before a row is stored,
// the rebuild of the grid model after it, the re-entrance guards; and the
// gestures around the clicks: the Delete key, the reset column, the two
// language drop-downs, robustness against odd files, and the real check run.
#include "editorfixture.h"
#include "planning/planjson.h"
#include "store/datamodule.h"

#include <functional>

namespace mivo::test {
namespace {

using Vorbereitung = std::function<void(EditorDatei&)>;

// A preparation that leaves the fixture's file as it is.
const Vorbereitung nichts = [](EditorDatei&) {};

// Each case prepares the file, writes the subject's plan and starts the editor. It then sets the
// Abitur numbers that the fixture's check run reports, clicks the listed slots one after another
// and compares the stored plan. A plan reads as six comma-separated course types from EF.1 to
// Q2.2, with the Abitur number after "|"; slots Q1 to Q4 are Q1.1 to Q2.2. For example, BI
// ",,M,M,M,M" clicked at Q1 gets S there, which runs on through Q1.2 and Q2.1 while Q2.2 stays M.
TEST(PlanEditor, ConsequencesOfAClick)
{
    struct Case {
        const char* what;
        Vorbereitung setup;
        const char* fach;
        const char* vorher;
        const char* klicks; // slots clicked in order, comma-separated
        const char* nachher;
        const char* nummern = ""; // Abitur numbers of the last check run
    } cases[] = {
        {"written in Q1.1 runs on, oral in Q2.2", nichts, "BI", ",,M,M,M,M", "Q1", ",,S,S,S,M"},
        {"a new language keeps it written in Q2.2", nichts, "S0", "S,S,,,,", "Q1", "S,S,S,S,S,S"},
        {"oral runs on orally", nichts, "BI", "S,S,,,,", "Q1", "S,S,M,M,M,M"},
        {"German as advanced course gets Abitur number 1", nichts, "D", "S,S,S,S,S,M", "Q1", "S,S,LK,LK,LK,LK|1"},
        {"... or 2 when 1 was held at the last check", nichts, "D", "S,S,S,S,S,M", "Q1", "S,S,LK,LK,LK,LK|2", "1"},
        {"a natural science may be the first", nichts, "BI", "S,S,S,S,S,M", "Q1", "S,S,LK,LK,LK,LK|1"},
        {"a social science gets 2", nichts, "GE", "S,S,S,S,S,M", "Q1", "S,S,LK,LK,LK,LK|2"},
        {"a continued language may be the first",
         [](EditorDatei& f) { f.feld(QStringLiteral("E"), QStringLiteral("FS_BeginnJg"), QStringLiteral("5")); }, "E",
         "S,S,S,S,S,M", "Q1", "S,S,LK,LK,LK,LK|1"},
        {"no Abitur number without EF.2", nichts, "BI", "S,,S,S,S,M", "Q1", "S,,LK,LK,LK,LK"},
        {"religion taken orally runs to Q1.2 only", nichts, "KR", "M,M,,,S,S", "Q1", "M,M,M,M,S,S"},
        {"Q2.1 locked (not offered) keeps its value",
         [](EditorDatei& f) { f.katalog(QStringLiteral("BI"), QStringLiteral("Q3"), QStringLiteral("N")); }, "BI",
         ",,M,M,M,M", "Q1", ",,S,S,M,M"},
        {"Q2.1 with an empty offered flag is cleared",
         [](EditorDatei& f) { f.katalog(QStringLiteral("BI"), QStringLiteral("Q3"), QString()); }, "BI", ",,M,M,M,M",
         "Q1", ",,S,S,,M"},
        {"Q2.2 not offered is cleared",
         [](EditorDatei& f) { f.katalog(QStringLiteral("BI"), QStringLiteral("Q4"), QStringLiteral("N")); }, "BI",
         ",,M,M,M,M", "Q1", ",,S,S,S,"},
        {"Q1.2 locked by an impossible combination keeps its value",
         [](EditorDatei& f) {
             // A "-" rule between KR and PH, with PH planned only in Q1.2, locks KR's Q1.2. The
             // carried S therefore skips it, and ",,M,M,M,M" becomes ",,S,M,S,M".
             f.regel(QStringLiteral("-"), QStringLiteral("KR"), QStringLiteral("PH"));
             f.kursarten(QStringLiteral("PH"), QStringLiteral(",,,S,,"));
         },
         "KR", ",,M,M,M,M", "Q1", ",,S,M,S,M"},
        {"emptying Q1.1 empties the qualification phase", nichts, "BI", "S,S,LK,LK,LK,LK|1", "Q1", "S,S,,,,"},
        {"a project course covers Q1.1 and Q1.2", nichts, "PXN", ",,,,,", "Q1", ",,M,M,,"},
        {"... then Q2.1 moves it to Q2.1 and Q2.2", nichts, "PXN", ",,,,,", "Q1,Q3", ",,,,M,M"},
        {"a project course chosen in Q1.2", nichts, "PXN", ",,M,,,M", "Q2", ",,,M,M,"},
        {"a project course chosen in Q2.2 drops Q1.2", nichts, "PXN", ",,,M,M,", "Q4", ",,,,M,M"},
        {"a deepening course carries nothing", nichts, "VM", "M,M,,M,,", "Q1", "M,M,M,M,,"},
        {"Q2.2 from oral to written keeps the Abitur number", nichts, "BI", "S,S,S,S,S,M|3", "Q4", "S,S,S,S,S,S|3"},
        {"emptying Q2.2 removes it", nichts, "BI", "S,S,S,S,S,S|3", "Q4", "S,S,S,S,S,"},
        {"emptying Q2.2 removes LK from the other semesters", nichts, "BI", "S,S,LK,LK,S,S", "Q4", "S,S,,,S,"},
        {"changing Q1.2 removes the Abitur number", nichts, "BI", "S,S,S,S,S,M|4", "Q2", "S,S,S,,S,M"},
        {"the additional course fills Q2.1 and Q2.2", nichts, "GE", "S,S,,,S,", "Q3", "S,S,,,ZK,ZK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case uses a fresh file, so no plan or rule from one case reaches the next.
        EditorDatei f(kVertiefungUndProjekt);
        c.setup(f);
        const QString fach = QString::fromLatin1(c.fach);
        f.planSetzen(fach, QString::fromLatin1(c.vorher));
        f.start();
        // These are set after start and before the clicks, so the first click already sees them as
        // the last check run's numbers. In the German case, a held 1 moves the new advanced course
        // to 2.
        f.pruefung.nummern = QString::fromLatin1(c.nummern);
        for (const QString& slot : QString::fromLatin1(c.klicks).split(QLatin1Char(',')))
            f.klick(fach, slot);
        EXPECT_EQ(f.plan(fach), QString::fromLatin1(c.nachher));
    }
}

// The rules run when a field is written, whoever writes it; here the
// plan-row editor is driven directly: write, then store.
class ZeilenEditorTest : public ::testing::Test {
protected:
    // Every test starts from a started editor. z() is the row editor that carries the
    // Massenaenderung and AenderungsMarke guards.
    void SetUp() override { f.start(); }
    TPlanZeilenEditor& z() { return f.editor->zeilen(); }
    // Selects the row, opens it, writes one field and stores, in that order. A failing ASSERT here
    // returns from this helper only, so the calling test carries on.
    void schreiben(const QString& fach, PlanFeld feld, const QString& wert)
    {
        ASSERT_TRUE(z().ZeileWaehlen(f.index(fach)));
        z().Bearbeiten();
        EXPECT_TRUE(z().FeldSetzen(feld, wert));
        z().Speichern();
    }
    EditorDatei f{kVertiefungUndProjekt};
};

TEST_F(ZeilenEditorTest, GuardsKeepRulesFromRunning)
{
    f.planSetzen(QStringLiteral("BI"), QStringLiteral("S,S,LK,LK,LK,LK|1"));
    f.laden();
    // Copying forward: the Q1.1 rule stays silent, the others do not.
    z().Massenaenderung = true;
    // While Massenaenderung is set, writing S into Q1.1 changes that cell alone, so the LK in Q1.2
    // to Q2.2 and the number 1 survive. Emptying Q1.2 afterwards still clears Q2.1, Q2.2 and the
    // number.
    schreiben(QStringLiteral("BI"), PlanFeld::KursartQ1, QStringLiteral("S"));
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral("S,S,S,LK,LK,LK|1"));
    f.model.ZeilenNeuLaden(); // storing during copying forward does not re-read the plan
    schreiben(QStringLiteral("BI"), PlanFeld::KursartQ2, QString());
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral("S,S,S,,,"));
    z().Massenaenderung = false;

    // A rule already running (here: copying forward): nothing else starts,
    // and storing keeps the guard for the rest of the run.
    f.planSetzen(QStringLiteral("BI"), QStringLiteral("S,S,LK,LK,LK,LK|1"));
    f.laden();
    // A non-empty AenderungsMarke counts as a rule already running. Emptying Q1.2 and Q1.1 then
    // leaves Q2.1, Q2.2 and the number untouched, and Speichern keeps the mark. It is cleared
    // afterwards so that the last writes run as usual.
    z().AenderungsMarke = QStringLiteral("HS");
    ASSERT_TRUE(z().ZeileWaehlen(f.index(QStringLiteral("BI"))));
    z().Bearbeiten();
    z().FeldLeeren(PlanFeld::KursartQ2);
    z().FeldLeeren(PlanFeld::KursartQ1);
    z().Speichern();
    EXPECT_EQ(z().AenderungsMarke, QStringLiteral("HS"));
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral("S,S,,,LK,LK|1"));
    z().AenderungsMarke.clear();

    // Fields without a rule.
    schreiben(QStringLiteral("BI"), PlanFeld::KursartE1, QStringLiteral("M"));
    schreiben(QStringLiteral("BI"), PlanFeld::AbiturFach, QStringLiteral("4"));
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral("M,S,,,LK,LK|4"));
}

// An additional course written into Q1.1 fills Q1.2 as well and empties Q2.1 and Q2.2, so
// ",,,,S,M" becomes ",,ZK,ZK,,".
TEST_F(ZeilenEditorTest, AdditionalCourseInQ11RunsToQ12Only)
{
    f.planSetzen(QStringLiteral("GE"), QStringLiteral(",,,,S,M"));
    f.laden();
    schreiben(QStringLiteral("GE"), PlanFeld::KursartQ1, QStringLiteral("ZK"));
    EXPECT_EQ(f.plan(QStringLiteral("GE")), QStringLiteral(",,ZK,ZK,,"));
}

// Each case writes one field through the row editor, stores it and reads the named columns back.
// Language order 2 brings begin year 6. A begin year of 12 empties the course columns and the
// Abitur cell. A blank is stored as NULL, and "LK" is cut to its first letter.
TEST(PlanEditor, BeforeStoreNormalises)
{
    struct Case {
        const char* what;
        const char* fach;
        Vorbereitung setup;
        PlanFeld feld;
        const char* wert;
        const char* spalten; // columns read back, comma-separated
        const char* erwartet; // their values, "NULL" for NULL
    } cases[] = {
        {"language order \"kein Eintrag\" clears both language fields", "F6",
         [](EditorDatei& e) {
             e.feld(QStringLiteral("F6"), QStringLiteral("Sprachenfolge"), QStringLiteral("2"));
             e.feld(QStringLiteral("F6"), QStringLiteral("FS_BeginnJg"), QStringLiteral("6"));
         },
         PlanFeld::Sprachenfolge, "-", "Sprachenfolge,FS_BeginnJg", "NULL,NULL"},
        {"begin year \"kein Eintrag\" clears the year only", "F6",
         [](EditorDatei& e) { e.feld(QStringLiteral("F6"), QStringLiteral("Sprachenfolge"), QStringLiteral("2")); },
         PlanFeld::FSBeginnJg, "-", "Sprachenfolge,FS_BeginnJg", "2,6"},
        {"a lower-secondary language takes its begin year from its code", "F6", nichts, PlanFeld::Sprachenfolge, "2",
         "Sprachenfolge,FS_BeginnJg", "2,6"},
        {"a language begun in year 12 keeps no course", "F6",
         [](EditorDatei& e) { e.planSetzen(QStringLiteral("F6"), QStringLiteral("S,S,S,S,S,M|3")); },
         PlanFeld::FSBeginnJg, "12", "Kursart_E1,Kursart_Q4,AbiturFach,FS_BeginnJg", "NULL,NULL,NULL,12"},
        {"an emptied cell loses its conflict mark, the others keep theirs", "BI",
         [](EditorDatei& e) {
             // Q2.1 and Q2.2 both carry the mark K. Emptying Q2.1 leaves N in its own conflict
             // column and keeps K in Q2.2's.
             e.planSetzen(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M"));
             e.feld(QStringLiteral("BI"), QStringLiteral("Konflikt_Q3"), QStringLiteral("K"));
             e.feld(QStringLiteral("BI"), QStringLiteral("Konflikt_Q4"), QStringLiteral("K"));
         },
         PlanFeld::KursartQ3, "", "Kursart_Q3,Konflikt_Q3,Konflikt_Q4", "NULL,N,K"},
        {"a blank cell is stored as NULL", "BI", nichts, PlanFeld::KursartE1, " ", "Kursart_E1", "NULL"},
        {"a course type is cut to the column's width", "BI", nichts, PlanFeld::KursartE1, "LK", "Kursart_E1", "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorDatei e;
        c.setup(e);
        e.start();
        TPlanZeilenEditor& zeilen = e.editor->zeilen();
        ASSERT_TRUE(zeilen.ZeileWaehlen(e.index(QString::fromLatin1(c.fach))));
        zeilen.Bearbeiten();
        zeilen.FeldSetzen(c.feld, QString::fromLatin1(c.wert));
        zeilen.Speichern();
        QStringList werte;
        for (const QString& spalte : QString::fromLatin1(c.spalten).split(QLatin1Char(','))) {
            const QVariant v = e.wert(QString::fromLatin1(c.fach), spalte);
            // Prints a null QVariant as NULL so that it stays distinct from an empty string in the
            // expected text.
            werte << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        EXPECT_EQ(werte.join(QLatin1Char(',')), QString::fromLatin1(c.erwartet));
    }
}

TEST(PlanEditor, StoringRebuildsTheModelAndThePairRules)
{
    EditorDatei e;
    e.regel(QStringLiteral("-"), QStringLiteral("PH"), QStringLiteral("BI"));
    e.regel(QStringLiteral("+"), QStringLiteral("KR"), QStringLiteral("BI"));
    e.start();
    // gesperrt and pflicht return seven characters, one per cell of the row, with # where the cell
    // is locked or required. One click on BI's EF.1 stores it and rebuilds the rules. This locks
    // all of PH and requires KR in six cells, so a later click on PH is refused.
    EXPECT_EQ(e.gesperrt(QStringLiteral("PH")), QStringLiteral("......#"));
    EXPECT_TRUE(e.klick(QStringLiteral("BI"), QStringLiteral("E1")));
    // The partner taken: the impossible combination locks, the profile requires.
    EXPECT_EQ(e.gesperrt(QStringLiteral("PH")), QStringLiteral("#######"));
    EXPECT_EQ(e.pflicht(QStringLiteral("KR")), QStringLiteral("######."));
    EXPECT_FALSE(e.klick(QStringLiteral("PH"), QStringLiteral("E2")));
    // The model row follows the stored plan (plan rows re-read).
    EXPECT_EQ(e.model.zeile(QStringLiteral("BI"))->kursart[0], QStringLiteral("S"));
    // Emptying the partner unlocks again.
    e.klick(QStringLiteral("BI"), QStringLiteral("E1"));
    e.klick(QStringLiteral("BI"), QStringLiteral("E1"));
    EXPECT_EQ(e.gesperrt(QStringLiteral("PH")), QStringLiteral("......#"));
}

TEST(PlanEditor, DeleteKey)
{
    // Starts with BI advanced and numbered, German planned, and PH not offered in Q1.1. BI also
    // gets a language order and a begin year for the last part.
    EditorDatei f;
    f.planSetzen(QStringLiteral("BI"), QStringLiteral("S,S,LK,LK,LK,LK|1"));
    f.planSetzen(QStringLiteral("D"), QStringLiteral("S,S,S,S,S,M"));
    f.katalog(QStringLiteral("PH"), QStringLiteral("Q1"), QStringLiteral("N"));
    f.planSetzen(QStringLiteral("PH"), QStringLiteral("S,S,S,S,S,M"));
    f.feld(QStringLiteral("BI"), QStringLiteral("FS_BeginnJg"), QStringLiteral("6"));
    f.feld(QStringLiteral("BI"), QStringLiteral("Sprachenfolge"), QStringLiteral("1"));
    f.start();
    TPlanEditor& ed = *f.editor;

    // Delete on a course-type cell empties it with its consequences.
    EXPECT_TRUE(f.entf(QStringLiteral("BI"), PlanFeld::KursartQ2));
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral("S,S,,,,"));
    EXPECT_EQ(f.pruefung.laeufe, 1);
    // Every stored change of the plan is stamped, not only clicks.
    EXPECT_EQ(f.dm.conABP().scalar(QStringLiteral("select Zeitstempel from ABP_Schueler where ID=1")).toString(),
              QStringLiteral("2024-03-05 14:07:09"));
    // Backspace counts as Delete, also on German's EF.1 (keys bypass cycles).
    EXPECT_TRUE(ed.TasteUnten(f.index(QStringLiteral("D")), PlanFeld::KursartE1, taste::Ruecktaste).gespeichert);
    EXPECT_EQ(f.plan(QStringLiteral("D")), QStringLiteral(",S,S,S,S,M"));
    EXPECT_EQ(f.pruefung.laeufe, 2);

    // Refused: the Abitur cell, a locked cell, other columns. The key press
    // that follows is swallowed.
    const auto abitur = ed.TasteUnten(f.index(QStringLiteral("BI")), PlanFeld::AbiturFach, taste::Entf);
    EXPECT_FALSE(abitur.gespeichert);
    EXPECT_TRUE(ed.TasteAbgewiesen);
    EXPECT_FALSE(ed.TasteGedrueckt(taste::Eingabe));
    // PH's Q1.1 is not offered and therefore locked. The key ends its handling without storing and
    // the plan stays as it was. A Delete with no column at all is refused too, and no check runs.
    const auto gesperrt = ed.TasteUnten(f.index(QStringLiteral("PH")), PlanFeld::KursartQ1, taste::Entf);
    EXPECT_TRUE(gesperrt.beendet);
    EXPECT_FALSE(gesperrt.gespeichert);
    EXPECT_EQ(f.plan(QStringLiteral("PH")), QStringLiteral("S,S,S,S,S,M"));
    EXPECT_FALSE(f.entf(QStringLiteral("PH"), std::nullopt));
    EXPECT_EQ(f.pruefung.laeufe, 2);

    // An arrow key clears the refusal; Enter then moves to the next row.
    EXPECT_FALSE(ed.TasteUnten(f.index(QStringLiteral("PH")), PlanFeld::KursartQ1, taste::Runter).beendet);
    EXPECT_FALSE(ed.TasteAbgewiesen);
    EXPECT_TRUE(ed.TasteGedrueckt(taste::Eingabe));
    // Any other key on an open cell changes nothing.
    EXPECT_FALSE(ed.TasteUnten(f.index(QStringLiteral("BI")), PlanFeld::KursartQ1, 'S').gespeichert);

    // The begin year can be cleared also while it is locked (as it is for
    // every subject that is no language).
    ASSERT_TRUE(f.zeile(QStringLiteral("BI")).BeginnJgGesperrt);
    // The begin year is stored as NULL even though its cell is locked, while the locked language
    // order keeps 1.
    EXPECT_TRUE(ed.TasteUnten(f.index(QStringLiteral("BI")), PlanFeld::FSBeginnJg, taste::Entf).gespeichert);
    EXPECT_TRUE(f.wert(QStringLiteral("BI"), QStringLiteral("FS_BeginnJg")).isNull());
    // The language order cannot, while it is locked.
    EXPECT_FALSE(f.entf(QStringLiteral("BI"), PlanFeld::Sprachenfolge));
    EXPECT_EQ(f.wert(QStringLiteral("BI"), QStringLiteral("Sprachenfolge")).toString(), QStringLiteral("1"));
}

TEST(PlanEditor, LanguageOrderFromTheAdministrationLocksKeysAndDropDowns)
{
    EditorDatei f;
    f.planSetzen(QStringLiteral("BI"), QStringLiteral("S,S,,,,"));
    // SprachenfolgeModus 1 locks F6's language order. Both drop-downs then refuse a value, and
    // every key is refused with TasteAbgewiesen set. The plan and the language order stay as they
    // were, and no check run is counted.
    f.dm.SprachenfolgeModus = 1;
    f.start();
    EXPECT_EQ(f.zeile(QStringLiteral("F6")).SprFolgeGesperrt, true);
    EXPECT_FALSE(f.editor->SprachenfolgeWaehlen(f.index(QStringLiteral("F6")), QStringLiteral("2")));
    EXPECT_FALSE(f.editor->BeginnJgWaehlen(f.index(QStringLiteral("F6")), QStringLiteral("6")));
    // Every key is refused, also Delete on an open course-type cell.
    EXPECT_FALSE(f.entf(QStringLiteral("BI"), PlanFeld::KursartE1));
    EXPECT_TRUE(f.editor->TasteAbgewiesen);
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral("S,S,,,,"));
    EXPECT_TRUE(f.wert(QStringLiteral("F6"), QStringLiteral("Sprachenfolge")).isNull());
    EXPECT_EQ(f.pruefung.laeufe, 0);
    // Clicks still work.
    EXPECT_TRUE(f.klick(QStringLiteral("BI"), QStringLiteral("E1")));
}

TEST(PlanEditor, LanguageDropDowns)
{
    EditorDatei f;
    // With FS_NurMitSF set to J, a language without a language order is locked in every cell.
    // Choosing 2 is accepted, stores begin year 6, unlocks the semesters and runs one check.
    // Choosing the same value again is refused because nothing changes.
    f.sql(QStringLiteral("update ABP_Schuldaten set FS_NurMitSF='J'"));
    f.start();
    const int f6 = f.index(QStringLiteral("F6"));
    // Without its place in the language order the language is locked.
    EXPECT_EQ(f.gesperrt(QStringLiteral("F6")), QStringLiteral("#######"));
    EXPECT_FALSE(f.editor->SprachenfolgeWaehlen(f6, QStringLiteral("7"))) << "not in the pick list";
    EXPECT_TRUE(f.editor->SprachenfolgeWaehlen(f6, QStringLiteral("2")));
    EXPECT_EQ(f.wert(QStringLiteral("F6"), QStringLiteral("FS_BeginnJg")).toString(), QStringLiteral("6"));
    EXPECT_EQ(f.gesperrt(QStringLiteral("F6")), QStringLiteral("......#"));
    EXPECT_EQ(f.pruefung.laeufe, 1);
    EXPECT_FALSE(f.editor->SprachenfolgeWaehlen(f6, QStringLiteral("2"))) << "unchanged value";
    // A new begin year reaches both the stored column and the model row's lookup value.
    EXPECT_TRUE(f.editor->BeginnJgWaehlen(f6, QStringLiteral("7")));
    EXPECT_EQ(f.wert(QStringLiteral("F6"), QStringLiteral("FS_BeginnJg")).toString(), QStringLiteral("7"));
    EXPECT_EQ(f.model.zeile(QStringLiteral("F6"))->fsBeginnJgLookup, QStringLiteral("7"));
    // "kein Eintrag" clears both.
    EXPECT_TRUE(f.editor->SprachenfolgeWaehlen(f6, QStringLiteral("-")));
    EXPECT_TRUE(f.wert(QStringLiteral("F6"), QStringLiteral("Sprachenfolge")).isNull());
    EXPECT_TRUE(f.wert(QStringLiteral("F6"), QStringLiteral("FS_BeginnJg")).isNull());
    // No language: both cells are locked.
    EXPECT_FALSE(f.editor->SprachenfolgeWaehlen(f.index(QStringLiteral("BI")), QStringLiteral("1")));
}

TEST(PlanEditor, ResetColumn)
{
    EditorDatei f;
    f.planSetzen(QStringLiteral("D"), QStringLiteral("S,S,LK,LK,LK,LK|1"));
    f.planSetzen(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M|3"));
    f.start();
    // The three prepared answers are used in order: the first refuses and leaves German untouched,
    // and the next two confirm. German keeps S in EF.1 while BI is emptied completely, and only
    // the two confirmed resets run the check.
    f.dialogs.confirmAnswers = {false, true, true};
    EXPECT_FALSE(f.editor->ZeileZuruecksetzenFragen(f.index(QStringLiteral("D"))));
    EXPECT_EQ(f.plan(QStringLiteral("D")), QStringLiteral("S,S,LK,LK,LK,LK|1"));
    EXPECT_TRUE(f.editor->ZeileZuruecksetzenFragen(f.index(QStringLiteral("D"))));
    EXPECT_EQ(f.plan(QStringLiteral("D")), QStringLiteral("S,,,,,")) << "German keeps EF.1";
    EXPECT_TRUE(f.editor->ZeileZuruecksetzenFragen(f.index(QStringLiteral("BI"))));
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral(",,,,,"));
    ASSERT_EQ(f.dialogs.texts(QStringLiteral("confirm")).size(), 3u);
    EXPECT_EQ(f.dialogs.texts(QStringLiteral("confirm"))[0],
              QStringLiteral("Kursbelegungen für \"Deutsch\" entfernen?"));
    EXPECT_EQ(f.pruefung.laeufe, 2);
}

// Each case sets both dates to vorher, switches both automatic dates on or off, fixes today and
// sets the count of introductory-phase subjects that the check reports. It then makes one change,
// by click or by Delete. With automatic dates off, the dates never move. With them on, 10 subjects
// set both dates to today, even from NULL. With 2 subjects, a click leaves both NULL, whether they
// started as a date, an empty string or NULL.
TEST(PlanEditor, AutomaticDatesFollowAChangeWhenSwitchedOn)
{
    struct Case {
        bool auto_;
        int faecherEPhase;
        const char* vorher;
        const char* nachher;
        bool entf = false; // the Delete key instead of a click
    } cases[] = {
        {false, 10, "2024-01-02", "2024-01-02"},
        {true, 10, "2024-01-02", "2024-03-05"},
        {true, 10, nullptr, "2024-03-05"},
        // Without subjects of the introductory phase there is no counseling date.
        {true, 2, "2024-01-02", nullptr},
        {true, 2, "", nullptr},
        {true, 2, nullptr, nullptr},
        // The Delete key stores the row and dates it; the result of the check
        // does not take the date away.
        {true, 2, "2024-01-02", "2024-03-05", true},
        {false, 2, "2024-01-02", "2024-01-02", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.auto_ << " " << c.faecherEPhase << " " << (c.vorher ? c.vorher : "NULL")
                                        << (c.entf ? " Entf" : ""));
        EditorDatei f;
        // A null char pointer becomes a null QVariant, so the column is NULL rather than an empty
        // string.
        f.sql(QStringLiteral("update ABP_Schueler set DatumBeratung=?, DatumRuecklauf=?"),
              {c.vorher ? QVariant(QString::fromLatin1(c.vorher)) : QVariant(),
               c.vorher ? QVariant(QString::fromLatin1(c.vorher)) : QVariant()});
        f.start();
        f.editor->zeilen().AutoBeratungsDatum = c.auto_;
        f.editor->zeilen().AutoRuecklaufDatum = c.auto_;
        // Replacing Heute fixes the day that is written into the dates, so the expectations can
        // name it.
        f.editor->zeilen().Heute = [] { return QDate(2024, 3, 5); };
        f.pruefung.faecherEPhase = c.faecherEPhase;
        if (c.entf)
            EXPECT_TRUE(f.entf(QStringLiteral("BI"), PlanFeld::KursartE1));
        else
            EXPECT_TRUE(f.klick(QStringLiteral("BI"), QStringLiteral("E1")));
        for (const char* spalte : {"DatumBeratung", "DatumRuecklauf"}) {
            const QVariant v = f.dm.conABP().scalar(
                QStringLiteral("select %1 from ABP_Schueler where ID=1").arg(QLatin1String(spalte)));
            EXPECT_EQ(v.isNull() ? QString() : v.toString(), c.nachher ? QString::fromLatin1(c.nachher) : QString())
                << spalte;
        }
    }
}

TEST(PlanEditor, RowOfASubjectDeletedFromTheCatalog)
{
    EditorDatei f;
    f.planSetzen(QStringLiteral("PH"), QStringLiteral("S,S,S,S,S,M|4"));
    // PH's plan stays in the file after its catalog row is deleted.
    f.sql(QStringLiteral("delete from ABP_Faecher where FachKrz='PH'"));
    f.start();
    // Without its catalog row the subject counts as a language that may not
    // be planned: every cell is locked.
    EXPECT_EQ(f.gesperrt(QStringLiteral("PH")), QStringLiteral("#######"));
    EXPECT_FALSE(f.klick(QStringLiteral("PH"), QStringLiteral("Q1")));
    EXPECT_FALSE(f.entf(QStringLiteral("PH"), PlanFeld::KursartQ1));
    EXPECT_EQ(f.plan(QStringLiteral("PH")), QStringLiteral("S,S,S,S,S,M|4"));
    // The Abitur cycle and the reset still work without crashing.
    EXPECT_TRUE(f.klick(QStringLiteral("PH"), QStringLiteral("AF")));
    EXPECT_EQ(f.plan(QStringLiteral("PH")), QStringLiteral(",,,,,")) << "storing drops what may not be planned";
    EXPECT_TRUE(f.editor->ZeileZuruecksetzen(f.index(QStringLiteral("PH"))));
    EXPECT_TRUE(f.editor->HochschreibenKnopf(QStringLiteral("E1")));
}

TEST(PlanEditor, ClickRunsTheRealCheckAndItsResultsFeedTheNextClick)
{
    // Uses the real check run instead of the fixture's: a TPruefungslauf over the data module and
    // a messenger loaded with catalog GY, checking student 1 in phase G. NachPruefung counts
    // finished runs: one from PruefungStarten before the editor exists and one after the click,
    // hence 2.
    EditorDatei f;
    f.planSetzen(QStringLiteral("D"), QStringLiteral("S,S,LK,LK,LK,LK|1"));
    f.planSetzen(QStringLiteral("M"), QStringLiteral("S,S,S,S,S,M"));
    f.laden();
    TMivoMessenger messenger;
    messenger.KatalogLaden(QStringLiteral("GY"));
    TPruefungslauf lauf(f.dm, messenger);
    TPruefungslaufPruefung pruefung(lauf, 1, QStringLiteral("G"));
    int nachher = 0;
    pruefung.NachPruefung = [&](const TPruefErgebnis&) { ++nachher; };
    // Runs before the click so that German's number 1 is on record when mathematics asks for its
    // number.
    pruefung.PruefungStarten(); // the first run of a loaded student
    EXPECT_EQ(pruefung.AbiturfachNummern(), QStringLiteral("1"));
    TPlanEditor editor(f.model, pruefung, f.dialogs);

    // German holds 1 at the last check run: mathematics as advanced course gets 2.
    EXPECT_TRUE(editor.ZelleKlicken(f.index(QStringLiteral("M")), PlanFeld::KursartQ1));
    EXPECT_EQ(f.plan(QStringLiteral("M")), QStringLiteral("S,S,LK,LK,LK,LK|2"));
    EXPECT_EQ(nachher, 2);
    ASSERT_TRUE(pruefung.LetztesErgebnis().has_value());
    EXPECT_EQ(pruefung.LetztesErgebnis()->PhasenBuchstabe, QStringLiteral("G"));
    EXPECT_EQ(pruefung.AbiturfachNummern(), QStringLiteral("12"));
    // The check stores its messages for student 1, and their count must match the messages in the
    // last result.
    const int gespeichert =
        f.dm.conABP()
            .scalar(QStringLiteral("select count(*) from ABP_SchuelerFehlermeldungen where Schueler_ID=1"))
            .toInt();
    EXPECT_EQ(gespeichert, static_cast<int>(pruefung.LetztesErgebnis()->Meldungen.size()));
}

} // namespace
} // namespace mivo::test

namespace mivo::test {
namespace {

// The model follows every stored row without re-reading the file: after
// clicks, keys and the language drop-downs it holds exactly what reading
// the file gives, lookups included.
TEST(PlanEditor, ModelRowsEqualTheStoredRowsAfterEveryGesture)
{
    EditorDatei f;
    f.start();
    // After each gesture, gleich reads student 1's plan rows afresh and compares them with the
    // model field by field.
    auto gleich = [&f](const char* wo) {
        const std::vector<PlanRow> gelesen = LoadPlanRows(f.dm, 1);
        const std::vector<PlanRow>& model = f.model.zeilen();
        ASSERT_EQ(model.size(), gelesen.size()) << wo;
        for (size_t i = 0; i < gelesen.size(); ++i) {
            const PlanRow& a = model[i];
            const PlanRow& b = gelesen[i];
            SCOPED_TRACE(std::string(wo) + " " + b.fachKrz.toStdString());
            EXPECT_EQ(a.id, b.id);
            for (size_t s = 0; s < a.kursart.size(); ++s) {
                EXPECT_EQ(a.kursart[s], b.kursart[s]);
                // QString equality treats a null and an empty string as equal, so nullness is
                // compared on its own.
                EXPECT_EQ(a.kursart[s].isNull(), b.kursart[s].isNull());
                EXPECT_EQ(a.konflikt[s], b.konflikt[s]);
            }
            EXPECT_EQ(a.abiturFach, b.abiturFach);
            EXPECT_EQ(a.sprachenfolge, b.sprachenfolge);
            EXPECT_EQ(a.fsBeginnJg, b.fsBeginnJg);
            EXPECT_EQ(a.fsBeginnJgLookup, b.fsBeginnJgLookup);
            EXPECT_EQ(a.konfliktAF, b.konfliktAF);
            EXPECT_EQ(a.statistikKrz, b.statistikKrz);
        }
    };
    // The gestures run in sequence on one file, each starting from the state the previous one
    // stored.
    EXPECT_TRUE(f.klick(QStringLiteral("M"), QStringLiteral("Q1")));
    gleich("click");
    EXPECT_TRUE(f.klick(QStringLiteral("M"), QStringLiteral("AF")));
    gleich("Abitur click");
    EXPECT_TRUE(f.entf(QStringLiteral("M"), PlanFeld::KursartQ2));
    gleich("Delete");
    const int f6 = f.index(QStringLiteral("F6"));
    EXPECT_TRUE(f.editor->SprachenfolgeWaehlen(f6, QStringLiteral("2")));
    gleich("language order");
    EXPECT_TRUE(f.editor->BeginnJgWaehlen(f6, QStringLiteral("10")));
    gleich("begin year");
    EXPECT_TRUE(f.editor->ZeileZuruecksetzen(f.index(QStringLiteral("M"))));
    gleich("reset");
}

} // namespace
} // namespace mivo::test
