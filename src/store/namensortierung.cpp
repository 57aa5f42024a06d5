/*
 * Compares lists of name fields in German order through one collator, built once on first use,
 * that ignores case and orders runs of digits by their value.
 */
#include "store/namensortierung.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace mivo {

namespace {

const QCollator& deutsch()
{
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::German, QLocale::Germany)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true); // "Q1a" before "Q10a", "5b" before "10b"
        return c;
    }();
    return collator;
}

} // namespace

int DeutscherVergleich(const QStringList& a, const QStringList& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (const int c = deutsch().compare(a[i], b[i]); c != 0)
            return c;
    }
    // When every shared field is equal, the shorter list comes first, e.g. {"Meier"} before
    // {"Meier", "Anna"}.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace mivo
