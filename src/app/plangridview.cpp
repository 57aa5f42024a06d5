#include "app/plangridview.h"

#include "app/plangriddelegate.h"
#include "app/plangridkopf.h"
#include "app/plangridmodel.h"
#include "planning/plananzeige.h"
#include "planning/planeditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mivo {

namespace {

// Single grid lines in black.
class SchwarzeLinien : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_Table_GridLineColor)
            return static_cast<int>(qRgb(0, 0, 0));
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TPlanGrid::TPlanGrid(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("grdSF"));
    auto* stil = new SchwarzeLinien;
    stil->setParent(this);
    setStyle(stil);
    setHorizontalHeader(new TPlanGridKopf(Qt::Horizontal, this));
    setVerticalHeader(new TPlanGridKopf(Qt::Vertical, this));
    setItemDelegate(new TPlanGridDelegate(this));
    // The current cell is framed; cells are never selected, so their
    // colours always show.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // A row holds one line: a long subject name ends in "…" and shows
    // whole as the cell's hint.
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setCornerButtonEnabled(false);
    setMouseTracking(true);
    horizontalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setMinimumSectionSize(8);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TPlanGrid::spaltenGeaendert);
    // A grid narrower than its columns scrolls: the count boxes follow.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TPlanGrid::spaltenGeaendert);

    infoKnopf_ = new QToolButton(this);
    infoKnopf_->setObjectName(QStringLiteral("grdSFIButton"));
    infoKnopf_->setText(QStringLiteral("i"));
    infoKnopf_->setToolTip(QString::fromUtf8(kBedienungsHinweisKnopf));
    infoKnopf_->setFocusPolicy(Qt::NoFocus);
    connect(infoKnopf_, &QToolButton::clicked, this, [this] {
        if (gesten_)
            gesten_->BedienungsHinweis();
    });

    SchriftSetzen(9, 8);
}

int TPlanGrid::Pixel(int punkte)
{
    // 96 pixels per inch: 9 points are 12 pixels, 8 points 11.
    return static_cast<int>(std::lround(punkte * 96.0 / 72.0));
}

std::optional<std::pair<int, int>> TPlanGrid::SchriftNachKnopf(int zellPunkte, bool groesser)
{
    // The cells between 6 and 9 points; the titles never above 8.
    if (groesser) {
        if (zellPunkte >= 6 && zellPunkte <= 8)
            return std::pair{zellPunkte + 1, std::min(zellPunkte + 1, 8)};
        return std::nullopt;
    }
    if (zellPunkte >= 7 && zellPunkte <= 9)
        return std::pair{zellPunkte - 1, zellPunkte - 1};
    return std::nullopt;
}

void TPlanGrid::SchriftSetzen(int zellPunkte, int titelPunkte)
{
    zellPunkte_ = zellPunkte;
    titelPunkte_ = titelPunkte;
    QFont zellen = font();
    zellen.setPixelSize(Pixel(zellPunkte));
    setFont(zellen);
    // The titles in a narrow face where the system has one.
    QFont titel = zellen;
    titel.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    titel.setPixelSize(Pixel(titelPunkte));
    horizontalHeader()->setFont(titel);
    // Rows 120 per cent of a line with its margins: 21 pixels at 9 points.
    const QFontMetrics fm(zellen);
    verticalHeader()->setDefaultSectionSize(static_cast<int>(std::lround((fm.height() + 3.5) * 1.2)));
    horizontalHeader()->setFixedHeight(horizontalHeader()->sizeHint().height());
    SpaltenbreitenSetzen();
    updateGeometries();
}

void TPlanGrid::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    SpaltenbreitenSetzen();
}

void TPlanGrid::SpaltenbreitenSetzen()
{
    if (!model())
        return;
    // Each column: its width in characters of the cell font, and never
    // narrower than its title lines; a group never narrower than its title.
    const QFontMetrics zellen(font());
    const QFontMetrics titel(horizontalHeader()->font());
    const int anzahl = std::min(model()->columnCount(), static_cast<int>(kPlanSpalten.size()));
    std::vector<int> breite(static_cast<std::size_t>(anzahl));
    for (int c = 0; c < anzahl; ++c) {
        const PlanSpalteInfo& s = kPlanSpalten[static_cast<std::size_t>(c)];
        int b = s.breite * zellen.averageCharWidth() + 6;
        for (const QString& zeile : QString::fromUtf8(s.titel).split(QLatin1Char('~')))
            b = std::max(b, titel.horizontalAdvance(zeile.trimmed()) + 8);
        breite[static_cast<std::size_t>(c)] = b;
    }
    for (int erste = 1; erste < anzahl;) {
        const QString gruppe = QString::fromUtf8(kPlanSpalten[static_cast<std::size_t>(erste)].gruppe);
        int ende = erste + 1;
        while (ende < anzahl && QString::fromUtf8(kPlanSpalten[static_cast<std::size_t>(ende)].gruppe) == gruppe)
            ++ende;
        // The subject group holds the subject name, which takes the rest anyway.
        const bool mitName = QString::fromUtf8(kPlanSpalten[0].gruppe) == gruppe;
        if (!gruppe.isEmpty() && !mitName) {
            int summe = 0;
            for (int c = erste; c < ende; ++c)
                summe += breite[static_cast<std::size_t>(c)];
            const int fehlt = titel.horizontalAdvance(gruppe) + 8 - summe;
            for (int c = erste; fehlt > 0 && c < ende; ++c)
                breite[static_cast<std::size_t>(c)] += (fehlt + (ende - erste) - 1) / (ende - erste);
        }
        erste = ende;
    }
    for (int c = 0; c < anzahl; ++c) {
        if (c == 0) {
            // The subject name takes what the others leave.
            horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
            continue;
        }
        horizontalHeader()->setSectionResizeMode(c, QHeaderView::Interactive);
        setColumnWidth(c, breite[static_cast<std::size_t>(c)]);
    }
}

int TPlanGrid::breiteOhneName() const
{
    int breite =
        2 * frameWidth() + verticalHeader()->width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (!model())
        return breite;
    for (int c = 1; c < model()->columnCount(); ++c)
        breite += columnWidth(c);
    return breite;
}

int TPlanGrid::BenoetigteBreite() const
{
    const int breite = breiteOhneName();
    if (!model())
        return breite;
    const QFontMetrics fm(font());
    int name = fm.horizontalAdvance(model()->headerData(0, Qt::Horizontal).toString());
    for (int r = 0; r < model()->rowCount(); ++r)
        name = std::max(name, fm.horizontalAdvance(model()->index(r, 0).data().toString()));
    // The cell's margins and the grid line.
    return breite + name + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 6;
}

int TPlanGrid::MindestBreite() const
{
    // Longer names end in "…" and show whole as the cell's hint.
    return std::min(BenoetigteBreite(), breiteOhneName() + 14 * QFontMetrics(font()).averageCharWidth() + 8);
}

int TPlanGrid::BenoetigteHoehe() const
{
    int hoehe = 2 * frameWidth() + horizontalHeader()->height();
    if (model())
        for (int r = 0; r < model()->rowCount(); ++r)
            hoehe += rowHeight(r);
    if (horizontalScrollBar()->isVisible())
        hoehe += horizontalScrollBar()->height();
    return hoehe;
}

int TPlanGrid::TastenCode(int qtTaste)
{
    switch (qtTaste) {
    case Qt::Key_Backspace:
        return taste::Ruecktaste;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return taste::Eingabe;
    case Qt::Key_PageUp:
        return taste::BildAuf;
    case Qt::Key_PageDown:
        return taste::BildAb;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return taste::Links;
    case Qt::Key_Up:
        return taste::Rauf;
    case Qt::Key_Right:
        return taste::Rechts;
    case Qt::Key_Down:
        return taste::Runter;
    case Qt::Key_Delete:
        return taste::Entf;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    default:
        // Letters and digits carry their own codes.
        if ((qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9) || (qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z))
            return qtTaste;
        return 0;
    }
}

bool TPlanGrid::istNavigation(int qtTaste) const
{
    switch (qtTaste) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

bool TPlanGrid::istSpalte(const QModelIndex& index, const char* feld) const
{
    return index.isValid() && TPlanGridModel::feldname(index.column()) == QLatin1String(feld);
}

void TPlanGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        // The clicked cell becomes current and steps; the grid does
        // nothing more with the click.
        if (index.isValid()) {
            setCurrentIndex(index);
            if (gesten_)
                gesten_->Klicken(index);
        }
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !index.isValid())
        return;
    if (istSpalte(index, "Reset")) {
        if (gesten_)
            gesten_->Zuruecksetzen(index);
    } else if (index.flags() & Qt::ItemIsEditable) {
        // A writable language cell opens its drop-down.
        edit(index);
    }
}

void TPlanGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second right click is a click of its own.
    if (event->button() == Qt::RightButton) {
        mousePressEvent(event);
        return;
    }
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The first click of the pair made the cell current.
    if (const QModelIndex unter = indexAt(event->position().toPoint()); unter.isValid() && unter != currentIndex())
        setCurrentIndex(unter);
    const QModelIndex index = currentIndex();
    // The reset column acted on the first click already; a language cell
    // has its drop-down.
    if (!index.isValid() || istSpalte(index, "Reset") || (index.flags() & Qt::ItemIsEditable))
        return;
    if (gesten_)
        gesten_->Klicken(index);
}

void TPlanGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // The right button steps a cell; there is no menu.
    event->accept();
}

void TPlanGrid::keyPressEvent(QKeyEvent* event)
{
    const int code = TastenCode(event->key());
    const QModelIndex index = currentIndex();
    TPlanTaste antwort;
    if (gesten_ && index.isValid())
        antwort = gesten_->TasteUnten(index, code);
    // Only moving keys reach the grid itself: nothing can be typed.
    if (!antwort.beendet && istNavigation(event->key()))
        QTableView::keyPressEvent(event);
    event->accept();
    // The key's character: swallowed, Enter may move to the next row.
    if (!event->text().isEmpty() || code == taste::Eingabe) {
        const bool weiter = gesten_ ? gesten_->TasteGedrueckt(code) : code == taste::Eingabe;
        const QModelIndex jetzt = currentIndex();
        if (weiter && jetzt.isValid()) {
            const QModelIndex naechste = model()->index(jetzt.row() + 1, jetzt.column());
            if (naechste.isValid())
                setCurrentIndex(naechste);
        }
    }
}

void TPlanGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    verticalHeader()->viewport()->update();
    if (gesten_ && previous.isValid())
        gesten_->ZelleVerlassen();
}

void TPlanGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (infoKnopf_) {
        const int rand = frameWidth();
        infoKnopf_->setGeometry(rand, rand, verticalHeader()->isVisible() ? verticalHeader()->width() : 16,
                                horizontalHeader()->height());
        infoKnopf_->raise();
    }
    emit spaltenGeaendert();
}

void TPlanGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    emit spaltenGeaendert();
}

} // namespace mivo
