// The German words of a suggestion's step, from the row before and after
// it, and the counts a suggestion changes.
#include "planning/planrow.h"
#include "planning/vorschlagstexte.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// A row of social sciences with the six course types "E1,E2,Q1,Q2,Q3,Q4"
// and an Abitur number (0 = none).
PlanRow zeile(const QString& sechs, int abitur = 0)
{
    // The six course types are stored in order E1, E2, Q1, Q2, Q3, Q4, matching the half-years
    // EF.1 to Q2.2 in the expected texts.
    PlanRow r;
    r.fachKrz = QStringLiteral("SW");
    r.fachBez = QStringLiteral("Sozialwissenschaften");
    // QStringList::value returns an empty QString past the end, so a string with fewer than six
    // entries leaves the later half-years empty instead of failing.
    const QStringList k = sechs.split(QLatin1Char(','));
    for (int i = 0; i < 6; ++i)
        r.kursart[static_cast<size_t>(i)] = k.value(i);
    // An Abitur number of 0 skips the assignment, so the row keeps PlanRow's own default for
    // abiturFach.
    if (abitur)
        r.abiturFach = abitur;
    return r;
}

TEST(VorschlagsTexte, StepsAsTheStudentReadsThem)
{
    // Each case pairs a step with the row before it and the row after it, each with its Abitur
    // number, and the exact German text expected. In these cases the step's number 1 reads as
    // EF.1, 3 as Q1.1, 5 as Q2.1, and 7 as a step on the Abitur subject alone.
    const struct {
        VorschlagSchritt schritt;
        const char* vorher;
        int afVorher;
        const char* nachher;
        int afNachher;
        const char* text;
    } faelle[] = {
        {{"SW", 3, "S", 1},
         "S,S,,,,",
         0,
         "S,S,S,S,S,",
         0,
         "Sozialwissenschaften in Q1.1 schriftlich (S) belegen — wird bis Q2.1 übernommen"},
        {{"SW", 1, "M", 2}, ",,,,,", 0, "M,,,,,", 0, "Sozialwissenschaften in EF.1 mündlich (M) belegen"},
        {{"SW", 3, "LK", 3},
         "S,S,,,,",
         0,
         "S,S,LK,LK,LK,LK",
         2,
         "Sozialwissenschaften in Q1.1 als Leistungskurs (LK) belegen — wird bis Q2.2 übernommen, wird 2. Abiturfach"},
        {{"SW", 3, "", 0},
         "S,S,S,S,S,S",
         3,
         "S,S,,,,",
         0,
         "Sozialwissenschaften in Q1.1 abwählen — entfällt auch in Q1.2, Q2.1 und Q2.2, ist dann kein Abiturfach mehr"},
        {{"SW", 5, "ZK", 1},
         ",,,,,",
         0,
         ",,,,ZK,ZK",
         0,
         "Sozialwissenschaften in Q2.1 als Zusatzkurs (ZK) belegen — wird bis Q2.2 übernommen"},
        {{"SW", 7, "3", 2}, "S,S,S,S,S,S", 0, "S,S,S,S,S,S", 3, "Sozialwissenschaften als 3. Abiturfach wählen"},
        {{"SW", 7, "", 1}, "S,S,S,S,S,S", 4, "S,S,S,S,S,S", 0, "Sozialwissenschaften als Abiturfach abwählen"},
    };
    // The "wird bis … übernommen" tail comes from the rows, not the step. In the first case the
    // row after has S up to Q2.1 and an empty Q2.2, so the text ends at Q2.1. In the third case LK
    // reaches Q2.2 and the Abitur number goes from 0 to 2, which adds "wird 2. Abiturfach".
    for (const auto& f : faelle) {
        EXPECT_EQ(SchrittText(f.schritt, zeile(QString::fromLatin1(f.vorher), f.afVorher),
                              zeile(QString::fromLatin1(f.nachher), f.afNachher)),
                  QString::fromUtf8(f.text));
    }
}

TEST(VorschlagsTexte, OnlyChangedCountsAreListed)
{
    TAnzahlWerte vorher, nachher;
    // Kurse and Stunden hold one value per half-year, and index 2 is reported as Q1.1.
    vorher.Kurse = {10, 10, 11, 11, 10, 10};
    vorher.Stunden = {34, 34, 33, 33, 30, 30};
    vorher.Anrechenbar = 36;
    // Copying first makes the three assignments below the only differences, so exactly three lines
    // are expected, in the order Kurse, Wochenstunden, Anrechenbar.
    nachher = vorher;
    nachher.Kurse[2] = 12;
    nachher.Stunden[2] = 36;
    nachher.Anrechenbar = 37;
    EXPECT_EQ(AnzahlAenderungen(vorher, nachher),
              (QStringList{QStringLiteral("Kurse in Q1.1: 11 → 12"), QStringLiteral("Wochenstunden in Q1.1: 33 → 36"),
                           QStringLiteral("Anrechenbare Kurse: 36 → 37")}));
    // Identical counts give an empty list, not a line reading "no change".
    EXPECT_TRUE(AnzahlAenderungen(vorher, vorher).isEmpty());
}

} // namespace
} // namespace mivo::test
