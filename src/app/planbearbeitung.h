// The plan editing of the main window: it loads the student's plan when the
// window loads a student, shows it in the plan grid, and carries out every
// gesture of the grid and every button around it through the plan editor of
// the core. The editor stores each change and starts the window's check
// run (which shows the result lists, the message line and the counts);
// afterwards the grid shows exactly the cells that changed. The count boxes
// follow the grid's semester columns.
#pragma once

#include "app/fensterpruefung.h"
#include "app/plangridmodel.h"
#include "app/plangridview.h"
#include "planning/planeditor.h"
#include "planning/planmodel.h"
#include "planning/planverlauf.h"
#include "planning/vorschlaege.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace mivo {

class TFrm_AbiBeratung;

class TPlanBearbeitung : public QObject, private TPlanGridGesten {
    Q_OBJECT
public:
    // Wires itself into the window: its plan loader, the grid's model and
    // gestures, the copy-forward, clearing, filter, font and test controls.
    // Must be destroyed before the window.
    explicit TPlanBearbeitung(TFrm_AbiBeratung& fenster);
    ~TPlanBearbeitung() override;

    PlanModel& plan() { return plan_; }
    TPlanEditor& editor() { return editor_; }
    TPlanGridModel& gridModel() { return gridModel_; }
    TPlanGrid& grid() { return *grid_; }

    // ---- The buttons around the grid
    // "von EF.1 bis Q2.2" ("E1") and "von EF.2 bis Q2.2" ("E2").
    void HochschreibenKlick(const QString& von);
    // "von...    bis...": the range dialog, then copying forward.
    void HochschreibenVonBisKlick();
    // The two clearing buttons: asks, then clears.
    void BelegungLoeschenKlick(bool abEF);
    // "Nur belegte Fächer zeigen".
    void NurBelegteFaecherZeigen(bool an);
    // "Schreibschutz deaktivieren".
    void SchreibschutzDeaktivieren(bool an);
    // "Schriftgröße verkleinern" / "Schriftgröße erhöhen".
    void SchriftKnopf(bool groesser);
    // Puts the count boxes under the semester columns.
    void ZaehlerPlatzieren();
    // Widens the grid (and the counts under it) so that the subject names
    // show whole; never narrower than the grid's design width.
    void BreiteAnpassen();

    // ---- Undo and redo (Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y; the two footer
    // buttons). Every change of the plan made in the window is a step of
    // the history; it lives while the student's plan is loaded.
    void Rueckgaengig();
    void Wiederholen();
    const TPlanVerlauf& verlauf() const { return verlauf_; }

    // ---- Suggestions: selecting a message in the list of group B or S
    // shows its suggestions under the list and highlights the cells the
    // shown one would change. The search runs once per check result, at
    // the first selection after it; the search for two steps runs for the
    // selected message only, at its first selection.
    // Applies a suggestion as one gesture (a step of the history).
    void VorschlagUebernehmen(const TVorschlag& vorschlag);
    // The search (replaceable for tests).
    std::function<std::vector<TMeldungsVorschlaege>(TPlanEditor&, TSchuelerSitzung&, const QString& phase,
                                                    const TVorschlagsGrenzen&)>
        VorschlagSuche = VorschlaegeSuchen;

private:
    // TPlanGridGesten
    void Klicken(const QModelIndex& index) override;
    void Zuruecksetzen(const QModelIndex& index) override;
    TPlanTaste TasteUnten(const QModelIndex& index, int taste) override;
    bool TasteGedrueckt(int taste) override;
    void ZelleVerlassen() override;
    void BedienungsHinweis() override;

    // What the history records of a gesture: its name (for gestures on
    // more than one row), the cell it was made on (1..9 as in
    // ZellenBeschreibung), or nothing at all (undo and redo themselves).
    struct Geste {
        QString name;
        int slot = 0;
        bool aufzeichnen = true;

        // A step named by its gesture (many rows, a suggestion).
        static Geste Benannt(QString n)
        {
            Geste g;
            g.name = std::move(n);
            return g;
        }
        // A step on one cell, named by the cell and its new value.
        static Geste Zelle(int s)
        {
            Geste g;
            g.slot = s;
            return g;
        }
        // Undo and redo themselves keep the history as it is.
        static Geste OhneVerlauf()
        {
            Geste g;
            g.aufzeichnen = false;
            return g;
        }
    };
    // Carries out a change and then shows the changed cells, also when the
    // change fails half-way; the rows it changed go into the history.
    template <class F>
    auto aendern(F&& f, const Geste& geste = {});
    // The undo and redo buttons follow the history.
    void verlaufAnzeigen();
    // A message of group B or S was selected (empty: the selection went).
    void meldungAusgewaehlt(const QString& gruppe, const QString& text);
    void vorschlaegeVergessen();
    void planGeladen();
    bool auswahl(int planZeile, PlanFeld feld, const QString& code);

    TFrm_AbiBeratung& fenster_;
    PlanModel plan_;
    TFensterPruefung pruefung_;
    TPlanEditor editor_;
    TPlanGridModel gridModel_;
    TPlanGrid* grid_;
    TPlanVerlauf verlauf_;
    // The suggestions for the messages of the last check result, once searched.
    std::optional<std::vector<TMeldungsVorschlaege>> vorschlaege_;
    QString vorschlagGruppe_; // the list whose message the panel shows
};

} // namespace mivo
