// The check run as the window starts it, and the display of its results:
// the heading, the three result lists, the message line and the counts.
#include "app/mainwindow.h"

#include "app/anzahlenanzeige.h"
#include "app/closeupcombobox.h"
#include "app/fehlerliste.h"
#include "checking/pruefungslauf.h"
#include "planning/schuelersitzung.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>

namespace mivo {

QString TFrm_AbiBeratung::PruefPhase() const
{
    return cbxPruefPhaseS_->value();
}

TPruefungslauf* TFrm_AbiBeratung::Pruefungslauf() const
{
    return sitzung_->laufFallsDa();
}

bool TFrm_AbiBeratung::setPruefPhase(const QString& phase)
{
    return cbxPruefPhaseS_->selectValue(phase);
}

void TFrm_AbiBeratung::PruefungStarten()
{
    if (currentSchuelerID_ == 0)
        return;
    grdSF_->clearSelection();
    TPruefErgebnis ergebnis;
    try {
        ergebnis = sitzung_->Pruefen(PruefPhase());
    } catch (...) {
        // The message line and the focus follow also when the run fails;
        // the error then goes on to the application's handler.
        MemoNachPruefung();
        throw;
    }
    ErgebnisAnzeigen(ergebnis);
}

void TFrm_AbiBeratung::ErgebnisAnzeigen(const TPruefErgebnis& ergebnis)
{
    lblPruefungsErgebnis_->setText(ergebnis.Ueberschrift);
    grdS_Fehler_->setTexte(ergebnis.S);
    grdB_Fehler_->setTexte(ergebnis.B);
    grdI_Fehler_->setTexte(ergebnis.I);
    anzahlen_->Anzeigen(ergebnis.Anzahlen);
    ergebnis_ = std::make_unique<TPruefErgebnis>(ergebnis);
    MemoNachPruefung();
    emit pruefungDurchgefuehrt();
}

void TFrm_AbiBeratung::MemoNachPruefung()
{
    // The first enrollment message, or else the first written-exam one;
    // hints never go to the message line by themselves.
    if (pnlMain_->isVisibleTo(this)) {
        Memo_->clear();
        if (const QString b = grdB_Fehler_->aktuellerText(); !b.isEmpty())
            MeldungAnzeigen(b);
        else if (const QString s = grdS_Fehler_->aktuellerText(); !s.isEmpty())
            MeldungAnzeigen(s);
    }
    grdSF_->setFocus();
}

} // namespace mivo
