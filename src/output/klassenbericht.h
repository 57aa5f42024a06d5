// The class report on paper: the overview of every student, the course
// demand as a table and as a bar chart per semester, painted with
// QPainter into a PDF (A4 landscape; the text stays text).
#pragma once

#include "planning/klassenuebersicht.h"

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;

namespace mivo {

// Paints the report; returns the number of pages, 0 when the device
// cannot be painted on.
int KlassenberichtZeichnen(QPagedPaintDevice& geraet, const Klassenuebersicht& u,
                           const QDateTime& stand = QDateTime::currentDateTime());

// Writes the report into a PDF file. Empty = written; otherwise the German
// reason.
QString KlassenberichtAlsPdf(const QString& pfad, const Klassenuebersicht& u,
                             const QDateTime& stand = QDateTime::currentDateTime());

} // namespace mivo
