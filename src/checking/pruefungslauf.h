// One check run as the window and mivo-cli start it: the student's plan and
// header values go into the checker, the checker stores its messages, and
// the counts are computed, stored and handed back for display.
#pragma once

#include "checking/abiturbelegpruefer.h"
#include "checking/anzahlen.h"
#include "checking/messenger.h"
#include "store/faecherkatalog.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace mivo {

class TDM;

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

// The student's header values that every run carries into the checker.
struct TKopfdaten {
    QString PruefOrdnung;
    QString Bilingual = QStringLiteral("-");
    bool SPP = false;
    bool Sportbefreit = false;
};

struct TPruefErgebnis {
    int PhaseNr = 1;           // 1, 2 or 6
    QString PhasenBuchstabe;   // "E" or "G"
    QString Ueberschrift;      // heading above the result lists
    QStringList B, S, I;       // the stored message texts by group, in order
    TMivoMessages Meldungen;   // the messages of the run with code and group
    TAnzahlen Anzahlen;
};

// "E1" → 1, "E2" → 2, anything else → 6.
int PhaseNrVon(const QString& phase);

class TPruefungslauf {
public:
    TPruefungslauf(TDM& dm, TMivoMessenger& messenger);
    ~TPruefungslauf();

    // Runs the check of the phase ("E1", "E2" or "G") for the student and
    // stores messages and counts. Database errors propagate (DbError).
    TPruefErgebnis PruefungDurchfuehren(int schuelerId, const QString& phase);

    // Reads the catalog anew (after the catalog changed).
    void KatalogNeuLaden();
    const TAnzahlen& LetzteAnzahlen() const { return anzahlen_; }
    TAbiturBelegPruefer* Pruefer() { return pruefer_.get(); }

private:
    TKopfdaten kopfdatenLesen(int schuelerId);

    TDM& dm_;
    TMivoMessenger& messenger_;
    std::unique_ptr<TAbiturBelegPruefer> pruefer_;
    TFaecherKatalog katalog_;
    bool katalogGeladen_ = false;
    QString schulform_;
    TAnzahlen anzahlen_;
};

} // namespace mivo
