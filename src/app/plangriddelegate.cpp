#include "app/plangriddelegate.h"

#include "app/closeupcombobox.h"
#include "app/plangridkopf.h"
#include "app/plangridmodel.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace mivo {

QPixmap ResetBild(int groesse)
{
    // Drawn once per size: every row shows it.
    const QString schluessel = QStringLiteral("mivo-reset-%1").arg(groesse);
    QPixmap fertig;
    if (QPixmapCache::find(schluessel, &fertig))
        return fertig;
    // A dark red arrow running back against the clock: "undo this row".
    const qreal dpr = 2.0;
    QPixmap bild(QSize(groesse, groesse) * dpr);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal g = groesse;
    const QRectF kreis(g * 0.2, g * 0.2, g * 0.6, g * 0.6);
    QPen stift(QColor(0xb0, 0x1c, 0x1c), std::max<qreal>(1.5, g / 8.0), Qt::SolidLine, Qt::RoundCap);
    p.setPen(stift);
    p.drawArc(kreis, 100 * 16, 270 * 16);
    // The arrow head at the open end (top left).
    QPainterPath spitze;
    const QPointF ende(kreis.center().x() + kreis.width() / 2 * std::cos(100 * M_PI / 180.0),
                       kreis.center().y() - kreis.height() / 2 * std::sin(100 * M_PI / 180.0));
    spitze.moveTo(ende + QPointF(-g * 0.22, -g * 0.02));
    spitze.lineTo(ende + QPointF(g * 0.06, -g * 0.16));
    spitze.lineTo(ende + QPointF(g * 0.04, g * 0.16));
    spitze.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(spitze, stift.color());
    p.end();
    QPixmapCache::insert(schluessel, bild);
    return bild;
}

TPlanGridDelegate::TPlanGridDelegate(QObject* parent) : QStyledItemDelegate(parent)
{}

void TPlanGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A conflicting cell: red (from the model) and bold.
    if (index.data(TPlanGridModel::KonfliktRolle).toBool())
        option->font.setBold(true);
    // A cell the selected suggestion would change: a clear blue under its text.
    if (index.data(TPlanGridModel::VorschlagRolle).toBool())
        option->backgroundBrush = QColor(0x9c, 0xc8, 0xf5);
    // The current cell keeps its colours; the focus frame marks it.
    option->state &= ~QStyle::State_Selected;
}

void TPlanGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QAbstractItemModel* m = index.model();
    const QString feld = m->headerData(index.column(), Qt::Horizontal, TPlanGridModel::FeldRolle).toString();
    const QRect r = option.rect;
    if (feld == QLatin1String("Reset")) {
        // Shrunk to fit the cell.
        const int seite = std::max(4, std::min(r.width(), r.height()) - 2);
        const QPixmap bild = ResetBild(seite);
        painter->drawPixmap(r.left() + (r.width() - seite) / 2, r.top() + (r.height() - seite) / 2, bild);
    }
    // ... and framed.
    if (index.data(TPlanGridModel::VorschlagRolle).toBool()) {
        painter->save();
        painter->setPen(QPen(QColor(0x15, 0x65, 0xc0), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(1, 1, -1, -1));
        painter->restore();
    }
    // The thick line after a group: the cell's last two pixels and the grid
    // line after it.
    if (m->headerData(index.column(), Qt::Horizontal, TPlanGridModel::DickeLinieRolle).toBool())
        painter->fillRect(
            QRect(r.right() - TPlanGridKopf::kDickeLinie + 2, r.top(), TPlanGridKopf::kDickeLinie - 1, r.height() + 1),
            Qt::black);
}

QWidget* TPlanGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QStringList eintraege = index.data(TPlanGridModel::AuswahlRolle).toStringList();
    if (eintraege.isEmpty())
        return nullptr;
    const QString feld =
        index.model()->headerData(index.column(), Qt::Horizontal, TPlanGridModel::FeldRolle).toString();
    auto* box = new TCloseUpComboBox(parent);
    box->setObjectName(feld == QLatin1String("Sprachenfolge") ? QStringLiteral("lcbxSprFolge")
                                                              : QStringLiteral("lcbxBeginnJg"));
    std::vector<ChoiceEntry> liste;
    for (const QString& e : eintraege) {
        const qsizetype tab = e.indexOf(QLatin1Char('\t'));
        liste.push_back({e.mid(tab + 1), e.left(tab)});
    }
    box->setEntries(liste);
    // The cell is narrow; the list shows its texts whole.
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 24);
    // The choice is taken when the list closes: stored, and the editor
    // goes (a list closed without a choice stores nothing).
    auto* self = const_cast<TPlanGridDelegate*>(this);
    connect(box, &TCloseUpComboBox::closeUp, self, [self, box] {
        emit self->commitData(box);
        emit self->closeEditor(box, QAbstractItemDelegate::NoHint);
    });
    // The list opens at once.
    QTimer::singleShot(0, box, [box] {
        if (box->isVisible())
            box->showPopup();
    });
    return box;
}

void TPlanGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<TCloseUpComboBox*>(editor)) {
        const QSignalBlocker blocker(box);
        if (!box->selectValue(index.data(Qt::EditRole).toString()))
            box->setCurrentIndex(-1);
    }
}

void TPlanGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = qobject_cast<TCloseUpComboBox*>(editor);
    if (!box || box->currentIndex() < 0)
        return;
    // A code that did not change is refused by the plan and stores nothing.
    model->setData(index, box->value(), Qt::EditRole);
}

void TPlanGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

} // namespace mivo
