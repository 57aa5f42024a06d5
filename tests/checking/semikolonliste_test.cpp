/*
 * Tests the helpers for semicolon-separated lists: one table of cases for the functions that
 * return a list or an element, and one test for membership and counting. Each case's result is
 * computed when the array is built and then compared with its expected text, with the case name as
 * the failure message. Elements are whole segments between semicolons, compared case-sensitively,
 * and empty segments are not elements.
 */
#include "checking/semikolonliste.h"

#include <gtest/gtest.h>

namespace mivo {
namespace {

// One case: its name, the result computed when the array is built, and the text it must equal.
struct ListenFall {
    const char* name;
    QString ergebnis;
    QString erwartet;
};

// The cases fix the rules: ListeHinzu appends only what is missing and ignores an empty element;
// ListeOhne also drops duplicates; ListeVereinigung keeps the order of first appearance;
// ListeSchnitt keeps the first list's order; ListeElement counts from 1 and gives an empty string
// outside 1 to the count.
TEST(Semikolonliste, OperationenAufListen)
{
    // clang-format off
    const ListenFall faelle[] = {
        {"Hinzu an leere Liste", ListeHinzu("", "D"), "D"},
        {"Hinzu haengt an", ListeHinzu("D;E", "M"), "D;E;M"},
        {"Hinzu ohne Duplikat", ListeHinzu("D;E;M", "E"), "D;E;M"},
        {"Hinzu: Teilwort ist kein Element", ListeHinzu("GE;SW", "G"), "GE;SW;G"},
        {"Hinzu unterscheidet Gross/Klein", ListeHinzu("E", "e"), "E;e"},
        {"Hinzu: leeres Element", ListeHinzu("D", ""), "D"},
        {"Ohne: jedes Vorkommen", ListeOhne("D;E;M", "E"), "D;M"},
        {"Ohne: fehlendes Element", ListeOhne("D;E", "M"), "D;E"},
        {"Ohne: letztes Element", ListeOhne("D", "D"), ""},
        {"Vereinigung in Reihenfolge", ListeVereinigung("D;E", "M;E;BI"), "D;E;M;BI"},
        {"Vereinigung mit Leer", ListeVereinigung("", "M"), "M"},
        {"Vereinigung ohne Doppelte und leere Stellen", ListeVereinigung("D;;D", "E;D;"), "D;E"},
        {"Ohne: Doppelte fallen weg", ListeOhne("D;E;D;M", "M"), "D;E"},
        {"Schnitt: Teilwort ist kein Element", ListeSchnitt("GE;SW", "G;SWX"), ""},
        {"Schnitt in A-Reihenfolge", ListeSchnitt("D;E;F;M", "M;F"), "F;M"},
        {"Schnitt leer", ListeSchnitt("D;E", "M"), ""},
        {"Element 2", ListeElement("D;E;M", 2), "E"},
        {"Element zu gross", ListeElement("D;E;M", 4), ""},
        {"Element 0", ListeElement("D;E;M", 0), ""},
        {"Element aus leerer Liste", ListeElement("", 1), ""},
    };
    // clang-format on
    for (const ListenFall& f : faelle)
        EXPECT_EQ(f.ergebnis, f.erwartet) << f.name;
}

// ListeEnthaelt takes the element first and the list second; neither a partial segment nor a whole
// list matches, nor does an empty element. ListeAnzahl gives 0 for an empty list.
TEST(Semikolonliste, EnthaeltUndAnzahl)
{
    EXPECT_TRUE(ListeEnthaelt("E", "D;E;M"));
    EXPECT_TRUE(ListeEnthaelt("D", "D"));
    EXPECT_FALSE(ListeEnthaelt("G", "GE;SW"));
    EXPECT_FALSE(ListeEnthaelt("GE;SW", "GE"));
    EXPECT_FALSE(ListeEnthaelt("", ""));
    EXPECT_FALSE(ListeEnthaelt("", "D;E"));

    EXPECT_EQ(ListeAnzahl(""), 0);
    EXPECT_EQ(ListeAnzahl("D"), 1);
    EXPECT_EQ(ListeAnzahl("D;E;M"), 3);
}

} // namespace
} // namespace mivo
