/*
 * Modal dialog asking for the first and the last semester of copying forward. The two lists are
 * filled from kHochschreibenVon and kHochschreibenBis; each entry shows the semester text and
 * holds its code as data. accept checks the pair with TPlanEditor::HochschreibenBereichFehler and
 * reports a bad pair through UserDialogs. Fragen builds the dialog, centres it, runs it and
 * returns the two codes.
 */
#include "app/hochschreibendialog.h"

#include "planning/hochschreiben.h"
#include "planning/kursarten.h"
#include "planning/planeditor.h"
#include "store/userdialogs.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace mivo {

namespace {

QString semesterText(const char* code)
{
    // Finds the code's position in kSemesterCodes and takes the text at the same position in
    // kSemesterTexte; a code missing from the table is shown as it stands.
    for (int s = 1; s <= kSemesterAnzahl; ++s)
        if (QLatin1String(kSemesterCodes[static_cast<std::size_t>(s - 1)]) == QLatin1String(code))
            return QString::fromLatin1(kSemesterTexte[static_cast<std::size_t>(s - 1)]);
    return QString::fromLatin1(code);
}

QComboBox* semesterListe(const std::array<const char*, 5>& codes, const QString& auswahl, QWidget* parent,
                         const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (const char* code : codes)
        box->addItem(semesterText(code), QString::fromLatin1(code));
    // findData gives −1 for an unknown code; max falls back to the first entry.
    box->setCurrentIndex(std::max(0, box->findData(auswahl)));
    return box;
}

} // namespace

TFrm_HochschreibenAbschnitt::TFrm_HochschreibenAbschnitt(UserDialogs& dialogs, const QString& von, const QString& bis,
                                                         QWidget* parent)
    : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Frm_HochschreibenAbschnitt"));
    setWindowTitle(QStringLiteral("Wahlen hochschreiben von...bis"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    cbxVon_ = semesterListe(kHochschreibenVon, von, this, "cbxVon");
    cbxBis_ = semesterListe(kHochschreibenBis, bis, this, "cbxBis");
    auto* lblVon = new QLabel(QStringLiteral("Von"), this);
    lblVon->setBuddy(cbxVon_);
    auto* lblBis = new QLabel(QStringLiteral("Bis"), this);
    lblBis->setBuddy(cbxBis_);
    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setDefault(true);
    btnAbbrechen_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnAbbrechen_->setObjectName(QStringLiteral("btnAbbrechen"));
    connect(btnOK_, &QPushButton::clicked, this, &TFrm_HochschreibenAbschnitt::accept);
    connect(btnAbbrechen_, &QPushButton::clicked, this, &TFrm_HochschreibenAbschnitt::reject);

    auto* g = new QGridLayout(this);
    g->setContentsMargins(12, 10, 12, 10);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(3);
    g->addWidget(lblVon, 0, 0);
    g->addWidget(cbxVon_, 1, 0);
    g->addWidget(lblBis, 0, 1);
    g->addWidget(cbxBis_, 1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(6);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnOK_);
    knoepfe->addWidget(btnAbbrechen_);
    // An 8 px gap between the lists and the buttons.
    g->addItem(new QSpacerItem(0, 8), 2, 0);
    g->addLayout(knoepfe, 3, 0, 1, 2);
    // Sized by its content, whatever the font and scale: wide enough for
    // its whole title beside the title bar's buttons, and the layout keeps
    // its margins around the buttons.
    g->addItem(new QSpacerItem(MindestBreite(), 0), 4, 0, 1, 2);
    // SetFixedSize fixes the dialog at its layout's size, so the user cannot resize it and the
    // width spacer always holds.
    g->setSizeConstraint(QLayout::SetFixedSize);
}

int TFrm_HochschreibenAbschnitt::MindestBreite() const
{
    // The title bar's font is the window manager's; the dialog's own font
    // in bold stands in for it, with room for the icon and three buttons.
    QFont titel = font();
    titel.setBold(true);
    // Title width, plus four bold line heights for the icon and the three buttons, plus 24 px. A
    // 200 px title at a 15 px line height gives 200 + 60 + 24 = 284.
    return QFontMetrics(titel).horizontalAdvance(windowTitle()) + 4 * QFontMetrics(titel).height() + 24;
}

QString TFrm_HochschreibenAbschnitt::von() const
{
    return cbxVon_->currentData().toString();
}

QString TFrm_HochschreibenAbschnitt::bis() const
{
    return cbxBis_->currentData().toString();
}

void TFrm_HochschreibenAbschnitt::accept()
{
    // The last semester must follow the first; otherwise the dialog stays.
    if (const auto fehler = TPlanEditor::HochschreibenBereichFehler(von(), bis())) {
        // The error text comes from the editor's own range check, so the dialog and the editor
        // agree on which ranges count as valid.
        dialogs_.error(*fehler);
        return;
    }
    QDialog::accept();
}

std::optional<std::pair<QString, QString>> TFrm_HochschreibenAbschnitt::Fragen(UserDialogs& dialogs, const QString& von,
                                                                               const QString& bis, QWidget* parent)
{
    TFrm_HochschreibenAbschnitt dialog(dialogs, von, bis, parent);
    if (parent) {
        // Centres on the frame of the parent's top-level window, so the dialog lands over the main
        // window even when the parent is a child widget.
        const QRect p = parent->window()->frameGeometry();
        dialog.move(p.center() - dialog.rect().center());
    }
    // Abbrechen, Escape or closing the window all give nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::pair{dialog.von(), dialog.bis()};
}

} // namespace mivo
