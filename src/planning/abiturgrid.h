// The grid model of a student's plan: per subject row a colour from its
// task field, whether its language cells are locked, and per slot (EF.1 ..
// Q2.2 and the Abitur column) whether the cell is locked, marked as
// conflicting or required by the school profile.
#pragma once

#include "planning/kursarten.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace mivo {

// A colour as 0x00BBGGRR.
using TFarbe = std::uint32_t;

// "#RRGGBB" in upper case.
QString FarbeHex(TFarbe farbe);

struct TZellenFlags {
    bool Gesperrt = false; // read-only
    bool Konflikt = false; // marked as conflicting
    bool Pflicht = false; // required by the school profile
};

struct TAbiGridData {
    QString FachKrz;
    bool IstFS = false;
    bool SprFolgeGesperrt = false;
    bool BeginnJgGesperrt = false;
    TFarbe Farbe = 0xFFFFFF;
    std::array<TZellenFlags, kAFSlot> Zellen; // slots 1..7 at index 0..6

    const TZellenFlags& zelle(int slot) const { return Zellen.at(slot - 1); }
};

using TAbiGridDataArray = std::vector<TAbiGridData>;

class TAbiturGrid {
public:
    void Leeren();
    // Appends a row; a row that is no language has both language cells locked.
    void ZeileHinzufuegen(const QString& fachKrz, bool istFS, bool sprFolgeGesperrt, bool beginnJgGesperrt,
                          int aufgabenfeld);
    // Starts the row of the code afresh in its place (as ZeileHinzufuegen
    // would build it); a code without a row is appended.
    void ZeileErneuern(const QString& fachKrz, bool istFS, bool sprFolgeGesperrt, bool beginnJgGesperrt,
                       int aufgabenfeld);
    // Index of the row, -1 when none. Tries the cursor and the row after it
    // first; a full scan takes the last row with the code.
    int ZeileSuchen(const QString& fachKrz);
    // The row, or nullptr.
    const TAbiGridData* Zeile(const QString& fachKrz);
    // Sets the flags of one slot; Konflikt is only ever set, never cleared.
    // A subject without a row is ignored.
    void ZelleSetzen(const QString& fachKrz, const QString& semester, bool gesperrt, bool konflikt, bool pflicht);

    // The row colour of a task field.
    static TFarbe FeldFarbe(int aufgabenfeld);
    // A fresh row; a row that is no language has both language cells locked.
    static TAbiGridData NeueZeile(const QString& fachKrz, bool istFS, bool sprFolgeGesperrt, bool beginnJgGesperrt,
                                  int aufgabenfeld);

    int Zeiger = -1;
    TAbiGridDataArray Zeilen;
    static constexpr int AFSlot = kAFSlot;
};

} // namespace mivo
