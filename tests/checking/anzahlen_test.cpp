// The counts footer: texts, colours at their thresholds, and the
// regulation type.
#include "checking/anzahlen.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Each row gives the school form, the regulation string and the type expected back. Under GY only
// an explicit /G8 or /G9 suffix is accepted. Under GE the letter B or C in the regulation decides,
// and lowercase text is not recognised. Under WB the trailing KL or AG is returned. A known form
// with an unrecognised or empty regulation gives "?", while an empty or unknown form gives an
// empty string.
TEST(Anzahlen, PruefOrdnungsTyp)
{
    struct Case {
        const char* form;
        const char* ordnung;
        const char* typ;
    } cases[] = {
        {"GY", "APO-GOSt(B)10/G8", "G8"}, {"GY", "APO-GOSt(C)10/G9", "G9"}, {"GY", "APO-GOSt(B)10", "?"},
        {"GE", "APO-GOSt(B)10", "G8"},    {"GE", "APO-GOSt(C)10", "G9"},    {"GE", "apo-gost(c)10", "?"},
        {"WB", "APO-WBK10-KL", "KL"},     {"WB", "APO-WBK10-AG", "AG"},     {"WB", "", "?"},
        {"", "APO-GOSt(B)10/G8", ""},     {"XY", "APO-GOSt(B)10/G8", ""},
    };
    // The streamed form and regulation name the failing row in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(PruefOrdnungsTyp(QString::fromLatin1(c.form), QString::fromLatin1(c.ordnung)),
                  QString::fromLatin1(c.typ))
            << c.form << " " << c.ordnung;
}

TEST(Anzahlen, Texts)
{
    EXPECT_EQ(StundenText(0), QStringLiteral("0"));
    EXPECT_EQ(StundenText(9), QStringLiteral("9"));
    EXPECT_EQ(StundenText(34), QStringLiteral("34"));
    // StundenText shows whole hours, so a half hour is rounded: 31.5 appears as 32.
    EXPECT_EQ(StundenText(31.5), QStringLiteral("32"));
    // JahresstundenText keeps the half hour with the separator passed in, and drops a zero
    // fraction, so 102 shows as 102 and not 102,0.
    EXPECT_EQ(JahresstundenText(102.5, QLatin1Char(',')), QStringLiteral("102,5"));
    EXPECT_EQ(JahresstundenText(102, QLatin1Char(',')), QStringLiteral("102"));
    EXPECT_EQ(JahresstundenText(9.5, QLatin1Char('.')), QStringLiteral("9.5"));
    EXPECT_EQ(JahresstundenText(0, QLatin1Char(',')), QStringLiteral("0"));
}

// One semester's boxes: (type, semester 1..6, hours, courses) → colours.
TEST(Anzahlen, GOStSemesterColours)
{
    // Rows sit just below and at each threshold. For example, G8 semester 1 is red at 31.5 hours
    // and 9 courses but yellow at 32 and 10. Semester 2 turns green at 37 hours while 11 courses
    // stay lime.
    struct Case {
        const char* typ;
        int semester;
        double stunden;
        int kurse;
        TAnzeigeFarbe stundenFarbe;
        TAnzeigeFarbe kursFarbe;
    } cases[] = {
        {"G8", 1, 31.5, 9, TAnzeigeFarbe::Rot, TAnzeigeFarbe::Rot},
        {"G8", 1, 32, 10, TAnzeigeFarbe::Gelb, TAnzeigeFarbe::Gelb},
        {"G8", 2, 36, 11, TAnzeigeFarbe::Lime, TAnzeigeFarbe::Lime},
        {"G8", 2, 37, 11, TAnzeigeFarbe::Gruen, TAnzeigeFarbe::Lime},
        {"G8", 3, 30.5, 8, TAnzeigeFarbe::Rot, TAnzeigeFarbe::Rot},
        {"G8", 3, 31, 9, TAnzeigeFarbe::Gelb, TAnzeigeFarbe::Gelb},
        {"G8", 4, 31.5, 10, TAnzeigeFarbe::Lime, TAnzeigeFarbe::Lime},
        {"G8", 5, 32, 9, TAnzeigeFarbe::Gelb, TAnzeigeFarbe::Gelb},
        {"G8", 6, 37, 9, TAnzeigeFarbe::Gruen, TAnzeigeFarbe::Gelb},
        {"G9", 1, 29.5, 9, TAnzeigeFarbe::Rot, TAnzeigeFarbe::Rot},
        {"G9", 1, 30, 10, TAnzeigeFarbe::Lime, TAnzeigeFarbe::Lime},
        {"G9", 2, 35, 10, TAnzeigeFarbe::Mittelgruen, TAnzeigeFarbe::Lime},
        {"G9", 6, 27, 8, TAnzeigeFarbe::Rot, TAnzeigeFarbe::Lime},
        {"G9", 6, 32, 7, TAnzeigeFarbe::Lime, TAnzeigeFarbe::Rot},
        {"?", 3, 33, 8, TAnzeigeFarbe::Mittelgruen, TAnzeigeFarbe::Lime},
        {"", 1, 34, 10, TAnzeigeFarbe::Lime, TAnzeigeFarbe::Lime},
    };
    // The unknown type "?" and the empty type still colour both boxes: 34 hours and 10 courses
    // with no type give lime.
    for (const Case& c : cases) {
        TAnzahlWerte w;
        // Only the semester under test is filled. The other entries keep the defaults of
        // TAnzahlWerte and are not checked.
        w.Stunden[c.semester - 1] = c.stunden;
        w.Kurse[c.semester - 1] = c.kurse;
        // An empty previous result is passed, so no earlier colour can leak into the expected one.
        const TAnzahlen a = AnzahlenGOSt(w, QString::fromLatin1(c.typ), TAnzahlen{}, QLatin1Char(','));
        EXPECT_EQ(a.Stunden[c.semester - 1].Farbe, c.stundenFarbe) << c.typ << " S" << c.semester << " " << c.stunden;
        EXPECT_EQ(a.Kurse[c.semester - 1].Farbe, c.kursFarbe) << c.typ << " S" << c.semester << " " << c.kurse;
    }
}

TEST(Anzahlen, GOStTotals)
{
    // Under G8 both totals are graded. Jahresstunden is red at 99.5, yellow from 100 to 101.5,
    // lime from 102 to 104 and mid-green at 104.5. Under G9 and "?" the Jahresstunden box stays
    // Neutral in every row, and only the count of creditable courses changes colour: 31 red, 32
    // lime, 35 mid-green.
    struct Case {
        const char* typ;
        int n;
        double x;
        TAnzeigeFarbe nFarbe;
        TAnzeigeFarbe xFarbe;
    } cases[] = {
        {"G8", 37, 99.5, TAnzeigeFarbe::Rot, TAnzeigeFarbe::Rot},
        {"G8", 38, 100, TAnzeigeFarbe::Lime, TAnzeigeFarbe::Gelb},
        {"G8", 40, 101.5, TAnzeigeFarbe::Lime, TAnzeigeFarbe::Gelb},
        {"G8", 41, 102, TAnzeigeFarbe::Mittelgruen, TAnzeigeFarbe::Lime},
        {"G8", 40, 104, TAnzeigeFarbe::Lime, TAnzeigeFarbe::Lime},
        {"G8", 40, 104.5, TAnzeigeFarbe::Lime, TAnzeigeFarbe::Mittelgruen},
        {"G9", 31, 120, TAnzeigeFarbe::Rot, TAnzeigeFarbe::Neutral},
        {"G9", 32, 80, TAnzeigeFarbe::Lime, TAnzeigeFarbe::Neutral},
        {"G9", 35, 80, TAnzeigeFarbe::Mittelgruen, TAnzeigeFarbe::Neutral},
        {"?", 34, 80, TAnzeigeFarbe::Lime, TAnzeigeFarbe::Neutral},
    };
    for (const Case& c : cases) {
        TAnzahlWerte w;
        w.Anrechenbar = c.n;
        w.Jahresstunden = c.x;
        const TAnzahlen a = AnzahlenGOSt(w, QString::fromLatin1(c.typ), TAnzahlen{}, QLatin1Char(','));
        EXPECT_EQ(a.Anrechenbar.Farbe, c.nFarbe) << c.typ << " " << c.n;
        EXPECT_EQ(a.Jahresstunden.Farbe, c.xFarbe) << c.typ << " " << c.x;
    }
}

TEST(Anzahlen, WBKColours)
{
    TAnzahlWerte w;
    // The same hours and courses are reused below under other regulations, so the colours differ
    // only through the regulation.
    w.Stunden = {19, 20, 21, 20, 0, 30};
    w.Kurse = {4, 5, 1, 9, 0, 3};
    w.Anrechenbar = 16;
    const TAnzahlen ag = AnzahlenWBK(w, QStringLiteral("APO-WBK10-AG"), TAnzahlen{}, QLatin1Char(','));
    // Under AG, 19 hours and 0 hours are red, 20 is yellow, and 21 and 30 are lime.
    const TAnzeigeFarbe stunden[] = {TAnzeigeFarbe::Rot,  TAnzeigeFarbe::Gelb, TAnzeigeFarbe::Lime,
                                     TAnzeigeFarbe::Gelb, TAnzeigeFarbe::Rot,  TAnzeigeFarbe::Lime};
    // Only the first two course boxes are graded here, 4 courses red and 5 lime. The rest stay
    // Neutral whatever the count.
    const TAnzeigeFarbe kurse[] = {TAnzeigeFarbe::Rot,     TAnzeigeFarbe::Lime,    TAnzeigeFarbe::Neutral,
                                   TAnzeigeFarbe::Neutral, TAnzeigeFarbe::Neutral, TAnzeigeFarbe::Neutral};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ag.Stunden[i].Farbe, stunden[i]) << i;
        EXPECT_EQ(ag.Kurse[i].Farbe, kurse[i]) << i;
    }
    EXPECT_EQ(ag.Anrechenbar.Farbe, TAnzeigeFarbe::Lime);

    // Under KL the creditable total is graded on its own scale: 35 gives green and 27 red.
    w.Anrechenbar = 35;
    EXPECT_EQ(AnzahlenWBK(w, QStringLiteral("APO-WBK10-KL"), TAnzahlen{}, QLatin1Char(',')).Anrechenbar.Farbe,
              TAnzeigeFarbe::Gruen);
    w.Anrechenbar = 27;
    EXPECT_EQ(AnzahlenWBK(w, QStringLiteral("APO-WBK10-KL"), TAnzahlen{}, QLatin1Char(',')).Anrechenbar.Farbe,
              TAnzeigeFarbe::Rot);

    // Without a regulation every semester compares with 0 hours, and the
    // totals keep the colours they had.
    TAnzahlen vorher;
    vorher.Anrechenbar.Farbe = TAnzeigeFarbe::Gruen;
    // The values still hold the total of 27 set above.
    const TAnzahlen ohne = AnzahlenWBK(w, QString(), vorher, QLatin1Char(','));
    EXPECT_EQ(ohne.Stunden[4].Farbe, TAnzeigeFarbe::Gelb);
    EXPECT_EQ(ohne.Stunden[0].Farbe, TAnzeigeFarbe::Lime);
    EXPECT_EQ(ohne.Anrechenbar.Farbe, TAnzeigeFarbe::Gruen);
    // The text is still rebuilt from the new values, even though the colour comes from the
    // previous result.
    EXPECT_EQ(ohne.Anrechenbar.Text, QStringLiteral("27"));
}

} // namespace
} // namespace mivo::test
