/*
 * Implements the ";" lists by walking their items with tokenize instead of splitting them into
 * string lists; only ListeElemente splits. Every function that builds a new list appends through
 * anhaengen. Because of that, their results hold no empty items and no duplicates, even when the
 * input does.
 */
#include "checking/semikolonliste.h"

#include <QStringList>

namespace mivo {

namespace {

const QLatin1Char kTrenner(';');

// Matches whole items only, so "D" is not found in "DE;F".
bool enthaelt(const QString& liste, QStringView element)
{
    for (const QStringView item : QStringView(liste).tokenize(kTrenner))
        if (item == element)
            return true;
    return false;
}

// Appends an item to a list in place unless it is empty or there already.
void anhaengen(QString& liste, QStringView element)
{
    if (element.isEmpty() || enthaelt(liste, element))
        return;
    if (!liste.isEmpty())
        liste += kTrenner;
    liste += element;
}

} // namespace

// Uses ListeEnthaelt, so an element that contains ";" counts as present when it appears as a run
// of items. For example, adding "A;B" leaves "X;A;B" unchanged. Otherwise such an element is
// appended whole and adds several items.
QString ListeHinzu(const QString& liste, const QString& element)
{
    if (element.isEmpty() || ListeEnthaelt(element, liste))
        return liste;
    return liste.isEmpty() ? element : liste + kTrenner + element;
}

// Because the list is rebuilt through anhaengen, "A;;B;A" without "B" gives "A".
QString ListeOhne(const QString& liste, const QString& element)
{
    QString ergebnis;
    for (const QStringView e : QStringView(liste).tokenize(kTrenner))
        if (e != element)
            anhaengen(ergebnis, e);
    return ergebnis;
}

QString ListeVereinigung(const QString& a, const QString& b)
{
    QString ergebnis;
    ergebnis.reserve(a.size() + b.size() + 1);
    for (const QString* liste : {&a, &b})
        for (const QStringView e : QStringView(*liste).tokenize(kTrenner))
            anhaengen(ergebnis, e);
    return ergebnis;
}

QString ListeSchnitt(const QString& a, const QString& b)
{
    QString ergebnis;
    for (const QStringView e : QStringView(a).tokenize(kTrenner))
        if (enthaelt(b, e))
            anhaengen(ergebnis, e);
    return ergebnis;
}

// Wrapping both sides in separators turns the run search for "A;B" in "X;A;B" into finding ";A;B;"
// in ";X;A;B;".
bool ListeEnthaelt(const QString& element, const QString& liste)
{
    if (element.isEmpty())
        return false;
    // An element with a separator can only be found as a run of items.
    if (element.contains(kTrenner))
        return (kTrenner + liste + kTrenner).contains(kTrenner + element + kTrenner);
    return enthaelt(liste, element);
}

int ListeAnzahl(const QString& liste)
{
    // Counts the raw separators, so "A;;B" counts 3 items, the same count that ListeElement and
    // ListeElemente work with.
    return liste.isEmpty() ? 0 : static_cast<int>(liste.count(kTrenner)) + 1;
}

QString ListeElement(const QString& liste, int n)
{
    if (n < 1 || liste.isEmpty())
        return {};
    for (const QStringView item : QStringView(liste).tokenize(kTrenner))
        if (--n == 0)
            return item.toString();
    return {};
}

QStringList ListeElemente(const QString& liste)
{
    return liste.isEmpty() ? QStringList() : liste.split(kTrenner);
}

// Compares exactly and case-sensitively against each code in turn; an empty set of codes gives
// false.
bool IstEinerVon(const QString& wert, std::initializer_list<const char*> werte)
{
    for (const char* w : werte)
        if (wert == QLatin1String(w))
            return true;
    return false;
}

} // namespace mivo
