#include "checking/semikolonliste.h"

#include <QStringList>

namespace mivo {

namespace {

const QLatin1Char kTrenner(';');

} // namespace

QString ListeHinzu(const QString& liste, const QString& element)
{
    if (element.isEmpty() || ListeEnthaelt(element, liste))
        return liste;
    return liste.isEmpty() ? element : liste + kTrenner + element;
}

QString ListeOhne(const QString& liste, const QString& element)
{
    QString ergebnis;
    for (const QString& e : ListeElemente(liste))
        if (e != element)
            ergebnis = ListeHinzu(ergebnis, e);
    return ergebnis;
}

QString ListeVereinigung(const QString& a, const QString& b)
{
    QString ergebnis;
    for (const QString& e : ListeElemente(a))
        ergebnis = ListeHinzu(ergebnis, e);
    for (const QString& e : ListeElemente(b))
        ergebnis = ListeHinzu(ergebnis, e);
    return ergebnis;
}

QString ListeSchnitt(const QString& a, const QString& b)
{
    QString ergebnis;
    for (const QString& e : ListeElemente(a))
        if (ListeEnthaelt(e, b))
            ergebnis = ListeHinzu(ergebnis, e);
    return ergebnis;
}

bool ListeEnthaelt(const QString& element, const QString& liste)
{
    if (element.isEmpty())
        return false;
    // An element with a separator can only be found as a run of items.
    if (element.contains(kTrenner))
        return (kTrenner + liste + kTrenner).contains(kTrenner + element + kTrenner);
    for (const QStringView item : QStringView(liste).tokenize(kTrenner))
        if (item == element)
            return true;
    return false;
}

int ListeAnzahl(const QString& liste)
{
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

bool IstEinerVon(const QString& wert, std::initializer_list<const char*> werte)
{
    for (const char* w : werte)
        if (wert == QLatin1String(w))
            return true;
    return false;
}

} // namespace mivo
