/*
 * Checks TKursZaehler by feeding rows of subject key, Abitur number and six course types through
 * FachZaehlen, then comparing AnrechenbarQ, FaecherEPhase and Posten with expected values. Plan
 * turns a readable text into the six-slot array that FachZaehlen takes. The first test is
 * table-driven with one fresh counter per case. The second test builds up one counter step by step
 * and finally checks that Leeren resets it.
 */
#include "checking/kurszaehler.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace mivo {
namespace {

// Tokens past the sixth are ignored, and slots without a token stay empty, so "S S" gives S, S and
// four empty slots; "-" also gives an empty slot.
std::array<QString, 6> Plan(const QString& text)
{
    std::array<QString, 6> ka;
    const QStringList teile = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < 6 && i < teile.size(); ++i)
        ka[static_cast<size_t>(i)] = teile.at(i) == QLatin1String("-") ? QString() : teile.at(i);
    return ka;
}

struct Zeile {
    const char* kuerzel;
    int abiturfach;
    const char* plan;
};

// The name is streamed into each failure message, so a failing case can be told apart from the
// others.
struct ZaehlFall {
    const char* name;
    std::vector<Zeile> zeilen;
    int anrechenbar;
};

TEST(KursZaehler, AnrechenbareKurse)
{
    // clang-format off
    const std::vector<ZaehlFall> faelle = {
        {"leerer Plan", {}, 0},
        {"Deutsch 1. Abifach und Englisch", {{"D", 1, "S S LK LK LK LK"}, {"E", 0, "S S S S M M"}}, 8},
        {"zwei Religionen unter einem Schluessel, gedeckelt auf 5",
         {{"RE", 0, "M M M M M M"}, {"RE", 0, "- - M M M M"}},
         5},
        {"Literatur gedeckelt auf 2, unabhaengig von Musik",
         {{"LI", 0, "- - M M M M"}, {"MU", 0, "M M M M M M"}},
         6},
        {"Instrumentalpraxis bei Musik mit 3 Kursen zaehlt voll",
         {{"IV", 0, "- - M M - -"}, {"MU", 0, "M M M M M -"}},
         5},
        {"Instrumentalpraxis bei Musik mit 4 Kursen zaehlt 1",
         {{"IV", 0, "- - M M - -"}, {"MU", 0, "M M M M M M"}},
         5},
        {"Literatur 1 Kurs und Instrumentalpraxis zaehlen 2",
         {{"LI", 0, "- - - - - M"}, {"IV", 0, "- - M M - -"}},
         2},
        {"Literatur 1 Kurs, Musik laesst nichts frei: 1",
         {{"LI", 0, "- - - - - M"}, {"IV", 0, "- - M M - -"}, {"MU", 2, "M M LK LK LK LK"}},
         5},
        {"Projektkurs in drei Semestern zaehlt 2", {{"PX", 0, "- - M M M -"}}, 2},
        {"Vertiefungskurs zaehlt nie", {{"VX", 0, "- - M M M M"}}, 0},
        {"Sport als 2. Abifach", {{"SP", 2, "M M M M M M"}}, 4},
        {"Sport ohne Abiturrang", {{"SP", 0, "M M M M M M"}}, 4},
        {"3. Abifach mit 4 Kursen", {{"BI", 3, "S S S S S S"}}, 4},
        {"nur EF-Kurse zaehlen nicht", {{"BI", 0, "S S - - - -"}}, 0},
    };
    // clang-format on
    for (const ZaehlFall& f : faelle) {
        // A new counter per case keeps records of one case from leaking into the next.
        TKursZaehler z;
        for (const Zeile& zeile : f.zeilen)
            z.FachZaehlen(QString::fromLatin1(zeile.kuerzel), zeile.abiturfach, Plan(QString::fromLatin1(zeile.plan)));
        EXPECT_EQ(z.AnrechenbarQ(), f.anrechenbar) << f.name;
        // The second call expects the same number, so computing the count must not change the
        // counter's state.
        EXPECT_EQ(z.AnrechenbarQ(), f.anrechenbar) << f.name << " (zweite Berechnung)";
    }
}

TEST(KursZaehler, FaecherDerEinfuehrungsphaseUndSchluessel)
{
    TKursZaehler z;
    z.FachZaehlen("BI", 0, Plan("S - - - - -"));
    z.FachZaehlen("CH", 0, Plan("- M M M - -"));
    z.FachZaehlen("PH", 0, Plan("- - M M - -"));
    z.FachZaehlen("VX", 0, Plan("M M - - - -"));
    z.FachZaehlen("IF", 0, Plan("- - - - - -"));
    // BI, CH and VX have an EF course, and 2 is expected. The Q count of 4 is CH's two Q courses
    // plus PH's two; VX adds nothing, as the table's Vertiefungskurs case shows.
    EXPECT_EQ(z.FaecherEPhase(), 2);
    EXPECT_EQ(z.AnrechenbarQ(), 4);

    // A key of more than two characters gets a record of its own per row.
    z.FachZaehlen("ABC", 0, Plan("- - M - - -"));
    z.FachZaehlen("ABC", 0, Plan("- - M - - -"));
    // The checks put the two ABC rows at indexes 3 and 4: the first shows its key cut to two
    // characters, the second holds its single Q1.1 course.
    ASSERT_EQ(z.Posten().size(), 5u);
    EXPECT_EQ(z.Posten()[3].Kuerzel, "AB");
    EXPECT_EQ(z.Posten()[4].AnzahlQ, 1);
    // The highest Abitur rank of a key stays; a number above 4 gives none.
    z.FachZaehlen("BI", 3, Plan("- - - S - -"));
    z.FachZaehlen("BI", 7, Plan("- - - - S -"));
    // Index 0 is the BI record from the first call; both rows count toward it, and the rank set by
    // 3 is not replaced by 7.
    EXPECT_EQ(z.Posten()[0].Abiturart, 1);

    // Leeren must bring all three views back to their empty state.
    z.Leeren();
    EXPECT_EQ(z.FaecherEPhase(), 0);
    EXPECT_EQ(z.AnrechenbarQ(), 0);
    EXPECT_TRUE(z.Posten().empty());
}

} // namespace
} // namespace mivo
