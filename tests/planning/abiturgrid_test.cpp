// The grid model's rows: search with its cursor, the slot flags, the colours.
#include "support/qstringprinter.h"
#include "planning/abiturgrid.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

TEST(AbiturGrid, RowColoursByTaskField)
{
    struct Case {
        int feld;
        const char* hex;
    } cases[] = {{1, "#FDE9D9"},  {2, "#FDDDC3"}, {3, "#FCCCA5"}, {4, "#FABA85"}, {5, "#EAF1DE"},
                 {6, "#D7E4BC"},  {7, "#C5D9F1"}, {8, "#8DB4E3"}, {9, "#FFFFFF"}, {10, "#D8D8D8"},
                 {11, "#BFBFBF"}, {0, "#FFFFFF"}, {12, "#FFFFFF"}};
    for (const Case& c : cases)
        EXPECT_EQ(FarbeHex(TAbiturGrid::FeldFarbe(c.feld)), QString::fromLatin1(c.hex)) << c.feld;
    // The raw value holds the bytes in the reverse order of the hex text: "#FDE9D9" is 0xD9E9FD,
    // with red FD in the lowest byte.
    EXPECT_EQ(TAbiturGrid::FeldFarbe(1), 0xD9E9FDu);
}

TEST(AbiturGrid, SlotNumbers)
{
    // Semester codes count E1=1 through Q4=6, and AF is 7. Only exact upper-case codes match:
    // lower case and empty give 0, as does a conflict column name.
    EXPECT_EQ(SlotAusCode(QStringLiteral("E1")), 1);
    EXPECT_EQ(SlotAusCode(QStringLiteral("Q4")), 6);
    EXPECT_EQ(SlotAusCode(QStringLiteral("AF")), 7);
    EXPECT_EQ(SlotAusCode(QStringLiteral("q1")), 0);
    EXPECT_EQ(SlotAusCode(QString()), 0);
    EXPECT_EQ(SlotAusSpalte(QStringLiteral("Konflikt_Q2")), 0);
}

TEST(AbiturGrid, RowsStartUnflaggedAndANonLanguageHasLockedLanguageCells)
{
    TAbiturGrid g;
    g.ZeileHinzufuegen(QStringLiteral("M"), false, false, false, 3);
    g.ZeileHinzufuegen(QStringLiteral("F6"), true, false, true, 1);
    // Zeiger points at the last added row: 1 after two rows.
    EXPECT_EQ(g.Zeiger, 1);
    const TAbiGridData& m = g.Zeilen[0];
    EXPECT_TRUE(m.SprFolgeGesperrt && m.BeginnJgGesperrt);
    EXPECT_EQ(m.Farbe, TAbiturGrid::FeldFarbe(3));
    for (const TZellenFlags& z : m.Zellen)
        EXPECT_FALSE(z.Gesperrt || z.Konflikt || z.Pflicht);
    EXPECT_FALSE(g.Zeilen[1].SprFolgeGesperrt);
    EXPECT_TRUE(g.Zeilen[1].BeginnJgGesperrt);
}

TEST(AbiturGrid, SearchUsesTheCursorAndAFullScanTakesTheLastDuplicate)
{
    TAbiturGrid g;
    for (const char* f : {"D", "E", "M", "E"})
        g.ZeileHinzufuegen(QString::fromLatin1(f), false, true, true, 1);
    g.Zeiger = 0;
    EXPECT_EQ(g.ZeileSuchen(QStringLiteral("D")), 0);
    // Only the row right after the cursor is tried before a full scan. D at row 0 is found by the
    // full scan, since row 1 holds E.
    EXPECT_EQ(g.ZeileSuchen(QStringLiteral("E")), 1); // the row after the cursor
    EXPECT_EQ(g.Zeiger, 1);
    EXPECT_EQ(g.ZeileSuchen(QStringLiteral("D")), 0); // full scan
    g.Zeiger = -1;
    // A full scan keeps the last match, so the duplicate E in row 3 wins over row 1.
    EXPECT_EQ(g.ZeileSuchen(QStringLiteral("E")), 3); // full scan: the last duplicate
    EXPECT_EQ(g.Zeiger, 3);
    g.Zeiger = 2;
    EXPECT_EQ(g.ZeileSuchen(QStringLiteral("E")), 3);
    g.Zeiger = 3;
    // No row follows the cursor at 3, so the full scan again ends on 3.
    EXPECT_EQ(g.ZeileSuchen(QStringLiteral("E")), 3);
    g.Zeiger = 0;
    EXPECT_EQ(g.ZeileSuchen(QStringLiteral("M")), 2); // full scan from D
    g.Zeiger = 0;
    EXPECT_EQ(g.ZeileSuchen(QStringLiteral("X")), -1);
    g.Leeren();
    // Leeren resets the cursor to -1 along with the rows.
    EXPECT_EQ(g.Zeiger, -1);
    EXPECT_EQ(g.ZeileSuchen(QStringLiteral("D")), -1);
}

TEST(AbiturGrid, ZelleSetzenOverwritesLockAndRequirementButOnlySetsConflicts)
{
    TAbiturGrid g;
    g.ZeileHinzufuegen(QStringLiteral("M"), false, true, true, 3);
    g.ZelleSetzen(QStringLiteral("M"), QStringLiteral("Q2"), true, true, true);
    g.ZelleSetzen(QStringLiteral("M"), QStringLiteral("Q2"), false, false, false);
    // Q2 is slot 4, matching SlotAusCode. Lock and requirement take the last written value, while
    // a conflict, once set, stays set.
    const TZellenFlags& z = g.Zeilen[0].zelle(4);
    EXPECT_FALSE(z.Gesperrt);
    EXPECT_FALSE(z.Pflicht);
    EXPECT_TRUE(z.Konflikt);
    g.ZelleSetzen(QStringLiteral("M"), QStringLiteral("AF"), true, false, false);
    EXPECT_TRUE(g.Zeilen[0].zelle(7).Gesperrt);
    // A subject without a row and an unknown semester change nothing.
    g.ZelleSetzen(QStringLiteral("X"), QStringLiteral("Q1"), true, true, true);
    g.ZelleSetzen(QStringLiteral("M"), QStringLiteral("Q9"), true, true, true);
    // Q1 (slot 3) was never changed by the calls for subject X or the unknown semester Q9.
    EXPECT_FALSE(g.Zeilen[0].zelle(3).Gesperrt);
}

} // namespace
} // namespace mivo::test
