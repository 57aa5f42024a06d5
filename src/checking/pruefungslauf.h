// One check run as the window and mivo-cli start it: the student's plan
// rows (as the plan model holds them) and header values go into the pure
// check (checking/pruefung.h); its messages and counts are stored in one
// transaction (inside the gesture's commit when a gesture runs) and handed
// back for display.
#pragma once

#include "checking/anzahlen.h"
#include "checking/messenger.h"
#include "checking/pruefung.h"
#include "store/faecherkatalog.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mivo {

class Database;
class TDM;
struct PlanRow;

// The languages the school offers, read from the subject catalog of the
// file. Throws DbError.
TSprachangebot SprachangebotLaden(Database& db);

// What the check reads of the plan rows, with the catalog's lookups (by
// FachKrz: statistics code, name, language of instruction, language flag,
// leading subjects; by Fach_ID: the weekly hours).
std::vector<TFachEingabe> PruefEingaben(const std::vector<PlanRow>& plan, const TFaecherKatalog& katalog);

// Replaces the stored messages of the student by the given ones. Throws
// DbError.
void MeldungenErsetzen(Database& db, int schuelerId, const TMivoMessages& meldungen);

// The student's header values that every run carries into the checker.
using TKopfdaten = TSchuelerOptionen;

struct TPruefErgebnis {
    int PhaseNr = 1; // 1, 2 or 6
    QString PhasenBuchstabe; // "E" or "G"
    QString Ueberschrift; // heading above the result lists
    QStringList B, S, I; // the stored message texts by group, in order
    TMivoMessages Meldungen; // the messages of the run with code and group
    TAnzahlen Anzahlen;
    QString AbiturfachNummern; // the sorted Abitur numbers of the plan ("1234")
    int FaecherEPhase = 0; // subjects with a course in EF.1 or EF.2
};

// "E1" → 1, "E2" → 2, anything else → 6.
int PhaseNrVon(const QString& phase);

// A check of one student in one phase without storing anything: the
// header values, the school form and its language offer are read once when
// it is made, then any number of plans (the rows as the plan model would
// hold them) can be checked in memory. It refers to the catalog and the
// messenger of the run that made it and lives no longer than that run.
class TPruefProbe {
public:
    TPruefProbe(TKopfdaten kopf, TPruefRahmen rahmen, const TFaecherKatalog& katalog, const TMivoMessenger& messenger);
    // What the check reads of the rows (PruefEingaben with the run's catalog).
    std::vector<TFachEingabe> Eingaben(const std::vector<PlanRow>& plan) const;
    TFachEingabe Eingabe(const PlanRow& zeile) const;
    TPruefBefund Pruefen(const std::vector<TFachEingabe>& eingaben) const;

    const TKopfdaten& kopf() const { return kopf_; }
    const TPruefRahmen& rahmen() const { return rahmen_; }

private:
    TKopfdaten kopf_;
    TPruefRahmen rahmen_;
    const TFaecherKatalog& katalog_;
    const TMivoMessenger& messenger_;
};

class TPruefungslauf {
public:
    TPruefungslauf(TDM& dm, TMivoMessenger& messenger);
    ~TPruefungslauf();

    // Runs the check of the phase ("E1", "E2" or "G") for the student's
    // plan rows as the plan model holds them, and stores messages and
    // counts. Database errors propagate (DbError).
    TPruefErgebnis PruefungDurchfuehren(int schuelerId, const QString& phase, const std::vector<PlanRow>& plan);
    // The same with the plan rows read from the file (no plan loaded).
    TPruefErgebnis PruefungDurchfuehren(int schuelerId, const QString& phase);

    // The check of the phase for the student, ready to run on plans in
    // memory; nothing is stored. Throws DbError (reading the header values).
    TPruefProbe Probe(int schuelerId, const QString& phase);

    // Reads the catalog anew (after the catalog changed).
    void KatalogNeuLaden();
    const TAnzahlen& LetzteAnzahlen() const { return anzahlen_; }
    // The sorted Abitur numbers and the number of subjects of the
    // introductory phase at the last run; none and 0 before the first.
    QString AbiturfachNummern() const { return abiturfachNummern_; }
    int FaecherEPhase() const { return faecherEPhase_; }

private:
    TKopfdaten kopfdatenLesen(int schuelerId);
    // The school form and its language offer, and the catalog, at the first use.
    void rahmenLesen();

    TDM& dm_;
    TMivoMessenger& messenger_;
    // Read once, at the first run: the school form and its language offer.
    bool rahmenGelesen_ = false;
    TSprachangebot sprachangebot_;
    TFaecherKatalog katalog_;
    QString abiturfachNummern_;
    int faecherEPhase_ = 0;
    bool katalogGeladen_ = false;
    QString schulform_;
    TAnzahlen anzahlen_;
};

} // namespace mivo
