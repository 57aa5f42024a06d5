// The main window holds together at the sizes students' screens have:
// no visible control is drawn over another or cut off, the plan grid keeps
// all its columns reachable, the result panel stays readable, and the
// count boxes stand under their semester columns directly below the rows.
// Geometry, not pixels.
#include "app/anzahlenanzeige.h"
#include "app/planbearbeitung.h"
#include "app/plangridmodel.h"
#include "app/plangridview.h"
#include "app/panellayout.h"
#include "app/vorschlagsanzeige.h"
#include "planning/kursarten.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace mivo::test {
namespace {

// The demo class file the build makes, beside the other build products.
QString DemoKopie(const TempFolder& folder)
{
    QDir build = QFileInfo(QStringLiteral(MIVO_CLI_PATH)).absoluteDir();
    build.cdUp();
    build.cdUp();
    const QString copy = folder.path(QStringLiteral("demo-class.mvd"));
    if (!QFile::copy(build.filePath(QStringLiteral("examples/demo-class.mvd")), copy))
        ADD_FAILURE() << "the demo file is missing";
    return copy;
}

struct PlanWindow : Window {
    std::unique_ptr<TPlanBearbeitung> plan = std::make_unique<TPlanBearbeitung>(*w);
    ~PlanWindow()
    {
        plan.reset();
        Window::close();
    }
};

// A control the student sees: buttons, labels, fields, lists and grids;
// the inner parts of a list or a drop-down belong to it.
bool istSteuerelement(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w);
}

bool teilVonSteuerelement(const QWidget* w, const QWidget* fenster)
{
    for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p))
            return true;
    return false;
}

std::string txt(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
        + std::to_string(r.height());
}

QRect imFenster(const QWidget* w, const QWidget* fenster)
{
    return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
}

// What is left of the widget after every parent has cut it to its own
// rectangle.
QRect sichtbarerTeil(const QWidget* w, const QWidget* fenster)
{
    QRect r = imFenster(w, fenster);
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= imFenster(p, fenster);
        if (p == fenster)
            break;
    }
    return r;
}

void pruefeFenster(PlanWindow& f, const QSize& groesse)
{
    QWidget* fenster = f.w.get();
    fenster->resize(groesse);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(fenster->size(), groesse);

    std::vector<QWidget*> teile;
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (w->isVisible() && istSteuerelement(w) && !teilVonSteuerelement(w, fenster))
            teile.push_back(w);
    ASSERT_GT(teile.size(), 30u);

    for (QWidget* w : teile) {
        SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
        const QRect r = imFenster(w, fenster);
        // Whole: nothing of it is cut off by a panel or the window's edge.
        EXPECT_FALSE(r.isEmpty());
        const QRect sichtbar = sichtbarerTeil(w, fenster);
        EXPECT_TRUE(sichtbar == r) << "only " << txt(sichtbar) << " of " << txt(r) << " shows";
        // A button or a label shows its whole text.
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
            text = l->text();
        if (!text.isEmpty()) {
            const int rand = qobject_cast<QCheckBox*>(w) ? 20 : (qobject_cast<QLabel*>(w) ? 0 : 4);
            EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(text) + rand) << txt(r);
        }
        // Nothing else lies on it, unless one holds the other.
        for (QWidget* v : teile) {
            if (v == w || w->isAncestorOf(v) || v->isAncestorOf(w))
                continue;
            EXPECT_FALSE(r.intersects(imFenster(v, fenster)))
                << "covers " << v->objectName().toStdString() << " " << v->metaObject()->className() << " at "
                << txt(imFenster(v, fenster)) << " / " << txt(r);
        }
    }

    // The grid: every column reachable, the subject name readable; the
    // result panel beside it readable.
    TPlanGrid* grid = &f.plan->grid();
    int spalten = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        spalten += grid->columnWidth(c);
    EXPECT_LE(spalten, grid->viewport()->width() + grid->horizontalScrollBar()->maximum());
    EXPECT_GE(grid->columnWidth(0), 80);
    EXPECT_GE(f.child<QWidget>("pnlMsg")->width(), panels::kMeldungMinBreite);
    // The lower block of the result lists takes half of what the phase
    // selector leaves, the Informationen half of that.
    const int si = f.child<QWidget>("pnlSI")->height();
    EXPECT_EQ(si, panels::SIHoehe(f.child<QWidget>("pnlMsg")->height(), f.child<QWidget>("pnlSchueler")->height()));
    EXPECT_NEAR(f.child<QWidget>("pnlI")->height(), panels::IHoehe(si), 1);

    // The count boxes stand under their semester columns.
    TAnzahlenAnzeige* anzahlen = f.w->anzahlen();
    for (int s = 1; s <= kSemesterAnzahl; ++s) {
        SCOPED_TRACE(s);
        const int spalte = TPlanGridModel::spalte(KursartSpalte(s));
        const int links = grid->viewport()->mapTo(fenster, QPoint(grid->columnViewportPosition(spalte), 0)).x();
        const QRect box = imFenster(anzahlen->edK(s), fenster);
        EXPECT_GE(box.left(), links);
        EXPECT_LE(box.right(), links + grid->columnWidth(spalte));
        EXPECT_EQ(imFenster(anzahlen->edS(s), fenster).left(), box.left());
    }
    // Directly under the last row when all rows fit; otherwise the grid
    // scrolls and the footer keeps what its controls need.
    const int zeilen = grid->model()->rowCount();
    const int letzteZeile =
        grid->viewport()
            ->mapTo(fenster, QPoint(0, grid->rowViewportPosition(zeilen - 1) + grid->rowHeight(zeilen - 1)))
            .y();
    if (grid->verticalScrollBar()->maximum() == 0) {
        const int abstand = imFenster(anzahlen->edK(1), fenster).top() - letzteZeile;
        EXPECT_GE(abstand, 0);
        EXPECT_LE(abstand, 12);
    } else {
        const QWidget* footer = f.child<QWidget>("pnlFooter");
        EXPECT_EQ(footer->height(), std::max(panels::kFooterMinHoehe, footer->minimumHeight()));
        EXPECT_GE(f.child<QWidget>("pnlMain")->height(), panels::kMainMinHoehe);
    }
}

TEST(WindowGeometry, NothingOverlapsAtTheSizesOfStudentsScreens)
{
    TempFolder folder;
    const QString path = DemoKopie(folder);
    PlanWindow f;
    f.dialogs.chosenRows = {0};
    f.dialogs.questionAnswers = {UserDialogs::Answer::Yes};
    ASSERT_TRUE(f.start(path));
    // A plan with every kind of entry, and the results beside it.
    f.w->btnE1toQ4()->click();
    f.w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.w.get()));
    for (const QSize groesse : {QSize(1000, 600), QSize(1280, 720), QSize(1366, 768), QSize(1600, 1000)}) {
        SCOPED_TRACE(testing::Message() << groesse.width() << "x" << groesse.height());
        pruefeFenster(f, groesse);
    }
    // The test controls of a program folder with "ABP.ini" find their room
    // too, and so does the smallest cell font.
    for (const char* name : {"grpTest", "btnTest", "chbxNoReadOnly"})
        f.child<QWidget>(name)->show();
    f.w->ArrangePanels();
    for (int i = 0; i < 3; ++i)
        f.w->btnFontDecr()->click();
    SCOPED_TRACE("test controls, 6 pt");
    pruefeFenster(f, QSize(1000, 600));
    pruefeFenster(f, QSize(1366, 768));

    // The suggestion panel under the list of group B, with all it can show.
    TMeldungsVorschlaege m;
    TVorschlag v;
    v.text = QStringLiteral("Sozialwissenschaften in Q1.1 schriftlich (S) belegen — wird bis Q2.1 übernommen");
    v.behebt = {QStringLiteral("A"), QStringLiteral("B")};
    v.folgen = {QStringLiteral("Kurse in Q1.1: 11 → 12"), QStringLiteral("Wochenstunden in Q1.1: 33 → 36")};
    m.vorschlaege = {v, v};
    f.w->vorschlagsAnzeige()->Zeigen(m);
    SCOPED_TRACE("suggestion shown");
    pruefeFenster(f, QSize(1000, 600));
}

} // namespace
} // namespace mivo::test
