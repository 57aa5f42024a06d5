/*
 * Carries one student's session through its steps. Opening a file clears the loaded student, the
 * first check and the flag for the once-per-file plan data, then loads the message catalog of the
 * file's school form. Loading a student prepares it, fills the plan model (the file data only at
 * the first student after an opening) and runs the first check for the default phase.
 */
#include "planning/schuelersitzung.h"

#include "planning/planmodel.h"
#include "planning/planpruefung.h"
#include "store/datamodule.h"

namespace mivo {

TSchuelerSitzung::TSchuelerSitzung(TDM& dm, PlanModel* plan) : dm_(dm), plan_(plan)
{}

TSchuelerSitzung::~TSchuelerSitzung() = default;

bool TSchuelerSitzung::DateiOeffnen(const QString& path)
{
    schuelerId_ = 0;
    erstePruefung_.reset();
    dateiDatenGeladen_ = false;
    if (!OpenCounselingFile(dm_, path, datei_))
        return false;
    messenger_.KatalogLaden(datei_.schulformKrz);
    return true;
}

TPruefungslauf& TSchuelerSitzung::lauf()
{
    // The check-run service is made on first use and then kept for every later run of the session.
    if (!lauf_)
        lauf_ = std::make_unique<TPruefungslauf>(dm_, messenger_);
    return *lauf_;
}

const TPruefErgebnis& TSchuelerSitzung::SchuelerLaden(int schuelerId)
{
    schuelerId_ = schuelerId;
    erstePruefung_.reset();
    PrepareStudent(dm_, schuelerId);
    if (plan_) {
        if (!dateiDatenGeladen_) {
            plan_->DateiDatenLaden();
            dateiDatenGeladen_ = true;
        }
        plan_->SchuelerPlanLaden(schuelerId); // also decides the data module's default phase
    }
    if (NachPlanLaden)
        NachPlanLaden(schuelerId);
    // An empty default phase from the data module falls back to E1, so the first check always has
    // a phase.
    standardPhase_ = dm_.DefaultPruefPhase.isEmpty() ? QStringLiteral("E1") : dm_.DefaultPruefPhase;
    erstePruefung_ = Pruefen(standardPhase_);
    return *erstePruefung_;
}

TPruefErgebnis TSchuelerSitzung::Pruefen(const QString& phase)
{
    return PlanPruefungDurchfuehren(lauf(), schuelerId_, phase, plan_);
}

} // namespace mivo
