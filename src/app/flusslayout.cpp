/*
 * Places the items left to right and starts a new line when the next item would pass the right
 * edge; each line is centred vertically on its tallest item. anordnen serves both setGeometry,
 * which places, and heightForWidth, which only measures, so the reported height matches the
 * placement. The layout owns its items and deletes them when it is destroyed. Empty items, such as
 * hidden widgets, take no room.
 */
#include "app/flusslayout.h"

#include <QWidget>

#include <algorithm>

namespace mivo {

TFlussLayout::TFlussLayout(QWidget* parent, int hAbstand, int vAbstand)
    : QLayout(parent), hAbstand_(hAbstand), vAbstand_(vAbstand)
{
    setContentsMargins(0, 0, 0, 0);
}

TFlussLayout::~TFlussLayout()
{
    // takeAt(0) removes the first item each time until the list is empty and it returns null; each
    // removed item is deleted here because the layout owns it.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlussLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

int TFlussLayout::count() const
{
    return static_cast<int>(items_.size());
}

QLayoutItem* TFlussLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* TFlussLayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations TFlussLayout::expandingDirections() const
{
    // Asks for no room beyond its size hint in either direction.
    return {};
}

bool TFlussLayout::hasHeightForWidth() const
{
    return true;
}

int TFlussLayout::heightForWidth(int width) const
{
    return anordnen(QRect(0, 0, width, 0), false);
}

QSize TFlussLayout::minimumSize() const
{
    // The widest item alone on a line.
    QSize groesse;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            groesse = groesse.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return groesse + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TFlussLayout::sizeHint() const
{
    // Everything on one line.
    int breite = 0;
    int hoehe = 0;
    bool erstes = true;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        breite += s.width() + (erstes ? 0 : hAbstand_);
        hoehe = std::max(hoehe, s.height());
        erstes = false;
    }
    const QMargins m = contentsMargins();
    return {breite + m.left() + m.right(), hoehe + m.top() + m.bottom()};
}

void TFlussLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    anordnen(rect, true);
}

int TFlussLayout::anordnen(const QRect& rect, bool setzen) const
{
    const QRect innen = rect.marginsRemoved(contentsMargins());
    int x = innen.x();
    int y = innen.y();
    int zeilenHoehe = 0;
    // The items of the current line, set once the line is complete so that
    // they share its height (centred vertically).
    QList<std::pair<QLayoutItem*, QRect>> zeile;
    auto zeileSetzen = [&] {
        if (setzen)
            for (auto& [item, r] : zeile)
                item->setGeometry(QRect(r.x(), r.y() + (zeilenHoehe - r.height()) / 2, r.width(), r.height()));
        zeile.clear();
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        QSize s = item->sizeHint();
        // An item wider than the whole line is shrunk to the line's width rather than sticking out
        // past it.
        s.setWidth(std::min(s.width(), innen.width()));
        // The x > innen.x() test keeps at least one item on each line. Width 100, hAbstand 5,
        // items 60 and 50: the second starts at x = 65, and 65 + 50 = 115 > 100, so it moves to
        // the next line.
        if (x > innen.x() && x + s.width() > innen.right() + 1) {
            zeileSetzen();
            x = innen.x();
            y += zeilenHoehe + vAbstand_;
            zeilenHoehe = 0;
        }
        zeile.append({item, QRect(QPoint(x, y), s)});
        x += s.width() + hAbstand_;
        zeilenHoehe = std::max(zeilenHoehe, s.height());
    }
    zeileSetzen();
    // Height measured from rect's top: the bottom of the last line plus the bottom margin, with
    // the top margin already inside y. With no visible items it is just the two margins.
    return y + zeilenHoehe - rect.y() + contentsMargins().bottom();
}

} // namespace mivo
