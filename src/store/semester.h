// The semesters of the upper secondary as the file names them in its
// columns (Kursart_E1 .. Kursart_Q4, the offered flags E1 .. Q4): the one
// table of the six codes and the slots they stand for.
#pragma once

#include <array>

namespace mivo {

// Slots 1..6 are the semesters EF.1..Q2.2, slot 7 the Abitur-subject column.
inline constexpr int kSemesterAnzahl = 6;
inline constexpr int kAFSlot = 7;

// "E1".."Q4" for the slots 1..6 (index 0..5).
inline constexpr std::array<const char*, kSemesterAnzahl> kSemesterCodes = {"E1", "E2", "Q1", "Q2", "Q3", "Q4"};
// "EF.1".."Q2.2" as the grid shows the semesters.
inline constexpr std::array<const char*, kSemesterAnzahl> kSemesterTexte = {"EF.1", "EF.2", "Q1.1",
                                                                            "Q1.2", "Q2.1", "Q2.2"};

} // namespace mivo
