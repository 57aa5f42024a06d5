// The check run that the plan editing starts after every stored change, as
// the main window runs it: the phase selector of the window, its check run
// with the display of the result lists, the message line and the counts.
// So a change is checked once, and what the window shows is that check.
#pragma once

#include "planning/planpruefung.h"

namespace mivo {

class TFrm_AbiBeratung;

class TFensterPruefung : public PlanPruefung {
public:
    explicit TFensterPruefung(TFrm_AbiBeratung& fenster) : fenster_(fenster) {}

    QString PruefPhase() const override;
    void PruefPhaseSetzen(const QString& phase) override;
    void PruefungStarten() override;
    QString AbiturfachNummern() const override;
    int FaecherEPhase() const override;

private:
    TFrm_AbiBeratung& fenster_;
};

} // namespace mivo
