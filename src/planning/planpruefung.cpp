/*
 * Connects the plan editing's check interface to TPruefungslauf. PlanPruefungDurchfuehren chooses
 * which rows a run checks, and TPruefungslaufPruefung keeps the phase, stores each run's result
 * and passes it on.
 */
#include "planning/planpruefung.h"

#include "planning/planmodel.h"

namespace mivo {

TPruefErgebnis PlanPruefungDurchfuehren(TPruefungslauf& lauf, int schuelerId, const QString& phase,
                                        const PlanModel* plan)
{
    // The model's rows are used only when the model holds this same student's plan. A null model
    // or another student makes the run read the rows itself.
    return plan && plan->schuelerId() == schuelerId ? lauf.PruefungDurchfuehren(schuelerId, phase, plan->zeilen())
                                                    : lauf.PruefungDurchfuehren(schuelerId, phase);
}

TPruefungslaufPruefung::TPruefungslaufPruefung(TPruefungslauf& lauf, int schuelerId, QString phase,
                                               const PlanModel* plan)
    : lauf_(lauf), schuelerId_(schuelerId), plan_(plan), phase_(std::move(phase))
{}

void TPruefungslaufPruefung::PruefungStarten()
{
    // The result is stored before the callback runs, so LetztesErgebnis already returns it inside
    // NachPruefung.
    ergebnis_ = PlanPruefungDurchfuehren(lauf_, schuelerId_, phase_, plan_);
    if (NachPruefung)
        NachPruefung(*ergebnis_);
}

QString TPruefungslaufPruefung::AbiturfachNummern() const
{
    return lauf_.AbiturfachNummern();
}

int TPruefungslaufPruefung::FaecherEPhase() const
{
    return lauf_.FaecherEPhase();
}

} // namespace mivo
