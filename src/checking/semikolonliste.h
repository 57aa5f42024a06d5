// Sets of codes (subjects, languages, digits) held as one text with ";"
// between the items: insertion order, no duplicates, no blanks.
// Comparisons are exact and case-sensitive.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace mivo {

// The list with the element appended, unless the list already holds it.
// An empty element is no code and leaves the list unchanged.
QString ListeHinzu(const QString& liste, const QString& element);
// The list without every item equal to the element.
QString ListeOhne(const QString& liste, const QString& element);
// All items of a, then those of b that a does not hold.
QString ListeVereinigung(const QString& a, const QString& b);
// The items of a that b holds, in a's order.
QString ListeSchnitt(const QString& a, const QString& b);
// False for the empty element.
bool ListeEnthaelt(const QString& element, const QString& liste);
// 0 for the empty text, otherwise the number of ";" plus one.
int ListeAnzahl(const QString& liste);
// The n-th item, counted from 1; empty when there are fewer items.
QString ListeElement(const QString& liste, int n);
// The items in order; none for the empty text.
QStringList ListeElemente(const QString& liste);

// The value is one of the given codes.
bool IstEinerVon(const QString& wert, std::initializer_list<const char*> werte);

} // namespace mivo
