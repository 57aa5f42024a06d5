// The loaded student's plan as the grid works with it: the plan rows, the
// two pair-rule sets filled from them, and the grid model with its locks,
// conflict marks and required cells; the default check phase; the
// read-only flags of the plan fields for a row; the filter of the grid.
#pragma once

#include "planning/abiturgrid.h"
#include "store/faecherkatalog.h"
#include "planning/fachpaarregel.h"
#include "planning/nmfachkombi.h"
#include "planning/planrow.h"
#include "planning/planschuldaten.h"
#include "planning/schulprofil.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace mivo {

class TDM;

// Which plan fields of a row are read-only in the grid.
struct PlanFeldSperren {
    std::array<bool, kSemesterAnzahl> kursart{}; // Kursart_E1 .. Kursart_Q4
    bool abiturFach = false;
    bool sprachenfolge = false;
    bool fsBeginnJg = false;

    // The read-only flag of a field by its column name ("Kursart_Q1",
    // "AbiturFach", "Sprachenfolge", "FS_BeginnJg" or "FS_BeginnJgLookup");
    // false for any other field.
    bool gesperrt(const QString& feldname) const;
    // The drop-downs of the two language columns are offered only while
    // their field is writable.
    bool sprachenfolgeAuswahl() const { return !sprachenfolge; }
    bool beginnJgAuswahl() const { return !fsBeginnJg; }
};

class PlanModel {
public:
    explicit PlanModel(TDM& dm);

    // Loads the student's plan: school settings, catalog, both pair-rule
    // sets with the implicit language pairs, the plan patterns, the default
    // check phase (written into the data module); the grid model follows
    // when grid() is first called.
    // Throws DbError.
    void PlanLaden(int schuelerId);
    // The two halves of PlanLaden. The file's part is the same for every
    // student of the file: school settings, catalog and both pair-rule sets
    // as the file holds them. The student's part loads the student's plan
    // with what the file's part read; a run over many students of one file
    // reads the file's part once. Both throw DbError.
    void DateiDatenLaden();
    void SchuelerPlanLaden(int schuelerId);
    // Re-reads the plan rows (with their lookups) from the file; the pair
    // rules and the grid model stay as they are.
    void ZeilenNeuLaden();
    // Takes over a row just stored (SavePlanFields) without reading the
    // file again: the model's row with its ID gets the row's plan fields and
    // fresh lookups, so it holds what re-reading would give. A row the
    // model does not hold makes it re-read all rows.
    void ZeileUebernehmen(const PlanRow& gespeichert);
    // Rebuilds the whole grid model from the plan rows.
    void GridAufbauen();
    // Builds and appends the model row of one plan row (with ersetzen: builds
    // it afresh in its place).
    void GridZeileAufbauen(const PlanRow& zeile, bool ersetzen = false);
    // Adds the implicit pairs of a language that occurs twice in the plan
    // (same first letter of the statistics code), from the plan rows and
    // the catalog.
    void AutoKombisErgaenzen();
    // Records a row's stored plan in both pair-rule sets; the plan load
    // does so for every row, the after-post rule for the edited row.
    void ZeilePlanEintragen(const PlanRow& zeile);

    // The read-only flags of the plan fields for the row with this subject
    // code; nothing when the model has no such row (the grid then keeps the
    // flags it had). With SchreibschutzDeaktivieren the course types and the
    // Abitur number are writable.
    std::optional<PlanFeldSperren> FeldSperren(const QString& fachKrz);

    // The filter "Nur belegte Fächer zeigen": a row with at least one
    // course type; an Abitur number alone does not count.
    static bool ZeileBelegt(const PlanRow& zeile);
    // Indices into zeilen() of the rows the grid shows.
    std::vector<int> SichtbareZeilen() const;

    // Removes every marked course type (and a marked Abitur number) of the
    // student and resets all marks to "N"; then the plan is read again and
    // the pair rules and the grid model are rebuilt. Throws DbError.
    void KonflikteEntfernen();

    // The test switch "Schreibschutz deaktivieren".
    bool SchreibschutzDeaktivieren = false;
    // The check box "Nur belegte Fächer zeigen".
    bool NurBelegteFaecherZeigen = false;

    int schuelerId() const { return schuelerId_; }
    const std::vector<PlanRow>& zeilen() const { return zeilen_; }
    // The plan row with this subject code (the first one), or nullptr.
    const PlanRow* zeile(const QString& fachKrz) const;
    const PlanSchuldaten& schuldaten() const { return schuldaten_; }
    const TFaecherKatalog& katalog() const { return katalog_; }
    TSchulprofil& schulprofil() { return schulprofil_; }
    TNMFachKombi& nmFachKombi() { return nmFachKombi_; }
    // The grid model, built first if the plan was loaded since.
    TAbiturGrid& grid()
    {
        if (gridVeraltet_)
            GridAufbauen();
        return grid_;
    }
    TDM& dm() { return dm_; }

private:
    TDM& dm_;
    int schuelerId_ = 0;
    PlanSchuldaten schuldaten_;
    TFaecherKatalog katalog_;
    std::vector<FachPaarRegel> nmRegeln_; // the file's pairs that are not possible
    std::vector<FachPaarRegel> profilRegeln_; // the school profile's pairs
    // The statistics codes of the catalog's languages by subject code (a
    // code the catalog holds twice has two).
    QHash<QString, QList<QString>> sprachenNachKrz_;
    std::vector<PlanRow> zeilen_; // the plan as the check reads it
    TSchulprofil schulprofil_;
    TNMFachKombi nmFachKombi_;
    TAbiturGrid grid_;
    bool gridVeraltet_ = true; // the plan was loaded and the grid not yet built
};

} // namespace mivo
