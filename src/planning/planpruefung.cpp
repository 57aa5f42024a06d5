#include "planning/planpruefung.h"

namespace mivo {

TPruefungslaufPruefung::TPruefungslaufPruefung(TPruefungslauf& lauf, int schuelerId, QString phase)
    : lauf_(lauf), schuelerId_(schuelerId), phase_(std::move(phase))
{
}

void TPruefungslaufPruefung::PruefungStarten()
{
    ergebnis_ = lauf_.PruefungDurchfuehren(schuelerId_, phase_);
    if (NachPruefung)
        NachPruefung(*ergebnis_);
}

QString TPruefungslaufPruefung::AbiturfachNummern() const
{
    const TAbiturBelegPruefer* p = lauf_.Pruefer();
    return p ? p->AbiturfachNummern() : QString();
}

int TPruefungslaufPruefung::FaecherEPhase() const
{
    const TAbiturBelegPruefer* p = lauf_.Pruefer();
    return p ? p->FaecherEPhase() : 0;
}

} // namespace mivo
