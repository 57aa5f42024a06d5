/*
 * Shows a modal pick list of students in a read-only three-column table and reports which row was
 * current when it was confirmed. The constructor fills one row per entry of the given vector, in
 * that order, so a row number is also an index into that vector. It sizes the columns in character
 * widths and the table height by row count. It preselects the first row, and OK or a double-click
 * accepts. After the dialog returns, gewaehlteZeile reads the current row back.
 */
#include "app/studentpicker.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace mivo {

TSchuelerAuswahl::TSchuelerAuswahl(const std::vector<StudentChoice>& students, QWidget* parent)
    : QDialog(parent), liste_(new QTableWidget(static_cast<int>(students.size()), 3, this))
{
    setWindowTitle(QStringLiteral("Schüler-Auswahl"));
    setObjectName(QStringLiteral("dlgSchuelerAuswahl"));

    liste_->setObjectName(QStringLiteral("grdSchueler"));
    liste_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Klasse")});
    liste_->verticalHeader()->hide();
    // Each row is the font's line height plus 8 pixels, and the minimum height below is computed
    // from this same value.
    liste_->verticalHeader()->setDefaultSectionSize(liste_->fontMetrics().height() + 8);
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->setAlternatingRowColors(true);
    liste_->horizontalHeader()->setStretchLastSection(true);
    liste_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Rows are filled in vector order, so the row number that gewaehlteZeile returns can index the
    // caller's students vector directly.
    for (int r = 0; r < static_cast<int>(students.size()); ++r) {
        const StudentChoice& s = students[static_cast<std::size_t>(r)];
        const QString werte[] = {s.name, s.vorname, s.klasse};
        for (int c = 0; c < 3; ++c)
            liste_->setItem(r, c, new QTableWidgetItem(werte[c]));
    }
    // Column widths of 25, 15 and 15 characters.
    const int zeichen = liste_->fontMetrics().horizontalAdvance(QLatin1Char('n'));
    const int breiten[] = {25, 15, 15};
    int gesamt = 0;
    for (int c = 0; c < 3; ++c) {
        liste_->setColumnWidth(c, breiten[c] * zeichen);
        gesamt += breiten[c] * zeichen;
    }
    // The minimum width is the three column widths plus the frame on both sides plus 24 pixels;
    // for example, with an 'n' of 7 pixels and a 1-pixel frame that is 175 + 105 + 105 + 2 + 24 =
    // 411.
    liste_->setMinimumWidth(gesamt + liste_->frameWidth() * 2 + 24);
    // The list is made tall enough for between 5 and 15 rows: 3 students still get room for 5
    // rows, and 40 students get 15 rows and scroll.
    const int zeilen = std::clamp(static_cast<int>(students.size()), 5, 15);
    liste_->setMinimumHeight(liste_->horizontalHeader()->sizeHint().height()
                             + zeilen * liste_->verticalHeader()->defaultSectionSize() + liste_->frameWidth() * 2);
    // Preselecting the first row lets OK return row 0 without a click; an empty list has no
    // current row, so gewaehlteZeile then yields nothing.
    if (!students.empty())
        liste_->setCurrentCell(0, 0);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(liste_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    auto* hinweis = new QLabel(QStringLiteral("Bitte wählen Sie Ihren Namen aus:"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hinweis);
    layout->addWidget(liste_);
    layout->addWidget(knoepfe);
}

std::optional<int> TSchuelerAuswahl::gewaehlteZeile() const
{
    const int row = liste_->currentRow();
    // currentRow() is -1 when no row is current; the upper bound keeps the result a valid row
    // index.
    if (row < 0 || row >= liste_->rowCount())
        return std::nullopt;
    return row;
}

} // namespace mivo
