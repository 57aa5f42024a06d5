/*
 * Hands the PlanPruefung calls to the main window it refers to. Phase reading, phase setting and
 * starting the check go straight to the window. The Abitur subject numbers and the E-phase subject
 * count are read from the window's last check run, and give an empty string or 0 before the first
 * run.
 */
#include "app/fensterpruefung.h"

#include "app/mainwindow.h"
#include "checking/pruefungslauf.h"

namespace mivo {

QString TFensterPruefung::PruefPhase() const
{
    return fenster_.PruefPhase();
}

void TFensterPruefung::PruefPhaseSetzen(const QString& phase)
{
    fenster_.setPruefPhase(phase);
}

void TFensterPruefung::PruefungStarten()
{
    fenster_.PruefungStarten();
}

QString TFensterPruefung::AbiturfachNummern() const
{
    // The numbers of the last run; none before the first.
    TPruefungslauf* lauf = fenster_.Pruefungslauf();
    return lauf ? lauf->AbiturfachNummern() : QString();
}

int TFensterPruefung::FaecherEPhase() const
{
    TPruefungslauf* lauf = fenster_.Pruefungslauf();
    return lauf ? lauf->FaecherEPhase() : 0;
}

} // namespace mivo
