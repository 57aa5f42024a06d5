// The check as one pure function: the student's plan rows, options and
// regulation in; the messages (code, group, sort, text) and the counts out.
// It reads no file and keeps nothing between calls: the facts several rules
// need (the lower-secondary languages and Latin, the subject lists, the
// semester values and yearly hours, whether philosophy stands in for
// religion) are computed first from the input, then the rules read them.
#pragma once

#include "checking/abiturbelegpruefer.h"
#include "checking/anzahlen.h"
#include "checking/messenger.h"

#include <QString>

#include <vector>

namespace mivo {

// The lower-secondary language facts derived from the plan rows.
struct TSprachdaten {
    QString SIFsBuchstaben;
    QString FsBeginn5bis7;
    QString FsBeginn8bis9;
    QString LateinBeginn;
    QString FS2Beginn;
};

// What one plan row gives the language facts.
struct TSprachzeile {
    QString IstFS;
    QString StatistikKrz;
    QString FachKrz;
    QString FS_BeginnJg;
    QString Kursart_E1;
    QString Sprachenfolge;
};

TSprachdaten SprachdatenErmitteln(const std::vector<TSprachzeile>& zeilen);

// The student's options that every run carries into the check.
struct TSchuelerOptionen {
    QString PruefOrdnung;
    QString Bilingual = QStringLiteral("-"); // "-", "E" or "F"
    bool SPP = false; // native-language examination at the end of lower secondary school
    bool Sportbefreit = false; // exempt from sport
};

// What the check needs besides the plan: the school form, the check phase
// (1, 2 or 6) and the languages the school offers.
struct TPruefRahmen {
    QString Schulform;
    int PhaseNr = 6;
    TSprachangebot Sprachangebot;
};

struct TPruefBefund {
    TMivoMessages Meldungen; // in the order recorded
    TAnzahlWerte Werte; // courses and hours per semester, countable courses, yearly hours
    QString AbiturfachNummern; // sorted, without separator ("1234")
    int FaecherEPhase = 0; // subjects with a course in EF.1 or EF.2
};

// Checks the plan. The rows are the plan's rows in plan order with the
// subject catalog's lookups (TFachEingabe); rows without any course type
// take no part. The catalog of the messenger gives the texts.
TPruefBefund PlanPruefen(const std::vector<TFachEingabe>& plan, const TSchuelerOptionen& optionen,
                         const TPruefRahmen& rahmen, const TMivoMessenger& meldungstexte);

} // namespace mivo
