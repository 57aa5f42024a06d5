// Undo and redo in the window: the keys and the two footer buttons take a
// gesture back and do it again, each with one check run; the buttons name
// the step and are disabled when there is none.
#include "app/fehlerliste.h"
#include "gridfixture.h"

#include <QPushButton>

namespace mivo::test {
namespace {

TEST(WindowVerlauf, KeysAndButtonsUndoAndRedoAClick)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    QPushButton* zurueck = f.w->btnRueckgaengig();
    QPushButton* vor = f.w->btnWiederholen();
    EXPECT_FALSE(zurueck->isEnabled());
    EXPECT_FALSE(vor->isEnabled());

    f.doppelklick("M", "Kursart_Q1");
    ASSERT_EQ(f.kursarten("M"), QStringLiteral(",,LK,LK,LK,LK"));
    const QString abitur = f.text("M", "AbiturFach");
    EXPECT_TRUE(zurueck->isEnabled());
    EXPECT_EQ(zurueck->toolTip(), QStringLiteral("Rückgängig: Mathematik Q1.1 LK"));
    f.pruefungen = 0;

    // Ctrl+Z in the grid: the row as it was, in the grid and in the file,
    // with one check run whose lists the window shows.
    QTest::keyClick(f.grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.kursarten("M"), QStringLiteral(",,,,,"));
    EXPECT_EQ(f.gespeichert("M"), QStringLiteral(",,,,,"));
    EXPECT_EQ(f.text("M", "AbiturFach"), QString());
    EXPECT_EQ(f.pruefungen, 1);
    EXPECT_EQ(f.child<TFehlerListe>("grdB_Fehler")->texte(), StoredMessages(f.dm.conABP(), 1, "B"));
    EXPECT_FALSE(zurueck->isEnabled());
    EXPECT_TRUE(vor->isEnabled());
    EXPECT_EQ(vor->toolTip(), QStringLiteral("Wiederholen: Mathematik Q1.1 LK"));
    // Nothing more to undo: the key does nothing.
    QTest::keyClick(f.grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.pruefungen, 1);

    // Both redo keys and both buttons.
    QTest::keyClick(f.grid(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f.gespeichert("M"), QStringLiteral(",,LK,LK,LK,LK"));
    EXPECT_EQ(f.text("M", "AbiturFach"), abitur);
    zurueck->click();
    EXPECT_EQ(f.gespeichert("M"), QStringLiteral(",,,,,"));
    QTest::keyClick(f.grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.gespeichert("M"), QStringLiteral(",,LK,LK,LK,LK"));
    zurueck->click();
    vor->click();
    EXPECT_EQ(f.kursarten("M"), QStringLiteral(",,LK,LK,LK,LK"));
    EXPECT_EQ(f.pruefungen, 6);
}

TEST(WindowVerlauf, ButtonGesturesAreStepsWithTheirNames)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    f.rechtsklick("PH", "Kursart_E1");
    f.w->btnE1toQ4()->click();
    ASSERT_EQ(f.kursarten("PH"), QStringLiteral("S,S,S,S,S,M"));
    EXPECT_EQ(f.w->btnRueckgaengig()->toolTip(), QStringLiteral("Rückgängig: Hochschreiben von EF.1 bis Q2.2"));

    f.dialogs.confirmAnswers = {true, true};
    f.w->btnBelegungLoeschenE1bisQ4()->click();
    ASSERT_EQ(f.kursarten("PH"), QStringLiteral(",,,,,"));
    EXPECT_EQ(f.w->btnRueckgaengig()->toolTip(), QStringLiteral("Rückgängig: Belegung von EF.1 bis Q2.2 löschen"));
    // A refused question changes nothing and leaves no step.
    f.dialogs.confirmAnswers = {false};
    f.w->btnBelegungLoeschenQ1bisQ4()->click();
    EXPECT_EQ(f.w->btnRueckgaengig()->toolTip(), QStringLiteral("Rückgängig: Belegung von EF.1 bis Q2.2 löschen"));

    f.w->btnRueckgaengig()->click();
    EXPECT_EQ(f.kursarten("PH"), QStringLiteral("S,S,S,S,S,M"));
    f.w->btnRueckgaengig()->click();
    EXPECT_EQ(f.kursarten("PH"), QStringLiteral("S,,,,,"));
    // A new gesture after an undo: nothing left to redo.
    f.rechtsklick("BI", "Kursart_E1");
    EXPECT_FALSE(f.w->btnWiederholen()->isEnabled());
    EXPECT_EQ(f.w->btnRueckgaengig()->toolTip(), QStringLiteral("Rückgängig: Biologie EF.1 S"));
}

} // namespace
} // namespace mivo::test
