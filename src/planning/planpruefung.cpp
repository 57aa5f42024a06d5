#include "planning/planpruefung.h"

#include "planning/planmodel.h"

namespace mivo {

TPruefungslaufPruefung::TPruefungslaufPruefung(TPruefungslauf& lauf, int schuelerId, QString phase,
                                               const PlanModel* plan)
    : lauf_(lauf), schuelerId_(schuelerId), plan_(plan), phase_(std::move(phase))
{
}

void TPruefungslaufPruefung::PruefungStarten()
{
    ergebnis_ = plan_ && plan_->schuelerId() == schuelerId_
        ? lauf_.PruefungDurchfuehren(schuelerId_, phase_, plan_->zeilen())
        : lauf_.PruefungDurchfuehren(schuelerId_, phase_);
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
