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
        int rows;
        int footer;
    };
    const Case cases[] = {
        {900, 30, 125},      // 900 − (21 × 34 − 19) − 75 − 5
        {900, 40, 76},       // the grid would need more: the footer's minimum
        {600, 0, 245},       // room for the footer, but the main panel keeps 350
        {420, 0, 65},        // too small for both: the main panel keeps its minimum, the footer gives way
        {1200, 12, 1200 - (21 * 16 - 19) - 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client << " / " << c.rows);
        EXPECT_EQ(panels::FooterHoehe(c.client, c.rows), c.footer);
        EXPECT_GE(c.client - c.footer - panels::kSplitterHoehe, panels::kMainMinHoehe);
    }
    EXPECT_EQ(panels::FooterMaxHoehe(900), 545);
}

TEST(PanelLayout, ResultListsSplitWhatThePhasePanelLeaves)
{
    EXPECT_EQ(panels::SIHoehe(400, true), (400 - 51 - 5) / 2);
    EXPECT_EQ(panels::SIHoehe(400, false), (400 - 5) / 2);
    EXPECT_EQ(panels::SIHoehe(401, true), 172); // truncated
    EXPECT_EQ(panels::IHoehe(173), 86);
}

TEST(PanelLayout, ShownWindowArrangesFooterAndListsForThePlan)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("becker.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Becker,Lukas,EF")}));
    Window f;
    ASSERT_TRUE(f.start(path));
    f.w->resize(1300, 900);
    f.w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.w.get()));
    QCoreApplication::processEvents();

    // The footer keeps the height of its controls; the grid and the result
    // lists take the rest of the window.
    auto* spltBtm = f.child<QSplitter>("spltBtm");
    auto* footer = f.child<QWidget>("pnlFooter");
    EXPECT_EQ(footer->height(), std::max(panels::kFooterMinHoehe, footer->sizeHint().height()));
    EXPECT_LE(footer->height(), 120);
    EXPECT_EQ(f.child<QWidget>("pnlMain")->height(), spltBtm->height() - spltBtm->handleWidth() - footer->height());
    EXPECT_EQ(f.child<QWidget>("pnlGrid")->height(), f.child<QWidget>("pnlMain")->height());

    const int msg = f.child<QWidget>("pnlMsg")->height();
    const int si = f.child<QWidget>("pnlSI")->height();
    EXPECT_EQ(si, panels::SIHoehe(msg, true));
    EXPECT_NEAR(f.child<QWidget>("pnlI")->height(), panels::IHoehe(si), 1);

    // A smaller window: the main panel keeps its minimum.
    f.w->resize(1300, 600);
    QCoreApplication::processEvents();
    EXPECT_GE(f.child<QWidget>("pnlMain")->height(), panels::kMainMinHoehe);
    EXPECT_GE(f.child<QWidget>("pnlFooter")->height(), panels::kFooterMinHoehe);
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
    const QStringList gost = {QStringLiteral("nur Einführungsphase=E1"), QStringLiteral("Gesamtlaufbahn (wenn mögl.)=G")};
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
