/*
 * Loads the pair rules of one type from its fixed query and marks each side as a language by
 * looking its code up in the catalog. It also provides helpers that build and read six-character
 * rule patterns. RegelmusterAusPlan turns a plan's pattern into such a pattern on a template,
 * HatBelegung tests it from a start slot that RegelStart derives from the phase, and
 * BuchstabenAnhaengen collects letters without duplicates.
 */
#include "planning/fachpaarregel.h"

#include "store/faecherkatalog.h"
#include "store/database.h"
#include "store/queries.h"

#include <algorithm>

namespace mivo {

std::vector<FachPaarRegel> LadeFachPaarRegeln(Database& db, FachPaarTyp typ, const TFaecherKatalog& katalog)
{
    const ResultSet rs = db.query(QString::fromLatin1(typ == FachPaarTyp::Profil ? qry::Profil : qry::NMFachKombi));
    auto istFS = [&](const QString& fachKrz) {
        const TKatalogFach* f = katalog.NachKrz(fachKrz);
        // Only the exact value "J" makes a language; a code the catalog lacks is treated as none.
        return f && f->IstSprache == QLatin1String("J");
    };
    std::vector<FachPaarRegel> regeln;
    regeln.reserve(rs.size());
    for (int i = 0; i < rs.size(); ++i) {
        FachPaarRegel r;
        r.fach1Krz = rs.text(i, QStringLiteral("Fach1_Krz"));
        r.fach2Krz = rs.text(i, QStringLiteral("Fach2_Krz"));
        r.kursart1 = rs.text(i, QStringLiteral("Kursart1"));
        r.kursart2 = rs.text(i, QStringLiteral("Kursart2"));
        r.phase = rs.text(i, QStringLiteral("Phase"));
        r.istFS1 = istFS(r.fach1Krz);
        r.istFS2 = istFS(r.fach2Krz);
        regeln.push_back(std::move(r));
    }
    return regeln;
}

int RegelStart(const QString& phasen)
{
    // For example, "E1Q4" gives 1 and "Q1Q4" gives 3.
    return phasen.startsWith(QLatin1String("E1")) ? 1 : 3;
}

bool HatBelegung(const QString& muster, int start)
{
    // A start below 1 is raised to 1. For example, "//--G-" from 3 finds the "G" at position 5 and
    // returns true; from 1, a "/" also counts as taken.
    for (int i = std::max(start, 1); i <= 6 && i <= muster.size(); ++i)
        if (muster.at(i - 1) != QLatin1Char('-'))
            return true;
    return false;
}

void BuchstabenAnhaengen(QString& ergebnis, const QString& buchstaben)
{
    // For example, "GL" with "lz" appended becomes "GLz", because "l" already occurs as "L".
    for (const QChar c : buchstaben)
        if (!ergebnis.contains(c, Qt::CaseInsensitive))
            ergebnis += c;
}

QString RegelmusterAusPlan(const QString& plan, const QString& vorlage, bool zusatzkursZaehlt)
{
    // For example, plan "GGLLZ " on "//----" without zusatzkursZaehlt gives "//LL--". The slashes
    // are kept, L is copied twice, Z becomes "-", and the blank is skipped.
    QString muster = vorlage.left(6).leftJustified(6, QLatin1Char('-'));
    for (QChar& c : muster)
        if (c != QLatin1Char('/'))
            c = QLatin1Char('-');
    for (int i = 0; i < 6 && i < plan.size(); ++i) {
        const QChar p = plan.at(i);
        if (p == QLatin1Char(' ') || muster.at(i) == QLatin1Char('/'))
            continue;
        if (p == QLatin1Char('Z'))
            muster[i] = zusatzkursZaehlt ? QLatin1Char('Z') : QLatin1Char('-');
        else if (p == QLatin1Char('L'))
            muster[i] = QLatin1Char('L');
        else
            muster[i] = QLatin1Char('G');
    }
    return muster;
}

} // namespace mivo
