// The school profile: pairs of subjects that the school requires to be
// taken together, optionally with a required course type on either side.
// It tells in which semesters a subject is required because of its partner
// and which course types remain for a cell that is being cycled.
#pragma once

#include "planning/fachpaarregel.h"

#include <QString>

#include <vector>

namespace mivo {

// One direction of a rule: what it says about Fach1 with partner Fach2.
struct TProfilData {
    QString Fach1; // at most 20 characters
    QString Kursart1; // "GK", "LK" or empty; at most 3 characters
    QString Muster1; // rule pattern of Fach1, 6 characters
    QString Fach2;
    QString Kursart2;
    QString Muster2;
    QString Phasen; // "E1E2Q1Q2Q3Q4" or "Q1Q2Q3Q4"
};

using TProfilArray = std::vector<TProfilData>;

class TSchulprofil {
public:
    // Replaces all entries: two per rule row, the second one mirrored.
    void Laden(const std::vector<FachPaarRegel>& qryProfil);
    // Records the plan pattern of a subject in every entry that names it.
    void PlanEintragen(const QString& fachKrz, const QString& planmuster);
    // "------", or "++++++" / "--++++" when the first violated rule of the
    // subject requires it over the whole course / the qualification phase.
    QString PflichtMuster(const QString& fachKrz) const;
    // Course-type letters ("M", "S", "L") allowed in the cell of slot
    // Spalte; empty = no restriction.
    QString ErlaubteKursarten(const QString& fachKrz) const;

    // The rule pattern of a plan pattern on a template: "/" stays, taken
    // semesters become "G", "L" or "Z", the rest "-".
    static QString MusterAusPlan(const QString& plan, const QString& vorlage);

    TProfilArray Eintraege;
    int Spalte = 0; // slot 1..6 of the cell being cycled
};

} // namespace mivo
