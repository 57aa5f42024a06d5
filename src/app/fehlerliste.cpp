/*
 * A read-only, one-column table of message texts that wrap to its width. Row heights follow width
 * changes through a queued pass. setTexte rebuilds the rows under a signal blocker and makes row 0
 * current without selecting it. Entering the list, and current-row changes while it has focus,
 * emit meldungGewaehlt with the current row's text. Selection changes emit auswahlGeaendert.
 * anpassungGeplant_ is the only state shared between the resize handler and its queued pass; it
 * keeps at most one pass waiting.
 */
#include "app/fehlerliste.h"

#include <QHeaderView>

namespace mivo {

TFehlerListe::TFehlerListe(QWidget* parent) : QTableWidget(0, 1, parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setShowGrid(false);
    setWordWrap(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Wrapped texts need new row heights when the width changes (also when
    // a scroll bar comes or goes): once the layout has settled.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TFehlerListe::zeilenhoehenAnpassen);
    // Only while focused, so rows made current by code while another widget has the focus leave
    // the message line alone; focusInEvent covers the moment the focus arrives.
    connect(this, &QTableWidget::currentCellChanged, this, [this] {
        if (hasFocus())
            emit meldungGewaehlt(aktuellerText());
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit auswahlGeaendert(ausgewaehlterText()); });
}

void TFehlerListe::setTexte(const QStringList& texte)
{
    {
        // Blocks the table's own signals while the rows are rebuilt, so the current-cell change
        // below sends no meldungGewaehlt; setRowCount(0) first drops every old item.
        const QSignalBlocker blocker(this);
        setRowCount(0);
        setRowCount(static_cast<int>(texte.size()));
        for (int r = 0; r < texte.size(); ++r)
            setItem(r, 0, new QTableWidgetItem(texte[r]));
        // The first row is current; it is highlighted only once the
        // student works in the list.
        if (!texte.isEmpty())
            selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    }
    // Heights are set after all items exist; later width changes go through zeilenhoehenAnpassen.
    resizeRowsToContents();
}

void TFehlerListe::zeilenhoehenAnpassen()
{
    // One layout pass can resize the section many times; only the first call queues a pass, which
    // then runs resizeRowsToContents once, with the final width, after control returns to the
    // event loop.
    if (anpassungGeplant_)
        return;
    anpassungGeplant_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            anpassungGeplant_ = false;
            resizeRowsToContents();
        },
        Qt::QueuedConnection);
}

QStringList TFehlerListe::texte() const
{
    QStringList result;
    for (int r = 0; r < rowCount(); ++r)
        result << (item(r, 0) ? item(r, 0)->text() : QString());
    return result;
}

QString TFehlerListe::aktuellerText() const
{
    const QTableWidgetItem* it = currentRow() < 0 ? nullptr : item(currentRow(), 0);
    return it ? it->text() : QString();
}

QString TFehlerListe::ausgewaehlterText() const
{
    const QModelIndexList zeilen = selectionModel()->selectedRows();
    // With SingleSelection at most one row is selected, so front() is that row.
    if (zeilen.isEmpty())
        return {};
    const QTableWidgetItem* it = item(zeilen.front().row(), 0);
    return it ? it->text() : QString();
}

void TFehlerListe::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    // Shows the current row's text on entry even though the current row did not change; with no
    // current row the message line gets an empty text.
    emit meldungGewaehlt(aktuellerText());
}

} // namespace mivo
