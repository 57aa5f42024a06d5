/*
 * Builds and lays out the counts panel: twelve read-only semester boxes, two total boxes, two row
 * labels and two "?" buttons, all placed by absolute geometry. The constructor fills every box
 * from an empty TAnzahlen and puts the columns at fixed default positions until the grid calls
 * SpaltenPositionSetzen. Placing slot 6 moves the totals and buttons to its right, and sizeHint
 * widens the panel to reach them. Anzeigen writes the text and background colour of each box.
 */
#include "app/anzahlenanzeige.h"

#include "store/userdialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace mivo {

namespace {

// Where the semester columns stand until the plan grid reports its own.
constexpr int kErsteSpalte = 290;
// This is the default step between slots, and each box is two pixels narrower. So slot 1 covers
// 290..331 and slot 2 starts at 334.
constexpr int kSpaltenBreite = 44;

QLineEdit* zahlBox(QWidget* parent, const QString& name)
{
    // The box is read-only, frameless and takes no focus, so counts are shown but can be neither
    // edited nor tabbed into.
    auto* ed = new QLineEdit(QStringLiteral("0"), parent);
    ed->setObjectName(name);
    ed->setReadOnly(true);
    ed->setFrame(false);
    ed->setAlignment(Qt::AlignCenter);
    ed->setFocusPolicy(Qt::NoFocus);
    QFont f = ed->font();
    f.setPixelSize(12);
    f.setBold(true);
    ed->setFont(f);
    ed->setTextMargins(0, 0, 0, 0);
    return ed;
}

QToolButton* infoKnopf(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("?"));
    b->setToolTip(QStringLiteral("Info anzeigen"));
    b->setAutoRaise(false);
    return b;
}

} // namespace

TAnzahlenAnzeige::TAnzahlenAnzeige(UserDialogs& dialogs, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlAnzahlen"));
    lblKurse_ = new QLabel(QStringLiteral("Kurse"), this);
    lblKurse_->setObjectName(QStringLiteral("lblKurse"));
    lblWSTd_ = new QLabel(QStringLiteral("Wochenstd."), this);
    lblWSTd_->setObjectName(QStringLiteral("lblWSTd"));
    for (int i = 0; i < 6; ++i) {
        edK_[static_cast<std::size_t>(i)] = zahlBox(this, QStringLiteral("edK%1").arg(i + 1));
        edS_[static_cast<std::size_t>(i)] = zahlBox(this, QStringLiteral("edS%1").arg(i + 1));
    }
    edKS_ = zahlBox(this, QStringLiteral("edKS"));
    edSS_ = zahlBox(this, QStringLiteral("edSS"));
    btnInfoK_ = infoKnopf(this, "btnInfoK");
    btnInfoS_ = infoKnopf(this, "btnInfoS");
    // The lambdas hold dialogs by reference, so it has to outlive this widget.
    connect(btnInfoK_, &QToolButton::clicked, this, [&dialogs] {
        dialogs.information(QStringLiteral("Dies ist die Anzahl der anrechenbaren Kurse aus der Qualifikationsphase"));
    });
    connect(btnInfoS_, &QToolButton::clicked, this, [&dialogs] {
        dialogs.information(QStringLiteral("Dies ist die Summe der durchschnittlichen Jahresstunden"));
    });

    // The start: every box "0", the semesters red, the totals neutral.
    Anzeigen(TAnzahlen{});
    // Slot n defaults to 290 + (n-1)*44 with width 42, e.g. slot 6 at 510. Placing slot 6 also
    // places the totals.
    for (int slot = 1; slot <= 6; ++slot)
        SpaltenPositionSetzen(slot, kErsteSpalte + (slot - 1) * kSpaltenBreite, kSpaltenBreite - 2);
    // The height reaches the bottom of the hours row: 25 + 20 + 2 = 47 pixels.
    setMinimumHeight(kZeileStunden + kBoxHoehe + 2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TAnzahlenAnzeige::setGrundBreite(int breite)
{
    // An unchanged width skips updateGeometry, so the layout is not asked again for nothing.
    if (breite == grundBreite_)
        return;
    grundBreite_ = breite;
    updateGeometry();
}

QSize TAnzahlenAnzeige::sizeHint() const
{
    // The width is the grid width or the right edge of the course info button plus 4, whichever is
    // larger. With the default columns that button ends at 628, giving 632.
    return {std::max(grundBreite_, btnInfoK_->geometry().right() + 4), kZeileStunden + kBoxHoehe + 2};
}

void TAnzahlenAnzeige::einfaerben(QLineEdit* box, const TAnzeigeFeld& feld)
{
    box->setText(feld.Text);
    QPalette pal = box->palette();
    // The field's colour code becomes the box background, and the text stays black on any
    // background.
    const QColor farbe(FarbCode(feld.Farbe));
    pal.setColor(QPalette::Base, farbe);
    pal.setColor(QPalette::Text, Qt::black);
    box->setPalette(pal);
    // The colour is also stored by name in the "farbe" property, readable without inspecting the
    // palette.
    box->setProperty("farbe", FarbName(feld.Farbe));
    box->update();
}

void TAnzahlenAnzeige::Anzeigen(const TAnzahlen& anzahlen)
{
    for (std::size_t i = 0; i < 6; ++i) {
        einfaerben(edK_[i], anzahlen.Kurse[i]);
        einfaerben(edS_[i], anzahlen.Stunden[i]);
    }
    einfaerben(edKS_, anzahlen.Anrechenbar);
    einfaerben(edSS_, anzahlen.Jahresstunden);
}

void TAnzahlenAnzeige::SpaltenPositionSetzen(int slot, int left, int width)
{
    // Slots outside 1..6 are ignored, so edK's bounds-checked at() is never reached with them.
    if (slot < 1 || slot > 6)
        return;
    edK(slot)->setGeometry(left, kZeileKurse, width, kBoxHoehe);
    edS(slot)->setGeometry(left, kZeileStunden, width, kBoxHoehe);
    if (slot == 1) {
        // Both labels get the width of the wider one plus 4 and end exactly where the slot 1 boxes
        // begin.
        const int breite = std::max(lblWSTd_->sizeHint().width(), lblKurse_->sizeHint().width()) + 4;
        lblWSTd_->setGeometry(left - breite, kZeileStunden, breite, kBoxHoehe);
        lblKurse_->setGeometry(left - breite, kZeileKurse, breite, kBoxHoehe);
    }
    if (slot == 6)
        summenPlatzieren();
}

void TAnzahlenAnzeige::summenPlatzieren()
{
    const QRect q4 = edK(6)->geometry();
    // The totals start 12 pixels right of the slot 6 box. With slot 6 at 510 and width 42, right()
    // is 551, so they begin at 564.
    const int left = q4.right() + 1 + 12;
    edKS_->setGeometry(left, kZeileKurse, q4.width(), kBoxHoehe);
    edSS_->setGeometry(left, kZeileStunden, q4.width(), kBoxHoehe);
    btnInfoK_->setGeometry(left + q4.width() + 3, kZeileKurse, kBoxHoehe, kBoxHoehe);
    btnInfoS_->setGeometry(left + q4.width() + 3, kZeileStunden, kBoxHoehe, kBoxHoehe);
    // sizeHint depends on the button position, so the layout is asked to query it again.
    updateGeometry();
}

} // namespace mivo
