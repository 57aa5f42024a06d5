// The counseling sheet on paper: an A4 page painted with QPainter, so that
// the same code serves the print preview (a QPrinter), printing and the
// PDF export (QPdfWriter). The text stays text.
#pragma once

#include "output/beratungsbogen.h"

#include <QDateTime>
#include <QFont>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace mivo {

// A4 portrait; margins left 15, right 10, top 10, bottom 5 millimetres.
QPageLayout BeratungsbogenSeitenlayout();

// The font family of the sheet.
QString BeratungsbogenSchriftart();
// A font of the sheet's family; without ligatures, so that the PDF's text
// reads back letter for letter (a search for "fi" finds
// "Qualifikationsphase").
QFont BeratungsbogenSchrift(double punkt, bool fett = false);

// Paints every student's sheet onto the device, each starting on a new
// page; a long plan or many hints flow onto further pages. The device gets
// the sheet's page layout first, so call this before a painter is active
// on it (QPrintPreviewDialog::paintRequested hands over such a printer).
// `druckzeit` is the date and time in the page footer. Returns the number
// of pages painted, 0 when the device cannot be painted on.
int BeratungsbogenZeichnen(QPagedPaintDevice& geraet, const TBeratungsbogen& bogen,
                           const QDateTime& druckzeit = QDateTime::currentDateTime());

// Writes the sheet into a PDF file. Empty = written; otherwise the German
// reason.
QString BeratungsbogenAlsPdf(const QString& pfad, const TBeratungsbogen& bogen,
                             const QDateTime& druckzeit = QDateTime::currentDateTime());

} // namespace mivo
