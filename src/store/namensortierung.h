// The order in which people are listed: names as a German reader expects
// them (umlauts beside their base letters, case ignored, numbers by value),
// not by the bytes of their spelling.
#pragma once

#include <QString>
#include <QStringList>

namespace mivo {

// Compares two lists of texts field by field (e.g. family name, given
// name) in German order: negative, zero or positive like strcmp.
int DeutscherVergleich(const QStringList& a, const QStringList& b);

// True when `a` comes before `b` in German order.
inline bool DeutschVor(const QStringList& a, const QStringList& b)
{
    return DeutscherVergleich(a, b) < 0;
}

} // namespace mivo
