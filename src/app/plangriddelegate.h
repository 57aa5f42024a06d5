// How a cell of the plan grid is drawn and edited: red bold text for a
// conflicting cell, the thick black line after each column group, the
// reset column's picture, and the two language columns' drop-downs (the
// pick list opens at once; the chosen entry is stored when the list
// closes).
#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

namespace mivo {

// The picture of the reset column.
QPixmap ResetBild(int groesse);

class TPlanGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TPlanGridDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace mivo
