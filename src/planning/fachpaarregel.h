// The rows of ABP_NichtMoeglAbiFachKombi as both pair-rule classes load
// them: the required combinations of the school profile (type "+") and the
// impossible combinations (type "-").
#pragma once

#include <QString>

#include <vector>

namespace mivo {

class Database;
class TFaecherKatalog;

struct FachPaarRegel {
    QString fach1Krz;
    QString fach2Krz;
    QString kursart1;
    QString kursart2;
    QString phase;
    // IstSprache of each side's subject code in the catalog; a code the
    // catalog does not hold is no language.
    bool istFS1 = false;
    bool istFS2 = false;
};

enum class FachPaarTyp { NichtMoeglich, Profil };

// The rules of one type in the order of their fixed query. Throws DbError.
std::vector<FachPaarRegel> LadeFachPaarRegeln(Database& db, FachPaarTyp typ, const TFaecherKatalog& katalog);

// The phase of a rule over the whole course; any other phase is the
// qualification phase.
inline constexpr const char* kPhaseGesamt = "E1Q4";
inline constexpr const char* kPhasenGesamt = "E1E2Q1Q2Q3Q4";
inline constexpr const char* kPhasenQ = "Q1Q2Q3Q4";
// The start of a rule pattern for each of the two kinds of phase.
inline constexpr const char* kMusterGesamt = "------";
inline constexpr const char* kMusterQ = "//----";

// The rule's first slot: 1 for a whole-course rule ("E1..."), else 3.
int RegelStart(const QString& phasen);
// True when any position from start (1..6) on holds another character than "-".
bool HatBelegung(const QString& muster, int start);
// The rule pattern of a plan pattern on a template: every character of the
// template except "/" becomes "-"; where the plan has a letter and the
// template no "/", "L" and "Z" are copied (or "Z" gives "-" when
// zusatzkursZaehlt is false) and any other letter gives "G".
QString RegelmusterAusPlan(const QString& plan, const QString& vorlage, bool zusatzkursZaehlt);
// The character at position pos (1..6) of a rule pattern; "-" beyond its end.
inline QChar MusterZeichen(const QString& muster, int pos)
{
    return pos >= 1 && pos <= muster.size() ? muster.at(pos - 1) : QLatin1Char('-');
}
// The first letter of a rule's course type ("G", "L"), a blank for none.
inline QChar KursartBuchstabe(const QString& kursart)
{
    return kursart.isEmpty() ? QLatin1Char(' ') : kursart.at(0);
}
// Appends each letter that the result does not yet hold (case-insensitive),
// keeping the order of first appearance.
void BuchstabenAnhaengen(QString& ergebnis, const QString& buchstaben);
// A text cut to the width of a short-string field.
inline QString Kurz(const QString& text, int breite)
{
    return text.left(breite);
}

} // namespace mivo
