// A layout that sets its widgets side by side and wraps onto the next
// line where its width ends, so that a group of buttons moves instead of
// being drawn over its neighbours in a narrow window. Its height follows
// its width (height for width).
#pragma once

#include <QLayout>
#include <QList>

namespace mivo {

class TFlussLayout : public QLayout {
public:
    explicit TFlussLayout(QWidget* parent = nullptr, int hAbstand = 5, int vAbstand = 3);
    ~TFlussLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect`; only measures when `setzen` is false.
    // Returns the height used.
    int anordnen(const QRect& rect, bool setzen) const;

    QList<QLayoutItem*> items_;
    int hAbstand_;
    int vAbstand_;
};

} // namespace mivo
