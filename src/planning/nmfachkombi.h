// The impossible combinations: pairs of subjects that the school cannot
// timetable together (with course types on either side or over the whole
// course), completed by the implicit pairs of a language that occurs twice
// in the plan. They tell in which semesters a subject is in conflict with
// what its partners are taken as, and which course types remain for a cell
// that is being cycled.
#pragma once

#include "planning/fachpaarregel.h"

#include <QString>

#include <vector>

namespace mivo {

// One direction of a rule: what it says about Fach1 with partner Fach2.
struct TNMData {
    QString Fach1; // at most 20 characters
    QString Kursart1; // "GK", "LK" or empty; at most 3 characters
    QString Muster1; // rule pattern, "-" also for an additional course
    int BeginnJg1 = -1; // begin year as a language; -1 = none
    bool IstFS1 = false;
    bool LKMoegl1 = true;
    QString Fach2;
    QString Kursart2;
    QString Muster2;
    int BeginnJg2 = -1;
    bool IstFS2 = false;
    bool LKMoegl2 = true;
    QString Phasen; // "E1E2Q1Q2Q3Q4" or "Q1Q2Q3Q4"
};

using TNMArray = std::vector<TNMData>;

class TNMFachKombi {
public:
    // Replaces all entries: two per rule row, the second one mirrored.
    void Laden(const std::vector<FachPaarRegel>& qryNMFachKombi);
    // An entry from fach1 to fach2 without course types exists.
    bool PaarVorhanden(const QString& fach1, const QString& fach2) const;
    // Adds an implicit whole-course pair of two languages in both
    // directions, unless it exists.
    void PaarHinzufuegen(const QString& fach1, const QString& muster1, const QString& muster2, const QString& fach2);
    // Records a subject's plan pattern, whether it can be an advanced course
    // and its begin year (a text that is no number is ignored).
    void PlanEintragen(const QString& fachKrz, const QString& planmuster, bool lkMoeglich, const QString& beginnJg);
    // Six characters, "+" for each semester in conflict.
    QString KonfliktMuster(const QString& fachKrz, const QString& statistikKrz) const;
    // Course-type letters for the cell of slot Spalte, "Z " (only the
    // additional course) or empty for no restriction. relSpalte is the
    // clicked slot for a religion subject, else 0.
    QString ErlaubteKursarten(const QString& fachKrz, const QString& statistikKrz, int relSpalte) const;

    // As the profile's pattern, but an additional course counts as not taken.
    static QString MusterAusPlanNM(const QString& plan, const QString& vorlage);

    TNMArray Eintraege;
    int Spalte = 0; // slot 1..6 of the cell being cycled
};

} // namespace mivo
