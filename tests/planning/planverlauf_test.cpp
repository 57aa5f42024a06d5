// Undo and redo of the plan's gestures: sequences of gestures taken back
// one by one to the rows as they started and done again to the rows as they
// ended (every plan field, in the model and in the file); the names of the
// steps; a new gesture after an undo.
#include "editorfixture.h"
#include "planning/planverlauf.h"
#include "store/datamodule.h"

#include <functional>

namespace mivo::test {
namespace {

// Every plan field of every row, a NULL text told from an empty one.
QStringList PlanFelder(const std::vector<PlanRow>& zeilen)
{
    const auto t = [](const QString& s) { return s.isNull() ? QStringLiteral("~") : s; };
    QStringList out;
    for (const PlanRow& r : zeilen) {
        QStringList f{r.fachKrz};
        for (const QString& k : r.kursart)
            f << t(k);
        f << (r.abiturFach ? QString::number(*r.abiturFach) : QStringLiteral("~")) << t(r.sprachenfolge)
          << t(r.fsBeginnJg);
        for (const QString& k : r.konflikt)
            f << t(k);
        f << t(r.konfliktAF);
        out << f.join(QLatin1Char(','));
    }
    return out;
}

class Verlaufsdatei : public EditorDatei {
public:
    Verlaufsdatei()
    {
        planSetzen(QStringLiteral("D"), QStringLiteral("S,S,S,S,S,M"));
        planSetzen(QStringLiteral("M"), QStringLiteral("S,S,,,,"));
        planSetzen(QStringLiteral("E"), QStringLiteral("S,S,,,,"));
        planSetzen(QStringLiteral("BI"), QStringLiteral("S,S,S,S,S,M|4"));
        feld(QStringLiteral("BI"), QStringLiteral("Konflikt_Q2"), QStringLiteral("J"));
        feld(QStringLiteral("BI"), QStringLiteral("Konflikt_AF"), QStringLiteral("J"));
        start();
    }

    // A gesture as the window records it: the rows before and after.
    void geste(const std::function<bool()>& g, const QString& name = {}, int slot = 0)
    {
        const std::vector<PlanRow> vorher = model.zeilen();
        EXPECT_TRUE(g());
        verlauf.Aufzeichnen(vorher, model.zeilen(), name, slot);
    }

    // The rows as the model holds them and as the file holds them.
    QStringList imModell() { return PlanFelder(model.zeilen()); }
    QStringList inDatei() { return PlanFelder(LoadPlanRows(dm.conABP(), 1, model.katalog(), dm.mdSprJg)); }

    TPlanVerlauf verlauf;
};

using Folge = std::function<void(Verlaufsdatei&)>;

TEST(PlanVerlauf, UndoingEverythingGivesTheStartRedoingEverythingTheEnd)
{
    const QString M = QStringLiteral("M"), BI = QStringLiteral("BI"), F6 = QStringLiteral("F6");
    struct Case {
        const char* what;
        Folge folge;
    } cases[] = {
        {"clicks along a cycle, with the qualification phase carried",
         [&](Verlaufsdatei& f) {
             f.geste([&] { return f.klick(M, QStringLiteral("Q1")); });
             f.geste([&] { return f.klick(M, QStringLiteral("Q1")); });
             f.geste([&] { return f.klick(M, QStringLiteral("Q1")); });
             f.geste([&] { return f.klick(BI, QStringLiteral("AF")); });
         }},
        {"the Delete key and the reset column (conflict marks stay as stored)",
         [&](Verlaufsdatei& f) {
             f.geste([&] { return f.entf(BI, PlanFeld::KursartQ4); });
             f.geste([&] { return f.editor->ZeileZuruecksetzen(f.index(QStringLiteral("D"))); });
             f.geste([&] { return f.entf(M, PlanFeld::KursartE2); });
         }},
        {"both language drop-downs, then Delete on the language order",
         [&](Verlaufsdatei& f) {
             f.geste([&] { return f.editor->SprachenfolgeWaehlen(f.index(F6), QStringLiteral("2")); });
             f.geste([&] { return f.editor->BeginnJgWaehlen(f.index(F6), QStringLiteral("7")); });
             f.geste([&] { return f.klick(F6, QStringLiteral("E1")); });
             f.geste([&] { return f.entf(F6, PlanFeld::Sprachenfolge); });
         }},
        {"copying forward after a click",
         [&](Verlaufsdatei& f) {
             f.geste([&] { return f.klick(QStringLiteral("PH"), QStringLiteral("E1")); });
             f.geste([&] { return f.editor->HochschreibenKnopf(QStringLiteral("E1")); },
                     QStringLiteral("Hochschreiben"));
         }},
        {"clearing from EF.1 resets the conflict marks, undo brings them back",
         [&](Verlaufsdatei& f) {
             f.geste([&] { return f.klick(M, QStringLiteral("Q1")); });
             f.geste([&] { return f.editor->BelegungLoeschen(true); }, QStringLiteral("Löschen"));
             f.geste([&] { return f.klick(BI, QStringLiteral("E1")); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Verlaufsdatei f;
        const QStringList anfang = f.imModell();
        ASSERT_EQ(f.inDatei(), anfang);
        c.folge(f);
        const QStringList ende = f.imModell();
        ASSERT_NE(ende, anfang);
        ASSERT_TRUE(f.verlauf.KannRueckgaengig());

        const int laeufe = f.pruefung.laeufe;
        int schritte = 0;
        while (f.verlauf.Rueckgaengig(*f.editor))
            ++schritte;
        EXPECT_EQ(schritte, static_cast<int>(f.verlauf.schritte().size()));
        EXPECT_EQ(f.pruefung.laeufe, laeufe + schritte) << "one check run per step";
        EXPECT_EQ(f.imModell(), anfang);
        EXPECT_EQ(f.inDatei(), anfang);
        EXPECT_FALSE(f.verlauf.KannRueckgaengig());

        while (f.verlauf.Wiederholen(*f.editor))
            ;
        EXPECT_EQ(f.imModell(), ende);
        EXPECT_EQ(f.inDatei(), ende);
        EXPECT_FALSE(f.verlauf.KannWiederholen());
    }
}

TEST(PlanVerlauf, RestoredRowsRebuildTheGridAndThePairPatterns)
{
    // Sport and religion cannot be taken together: the lock follows the
    // restored rows.
    Verlaufsdatei f;
    f.regel(QStringLiteral("-"), QStringLiteral("KR"), QStringLiteral("SP"));
    f.start();
    const QString vorher = f.gesperrt(QStringLiteral("KR"));
    f.geste([&] { return f.klick(QStringLiteral("SP"), QStringLiteral("E1")); });
    const QString nachher = f.gesperrt(QStringLiteral("KR"));
    ASSERT_NE(nachher, vorher);
    ASSERT_TRUE(f.verlauf.Rueckgaengig(*f.editor));
    EXPECT_EQ(f.gesperrt(QStringLiteral("KR")), vorher);
    ASSERT_TRUE(f.verlauf.Wiederholen(*f.editor));
    EXPECT_EQ(f.gesperrt(QStringLiteral("KR")), nachher);
    // The time stamp of the change is written by the undo too.
    f.sql(QStringLiteral("update ABP_Schueler set Zeitstempel=null"));
    ASSERT_TRUE(f.verlauf.Rueckgaengig(*f.editor));
    EXPECT_FALSE(f.dm.conABP().scalar(QStringLiteral("select Zeitstempel from ABP_Schueler where ID=1")).isNull());
}

TEST(PlanVerlauf, NamesOfTheSteps)
{
    Verlaufsdatei f;
    EXPECT_EQ(f.verlauf.RueckgaengigText(), QString());
    f.geste([&] { return f.klick(QStringLiteral("M"), QStringLiteral("Q1")); }, {}, 3);
    EXPECT_EQ(f.verlauf.RueckgaengigText(), QStringLiteral("Rückgängig: Mathematik Q1.1 LK"));
    f.geste([&] { return f.klick(QStringLiteral("M"), QStringLiteral("Q1")); }, {}, 3);
    EXPECT_EQ(f.verlauf.RueckgaengigText(), QStringLiteral("Rückgängig: Mathematik Q1.1 S"));
    // Emptying Q2.2 also takes the advanced course out of Q1.1: the cell
    // the gesture named is the one the step names.
    f.geste([&] { return f.entf(QStringLiteral("BI"), PlanFeld::KursartQ4); }, {}, 6);
    EXPECT_EQ(f.verlauf.RueckgaengigText(), QStringLiteral("Rückgängig: Biologie Q2.2 leer"));
    f.geste([&] { return f.editor->SprachenfolgeWaehlen(f.index(QStringLiteral("F6")), QStringLiteral("2")); });
    EXPECT_EQ(f.verlauf.RueckgaengigText(), QStringLiteral("Rückgängig: Französisch Sprachenfolge 2"));
    f.geste([&] { return f.editor->HochschreibenKnopf(QStringLiteral("E1")); },
            QStringLiteral("Hochschreiben von EF.1 bis Q2.2"));
    EXPECT_EQ(f.verlauf.RueckgaengigText(), QStringLiteral("Rückgängig: Hochschreiben von EF.1 bis Q2.2"));

    // A gesture that changed nothing leaves no step.
    const std::size_t n = f.verlauf.schritte().size();
    f.verlauf.Aufzeichnen(f.model.zeilen(), f.model.zeilen(), QStringLiteral("nichts"));
    EXPECT_EQ(f.verlauf.schritte().size(), n);

    // After two undos the redo names the older step; a new gesture drops both.
    ASSERT_TRUE(f.verlauf.Rueckgaengig(*f.editor));
    ASSERT_TRUE(f.verlauf.Rueckgaengig(*f.editor));
    EXPECT_EQ(f.verlauf.WiederholenText(), QStringLiteral("Wiederholen: Französisch Sprachenfolge 2"));
    EXPECT_EQ(f.verlauf.RueckgaengigText(), QStringLiteral("Rückgängig: Biologie Q2.2 leer"));
    f.geste([&] { return f.klick(QStringLiteral("PH"), QStringLiteral("E1")); });
    EXPECT_FALSE(f.verlauf.KannWiederholen());
    EXPECT_EQ(f.verlauf.WiederholenText(), QString());
    EXPECT_EQ(f.verlauf.schritte().size(), n - 1);
}

TEST(PlanVerlauf, RestoringRowsTheModelDoesNotHoldIsRefused)
{
    Verlaufsdatei f;
    PlanRow fremd = f.model.zeilen().front();
    fremd.id = 99999;
    const int laeufe = f.pruefung.laeufe;
    EXPECT_FALSE(f.editor->ZeilenWiederherstellen({fremd}));
    EXPECT_FALSE(f.editor->ZeilenWiederherstellen({}));
    EXPECT_EQ(f.pruefung.laeufe, laeufe);
}

} // namespace
} // namespace mivo::test
