// The headers of the plan grid. Above the columns: four title lines, the
// group titles ("Fach", "Fremdspr.", "Einführungsphase",
// "Qualifikationsphase") spanning their columns over the column titles,
// thick black lines after each group and under every title. Left of the
// rows: the indicator column, which marks the current row.
#pragma once

#include <QHeaderView>

namespace mivo {

class TPlanGridKopf : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int kTitelZeilen = 4;
    static constexpr int kDickeLinie = 3;
    static constexpr int kIndikatorBreite = 16;

    TPlanGridKopf(Qt::Orientation orientation, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void spaltenTitelMalen(QPainter* painter, const QRect& rect, int logicalIndex) const;
    void indikatorMalen(QPainter* painter, const QRect& rect, int logicalIndex) const;
    // The rectangle that the group of a column spans, in the header's coordinates.
    QRect gruppenRechteck(int logicalIndex, const QString& gruppe, const QRect& rect) const;
};

} // namespace mivo
