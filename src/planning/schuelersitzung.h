// One student of the open counseling file, loaded the same way for the
// window and for mivo-cli: open the file → prepare the student (complete
// the plan rows, repair the regulation) → load the plan into the plan model
// → the default phase → the first check run. The session asks nothing
// itself; the opening's questions go through the data module's UserDialogs.
#pragma once

#include "checking/messenger.h"
#include "checking/pruefungslauf.h"
#include "store/studentfile.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace mivo {

class PlanModel;
class TDM;

class TSchuelerSitzung {
public:
    // PLAN is the model the student's plan is loaded into (the window's plan
    // editing, mivo-cli's own). Without one the check reads the rows from
    // the file and the default phase is the one the data module holds.
    explicit TSchuelerSitzung(TDM& dm, PlanModel* plan = nullptr);
    ~TSchuelerSitzung();
    TSchuelerSitzung(const TSchuelerSitzung&) = delete;
    TSchuelerSitzung& operator=(const TSchuelerSitzung&) = delete;

    // Opens the file as the counseling file; the messenger then holds the
    // messages of its school form. False = the opening failed and the store
    // has said why through the dialogs.
    bool DateiOeffnen(const QString& path);
    // The file now open: its path, school form and students (a reduction to
    // one student updates it).
    OpenedFile& datei() { return datei_; }
    const OpenedFile& datei() const { return datei_; }

    void setPlanModel(PlanModel* plan)
    {
        plan_ = plan;
        dateiDatenGeladen_ = false;
    }
    PlanModel* planModel() const { return plan_; }
    // Called while a student is loaded, after the plan model holds the plan
    // and before the default phase is chosen (the window builds its grid).
    std::function<void(int schuelerId)> NachPlanLaden;

    // Loads the student up to and including the first check run for the
    // default phase, and returns that run. Throws DbError.
    const TPruefErgebnis& SchuelerLaden(int schuelerId);
    // A check run of the loaded student for the phase ("E1", "E2", "G"),
    // with the rows the plan model holds, its results stored.
    TPruefErgebnis Pruefen(const QString& phase);

    int schuelerId() const { return schuelerId_; }
    // The phase the loading chose ("E1" when the plan decides nothing).
    const QString& standardPhase() const { return standardPhase_; }
    // The first check run of the last loading.
    const std::optional<TPruefErgebnis>& ersteBelegpruefung() const { return erstePruefung_; }

    TMivoMessenger& messenger() { return messenger_; }
    // The check-run service, made at the first check.
    TPruefungslauf& lauf();
    TPruefungslauf* laufFallsDa() const { return lauf_.get(); }

private:
    TDM& dm_;
    PlanModel* plan_;
    OpenedFile datei_;
    TMivoMessenger messenger_;
    std::unique_ptr<TPruefungslauf> lauf_;
    // Whether the plan model holds the open file's school settings, catalog
    // and pair rules: read at the first student after the opening, so that
    // a run over a class reads them once.
    bool dateiDatenGeladen_ = false;
    int schuelerId_ = 0;
    QString standardPhase_ = QStringLiteral("E1");
    std::optional<TPruefErgebnis> erstePruefung_;
};

} // namespace mivo
