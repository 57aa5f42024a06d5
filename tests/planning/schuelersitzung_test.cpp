// The one way a student is loaded: open the file, prepare the student, load
// the plan, choose the default phase, run the first check. A session that
// loads one student after another (the class check) keeps what is the same
// for the whole file; each student must come out as a fresh session loads it.
#include "planning/planjson.h"
#include "planning/planmodel.h"
#include "planning/schuelersitzung.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "support/fixtures.h"
#include "support/qstringprinter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

struct Geladen {
    QString phase;
    QByteArray plan; // the plan model's rows and cells as JSON
    QStringList meldungen;
};

Geladen laden(TSchuelerSitzung& s, PlanModel& plan, int id)
{
    const TPruefErgebnis& e = s.SchuelerLaden(id);
    Geladen g;
    g.phase = s.standardPhase();
    g.plan = QJsonDocument(PlanZeilenJson(plan)).toJson(QJsonDocument::Compact);
    for (const TMivoMessage& m : e.Meldungen)
        g.meldungen << m.Fehlercode;
    return g;
}

TEST(SchuelerSitzung, OneSessionOverAClassLoadsEachStudentAsAFreshSessionDoes)
{
    TempFolder folder;
    const QString path =
        MakeDeliveredFile(folder, QStringLiteral("klasse.mvd"),
                          MiniSchoolSql() + FranzoesischNeuSql()
                              + StudentsSql({QStringLiteral("Abel,Anna,EF"), QStringLiteral("Berg,Ben,EF"),
                                             QStringLiteral("Cox,Cem,EF")}));
    const int ids[] = {1, 2, 3};
    {
        // The first loading completes every student's rows; then the plans
        // differ: Ben has two French courses, Cem a qualification phase.
        ScriptedDialogs dialogs;
        TDM dm(dialogs);
        PlanModel plan(dm);
        TSchuelerSitzung s(dm, &plan);
        ASSERT_TRUE(s.DateiOeffnen(path));
        for (const int id : ids)
            s.SchuelerLaden(id);
        Database& db = dm.conABP();
        db.execute(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1='S', Kursart_E2='S' "
                                  "where Schueler_ID=2 and FachKrz in ('F6', 'F0', 'D', 'M')"));
        db.execute(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1='S', Kursart_E2='S', Kursart_Q1='LK' "
                                  "where Schueler_ID=3 and FachKrz in ('D', 'M', 'E5')"));
    }

    std::vector<Geladen> zusammen;
    {
        ScriptedDialogs dialogs;
        TDM dm(dialogs);
        PlanModel plan(dm);
        TSchuelerSitzung s(dm, &plan);
        ASSERT_TRUE(s.DateiOeffnen(path));
        for (const int id : ids)
            zusammen.push_back(laden(s, plan, id));
    }
    ASSERT_EQ(zusammen.size(), 3u);
    EXPECT_EQ(zusammen[0].phase, QStringLiteral("E1"));
    EXPECT_EQ(zusammen[1].phase, QStringLiteral("G"));
    EXPECT_EQ(zusammen[2].phase, QStringLiteral("G"));
    EXPECT_NE(zusammen[1].plan, zusammen[0].plan);

    for (int i = 0; i < 3; ++i) {
        ScriptedDialogs dialogs;
        TDM dm(dialogs);
        PlanModel plan(dm);
        TSchuelerSitzung s(dm, &plan);
        ASSERT_TRUE(s.DateiOeffnen(path));
        const Geladen allein = laden(s, plan, ids[i]);
        SCOPED_TRACE(i);
        EXPECT_EQ(allein.phase, zusammen[i].phase);
        EXPECT_EQ(allein.plan, zusammen[i].plan);
        EXPECT_EQ(allein.meldungen, zusammen[i].meldungen);
    }
}

TEST(SchuelerSitzung, WithoutAPlanModelTheCheckReadsTheFileAndThePhaseStaysE1)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("allein.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Abel,Anna,EF")}));
    ScriptedDialogs dialogs;
    TDM dm(dialogs);
    TSchuelerSitzung s(dm);
    ASSERT_TRUE(s.DateiOeffnen(path));
    EXPECT_EQ(s.datei().students.size(), 1u);
    EXPECT_EQ(s.laufFallsDa(), nullptr);
    const TPruefErgebnis& e = s.SchuelerLaden(1);
    EXPECT_EQ(s.standardPhase(), QStringLiteral("E1"));
    EXPECT_FALSE(e.Meldungen.empty());
    ASSERT_TRUE(s.ersteBelegpruefung());
    // The rows were completed and the run stored its messages.
    Database& db = dm.conABP();
    EXPECT_GT(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where Schueler_ID=1")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFehlermeldungen where Schueler_ID=1")).toInt(),
              static_cast<int>(e.Meldungen.size()));
}

TEST(SchuelerSitzung, AFileThatCannotBeOpenedIsRefused)
{
    TempFolder folder;
    ScriptedDialogs dialogs;
    TDM dm(dialogs);
    TSchuelerSitzung s(dm);
    EXPECT_FALSE(s.DateiOeffnen(folder.path(QStringLiteral("fehlt.mvd"))));
    EXPECT_FALSE(dialogs.shown.empty());
}

} // namespace
} // namespace mivo::test
