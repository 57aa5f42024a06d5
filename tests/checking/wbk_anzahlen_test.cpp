// The colours of the counts at evening schools and colleges at the
// thresholds of both regulations: the hours of every semester, the courses
// of EF.1 and EF.2 and the countable courses of the qualification phase.
#include "checking/anzahlen.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

using F = TAnzeigeFarbe;

// Each case fills one semester: under APO-WBK10-KL 29.5 hours are red, 30 yellow and 30.5 lime,
// under APO-WBK10-AG the steps lie at 19.5, 20 and 20.5. Courses are coloured here only in
// semesters 1 and 2 (KL 6 red, 7 lime; AG 4 red, 5 lime), and later ones show Neutral. The
// lower-case regulation with zero values expects Gelb and Lime.
TEST(WbkAnzahlen, SemesterThresholds)
{
    struct Case {
        const char* ordnung;
        int semester; // 1 … 6
        double stunden;
        int kurse;
        F stundenFarbe;
        F kursFarbe;
    } cases[] = {
        {"APO-WBK10-KL", 1, 29.5, 6, F::Rot, F::Rot},    {"APO-WBK10-KL", 1, 30, 7, F::Gelb, F::Lime},
        {"APO-WBK10-KL", 2, 30.5, 8, F::Lime, F::Lime},  {"APO-WBK10-KL", 4, 30, 3, F::Gelb, F::Neutral},
        {"APO-WBK10-KL", 6, 29, 9, F::Rot, F::Neutral},  {"APO-WBK10-AG", 2, 20, 5, F::Gelb, F::Lime},
        {"APO-WBK10-AG", 3, 20, 0, F::Gelb, F::Neutral}, {"APO-WBK10-AG", 5, 19.5, 4, F::Rot, F::Neutral},
        {"APO-WBK10-AG", 1, 20.5, 4, F::Lime, F::Rot},   {"apo-wbk10-kl", 1, 0, 0, F::Gelb, F::Lime},
    };
    for (const Case& c : cases) {
        TAnzahlWerte w;
        // Only the semester under test is set; semester 1 to 6 maps to index 0 to 5.
        w.Stunden[c.semester - 1] = c.stunden;
        w.Kurse[c.semester - 1] = c.kurse;
        // TAnzahlen{} is the starting display and ',' the decimal separator the texts are written
        // with.
        const TAnzahlen a = AnzahlenWBK(w, QString::fromLatin1(c.ordnung), TAnzahlen{}, QLatin1Char(','));
        EXPECT_EQ(a.Stunden[c.semester - 1].Farbe, c.stundenFarbe)
            << c.ordnung << " S" << c.semester << " " << c.stunden;
        EXPECT_EQ(a.Kurse[c.semester - 1].Farbe, c.kursFarbe) << c.ordnung << " S" << c.semester << " " << c.kurse;
    }
}

// Countable courses under KL: red up to 27, lime from 28 to 34, green from 35; under AG: red up to
// 15, lime from 16 to 24, green from 25. The text is the plain number.
TEST(WbkAnzahlen, CountableCourseThresholds)
{
    struct Case {
        const char* ordnung;
        int n;
        F farbe;
    } cases[] = {
        {"APO-WBK10-KL", 27, F::Rot},   {"APO-WBK10-KL", 28, F::Lime},  {"APO-WBK10-KL", 34, F::Lime},
        {"APO-WBK10-KL", 35, F::Gruen}, {"APO-WBK10-AG", 15, F::Rot},   {"APO-WBK10-AG", 16, F::Lime},
        {"APO-WBK10-AG", 24, F::Lime},  {"APO-WBK10-AG", 25, F::Gruen},
    };
    for (const Case& c : cases) {
        TAnzahlWerte w;
        w.Anrechenbar = c.n;
        w.Jahresstunden = 101.5;
        const TAnzahlen a = AnzahlenWBK(w, QString::fromLatin1(c.ordnung), TAnzahlen{}, QLatin1Char(','));
        EXPECT_EQ(a.Anrechenbar.Farbe, c.farbe) << c.ordnung << " " << c.n;
        EXPECT_EQ(a.Anrechenbar.Text, QString::number(c.n));
        EXPECT_EQ(a.Jahresstunden.Farbe, F::Neutral);
        // 101.5 is written with the comma passed in and stays Neutral whatever the countable
        // count.
        EXPECT_EQ(a.Jahresstunden.Text, QStringLiteral("101,5"));
    }
}

} // namespace
} // namespace mivo::test
