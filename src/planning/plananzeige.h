// What the plan grid shows of the model: its columns, and the background
// and font of a cell from the model row's flags and colour.
#pragma once

#include "planning/abiturgrid.h"

#include <QString>

#include <array>

namespace mivo {

struct PlanRow;

// Colours as 0x00BBGGRR.
inline constexpr TFarbe clGray = 0x808080;
inline constexpr TFarbe clSilver = 0xC0C0C0;
inline constexpr TFarbe clYellow = 0x00FFFF;
inline constexpr TFarbe clRed = 0x0000FF;

struct PlanSpalteInfo {
    const char* feld;
    int breite; // characters
    const char* titel; // lines separated by "~"
    const char* gruppe; // empty = none
    bool dickeLinie; // a thick line along the right edge
};

// The grid's columns in their order.
extern const std::array<PlanSpalteInfo, 12> kPlanSpalten;

// The value of the calculated column "Reset" of every row; the column only
// carries the reset image.
inline constexpr int kResetWert = 0;

struct ZellenDarstellung {
    TFarbe hintergrund = 0xFFFFFF;
    bool konflikt = false; // red bold text; otherwise the window text colour, regular
};

// Background and font of the cell of a field ("Kursart_E1", "Sprachenfolge",
// "FS_BeginnJgLookup", "AbiturFach", any other) in a plan row with its model
// row. At a "WB" school the Abitur cell needs only Q1.1 to Q2.2 taken.
ZellenDarstellung ZellenFarben(const TAbiGridData& modell, const PlanRow& zeile, const QString& feldname,
                               bool schulformWB);

} // namespace mivo
