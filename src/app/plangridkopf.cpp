/*
 * Draws both headers of the plan grid itself rather than through the style. Each section is first
 * filled with the button colour. The horizontal header then draws titles and lines from the
 * model's header roles, and the vertical header draws frame lines and the current-row triangle. A
 * group title is drawn by every column of its group into the whole group span from
 * gruppenRechteck, clipped to that column's own section, so the pieces join into one title.
 * kDickeLinie and kTitelZeilen fix line width and header height, and the cell delegate uses
 * kDickeLinie for its thick line too.
 */
#include "app/plangridkopf.h"

#include "app/plangridmodel.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

namespace mivo {

TPlanGridKopf::TPlanGridKopf(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("grdSFTitel") : QStringLiteral("grdSFIndikator"));
    // The headers only show: clicking, highlighting and dragging sections are all switched off.
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionsMovable(false);
    // The indicator column has a fixed width from both sides, so the row triangle always gets its
    // kIndikatorBreite pixels.
    if (orientation == Qt::Vertical) {
        setSectionResizeMode(QHeaderView::Fixed);
        setMinimumWidth(kIndikatorBreite);
        setMaximumWidth(kIndikatorBreite);
    }
}

QSize TPlanGridKopf::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    // Height is four text lines plus 4 pixels of margin plus the thick bottom line; with a line
    // spacing of 15 that is 4*15+4+3 = 67 pixels.
    if (orientation() == Qt::Horizontal)
        s.setHeight(kTitelZeilen * fontMetrics().lineSpacing() + 4 + kDickeLinie);
    else
        s.setWidth(kIndikatorBreite);
    return s;
}

void TPlanGridKopf::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // An invalid rectangle paints nothing.
    if (!rect.isValid())
        return;
    painter->save();
    // The clip keeps a group title, which is drawn over the whole group span, inside this section;
    // save and restore undo clip and pen before the next section.
    painter->setClipRect(rect);
    painter->fillRect(rect, palette().button());
    if (orientation() == Qt::Horizontal)
        spaltenTitelMalen(painter, rect, logicalIndex);
    else
        indikatorMalen(painter, rect, logicalIndex);
    painter->restore();
}

QRect TPlanGridKopf::gruppenRechteck(int logicalIndex, const QString& gruppe, const QRect& rect) const
{
    const QAbstractItemModel* m = model();
    int erste = logicalIndex, letzte = logicalIndex;
    // A group is a run of adjacent columns whose GruppeRolle text is equal, found by walking left
    // and right from this column; e.g. if columns 5 to 8 carry the same group, any of them gets
    // the span from the left edge of 5 to the right edge of 8.
    auto gruppeVon = [m, this](int i) {
        return m->headerData(i, orientation(), TPlanGridModel::GruppeRolle).toString();
    };
    while (erste > 0 && gruppeVon(erste - 1) == gruppe)
        --erste;
    while (letzte + 1 < count() && gruppeVon(letzte + 1) == gruppe)
        ++letzte;
    // Viewport positions, so the span follows horizontal scrolling; the vertical extent is the
    // caller's.
    const int links = sectionViewportPosition(erste);
    const int rechts = sectionViewportPosition(letzte) + sectionSize(letzte);
    return QRect(links, rect.top(), rechts - links, rect.height());
}

void TPlanGridKopf::spaltenTitelMalen(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const QAbstractItemModel* m = model();
    if (!m)
        return;
    const QString titel = m->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
    const QString gruppe = m->headerData(logicalIndex, Qt::Horizontal, TPlanGridModel::GruppeRolle).toString();
    const bool dick = m->headerData(logicalIndex, Qt::Horizontal, TPlanGridModel::DickeLinieRolle).toBool();

    const int zeile = fontMetrics().lineSpacing();
    // The title lines stand above the thick line along the bottom edge.
    const QRect flaeche(rect.left(), rect.top(), rect.width(), rect.height() - kDickeLinie);
    painter->setPen(palette().color(QPalette::ButtonText));
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Without a group the title uses the whole area above the bottom line; with one, the area
    // splits at trenn.
    if (gruppe.isEmpty()) {
        painter->drawText(flaeche.adjusted(1, 1, -1, -1), flags, titel);
    } else {
        // Two lines of group title over two lines of column title.
        const int trenn = flaeche.top() + 2 * zeile + 2;
        // trenn lies two text lines plus 2 pixels below the top, e.g. 32 pixels down at line
        // spacing 15: the group title gets the upper part, the column title the rest down to the
        // thick line.
        const QRect gruppeR = gruppenRechteck(logicalIndex, gruppe, flaeche);
        painter->drawText(
            QRect(gruppeR.left(), flaeche.top(), gruppeR.width(), trenn - flaeche.top()).adjusted(2, 1, -2, 0), flags,
            gruppe);
        painter->setPen(Qt::black);
        painter->drawLine(rect.left(), trenn, rect.right(), trenn);
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->drawText(
            QRect(flaeche.left(), trenn + 1, flaeche.width(), flaeche.bottom() - trenn).adjusted(1, 0, -1, 0), flags,
            titel);
        // A line between the columns of a group only below its title.
        painter->setPen(Qt::black);
        painter->drawLine(rect.right(), trenn, rect.right(), rect.bottom());
    }
    painter->setPen(Qt::black);
    // A full-height right border for ungrouped columns and for the column closing a group; inner
    // group columns get their divider only below trenn, so the group title above stays undivided.
    if (gruppe.isEmpty() || dick)
        painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    // Thick lines: along the right edge of a group's last column, and
    // along the bottom of every title.
    if (dick)
        painter->fillRect(QRect(rect.right() - kDickeLinie + 1, rect.top(), kDickeLinie, rect.height()), Qt::black);
    // The bottom band fills the kDickeLinie pixels that sizeHint reserved for it.
    painter->fillRect(QRect(rect.left(), rect.bottom() - kDickeLinie + 1, rect.width(), kDickeLinie), Qt::black);
}

void TPlanGridKopf::indikatorMalen(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->setPen(Qt::black);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    // The triangle needs the current row of the view that owns this header; without a view as
    // parent only the frame lines are drawn.
    const auto* view = qobject_cast<const QAbstractItemView*>(parentWidget());
    if (!view || view->currentIndex().row() != logicalIndex)
        return;
    // The current row: a small black triangle.
    const QPointF mitte = QRectF(rect).center();
    // Half height is at most 5 pixels, or a third of a shorter row, e.g. a 12-pixel row gives 4.
    const qreal h = std::min<qreal>(5, rect.height() / 3.0);
    QPainterPath dreieck;
    // The triangle points right: two corners h above and below the middle at its left, the tip
    // h/2+1 right of the middle.
    dreieck.moveTo(mitte.x() - h / 2, mitte.y() - h);
    dreieck.lineTo(mitte.x() + h / 2 + 1, mitte.y());
    dreieck.lineTo(mitte.x() - h / 2, mitte.y() + h);
    dreieck.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(dreieck, Qt::black);
}

} // namespace mivo
