// The program's own pictures, painted with QPainter: the picture of the
// start window and the program symbol.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace mivo {

// The picture behind the labels of the start window.
QPixmap StartBild(const QSize& groesse);

// The program symbol: a plan sheet with a check mark (the same drawing as
// resources/mivo.svg).
QIcon ProgrammSymbol();

// A printer, for the print button.
QIcon DruckerSymbol();

} // namespace mivo
