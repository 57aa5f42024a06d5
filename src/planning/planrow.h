// One row of a student's plan (ABP_SchuelerFaecher) with the fields that
// the plan grid looks up in the subject catalog, and reading and writing
// such rows.
#pragma once

#include "planning/kursarten.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace mivo {

class Database;
class TFaecherKatalog;
class TDM;
struct PickListEntry;

struct PlanRow {
    // Columns of the file. A NULL text is a null QString; an empty text
    // that the file holds stays an empty (non-null) QString.
    int id = 0;
    int schuelerId = 0;
    std::optional<int> fachId;
    QString fachKrz;
    std::array<QString, kSemesterAnzahl> kursart; // Kursart_E1 .. Kursart_Q4
    std::optional<int> abiturFach;
    QString sprachenfolge;
    QString fsBeginnJg;
    std::array<QString, kSemesterAnzahl> konflikt; // Konflikt_E1 .. Konflikt_Q4
    QString konfliktAF;
    std::optional<int> aufgabenfeld;
    QString fachgruppe;
    std::optional<int> sortierung;

    // Looked up by FachKrz in the catalog (first subject in catalog order).
    // A subject that the catalog no longer holds leaves them all empty.
    QString fachBez;
    std::array<QString, kSemesterAnzahl> angeboten; // the offered flags E1 .. Q4
    QString statistikKrz;
    QString istFS; // IstSprache
    QString af12Moegl; // LK_Moegl
    QString af14Moegl; // Abi_Moegl
    QString uSprache; // Unterichtssprache
    QString alsNeueFSInSII;
    // Looked up by Fach_ID.
    QString e1SM; // E1_S_M
    QString e2SM; // E2_S_M
    // The pick-list text of FS_BeginnJg ("EF" for "10").
    QString fsBeginnJgLookup;

    // Course type of a slot 1..6 (empty for other slots).
    QString kursartIn(int slot) const;
    // The offered flag of a slot 1..6.
    QString angebotenIn(int slot) const;
    // The conflict column of a slot 1..6, Konflikt_AF for 7.
    QString konfliktIn(int slot) const;
    // At least one of the six course types is not empty.
    bool hatKursart() const;
};

// Fills the lookup fields of a row from the catalog and the year pick list.
void ApplyLookups(PlanRow& row, const TFaecherKatalog& katalog, const std::vector<PickListEntry>& mdSprJg);

// The student's plan rows in the order of the plan query (task field, then
// sort order), with their lookups. Throws DbError.
std::vector<PlanRow> LoadPlanRows(Database& db, int schuelerId, const TFaecherKatalog& katalog,
                                  const std::vector<PickListEntry>& mdSprJg);
// The same with the data module's connection, catalog and pick list.
std::vector<PlanRow> LoadPlanRows(TDM& dm, int schuelerId);

// Writes the plan fields of a row (course types, Abitur number, language
// order, begin year, conflict marks) under its ID; a null text is stored as
// NULL. Throws DbError.
void SavePlanFields(Database& db, const PlanRow& row);

} // namespace mivo
