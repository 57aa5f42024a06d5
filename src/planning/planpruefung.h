// The check run as the plan editing starts it after every stored change,
// and the results of the last run that some editing rules read (the Abitur
// numbers in use, the number of subjects of the introductory phase). The
// window and mivo-cli both hand the editor an implementation; the one here
// runs TPruefungslauf for the phase the phase selector holds.
#pragma once

#include "checking/pruefungslauf.h"

#include <QString>

#include <functional>
#include <optional>

namespace mivo {

class PlanPruefung {
public:
    virtual ~PlanPruefung() = default;
    // The phase selector: "E1", "E2" or "G". Copying forward and clearing
    // choose the phase before their run.
    virtual QString PruefPhase() const = 0;
    virtual void PruefPhaseSetzen(const QString& phase) = 0;
    // Runs the check for the selected phase and stores its results.
    virtual void PruefungStarten() = 0;
    // The sorted Abitur numbers of all rows at the last run ("1234").
    virtual QString AbiturfachNummern() const = 0;
    // The number of subjects of the introductory phase at the last run.
    virtual int FaecherEPhase() const = 0;
};

class PlanModel;

// The check run for the student's plan: the rows the plan model holds when
// it holds this student's plan, otherwise the rows of the file.
TPruefErgebnis PlanPruefungDurchfuehren(TPruefungslauf& lauf, int schuelerId, const QString& phase,
                                        const PlanModel* plan);

// The check run of the file's check-run service. With a plan model the run
// checks the rows the model holds (they follow every stored change);
// without one it reads the student's rows from the file.
class TPruefungslaufPruefung : public PlanPruefung {
public:
    TPruefungslaufPruefung(TPruefungslauf& lauf, int schuelerId, QString phase, const PlanModel* plan = nullptr);

    QString PruefPhase() const override { return phase_; }
    void PruefPhaseSetzen(const QString& phase) override { phase_ = phase; }
    void PruefungStarten() override;
    QString AbiturfachNummern() const override;
    int FaecherEPhase() const override;

    // The result of the last run started here.
    const std::optional<TPruefErgebnis>& LetztesErgebnis() const { return ergebnis_; }
    // Called after every run with its result (the window refreshes its lists).
    std::function<void(const TPruefErgebnis&)> NachPruefung;

private:
    TPruefungslauf& lauf_;
    int schuelerId_;
    const PlanModel* plan_;
    QString phase_;
    std::optional<TPruefErgebnis> ergebnis_;
};

} // namespace mivo
