// The counts under the plan grid: per semester the number of courses
// ("Kurse") and the weekly hours ("Wochenstd."), the two totals and their
// "?" buttons. Shows what a check run computed, with its colours.
#pragma once

#include "checking/anzahlen.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

namespace mivo {

class UserDialogs;

class TAnzahlenAnzeige : public QWidget {
    Q_OBJECT
public:
    TAnzahlenAnzeige(UserDialogs& dialogs, QWidget* parent = nullptr);

    void Anzeigen(const TAnzahlen& anzahlen);

    // Puts the boxes of semester slot 1..6 under its grid column: left
    // edge and width in the coordinates of this widget, which starts at the
    // left edge of the plan grid. For slot 1 the two row labels follow.
    void SpaltenPositionSetzen(int slot, int left, int width);

    // The width of the plan grid above; the panel is as wide as the grid,
    // or wider where the totals and their "?" buttons need it.
    void setGrundBreite(int breite);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    QLineEdit* edK(int slot) const { return edK_.at(static_cast<std::size_t>(slot - 1)); }
    QLineEdit* edS(int slot) const { return edS_.at(static_cast<std::size_t>(slot - 1)); }
    QLineEdit* edKS() const { return edKS_; }
    QLineEdit* edSS() const { return edSS_; }
    QToolButton* btnInfoK() const { return btnInfoK_; }
    QToolButton* btnInfoS() const { return btnInfoS_; }

    static constexpr int kBoxHoehe = 20;
    static constexpr int kZeileKurse = 2;
    static constexpr int kZeileStunden = kZeileKurse + kBoxHoehe + 3;

private:
    void einfaerben(QLineEdit* box, const TAnzeigeFeld& feld);
    void summenPlatzieren();

    std::array<QLineEdit*, 6> edK_{};
    std::array<QLineEdit*, 6> edS_{};
    QLineEdit* edKS_;
    QLineEdit* edSS_;
    QToolButton* btnInfoK_;
    QToolButton* btnInfoS_;
    QLabel* lblKurse_;
    QLabel* lblWSTd_;
    int grundBreite_ = 0;
};

} // namespace mivo
