// Copying forward from each source semester, the range dialog's test, and
// the two clearing buttons.
#include "editorfixture.h"
#include "planning/hochschreiben.h"
#include "planning/planrow.h"

#include <functional>

namespace mivo::test {
namespace {

using Vorbereitung = std::function<void(EditorDatei&)>;

// A setup step that does nothing, for cases that need only the plan they set.
const Vorbereitung nichts = [](EditorDatei&) {};

// Each case sets one subject's plan, copies it forward from semester von to bis, and compares the
// stored plan; plan strings list EF.1 to Q2.2 comma-separated, with an optional "|n" Abitur
// number.
TEST(Hochschreiben, CopiesFromTheSourceSemester)
{
    // Example traces: BI from E1 to Q4 turns "S,,,,," into "S,S,S,S,S,M", with the written course
    // running on and Q2.2 oral. From Q1 to Q2 only Q1.2 takes Q1.1's S, while Q2.1, Q2.2 and the
    // "|3" are emptied.
    struct Case {
        const char* what;
        Vorbereitung setup;
        const char* fach;
        const char* vorher;
        // von and bis are semester codes from E1 to Q4 bounding the copy; the last two cases show
        // E2 and Q1 as starts too.
        const char* von;
        const char* bis;
        const char* nachher;
        // The Abitur numbers reported as held by the last check run; with "1" held, the bilingual
        // advanced course gets "|2" instead of "|1".
        const char* nummern = "";
    } cases[] = {
        {"written runs on, oral in Q2.2", nichts, "BI", "S,,,,,", "E1", "Q4", "S,S,S,S,S,M"},
        {"a new language's code keeps Q2.2 written", nichts, "S0", "S,,,,,", "E1", "Q4", "S,S,S,S,S,S"},
        {"religion taken orally stops at Q1.2", nichts, "KR", "M,,,,S,S", "E1", "Q4", "M,M,M,M,,"},
        {"a deepening course stays in the introductory phase", nichts, "VM", "M,,M,M,,", "E1", "Q4", "M,M,,,,"},
        {"the bilingual branch's language becomes an advanced course",
         [](EditorDatei& f) {
             // The bilingual flag and a start in year 5 together make E turn into an advanced
             // course from Q1.1 on.
             f.sql(QStringLiteral("update ABP_Schueler set Bilingual='E'"));
             f.feld(QStringLiteral("E"), QStringLiteral("FS_BeginnJg"), QStringLiteral("5"));
         },
         "E", "S,,,,,", "E1", "Q4", "S,S,LK,LK,LK,LK|1"},
        {"... with number 2 when 1 was held at the last check",
         [](EditorDatei& f) {
             // Same setup as the case before; only the held numbers differ, so the two cases
             // isolate how the Abitur number is chosen.
             f.sql(QStringLiteral("update ABP_Schueler set Bilingual='E'"));
             f.feld(QStringLiteral("E"), QStringLiteral("FS_BeginnJg"), QStringLiteral("5"));
         },
         "E", "S,,,,,", "E1", "Q4", "S,S,LK,LK,LK,LK|2", "1"},
        {"history not taken gets the additional course",
         [](EditorDatei& f) { f.sql(QStringLiteral("update ABP_Schuldaten set ZK_Beginn_GE='Q3'")); }, "GE", ",,,,,",
         "E1", "Q4", ",,,,ZK,ZK"},
        {"... not when it begins in Q1.1",
         [](EditorDatei& f) { f.sql(QStringLiteral("update ABP_Schuldaten set ZK_Beginn_GE='Q1'")); }, "GE", ",,,,,",
         "E1", "Q4", ",,,,,"},
        {"... only within the range",
         [](EditorDatei& f) { f.sql(QStringLiteral("update ABP_Schuldaten set ZK_Beginn_SW='Q3'")); }, "SW", ",,,,,",
         "E1", "Q3", ",,,,ZK,"},
        {"Q1.1 to Q1.2 empties the rest and the Abitur number", nichts, "BI", "S,S,S,S,S,M|3", "Q1", "Q2", "S,S,S,S,,"},
        {"an advanced course with EF taken gets its number again", nichts, "D", "S,S,LK,LK,LK,LK|2", "Q1", "Q2",
         "S,S,LK,LK,,|1"},
        {"a project course from Q1.1 ends in Q2.1 and Q2.2", nichts, "PXN", ",,M,,,", "Q1", "Q4", ",,,,M,M"},
        {"a locked Q1.2 is emptied and not filled again",
         [](EditorDatei& f) { f.katalog(QStringLiteral("BI"), QStringLiteral("Q2"), QStringLiteral("N")); }, "BI",
         "S,S,S,S,S,M", "E1", "Q4", "S,S,S,,S,M"},
        {"EF.2 not offered stays empty",
         [](EditorDatei& f) { f.katalog(QStringLiteral("BI"), QStringLiteral("E2"), QStringLiteral("N")); }, "BI",
         "S,,,,,", "E1", "Q4", "S,,S,S,S,M"},
        {"from EF.2 EF.1 stays", nichts, "BI", "M,S,,,,", "E2", "Q4", "M,S,S,S,S,M"},
        {"EF.1 to EF.2 only", nichts, "BI", "S,M,S,S,S,M", "E1", "E2", "S,S,,,,"},
        {"Q1.2 to Q2.1", nichts, "BI", "S,S,S,M,S,S", "Q2", "Q3", "S,S,S,M,M,"},
        {"Q2.1 to Q2.2", nichts, "BI", "S,S,,,M,S", "Q3", "Q4", "S,S,,,M,M"},
        {"an empty source empties the later semesters", nichts, "BI", ",S,S,S,S,M", "E1", "Q4", ",,,,,"},
    };
    // A fresh fixture per case keeps one case's database updates out of the next.
    for (const Case& c : cases) {
        // Failures are labelled with the case text.
        SCOPED_TRACE(c.what);
        EditorDatei f(kVertiefungUndProjekt);
        // The setup runs before planSetzen and start, so catalog and school-data changes are in
        // place when the editor loads.
        c.setup(f);
        const QString fach = QString::fromLatin1(c.fach);
        f.planSetzen(fach, QString::fromLatin1(c.vorher));
        f.start();
        // Set after start and just before the copy, so Hochschreiben sees these as the numbers of
        // the last check.
        f.pruefung.nummern = QString::fromLatin1(c.nummern);
        // Every listed case expects true, including those whose result only empties semesters.
        EXPECT_TRUE(Hochschreiben(f.editor->zeilen(), QString::fromLatin1(c.von), QString::fromLatin1(c.bis)));
        EXPECT_EQ(f.plan(fach), QString::fromLatin1(c.nachher));
        // After each run Massenaenderung must be false and AenderungsMarke empty again, so a copy
        // leaves no state that would affect later edits.
        EXPECT_FALSE(f.editor->zeilen().Massenaenderung);
        EXPECT_EQ(f.editor->zeilen().AenderungsMarke, QString());
    }
}

// The cases accept a von strictly before bis in E1, E2, Q1, Q2, Q3, Q4 order, and refuse equal
// semesters, a reversed pair and an empty von.
TEST(Hochschreiben, RangeDialogRefusesALastSemesterBeforeTheFirst)
{
    struct Case {
        const char* von;
        const char* bis;
        bool ok;
    } cases[] = {
        {"E1", "Q4", true},  {"E1", "E2", true},  {"Q3", "Q4", true},  {"Q1", "Q2", true},  {"Q2", "E2", false},
        {"E2", "E2", false}, {"Q2", "Q2", false}, {"Q4", "Q4", false}, {"E1", "E1", false}, {"", "Q4", false},
    };
    // Streaming the pair into the message names the range that failed.
    for (const Case& c : cases)
        EXPECT_EQ(HochschreibenBereichGueltig(QString::fromLatin1(c.von), QString::fromLatin1(c.bis)), c.ok)
            << c.von << " " << c.bis;
}

TEST(Hochschreiben, ButtonsAndRangeChooseThePhaseAndCheckOnce)
{
    EditorDatei f;
    f.planSetzen(QStringLiteral("BI"), QStringLiteral("S,,,,,"));
    f.start();
    TPlanEditor& ed = *f.editor;
    // One character per slot from EF.1 to Q2.2 plus the Abitur column last; with only EF.1
    // written, the Abitur column is locked.
    EXPECT_EQ(f.gesperrt(QStringLiteral("BI")), QStringLiteral("......#"));
    // Before any range is used, the dialog defaults to E1 to Q4.
    EXPECT_EQ(ed.HochschreibenVorbelegung(), std::make_pair(QStringLiteral("E1"), QStringLiteral("Q4")));

    // A refused range: the error box, nothing changed, no check.
    EXPECT_FALSE(ed.HochschreibenVonBis(QStringLiteral("Q2"), QStringLiteral("E2")));
    // The refusal shows one error box with "Falsche Angaben".
    EXPECT_EQ(f.dialogs.texts(QStringLiteral("error")), std::vector<QString>{QStringLiteral("Falsche Angaben")});
    EXPECT_EQ(f.pruefung.laeufe, 0);
    // A refused range does not replace the dialog default.
    EXPECT_EQ(ed.HochschreibenVorbelegung(), std::make_pair(QStringLiteral("E1"), QStringLiteral("Q4")));

    // A valid range runs the check once, for the phase of its first semester, and becomes the next
    // default.
    EXPECT_TRUE(ed.HochschreibenVonBis(QStringLiteral("E1"), QStringLiteral("E2")));
    EXPECT_EQ(f.pruefung.phase, QStringLiteral("E1"));
    EXPECT_EQ(f.pruefung.laeufe, 1);
    EXPECT_EQ(ed.HochschreibenVorbelegung(), std::make_pair(QStringLiteral("E1"), QStringLiteral("E2")));

    // The E1 button checks with phase "G" and not with the earlier range's E1, so the phase comes
    // from the button and not from the remembered range.
    EXPECT_TRUE(ed.HochschreibenKnopf(QStringLiteral("E1")));
    EXPECT_EQ(f.pruefung.phase, QStringLiteral("G"));
    EXPECT_EQ(f.pruefung.laeufe, 2);
    // "S,,,,," is copied forward to "S,S,S,S,S,M", as in the first case table.
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral("S,S,S,S,S,M"));
    // The model follows the stored plan once the run ends: the plan now
    // allows an Abitur number.
    EXPECT_EQ(f.gesperrt(QStringLiteral("BI")), QStringLiteral("......."));
    // Index 5 of kursart is Q2.2, which the model now holds as M, just as it was stored.
    EXPECT_EQ(f.model.zeile(QStringLiteral("BI"))->kursart[5], QStringLiteral("M"));
    // A code without a button returns false.
    EXPECT_FALSE(ed.HochschreibenKnopf(QStringLiteral("Q1"))) << "there is no such button";
}

TEST(Belegung, ClearingFromEF1)
{
    EditorDatei f;
    f.planSetzen(QStringLiteral("D"), QStringLiteral("S,S,LK,LK,LK,LK|1"));
    f.planSetzen(QStringLiteral("M"), QStringLiteral("M,S,S,S,S,M"));
    f.planSetzen(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M|3"));
    // Conflict marks on three columns let the test check that clearing resets every conflict
    // column.
    for (const char* spalte : {"Konflikt_E1", "Konflikt_Q2", "Konflikt_AF"})
        f.feld(QStringLiteral("BI"), QString::fromLatin1(spalte), QStringLiteral("K"));
    f.start();
    // The phase is set to "G" beforehand, so the later "E1" shows that clearing ran its own check.
    f.pruefung.phase = QStringLiteral("G");
    // Answers are used in order: the first question is declined and the second accepted.
    f.dialogs.confirmAnswers = {false, true};
    // A declined question returns false and leaves the plan untouched.
    EXPECT_FALSE(f.editor->BelegungLoeschenFragen(true));
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral("S,S,S,S,S,M|3"));
    EXPECT_TRUE(f.editor->BelegungLoeschenFragen(true));
    EXPECT_EQ(f.dialogs.texts(QStringLiteral("confirm")).back(),
              QStringLiteral("Wirklich alle Belegungen von EF.1 bis Q2.2 zurücksetzen?"));
    // Trace: D and M keep only a written EF.1 (M's oral EF.1 becomes S), while BI is emptied
    // entirely, its "|3" included.
    EXPECT_EQ(f.plan(QStringLiteral("D")), QStringLiteral("S,,,,,"));
    EXPECT_EQ(f.plan(QStringLiteral("M")), QStringLiteral("S,,,,,"));
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral(",,,,,"));
    // The count is 0 only when every conflict column of every row is 'N' and Konflikt_AF is not
    // null.
    EXPECT_EQ(f.dm.conABP()
                  .scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where Konflikt_E1<>'N' or "
                                         "Konflikt_E2<>'N' or Konflikt_Q1<>'N' or Konflikt_Q2<>'N' or Konflikt_Q3<>'N' "
                                         "or Konflikt_Q4<>'N' or Konflikt_AF<>'N' or Konflikt_AF is null"))
                  .toInt(),
              0);
    // One check run follows the clearing, for phase E1.
    EXPECT_EQ(f.pruefung.phase, QStringLiteral("E1"));
    EXPECT_EQ(f.pruefung.laeufe, 1);
    // The plan is read once at the end: the model holds the stored plan.
    const std::vector<PlanRow> stored = LoadPlanRows(f.dm, f.model.schuelerId());
    ASSERT_EQ(stored.size(), f.model.zeilen().size());
    for (size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(stored[i].kursart, f.model.zeilen()[i].kursart) << stored[i].fachKrz.toStdString();
}

TEST(Belegung, ClearingFromQ11LeavesTheIntroductoryPhase)
{
    EditorDatei f;
    f.planSetzen(QStringLiteral("BI"), QStringLiteral("S,M,S,S,S,M|3"));
    f.feld(QStringLiteral("BI"), QStringLiteral("Konflikt_E1"), QStringLiteral("K"));
    f.start();
    // Passing false clears from Q1.1: "S,M,S,S,S,M|3" becomes "S,M,,,,", keeping both introductory
    // semesters.
    EXPECT_TRUE(f.editor->BelegungLoeschen(false));
    EXPECT_EQ(f.plan(QStringLiteral("BI")), QStringLiteral("S,M,,,,"));
    // The EF.1 conflict mark stays K, because only the cleared semesters lose their marks.
    EXPECT_EQ(f.wert(QStringLiteral("BI"), QStringLiteral("Konflikt_E1")).toString(), QStringLiteral("K"));
}

} // namespace
} // namespace mivo::test
