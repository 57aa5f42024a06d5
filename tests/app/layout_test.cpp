// How the window shares its height, the choice lists it fills from the
// school data, and the test controls next to the program.
#include "app/choicelists.h"
#include "app/panellayout.h"
#include "windowfixture.h"

#include <QFile>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

TEST(PanelLayout, FooterTakesWhatTheGridLeavesWithinItsLimits)
{
    struct Case {
        int client;
        int grid; // the height the grid needs for all its rows
        int footerMin; // what the footer's controls need
        int footer;
    };
    const Case cases[] = {
        {900, 21 * 34 - 19, 76, 900 - (21 * 34 - 19) - 5}, // directly under the rows
        {900, 21 * 44 - 19, 76, 76}, // the grid needs more: the footer's minimum
        {900, 21 * 44 - 19, 110, 110}, // … or what its controls need
        {600, 60, 76, 245}, // room for the footer, but the main panel keeps 350
        {420, 60, 76, 76}, // too low for both: the footer's controls stay whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client << " / " << c.grid << " / " << c.footerMin);
        EXPECT_EQ(panels::FooterHoehe(c.client, c.grid, c.footerMin), c.footer);
    }
    EXPECT_EQ(panels::FooterMaxHoehe(900), 545);
}

TEST(PanelLayout, GridGivesWayToTheResultPanelDownToItsMinimum)
{
    EXPECT_EQ(panels::GridBreite(1366, 712, 600), 712); // all it needs
    EXPECT_EQ(panels::GridBreite(1000, 712, 600), 700); // the result panel keeps 300
    EXPECT_EQ(panels::GridBreite(800, 712, 600), 600); // never below its minimum
    EXPECT_EQ(panels::SIHoehe(400, 51), (400 - 51 - 5) / 2);
    EXPECT_EQ(panels::SIHoehe(400, 0), (400 - 5) / 2);
    EXPECT_EQ(panels::SIHoehe(401, 51), 172); // truncated
    EXPECT_EQ(panels::IHoehe(173), 86);
}

TEST(TestControls, ShownExactlyWhenABPiniIsNextToTheProgram)
{
    TempFolder folder;
    EXPECT_FALSE(TFrm_AbiBeratung::TestSteuerungSichtbar(folder.root()));
    QFile ini(folder.path(QStringLiteral("ABP.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly)); // empty: only its presence counts
    ini.close();
    EXPECT_TRUE(TFrm_AbiBeratung::TestSteuerungSichtbar(folder.root()));

    // The test program's folder has none.
    Window f;
    EXPECT_TRUE(f.child<QWidget>("btnTest")->isHidden());
    EXPECT_TRUE(f.child<QWidget>("chbxNoReadOnly")->isHidden());
}

TEST(ChoiceLists, BilingualBranchesOfTheSchool)
{
    auto values = [](const QString& sprachen) {
        QStringList v;
        for (const ChoiceEntry& e : BilingualEntries(sprachen))
            v << e.text + QLatin1Char('=') + e.value;
        return v.join(QLatin1Char(','));
    };
    EXPECT_EQ(values(QString()), QStringLiteral("Nein=-"));
    EXPECT_EQ(values(QStringLiteral("SFE")), QStringLiteral("Nein=-,Englisch=E,Französisch=F,Spanisch=S"));
    EXPECT_EQ(values(QStringLiteral("INRX")), QStringLiteral("Nein=-,Italienisch=I,Niederländisch=N,Russisch=R"));
    EXPECT_EQ(values(QStringLiteral("e")), QStringLiteral("Nein=-")); // letters are upper case
}

TEST(ChoiceLists, RegulationsAndPhasesBySchoolForm)
{
    struct Case {
        const char* form;
        QStringList regulations;
        QStringList phases;
    };
    const QStringList gost = {QStringLiteral("nur Einführungsphase=E1"),
                              QStringLiteral("Gesamtlaufbahn (wenn mögl.)=G")};
    const Case cases[] = {
        {"GY", {QStringLiteral("APO-GOSt(B)10/G8"), QStringLiteral("APO-GOSt(C)10/G9")}, gost},
        {"", {QStringLiteral("APO-GOSt(B)10/G8"), QStringLiteral("APO-GOSt(C)10/G9")}, gost},
        {"GE", {QStringLiteral("APO-GOSt(B)10")}, gost},
        {"WB",
         {QStringLiteral("APO-WBK10-KL"), QStringLiteral("APO-WBK10-AG")},
         {QStringLiteral("nur Einführungsphase 1. Sem.=E1"), QStringLiteral("nur Einführungsphase 2. Sem.=E2"),
          QStringLiteral("Gesamtlaufbahn (wenn mögl.)=G")}},
        {"BK", {}, gost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(PruefOrdnungEntries(QLatin1String(c.form)), c.regulations);
        QStringList phases;
        for (const ChoiceEntry& e : PruefPhaseEntries(QLatin1String(c.form)))
            phases << e.text + QLatin1Char('=') + e.value;
        EXPECT_EQ(phases, c.phases);
    }
}

TEST(ChoiceLists, PhasePreselectedByTheCounselingHalfYear)
{
    struct Case {
        const char* form;
        const char* halbjahr;
        std::optional<QString> phase;
    };
    const Case cases[] = {
        {"GY", "EF.1", QStringLiteral("E1")}, {"GY", "EF.2", QStringLiteral("G")},
        {"GE", "Q1.1", QStringLiteral("G")},  {"", "", QStringLiteral("G")},
        {"WB", "EF.1", QStringLiteral("E1")}, {"WB", "EF.2", QStringLiteral("E2")},
        {"WB", "q2.1", QStringLiteral("G")},  {"WB", "", std::nullopt},
        {"WB", "XY", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << " " << c.halbjahr);
        EXPECT_EQ(PruefPhaseAusBeratungshalbjahr(QLatin1String(c.form), QLatin1String(c.halbjahr)), c.phase);
    }
}

} // namespace
} // namespace mivo::test
