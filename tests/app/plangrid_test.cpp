// The plan grid of the window with its editing: what the grid shows, the
// gestures of mouse and keyboard, the drop-downs, the buttons around it and
// the range dialog, each driven through the real window, with the questions
// answered by the script.
#include "app/anzahlenanzeige.h"
#include "app/closeupcombobox.h"
#include "app/fehlerliste.h"
#include "app/hochschreibendialog.h"
#include "app/planbearbeitung.h"
#include "app/plangridkopf.h"
#include "app/plangridmodel.h"
#include "app/plangridview.h"
#include "checking/pruefungslauf.h"
#include "planning/planeditor.h"
#include "appenvironment.h"
#include "gridfixture.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Reads the brush the model gives for the background role and returns its colour, so the tests can
// compare a cell against exact RGB values.
QColor Hintergrund(const QModelIndex& index)
{
    return index.data(Qt::BackgroundRole).value<QBrush>().color();
}

// Answers the next modal range dialog with these entries and a click on a button.
void BereichWaehlen(const QString& von, const QString& bis, bool ok, QStringList* vorbelegt = nullptr)
{
    // The zero-delay timer queues the answer, so it runs once the modal dialog's own event loop is
    // going. It must therefore be set up before the click that opens the dialog, because that
    // click only returns after the dialog has closed. The lambda copies the strings, but the
    // vorbelegt pointer must stay valid until the dialog has appeared.
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<TFrm_HochschreibenAbschnitt*>(QApplication::activeModalWidget());
        // If no range dialog is modal when the timer fires, the test fails here and no button gets
        // clicked.
        ASSERT_NE(d, nullptr);
        // Records the range the dialog offered before any entry is changed, so a test can check
        // what the dialog proposed on opening.
        if (vorbelegt)
            *vorbelegt = {d->von(), d->bis()};
        // findData matches the item data, which are phase codes such as "Q1", not the shown text
        // such as "Q1.1". A code that is not found gives -1, which clears the selection.
        d->cbxVon()->setCurrentIndex(d->cbxVon()->findData(von));
        d->cbxBis()->setCurrentIndex(d->cbxBis()->findData(bis));
        (ok ? d->btnOK() : d->btnAbbrechen())->click();
    });
}

// One snapshot of the model is checked after two changes made to the file, one before opening and
// one after.
TEST(WindowPlanGrid, ShowsThePlanWithTitlesColoursAndLocks)
{
    TempFolder folder;
    GridWindow f;
    // Biology is not offered in Q1.2; French has a conflict mark in Q2.1.
    f.oeffnen(SchoolFile(folder, QStringLiteral("update ABP_Faecher set Q2='N' where FachKrz='BI';")));
    // This update goes straight to the database after the window has opened, so neuLesen must
    // reload the grid before it can show the change. Kursart_Q3 is the Q2.1 column, because the
    // semesters run E1, E2, Q1 to Q4 for EF.1, EF.2, Q1.1 to Q2.2.
    f.dm.conABP().exec(QStringLiteral("update ABP_SchuelerFaecher set Kursart_Q3='S', Konflikt_Q3='K' "
                                      "where FachKrz='F6'"));
    f.neuLesen();
    TPlanGridModel& m = f.model();

    // One row per subject in the order of the plan, twelve columns.
    ASSERT_EQ(m.rowCount(), 12);
    // The semester columns are 4 to 9, so Kursart_Q1 is column 6, whose header is checked below,
    // and column 10 is the Abitur column.
    EXPECT_EQ(m.columnCount(), 12);
    EXPECT_EQ(f.text("D", "FachBez"), QStringLiteral("Deutsch"));
    // The header text has two lines: the semester name, then the course kinds allowed in that
    // column in parentheses.
    EXPECT_EQ(m.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Q1.1\n(M,S,LK)"));
    // GruppeRolle carries the group title drawn above a block of columns. The Abitur column
    // returns an empty group, so it stands under no group title.
    EXPECT_EQ(m.headerData(6, Qt::Horizontal, TPlanGridModel::GruppeRolle).toString(),
              QStringLiteral("Qualifikationsphase"));
    EXPECT_EQ(m.headerData(10, Qt::Horizontal).toString(), QStringLiteral("Abitur-\nfach"));
    EXPECT_TRUE(m.headerData(10, Qt::Horizontal, TPlanGridModel::GruppeRolle).toString().isEmpty());
    // The title area holds four lines.
    EXPECT_GE(f.grid()->horizontalHeader()->height(),
              4 * QFontMetrics(f.grid()->horizontalHeader()->font()).lineSpacing());

    // Grey marks a locked cell. feld1 and feld3 are the row colours of two task fields.
    const QColor grau(0x80, 0x80, 0x80), feld1(253, 233, 217), feld3(252, 204, 165);
    // Row colours by task field; the language cells of a subject that is
    // no language are grey, a language's are open.
    EXPECT_EQ(Hintergrund(f.cell("D", "FachBez")), feld1);
    EXPECT_EQ(Hintergrund(f.cell("M", "Kursart_Q1")), feld3);
    EXPECT_EQ(Hintergrund(f.cell("D", "Sprachenfolge")), grau);
    EXPECT_EQ(Hintergrund(f.cell("E", "Sprachenfolge")), feld1);
    // Whether a language cell can be edited matches its colour: the open English cell takes edits
    // and the grey German cell does not.
    EXPECT_TRUE(f.cell("E", "Sprachenfolge").flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(f.cell("D", "Sprachenfolge").flags() & Qt::ItemIsEditable);
    // A semester the school does not offer is locked.
    EXPECT_EQ(Hintergrund(f.cell("BI", "Kursart_Q2")), grau);
    // Only the Q1.2 column, set to 'N' for biology, is locked; biology's Q1.1 keeps its task-field
    // colour.
    EXPECT_EQ(Hintergrund(f.cell("BI", "Kursart_Q1")), feld3);
    // A marked cell: red bold text.
    const QModelIndex konflikt = f.cell("F6", "Kursart_Q3");
    EXPECT_EQ(konflikt.data().toString(), QStringLiteral("S"));
    // The conflict role comes from Konflikt_Q3='K'. The neighbouring Q1.2 cell of the same row has
    // no mark, which shows the mark is kept per cell.
    EXPECT_TRUE(konflikt.data(TPlanGridModel::KonfliktRolle).toBool());
    EXPECT_EQ(konflikt.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_FALSE(f.cell("F6", "Kursart_Q2").data(TPlanGridModel::KonfliktRolle).toBool());
    // The reset column explains itself.
    EXPECT_EQ(f.cell("D", "Reset").data(Qt::ToolTipRole).toString(), QStringLiteral("Kursbelegungen entfernen"));

    // The count boxes stand under the semester columns.
    TAnzahlenAnzeige* a = f.w->anzahlen();
    // Slot 1 to 6 sit under columns 4 to 9. For example, slot 3 (Q1.1) lies under column 6.
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE(slot);
        const int spalte = 3 + slot;
        // Maps the column's left edge from viewport coordinates into window coordinates, so it can
        // be compared with the box position mapped the same way.
        const QPoint links =
            f.grid()->viewport()->mapTo(f.w.get(), QPoint(f.grid()->columnViewportPosition(spalte), 0));
        // Each box starts one pixel right of its column's edge and is two pixels narrower, which
        // leaves a one-pixel gap on each side.
        EXPECT_EQ(a->edK(slot)->mapTo(f.w.get(), QPoint(0, 0)).x(), links.x() + 1);
        EXPECT_EQ(a->edS(slot)->width(), f.grid()->columnWidth(spalte) - 2);
    }
}

TEST(WindowPlanGrid, LanguageCellsLockedByTheAdministrationAreSilver)
{
    TempFolder folder;
    GridWindow f;
    // "Mivo1": the language order comes from the school administration.
    f.oeffnen(SchoolFile(folder, {}, QStringLiteral("Mivo1")), false);
    // Silver, unlike the grey used for German, marks language cells that are locked because their
    // values come from the school administration.
    const QColor silber(0xC0, 0xC0, 0xC0);
    EXPECT_EQ(Hintergrund(f.cell("E", "Sprachenfolge")), silber);
    // The begin-year column of a language is locked along with its order column.
    EXPECT_EQ(Hintergrund(f.cell("E", "FS_BeginnJgLookup")), silber);
    EXPECT_FALSE(f.cell("E", "Sprachenfolge").flags() & Qt::ItemIsEditable);
    EXPECT_EQ(Hintergrund(f.cell("D", "Sprachenfolge")), QColor(0x80, 0x80, 0x80));
}

TEST(WindowPlanGrid, DoubleClickWritesLKInQ11CarriesItOnAndShowsTheCheck)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    // Mathematics already has "S" in both EF semesters, so the double click only has to fill the Q
    // columns. The expected strings list all six semesters in order.
    f.dm.conABP().exec(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1='S', Kursart_E2='S' "
                                      "where FachKrz='M'"));
    f.neuLesen();
    // The spies are attached after neuLesen, so they see only the signals caused by the edit.
    QSignalSpy geaendert(&f.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy zurueckgesetzt(&f.model(), &QAbstractItemModel::modelReset);
    QSignalSpy umgebaut(&f.model(), &QAbstractItemModel::layoutChanged);

    f.doppelklick("M", "Kursart_Q1");

    // Mathematics: "LK" in Q1.1, carried on to Q2.2, Abitur number 1 or 2.
    EXPECT_EQ(f.kursarten("M"), QStringLiteral("S,S,LK,LK,LK,LK"));
    // kursarten and gespeichert must both give the same six values after the edit.
    EXPECT_EQ(f.gespeichert("M"), QStringLiteral("S,S,LK,LK,LK,LK"));
    EXPECT_FALSE(f.text("M", "AbiturFach").isEmpty());
    // Exactly one check run, and the grid reported only changed cells.
    EXPECT_EQ(f.pruefungen, 1);
    EXPECT_EQ(zurueckgesetzt.count(), 0);
    EXPECT_EQ(umgebaut.count(), 0);
    bool mathe = false;
    // Every dataChanged signal must cover a single row. For mathematics, one range must span
    // columns 6 to 9, that is Q1.1 to Q2.2, the cells the carry-on filled.
    for (const QList<QVariant>& signal : geaendert) {
        const auto von = signal[0].value<QModelIndex>(), bis = signal[1].value<QModelIndex>();
        EXPECT_EQ(von.row(), bis.row());
        mathe = mathe || (von.row() == f.row("M") && von.column() <= 6 && bis.column() >= 9);
    }
    EXPECT_TRUE(mathe);

    // The lists, the message line and the counts show that run.
    Database& db = f.dm.conABP();
    // Each list is compared with the messages stored for student 1 under its kind: B, S or I.
    EXPECT_EQ(f.child<TFehlerListe>("grdB_Fehler")->texte(), StoredMessages(db, 1, "B"));
    EXPECT_EQ(f.child<TFehlerListe>("grdS_Fehler")->texte(), StoredMessages(db, 1, "S"));
    EXPECT_EQ(f.child<TFehlerListe>("grdI_Fehler")->texte(), StoredMessages(db, 1, "I"));
    const QStringList b = StoredMessages(db, 1, "B");
    // The message line holds the first B message, or nothing when there is none.
    EXPECT_EQ(f.child<QPlainTextEdit>("Memo")->toPlainText(), b.isEmpty() ? QString() : b.front());
    const ResultSet schueler =
        db.query(QStringLiteral("select AnzK_Q1, AnzS_Q1, Zeitstempel from ABP_Schueler where ID=1"));
    // edK(3) is the Q1.1 box. It must match the stored AnzK_Q1, which is 1 in this file.
    EXPECT_EQ(f.w->anzahlen()->edK(3)->text(), schueler.text(0, QStringLiteral("AnzK_Q1")));
    EXPECT_EQ(f.w->anzahlen()->edK(3)->text(), QStringLiteral("1"));
    EXPECT_EQ(f.w->anzahlen()->edS(3)->text(), schueler.text(0, QStringLiteral("AnzS_Q1")));
    // A filled Zeitstempel shows that the run wrote the student record.
    EXPECT_FALSE(schueler.text(0, QStringLiteral("Zeitstempel")).isEmpty());
}

TEST(WindowPlanGrid, RightClickStepsTheCellUnderThePointer)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    // Physics in Q1.1: "M", "S", "LK", empty.
    const char* const folge[] = {"M", "S", "LK", ""};
    for (const char* erwartet : folge) {
        // Each right click advances one step and runs one check, so the four steps give four runs.
        // After "LK" the cycle wraps to empty.
        f.rechtsklick("PH", "Kursart_Q1");
        EXPECT_EQ(f.text("PH", "Kursart_Q1"), QLatin1String(erwartet));
    }
    EXPECT_EQ(f.pruefungen, 4);
    // The right click also makes the clicked cell the current one.
    EXPECT_EQ(f.grid()->currentIndex(), f.cell("PH", "Kursart_Q1"));
    // A quick second right click is a step of its own.
    f.doppelklick("BI", "Kursart_E1", Qt::RightButton);
    EXPECT_EQ(f.text("BI", "Kursart_E1"), QStringLiteral("M"));
    // The subject name does not step; no check runs.
    const int vorher = f.pruefungen;
    // Neither a right click nor a double click on the name or short-name cells starts a check.
    f.rechtsklick("PH", "FachBez");
    f.doppelklick("PH", "FachKrz");
    EXPECT_EQ(f.pruefungen, vorher);
}

TEST(WindowPlanGrid, KeysEmptyCellsAndNothingCanBeTyped)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    // In the EF columns a step gives "S" and carries nothing into the Q columns.
    f.rechtsklick("PH", "Kursart_E1");
    f.rechtsklick("PH", "Kursart_E2");
    ASSERT_EQ(f.kursarten("PH"), QStringLiteral("S,S,,,,"));
    // The counter is reset so that only the runs caused by the keys are counted.
    f.pruefungen = 0;

    // Delete and Backspace empty the current cell, each with a check run.
    f.grid()->setCurrentIndex(f.cell("PH", "Kursart_E1"));
    // Delete empties only the current cell: EF.1 becomes empty while EF.2 keeps its "S".
    QTest::keyClick(f.grid(), Qt::Key_Delete);
    EXPECT_EQ(f.gespeichert("PH"), QStringLiteral(",S,,,,"));
    f.grid()->setCurrentIndex(f.cell("PH", "Kursart_E2"));
    QTest::keyClick(f.grid(), Qt::Key_Backspace);
    EXPECT_EQ(f.kursarten("PH"), QStringLiteral(",,,,,"));
    EXPECT_EQ(f.pruefungen, 2);

    // Letters change nothing, also not by jumping to a row.
    const QModelIndex vorher = f.grid()->currentIndex();
    // A plain item view would jump to a row starting with the typed letters. Here the current cell
    // stays where it was.
    QTest::keyClicks(f.grid(), QStringLiteral("Sm"));
    EXPECT_EQ(f.grid()->currentIndex(), vorher);
    EXPECT_EQ(f.kursarten("PH"), QStringLiteral(",,,,,"));
    // Enter after an arrow key moves to the next row; in the subject name
    // it does not.
    QTest::keyClick(f.grid(), Qt::Key_Up);
    const int zeile = f.grid()->currentIndex().row();
    QTest::keyClick(f.grid(), Qt::Key_Return);
    EXPECT_EQ(f.grid()->currentIndex().row(), zeile + 1);
    f.grid()->setCurrentIndex(f.cell("D", "FachBez"));
    QTest::keyClick(f.grid(), Qt::Key_Return);
    EXPECT_EQ(f.grid()->currentIndex(), f.cell("D", "FachBez"));
    // Still two runs: the arrow keys, Return and typed letters started no check.
    EXPECT_EQ(f.pruefungen, 2);
}

TEST(WindowPlanGrid, ResetColumnAsksThenEmptiesTheRow)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    // EF.1 and EF.2 become "S", and the "M" in Q1.1 is carried to Q2.2.
    for (const char* feld : {"Kursart_E1", "Kursart_E2", "Kursart_Q1"})
        f.rechtsklick("BI", feld);
    ASSERT_EQ(f.kursarten("BI"), QStringLiteral("S,S,M,M,M,M"));

    // The scripted answers are used in order: the first question is declined, the second is
    // accepted.
    f.dialogs.confirmAnswers = {false, true};
    f.linksklick("BI", "Reset");
    // The question names the subject by its full name from FachBez, not by its short name.
    EXPECT_EQ(f.dialogs.texts(QStringLiteral("confirm")).back(),
              QStringLiteral("Kursbelegungen für \"Biologie\" entfernen?"));
    EXPECT_EQ(f.kursarten("BI"), QStringLiteral("S,S,M,M,M,M"));
    f.linksklick("BI", "Reset");
    EXPECT_EQ(f.kursarten("BI"), QStringLiteral(",,,,,"));
    EXPECT_EQ(f.gespeichert("BI"), QStringLiteral(",,,,,"));
    // Exactly one question per click on the reset cell.
    EXPECT_EQ(f.dialogs.texts(QStringLiteral("confirm")).size(), 2u);
}

TEST(WindowPlanGrid, CopyForwardButtonsFillTheLaterSemestersAndCheckTheWholeCourse)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    // Physics gets "S" in EF.1. Two steps on religion give "M".
    f.rechtsklick("PH", "Kursart_E1");
    f.rechtsklick("KR", "Kursart_E1");
    f.rechtsklick("KR", "Kursart_E1"); // "M"
    // With only EF.1 filled, the check phase is still EF.1.
    ASSERT_EQ(f.phase(), QStringLiteral("E1"));
    f.pruefungen = 0;

    // Copying EF.1 onward gives physics "S" through Q2.1 and "M" in Q2.2, and religion "M" through
    // Q1.2 with both Q2 semesters empty. The phase then switches to the whole course, with a
    // single check run.
    f.w->btnE1toQ4()->click();
    EXPECT_EQ(f.kursarten("PH"), QStringLiteral("S,S,S,S,S,M"));
    EXPECT_EQ(f.gespeichert("PH"), QStringLiteral("S,S,S,S,S,M"));
    EXPECT_EQ(f.kursarten("KR"), QStringLiteral("M,M,M,M,,"));
    EXPECT_EQ(f.phase(), QStringLiteral("G"));
    EXPECT_EQ(f.child<QLabel>("lblPruefungsErgebnis")->text(),
              QStringLiteral("Ergebnisse der Prüfung für die Gesamtlaufbahn"));
    EXPECT_EQ(f.pruefungen, 1);

    // From EF.2: EF.1 stays as it is.
    f.grid()->setCurrentIndex(f.cell("PH", "Kursart_E2"));
    QTest::keyClick(f.grid(), Qt::Key_Delete);
    f.w->btnE2toQ4()->click();
    EXPECT_EQ(f.kursarten("PH"), QStringLiteral("S,,,,,"));
}

TEST(WindowPlanGrid, RangeDialogCopiesTheChosenRangeAndRemembersIt)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    f.rechtsklick("PH", "Kursart_Q1"); // "M", carried on
    ASSERT_EQ(f.kursarten("PH"), QStringLiteral(",,M,M,M,M"));
    f.pruefungen = 0;

    // Cancelled: nothing happens.
    QStringList vorbelegt;
    // The first opening proposes EF.1 to Q2.2. Cancelling runs no check.
    BereichWaehlen(QStringLiteral("Q1"), QStringLiteral("Q2"), false, &vorbelegt);
    f.w->btnHochschreibenVonBis()->click();
    EXPECT_EQ(vorbelegt, (QStringList{QStringLiteral("E1"), QStringLiteral("Q4")}));
    EXPECT_EQ(f.pruefungen, 0);

    // Q1.1 to Q1.2: the later semesters are emptied.
    BereichWaehlen(QStringLiteral("Q1"), QStringLiteral("Q2"), true);
    f.w->btnHochschreibenVonBis()->click();
    EXPECT_EQ(f.kursarten("PH"), QStringLiteral(",,M,M,,"));
    EXPECT_EQ(f.phase(), QStringLiteral("G"));
    EXPECT_EQ(f.pruefungen, 1);

    // The next opening offers the last range.
    BereichWaehlen(QStringLiteral("E1"), QStringLiteral("E2"), true, &vorbelegt);
    f.w->btnHochschreibenVonBis()->click();
    EXPECT_EQ(vorbelegt, (QStringList{QStringLiteral("Q1"), QStringLiteral("Q2")}));
    EXPECT_EQ(f.phase(), QStringLiteral("E1")); // the range ends in the introductory phase
    // None of the three openings showed an error.
    EXPECT_TRUE(f.dialogs.texts(QStringLiteral("error")).empty());
}

TEST(WindowPlanGrid, RangeDialogRefusesARangeThatEndsBeforeItBegins)
{
    ScriptedDialogs dialogs;
    // The dialog is built directly with scripted dialogs and the range EF.1 to Q2.2, without a
    // window.
    TFrm_HochschreibenAbschnitt d(dialogs, QStringLiteral("E1"), QStringLiteral("Q4"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Wahlen hochschreiben von...bis"));
    // Items show names such as "EF.1", while their data hold codes such as "E1", which the tests
    // select by.
    EXPECT_EQ(d.cbxVon()->itemText(0), QStringLiteral("EF.1"));
    EXPECT_EQ(d.cbxBis()->itemText(4), QStringLiteral("Q2.2"));
    d.show();
    // Q1.2 to EF.2 ends before it begins. OK then shows "Falsche Angaben" and leaves the dialog
    // open with result 0.
    d.cbxVon()->setCurrentIndex(d.cbxVon()->findData(QStringLiteral("Q2")));
    d.cbxBis()->setCurrentIndex(d.cbxBis()->findData(QStringLiteral("E2")));
    d.btnOK()->click();
    ASSERT_EQ(dialogs.texts(QStringLiteral("error")), std::vector<QString>{QStringLiteral("Falsche Angaben")});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), 0);
    // Q2.1 to Q2.2 is a range.
    d.cbxVon()->setCurrentIndex(d.cbxVon()->findData(QStringLiteral("Q3")));
    d.cbxBis()->setCurrentIndex(d.cbxBis()->findData(QStringLiteral("Q4")));
    d.btnOK()->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1u);
}

TEST(WindowPlanGrid, RangeDialogIsSizedByItsContent)
{
    ScriptedDialogs dialogs;
    TFrm_HochschreibenAbschnitt d(dialogs, QStringLiteral("E1"), QStringLiteral("Q4"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Its title is not cut.
    EXPECT_GE(d.width(), d.MindestBreite());
    EXPECT_GT(d.MindestBreite(), d.fontMetrics().horizontalAdvance(d.windowTitle()));
    // Every control lies whole inside the dialog with a margin, at its
    // size hint, and none covers another.
    const QList<QWidget*> teile = {d.cbxVon(), d.cbxBis(), d.btnOK(), d.btnAbbrechen()};
    for (QWidget* w : teile) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Each control must lie at least six pixels inside every edge of the dialog.
        EXPECT_TRUE(d.rect().adjusted(6, 6, -6, -6).contains(w->geometry()))
            << w->geometry().right() << " " << d.width();
        EXPECT_GE(w->width(), w->sizeHint().width());
        // Every pair of distinct controls is checked for overlap.
        for (QWidget* v : teile)
            EXPECT_TRUE(v == w || !v->geometry().intersects(w->geometry()));
    }
    // The two buttons do not touch.
    EXPECT_GE(d.btnAbbrechen()->geometry().left() - d.btnOK()->geometry().right(), 5);
}

TEST(WindowPlanGrid, ClearingButtonsAskThenClear)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    // Physics ends up with "S,S,S,S,S,M" across all semesters before the clearing starts.
    f.rechtsklick("PH", "Kursart_E1");
    f.w->btnE1toQ4()->click();
    ASSERT_EQ(f.kursarten("PH"), QStringLiteral("S,S,S,S,S,M"));
    f.pruefungen = 0;

    // Three answers: decline the Q1 clearing, accept it on the second click, then accept the
    // clearing from EF.1.
    f.dialogs.confirmAnswers = {false, true, true};
    f.w->btnBelegungLoeschenQ1bisQ4()->click();
    EXPECT_EQ(f.dialogs.texts(QStringLiteral("confirm")).back(),
              QStringLiteral("Wirklich alle Belegungen von Q1.1 bis Q2.2 zurücksetzen?"));
    EXPECT_EQ(f.kursarten("PH"), QStringLiteral("S,S,S,S,S,M"));
    EXPECT_EQ(f.pruefungen, 0);
    f.w->btnBelegungLoeschenQ1bisQ4()->click();
    // The EF semesters survive the Q clearing, and the phase drops back to EF.1.
    EXPECT_EQ(f.kursarten("PH"), QStringLiteral("S,S,,,,"));
    EXPECT_EQ(f.phase(), QStringLiteral("E1"));
    f.w->btnBelegungLoeschenE1bisQ4()->click();
    EXPECT_EQ(f.dialogs.texts(QStringLiteral("confirm")).back(),
              QStringLiteral("Wirklich alle Belegungen von EF.1 bis Q2.2 zurücksetzen?"));
    // German and mathematics keep "S" in EF.1.
    EXPECT_EQ(f.kursarten("PH"), QStringLiteral(",,,,,"));
    EXPECT_EQ(f.kursarten("M"), QStringLiteral("S,,,,,"));
    // Two runs, one for each accepted clearing; the declined one ran none.
    EXPECT_EQ(f.pruefungen, 2);
}

TEST(WindowPlanGrid, FilterShowsOnlyTakenSubjectsWithoutRebuildingTheGrid)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    // Biology and physics each get "S" in EF.1, so only they count as taken.
    f.rechtsklick("BI", "Kursart_E1");
    f.rechtsklick("PH", "Kursart_E1");
    QSignalSpy entfernt(&f.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy eingefuegt(&f.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy zurueckgesetzt(&f.model(), &QAbstractItemModel::modelReset);

    // Turning the filter on leaves two rows. The spy shows they were removed row by row, not by a
    // reset.
    f.w->chbxNurBelegteFaecher()->click();
    ASSERT_EQ(f.model().rowCount(), 2);
    EXPECT_EQ(f.text("BI", "FachKrz"), QStringLiteral("BI"));
    EXPECT_GE(entfernt.count(), 1);
    // A subject emptied with the filter on leaves the grid.
    f.grid()->setCurrentIndex(f.cell("PH", "Kursart_E1"));
    QTest::keyClick(f.grid(), Qt::Key_Delete);
    EXPECT_EQ(f.model().rowCount(), 1);

    // Turning the filter off inserts the rows back to twelve, still with no reset, and physics
    // shows its name again.
    f.w->chbxNurBelegteFaecher()->click();
    EXPECT_EQ(f.model().rowCount(), 12);
    EXPECT_GE(eingefuegt.count(), 1);
    EXPECT_EQ(zurueckgesetzt.count(), 0);
    EXPECT_EQ(f.text("PH", "FachBez"), QStringLiteral("Physik"));
}

TEST(WindowPlanGrid, FontButtonsStepBetweenSixAndNinePoints)
{
    // nachher holds the new cell and title point sizes, or nullopt when the button has no effect.
    struct Case {
        int vorher;
        bool groesser;
        std::optional<std::pair<int, int>> nachher;
    };
    // Cell sizes run from 6 to 9 and title sizes stop at 8. So 8 plus a step gives {9, 8}, and any
    // step beyond either end gives nullopt.
    const Case cases[] = {
        {9, false, std::pair{8, 8}}, {8, false, std::pair{7, 7}}, {7, false, std::pair{6, 6}}, {6, false, std::nullopt},
        {6, true, std::pair{7, 7}},  {7, true, std::pair{8, 8}},  {8, true, std::pair{9, 8}},  {9, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vorher << (c.groesser ? " +" : " -"));
        EXPECT_EQ(TPlanGrid::SchriftNachKnopf(c.vorher, c.groesser), c.nachher);
    }

    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    TPlanGrid* g = f.grid();
    // The grid's font is checked in pixels. After the three decreases it is 8 pixels at 6 points.
    EXPECT_EQ(g->font().pixelSize(), 12);
    const int breite = g->columnWidth(4);
    for (int i = 0; i < 3; ++i)
        f.w->btnFontDecr()->click();
    EXPECT_EQ(g->zellPunkte(), 6);
    EXPECT_EQ(g->titelPunkte(), 6);
    EXPECT_EQ(g->font().pixelSize(), 8);
    // The filter check box takes the same font as the grid.
    EXPECT_EQ(f.w->chbxNurBelegteFaecher()->font().pixelSize(), 8);
    EXPECT_LT(g->columnWidth(4), breite);
    // Processing events lets the count boxes follow the new column widths before they are
    // measured.
    QCoreApplication::processEvents();
    // The count boxes moved with the narrower columns.
    EXPECT_EQ(f.w->anzahlen()->edK(1)->width(), g->columnWidth(4) - 2);
    // Three increases take the cells from 6 to 9 points; the fourth has no effect. The title stays
    // at 8.
    for (int i = 0; i < 4; ++i)
        f.w->btnFontIncr()->click();
    EXPECT_EQ(g->zellPunkte(), 9);
    EXPECT_EQ(g->titelPunkte(), 8);
}

TEST(WindowPlanGrid, LanguageDropDownStoresTheChosenOrder)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    f.pruefungen = 0;
    // The cell index is taken before the click, so the stored value can be read from it after the
    // drop-down has closed.
    const QModelIndex zelle = f.cell("S0", "Sprachenfolge");
    f.linksklick("S0", "Sprachenfolge");
    // Clicking a language's order cell opens a drop-down named lcbxSprFolge as a child of the
    // grid.
    auto* box = f.grid()->findChild<TCloseUpComboBox*>(QStringLiteral("lcbxSprFolge"));
    ASSERT_NE(box, nullptr);
    QCoreApplication::processEvents(); // the list opens
    ASSERT_TRUE(box->view()->isVisible());
    // Picking the entry with data "3" and closing the list writes "3" to the cell and to the
    // database, and runs one check.
    box->setCurrentIndex(box->findData(QStringLiteral("3")));
    box->hidePopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(zelle.data().toString(), QStringLiteral("3"));
    EXPECT_EQ(f.dm.conABP()
                  .scalar(QStringLiteral("select Sprachenfolge from ABP_SchuelerFaecher where FachKrz='S0'"))
                  .toString(),
              QStringLiteral("3"));
    EXPECT_EQ(f.pruefungen, 1);
    // The drop-down has gone; a subject that is no language has none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.grid()->findChild<TCloseUpComboBox*>(QStringLiteral("lcbxSprFolge")), nullptr);
    // German is no language, so clicking its order cell opens no drop-down.
    f.linksklick("D", "Sprachenfolge");
    EXPECT_EQ(f.grid()->findChild<TCloseUpComboBox*>(QStringLiteral("lcbxSprFolge")), nullptr);
}

TEST(WindowPlanGrid, InfoButtonAndTestSwitch)
{
    TempFolder folder;
    GridWindow f;
    // Biology is not offered in Q1.2, so that cell is locked.
    f.oeffnen(SchoolFile(folder, QStringLiteral("update ABP_Faecher set Q2='N' where FachKrz='BI';")));
    // The info button shows kBedienungsHinweis as an information message.
    f.grid()->infoKnopf()->click();
    EXPECT_EQ(f.dialogs.texts(QStringLiteral("information")).back(), QString::fromUtf8(kBedienungsHinweis));
    EXPECT_EQ(f.grid()->infoKnopf()->text(), QStringLiteral("i"));

    // A locked cell refuses the click, unless the test switch is on.
    f.rechtsklick("BI", "Kursart_Q2");
    EXPECT_EQ(f.text("BI", "Kursart_Q2"), QString());
    // With the test switch on, the locked cell steps to "M". Turning the switch off again keeps
    // that value but refuses further steps.
    f.w->chbxNoReadOnly()->setChecked(true);
    f.rechtsklick("BI", "Kursart_Q2");
    EXPECT_EQ(f.text("BI", "Kursart_Q2"), QStringLiteral("M"));
    f.w->chbxNoReadOnly()->setChecked(false);
    f.rechtsklick("BI", "Kursart_Q2");
    EXPECT_EQ(f.text("BI", "Kursart_Q2"), QStringLiteral("M"));
}

TEST(WindowPlanGrid, LoadingSelectsTheDefaultPhaseOfThePlan)
{
    TempFolder folder;
    // The same file is opened by two windows in turn.
    const QString path = SchoolFile(folder);
    {
        // The block ends the first window before the file is opened again.
        GridWindow f;
        f.oeffnen(path, false);
        // A fresh plan opens in the EF.1 phase.
        EXPECT_EQ(f.phase(), QStringLiteral("E1"));
        f.rechtsklick("PH", "Kursart_E2");
        f.close();
    }
    // A plan with an EF.2 entry is checked for the whole course.
    GridWindow f;
    f.oeffnen(path, false);
    // The EF.2 entry stored by the first window makes the second window open with the whole course
    // selected.
    EXPECT_EQ(f.phase(), QStringLiteral("G"));
    EXPECT_EQ(f.child<QLabel>("lblPruefungsErgebnis")->text(),
              QStringLiteral("Ergebnisse der Prüfung für die Gesamtlaufbahn"));
}

} // namespace
} // namespace mivo::test
