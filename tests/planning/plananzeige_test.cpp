// The colours and fonts the plan grid takes from the model.
#include "support/qstringprinter.h"
#include "planning/plananzeige.h"
#include "planning/planrow.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Builds a grid row for subject X with row colour FeldFarbe(2), which unmarked cells are expected
// to keep. One flag sets both language locks together.
TAbiGridData modellZeile(bool istFS, bool sprGesperrt)
{
    TAbiGridData g;
    g.FachKrz = QStringLiteral("X");
    g.IstFS = istFS;
    g.SprFolgeGesperrt = sprGesperrt;
    g.BeginnJgGesperrt = sprGesperrt;
    g.Farbe = TAbiturGrid::FeldFarbe(2);
    return g;
}

// The flags are given as Gesperrt, Konflikt, Pflicht. Only Zellen[4] is set, and it is the cell
// Kursart_Q3 reads. Pflicht paints yellow, Gesperrt paints grey even when Pflicht is set, and
// Konflikt only turns the text red without changing the background.
TEST(PlanAnzeige, CourseTypeCells)
{
    struct Case {
        TZellenFlags flags;
        TFarbe hintergrund;
        bool rot;
    } cases[] = {
        {{false, false, false}, TAbiturGrid::FeldFarbe(2), false},
        {{false, false, true}, clYellow, false},
        {{true, false, true}, clGray, false}, // locked wins over required
        {{true, true, false}, clGray, true},
        {{false, true, true}, clYellow, true},
    };
    PlanRow r;
    for (const Case& c : cases) {
        TAbiGridData g = modellZeile(false, true);
        g.Zellen[4] = c.flags;
        const ZellenDarstellung d = ZellenFarben(g, r, QStringLiteral("Kursart_Q3"), false);
        EXPECT_EQ(d.hintergrund, c.hintergrund) << c.flags.Gesperrt << c.flags.Konflikt << c.flags.Pflicht;
        EXPECT_EQ(d.konflikt, c.rot);
        // Other slots keep the row colour.
        EXPECT_EQ(ZellenFarben(g, r, QStringLiteral("Kursart_Q2"), false).hintergrund, TAbiturGrid::FeldFarbe(2));
    }
}

// Both language columns turn grey when a locked row is no language, silver when a locked row is a
// language, and keep the row colour when unlocked. Other columns such as FachBez ignore the lock.
TEST(PlanAnzeige, LanguageCells)
{
    PlanRow r;
    for (const char* feld : {"Sprachenfolge", "FS_BeginnJgLookup"}) {
        const QString f = QString::fromLatin1(feld);
        EXPECT_EQ(ZellenFarben(modellZeile(false, true), r, f, false).hintergrund, clGray) << feld;
        EXPECT_EQ(ZellenFarben(modellZeile(true, true), r, f, false).hintergrund, clSilver) << feld;
        EXPECT_EQ(ZellenFarben(modellZeile(true, false), r, f, false).hintergrund, TAbiturGrid::FeldFarbe(2)) << feld;
    }
    EXPECT_EQ(ZellenFarben(modellZeile(false, true), r, QStringLiteral("FachBez"), false).hintergrund,
              TAbiturGrid::FeldFarbe(2));
}

TEST(PlanAnzeige, AbiturCellNeedsEveryCourseAndIsNeverRed)
{
    PlanRow r;
    r.kursart = {QString(),           QString(), QStringLiteral("LK"), QStringLiteral("LK"), QStringLiteral("LK"),
                 QStringLiteral("LK")};
    TAbiGridData g = modellZeile(false, true);
    g.Zellen[6].Konflikt = true;
    // EF.1 empty: grey except at a "WB" school.
    EXPECT_EQ(ZellenFarben(g, r, QStringLiteral("AbiturFach"), false).hintergrund, clGray);
    EXPECT_EQ(ZellenFarben(g, r, QStringLiteral("AbiturFach"), true).hintergrund, TAbiturGrid::FeldFarbe(2));
    EXPECT_FALSE(ZellenFarben(g, r, QStringLiteral("AbiturFach"), true).konflikt);
    r.kursart[0] = r.kursart[1] = QStringLiteral("S");
    EXPECT_EQ(ZellenFarben(g, r, QStringLiteral("AbiturFach"), false).hintergrund, TAbiturGrid::FeldFarbe(2));
    g.Zellen[6].Gesperrt = true;
    EXPECT_EQ(ZellenFarben(g, r, QStringLiteral("AbiturFach"), false).hintergrund, clGray);
}

// Collects only the columns that have dickeLinie set, in kPlanSpalten order.
TEST(PlanAnzeige, ColumnsWithThickLines)
{
    QStringList dick;
    for (const PlanSpalteInfo& s : kPlanSpalten)
        if (s.dickeLinie)
            dick << QString::fromLatin1(s.feld);
    EXPECT_EQ(dick.join(QLatin1Char(',')),
              QStringLiteral("FachKrz,FS_BeginnJgLookup,Kursart_E2,Kursart_Q4,AbiturFach"));
}

} // namespace
} // namespace mivo::test
