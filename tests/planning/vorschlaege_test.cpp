// The suggestions, held against the real gestures: every suggestion the
// search reports, applied through the grid's own path (as one gesture and
// click by click), removes its message and adds no message of group B or
// S; and where the search reports no single-step suggestion for a message,
// trying every single gesture of the grid confirms that none exists. Over
// plans of the small test school and seeded random plans of the demo class.
#include "checking/gost_plan.h"
#include "planning/planeditor.h"
#include "planning/planmodel.h"
#include "planning/planpruefung.h"
#include "planning/schuelersitzung.h"
#include "planning/vorschlaege.h"
#include "store/database.h"
#include "store/studentfile.h"
#include "support/fixtures.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace mivo::test {
namespace {

QString meldungsSchluessel(const TMivoMessage& m)
{
    return m.Fehlergruppe + QLatin1Char('|') + m.Fehlercode + QLatin1Char('|') + m.Fehlertext;
}

bool istBS(const TMivoMessage& m)
{
    return m.Fehlergruppe == QLatin1String("B") || m.Fehlergruppe == QLatin1String("S");
}

// The plan fields of every row, as one text (what the search must leave as it was).
QString planText(const std::vector<PlanRow>& zeilen)
{
    QString t;
    for (const PlanRow& r : zeilen) {
        t += r.fachKrz + QLatin1Char(':');
        for (const QString& k : r.kursart)
            t += k + QLatin1Char(',');
        t += (r.abiturFach ? QString::number(*r.abiturFach) : QString()) + QLatin1Char(',') + r.sprachenfolge
            + QLatin1Char(',') + r.fsBeginnJg + QLatin1Char(';');
    }
    return t;
}

// The grid model's flags of every row (locks, conflicts, required cells,
// colour), as one text.
QString gridText(PlanModel& model)
{
    QString t;
    for (const PlanRow& r : model.zeilen()) {
        const TAbiGridData* g = model.grid().Zeile(r.fachKrz);
        if (!g)
            continue;
        t += r.fachKrz + QLatin1Char(':') + QString::number(g->Farbe) + QLatin1Char(',');
        for (int slot = 1; slot <= kAFSlot; ++slot) {
            const TZellenFlags& z = g->zelle(slot);
            t += QString::number(int(z.Gesperrt) * 4 + int(z.Konflikt) * 2 + int(z.Pflicht));
        }
        t += QLatin1Char(';');
    }
    return t;
}

// One student of a counseling file, loaded as the window loads it, with
// the real check run behind the editor.
class Arbeitsplatz {
public:
    Arbeitsplatz(const QString& path, int schuelerId, const QString& phase) : phase_(phase)
    {
        if (!sitzung.DateiOeffnen(path))
            throw std::runtime_error("the file did not open");
        sitzung.SchuelerLaden(schuelerId);
        // The tests click thousands of times; the disk need not wait.
        dm.conABP().exec(QStringLiteral("PRAGMA synchronous=OFF"));
        pruefung = std::make_unique<TPruefungslaufPruefung>(sitzung.lauf(), schuelerId, phase, &model);
        editor = std::make_unique<TPlanEditor>(model, *pruefung, dialogs);
    }

    // Sets the stored plan: per subject "E1,E2,Q1,Q2,Q3,Q4|AF" (empty
    // items are NULL); every other row is emptied. Then loads and checks.
    void planSetzen(const std::vector<std::pair<QString, QString>>& plan)
    {
        Database& db = dm.conABP();
        db.execute(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1=null, Kursart_E2=null, Kursart_Q1=null, "
                                  "Kursart_Q2=null, Kursart_Q3=null, Kursart_Q4=null, AbiturFach=null where "
                                  "Schueler_ID=?"),
                   {model.schuelerId()});
        for (const auto& [fach, zeile] : plan) {
            const QStringList teile = zeile.split(QLatin1Char('|'));
            const QStringList k = teile.at(0).split(QLatin1Char(','));
            QVariantList p;
            for (int i = 0; i < 6; ++i)
                p << (k.value(i).isEmpty() ? QVariant() : QVariant(k.value(i)));
            p << (teile.size() > 1 ? QVariant(teile.at(1).toInt()) : QVariant()) << fach << model.schuelerId();
            db.execute(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1=?, Kursart_E2=?, Kursart_Q1=?, "
                                      "Kursart_Q2=?, Kursart_Q3=?, Kursart_Q4=?, AbiturFach=? where FachKrz=? and "
                                      "Schueler_ID=?"),
                       p);
        }
        neuLaden();
        start_ = model.zeilen();
    }

    // The plan as it was set, stored and loaded again after a gesture.
    void zuruecksetzen()
    {
        Transaction tx(dm.conABP());
        for (const PlanRow& r : start_)
            SavePlanFields(dm.conABP(), r);
        tx.commit();
        neuLaden();
    }

    const TMivoMessages& meldungen() const { return pruefung->LetztesErgebnis()->Meldungen; }
    const QString& phase() const { return phase_; }

    ScriptedDialogs dialogs;
    TDM dm{dialogs};
    PlanModel model{dm};
    TSchuelerSitzung sitzung{dm, &model};
    std::unique_ptr<TPruefungslaufPruefung> pruefung;
    std::unique_ptr<TPlanEditor> editor;

private:
    void neuLaden()
    {
        model.PlanLaden(model.schuelerId());
        pruefung->PruefungStarten();
    }

    QString phase_;
    std::vector<PlanRow> start_;
};

int zeileVon(const PlanModel& model, const QString& fachKrz)
{
    const auto& z = model.zeilen();
    for (int i = 0; i < static_cast<int>(z.size()); ++i)
        if (z[i].fachKrz == fachKrz)
            return i;
    return -1;
}

PlanFeld feldVon(int slot)
{
    return slot == kAFSlot ? PlanFeld::AbiturFach : KursartFeld(slot);
}

QString schritteText(const std::vector<VorschlagSchritt>& schritte)
{
    QStringList t;
    for (const VorschlagSchritt& s : schritte)
        t << QStringLiteral("%1 %2 -> '%3' (%4)").arg(s.fachKrz, SemesterCode(s.slot), s.wert).arg(s.klicks);
    return t.join(QStringLiteral("; "));
}

// What a gesture did to the messages of the plan: the B/S messages it
// removed, and whether it added one.
struct Wirkung {
    QSet<QString> behoben;
    bool neueBS = false;
};

Wirkung wirkung(const TMivoMessages& vorher, const TMivoMessages& nachher)
{
    QSet<QString> jetzt, davor;
    for (const TMivoMessage& m : nachher)
        jetzt.insert(meldungsSchluessel(m));
    Wirkung w;
    for (const TMivoMessage& m : vorher) {
        davor.insert(meldungsSchluessel(m));
        if (istBS(m) && !jetzt.contains(meldungsSchluessel(m)))
            w.behoben.insert(meldungsSchluessel(m));
    }
    for (const TMivoMessage& m : nachher)
        w.neueBS = w.neueBS || (istBS(m) && !davor.contains(meldungsSchluessel(m)));
    return w;
}

// The property over the plan the workplace holds now.
void EigenschaftPruefen(Arbeitsplatz& a, const std::string& name)
{
    SCOPED_TRACE(name);
    const TMivoMessages basis = a.meldungen();
    const QString planVorher = planText(a.model.zeilen());
    const QString gridVorher = gridText(a.model);
    const std::vector<TMeldungsVorschlaege> alle = VorschlaegeSuchen(*a.editor, a.sitzung, a.phase());
    // The search leaves the plan model and the grid model as they were and
    // wrote nothing.
    EXPECT_EQ(planText(a.model.zeilen()), planVorher);
    EXPECT_EQ(gridText(a.model), gridVorher);
    EXPECT_EQ(planText(LoadPlanRows(a.dm, a.model.schuelerId())), planVorher);

    QSet<QString> bs;
    for (const TMivoMessage& m : basis)
        if (istBS(m))
            bs.insert(meldungsSchluessel(m));
    QSet<QString> gemeldet, ohneEinzelschritt;
    for (const TMeldungsVorschlaege& mv : alle) {
        const QString ziel = meldungsSchluessel(mv.meldung);
        gemeldet.insert(ziel);
        bool einzeln = false;
        for (const TVorschlag& v : mv.vorschlaege) {
            einzeln = einzeln || v.schritte.size() == 1;
            EXPECT_EQ(v.behebt.value(0), mv.meldung.Fehlercode);
            EXPECT_FALSE(v.text.isEmpty());
            SCOPED_TRACE(QStringLiteral("%1 — %2").arg(mv.meldung.Fehlercode, schritteText(v.schritte)).toStdString());
            // As one gesture.
            ASSERT_TRUE(a.editor->VorschlagAnwenden(v.schritte));
            Wirkung w = wirkung(basis, a.meldungen());
            EXPECT_TRUE(w.behoben.contains(ziel));
            EXPECT_FALSE(w.neueBS);
            a.zuruecksetzen();
            // Click by click, as the grid (and mivo-cli click/clear-cell) does it.
            for (const VorschlagSchritt& s : v.schritte) {
                const int zeile = zeileVon(a.model, s.fachKrz);
                if (s.klicks == 0) {
                    EXPECT_TRUE(a.editor->ZelleLeeren(zeile, feldVon(s.slot)));
                }
                for (int k = 0; k < s.klicks; ++k) {
                    EXPECT_TRUE(a.editor->ZelleKlicken(zeile, feldVon(s.slot)));
                }
            }
            w = wirkung(basis, a.meldungen());
            EXPECT_TRUE(w.behoben.contains(ziel));
            EXPECT_FALSE(w.neueBS);
            a.zuruecksetzen();
        }
        if (!einzeln)
            ohneEinzelschritt.insert(ziel);
    }
    EXPECT_EQ(gemeldet, bs) << "every message of groups B and S gets its entry";

    // Every single gesture of the grid: the Delete key on each cell, and up
    // to five clicks on each cell (a cycle has at most five places).
    const auto versuchen = [&](const QString& geste) {
        const Wirkung w = wirkung(basis, a.meldungen());
        if (w.neueBS)
            return;
        for (const QString& m : w.behoben)
            EXPECT_FALSE(ohneEinzelschritt.contains(m))
                << geste.toStdString() << " removes " << m.toStdString() << " without a reported suggestion";
    };
    const int zeilen = static_cast<int>(a.model.zeilen().size());
    for (int i = 0; i < zeilen; ++i) {
        const QString fach = a.model.zeilen()[static_cast<size_t>(i)].fachKrz;
        for (int slot = 1; slot <= kAFSlot; ++slot) {
            const bool belegt = slot != kAFSlot && !IstLeer(a.model.zeilen()[static_cast<size_t>(i)].kursartIn(slot));
            if (belegt && a.editor->ZelleLeeren(i, feldVon(slot))) {
                versuchen(QStringLiteral("Entf %1 %2").arg(fach, SemesterCode(slot)));
                a.zuruecksetzen();
            }
            bool geaendert = false;
            for (int k = 1; k <= 5 && a.editor->ZelleKlicken(i, feldVon(slot)); ++k) {
                geaendert = true;
                versuchen(QStringLiteral("%1 x Klick %2 %3").arg(k).arg(fach, SemesterCode(slot)));
            }
            if (geaendert)
                a.zuruecksetzen();
        }
    }
}

// ---- The small test school -----------------------------------------------------------

struct PlanFall {
    const char* name;
    const char* phase;
    std::vector<std::pair<QString, QString>> plan;
};

std::vector<PlanFall> SchulFaelle()
{
    const auto p = [](std::initializer_list<std::pair<const char*, const char*>> zeilen) {
        std::vector<std::pair<QString, QString>> v;
        for (const auto& [f, z] : zeilen)
            v.emplace_back(QString::fromLatin1(f), QString::fromLatin1(z));
        return v;
    };
    return {
        {"empty plan, introductory phase", "E1", {}},
        {"introductory phase with gaps", "E1",
         p({{"D", "S,S"}, {"M", "S,S"}, {"E", "S,S"}, {"BI", "M,M"}, {"SP", "M,M"}})},
        {"qualification phase without a social science and with one advanced course", "G",
         p({{"D", "S,S,LK,LK,LK,LK|1"},
            {"M", "S,S,S,S,S,M|3"},
            {"E", "S,S,S,S,S,S|4"},
            {"BI", "S,S,M,M,M,M"},
            {"PH", "M,M,M,M"},
            {"KR", "M,M,M,M,M,M"},
            {"SP", "M,M,M,M,M,M"}})},
        {"qualification phase with written exams missing", "G",
         p({{"D", "S,S,LK,LK,LK,LK|1"},
            {"M", "S,S,LK,LK,LK,LK|2"},
            {"E", "S,S,M,M,M,M"},
            {"GE", "S,S,M,M"},
            {"SW", "S,S,M,M,M,M"},
            {"BI", "S,S,M,M,M,M"},
            {"PH", "M,M"},
            {"KR", "M,M,M,M,M,M"},
            {"SP", "M,M,M,M,M,M"}})},
    };
}

TEST(Vorschlaege, EverySuggestionWorksThroughTheGridAndNoneIsMissed_TestSchool)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("plan.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")}));
    for (const PlanFall& f : SchulFaelle()) {
        Arbeitsplatz a(path, 1, QString::fromLatin1(f.phase));
        a.planSetzen(f.plan);
        EigenschaftPruefen(a, f.name);
    }
}

// The window searches two steps for the selected message only: for that
// message the result is the whole search's, every message a single step
// removes keeps its suggestions, and the others wait for their own search.
TEST(Vorschlaege, TwoStepsForOneMessageAloneGiveWhatTheWholeSearchGives)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("plan.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")}));
    const auto texte = [](const TMeldungsVorschlaege& mv) {
        QStringList t;
        for (const TVorschlag& v : mv.vorschlaege)
            t << v.text;
        return t;
    };
    const auto einzeln = [](const TMeldungsVorschlaege& mv) {
        return std::any_of(mv.vorschlaege.begin(), mv.vorschlaege.end(),
                           [](const TVorschlag& v) { return v.schritte.size() == 1; });
    };
    int verglichen = 0;
    for (const PlanFall& f : SchulFaelle()) {
        SCOPED_TRACE(f.name);
        Arbeitsplatz a(path, 1, QString::fromLatin1(f.phase));
        a.planSetzen(f.plan);
        const std::vector<TMeldungsVorschlaege> alle = VorschlaegeSuchen(*a.editor, a.sitzung, a.phase());
        const auto gewaehlt = std::find_if(alle.begin(), alle.end(), [&](const auto& mv) { return !einzeln(mv); });
        if (gewaehlt == alle.end())
            continue;
        TVorschlagsGrenzen grenzen;
        grenzen.zweiSchritteNurFuer =
            TMivoMessage{QString(), gewaehlt->meldung.Fehlertext, gewaehlt->meldung.Fehlergruppe, 0};
        const std::vector<TMeldungsVorschlaege> nur = VorschlaegeSuchen(*a.editor, a.sitzung, a.phase(), grenzen);
        ASSERT_EQ(nur.size(), alle.size());
        for (size_t i = 0; i < alle.size(); ++i) {
            SCOPED_TRACE(alle[i].meldung.Fehlercode.toStdString());
            const bool selbst = i == static_cast<size_t>(gewaehlt - alle.begin());
            EXPECT_TRUE(alle[i].durchsucht);
            if (selbst || einzeln(alle[i])) {
                EXPECT_TRUE(nur[i].durchsucht);
                EXPECT_EQ(texte(nur[i]), texte(alle[i]));
            } else {
                EXPECT_FALSE(nur[i].durchsucht);
                EXPECT_TRUE(nur[i].vorschlaege.empty());
            }
        }
        ++verglichen;
    }
    EXPECT_GT(verglichen, 0) << "a plan with a message that no single step removes";
}

// A suggestion whose step no longer fits is refused before anything
// changes; one that fits is one gesture with one check run.
TEST(Vorschlaege, ApplyingRefusesAStepThatNoLongerFitsAndChangesNothing)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("plan.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")}));
    Arbeitsplatz a(path, 1, QStringLiteral("G"));
    a.planSetzen(SchulFaelle()[2].plan);
    int laeufe = 0;
    a.pruefung->NachPruefung = [&](const TPruefErgebnis&) { ++laeufe; };
    const QString plan = planText(a.model.zeilen());
    // A step that fits: the first of the search's suggestions.
    const std::vector<TMeldungsVorschlaege> alle = VorschlaegeSuchen(*a.editor, a.sitzung, a.phase());
    const auto mitVorschlag =
        std::find_if(alle.begin(), alle.end(), [](const TMeldungsVorschlaege& mv) { return !mv.vorschlaege.empty(); });
    ASSERT_NE(mitVorschlag, alle.end());
    const VorschlagSchritt passt = mitVorschlag->vorschlaege.front().schritte.front();
    const struct {
        const char* name;
        std::vector<VorschlagSchritt> schritte;
    } faelle[] = {
        {"no steps", {}},
        {"a subject the plan does not hold", {{QStringLiteral("XX"), 3, QStringLiteral("S"), 1}}},
        {"a value the clicks do not reach", {{QStringLiteral("M"), 3, QStringLiteral("ZK"), 1}}},
        {"the Delete key on the Abitur cell", {{QStringLiteral("M"), kAFSlot, QString(), 0}}},
        {"a slot outside the grid", {{QStringLiteral("M"), 8, QStringLiteral("S"), 1}}},
        {"a second step that does not fit after one that does",
         {passt, {QStringLiteral("M"), 3, QStringLiteral("ZK"), 1}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(a.editor->VorschlagAnwenden(f.schritte));
        EXPECT_EQ(planText(a.model.zeilen()), plan);
        EXPECT_EQ(planText(LoadPlanRows(a.dm, a.model.schuelerId())), plan);
        EXPECT_FALSE(a.editor->zeilen().imBearbeiten());
        EXPECT_EQ(laeufe, 0);
    }
    ASSERT_TRUE(a.editor->VorschlagAnwenden({passt}));
    EXPECT_EQ(laeufe, 1);
    EXPECT_NE(planText(a.model.zeilen()), plan);
    EXPECT_EQ(planText(LoadPlanRows(a.dm, a.model.schuelerId())), planText(a.model.zeilen()));
}

// ---- Seeded random plans of the demo class -------------------------------------------

// The build puts the demo beside the other build products:
// <build>/src/cli/mivo-cli → <build>/examples/demo-class.mvd.
QString DemoKopie(const TempFolder& folder)
{
    QDir build = QFileInfo(QStringLiteral(MIVO_CLI_PATH)).absoluteDir();
    build.cdUp();
    build.cdUp();
    const QString copy = folder.path(QStringLiteral("demo-class.mvd"));
    EXPECT_TRUE(QFile::copy(build.filePath(QStringLiteral("examples/demo-class.mvd")), copy));
    return copy;
}

// A plan of the checker's test tables on the demo catalog: "S S LK LK LK
// LK" becomes "S,S,LK,LK,LK,LK", French is the demo's French from grade 6.
std::vector<std::pair<QString, QString>> AusPrueferTabelle(const TPlan& plan)
{
    std::vector<std::pair<QString, QString>> zeilen;
    for (const TPlanZeile& z : plan.Zeilen) {
        QStringList k = z.Kursarten.split(QLatin1Char(' '));
        for (QString& t : k)
            if (t == QLatin1String("-"))
                t.clear();
        const QString krz = z.Krz == QLatin1String("F") ? QStringLiteral("F6") : z.Krz;
        zeilen.emplace_back(krz, k.join(QLatin1Char(',')) + (z.Abi ? QStringLiteral("|%1").arg(z.Abi) : QString()));
    }
    return zeilen;
}

TEST(Vorschlaege, EverySuggestionWorksThroughTheGridAndNoneIsMissed_CheckerTablePlans)
{
    TempFolder folder;
    const QString path = DemoKopie(folder);
    const struct {
        const char* name;
        TPlan plan;
    } faelle[] = {
        {"G9 plan", GymnasiumG9()},
        {"G9 without history and social sciences", GymnasiumG9().Ohne("GE").Ohne("SW")},
        {"G9 with German as a written basic course", GymnasiumG9().Setze("D", "S S S S S M")},
        {"G9 without sport and with English oral", GymnasiumG9().Ohne("SP").Setze("E", "S S M M M M")},
    };
    int schueler = 4;
    for (const auto& f : faelle) {
        Arbeitsplatz a(path, schueler++, QStringLiteral("G"));
        a.planSetzen(AusPrueferTabelle(f.plan));
        EigenschaftPruefen(a, f.name);
    }
}

// A plan a student might bring: each subject empty, only in the
// introductory phase, or through the qualification phase (written, oral or
// advanced); Abitur numbers for two advanced courses and two written ones.
std::vector<std::pair<QString, QString>> ZufallsPlan(const std::vector<PlanRow>& zeilen, unsigned saat)
{
    std::mt19937 zufall(saat);
    const char* muster[] = {
        "", "", "S,S", "M,M", "S,S,S,S,S,S", "S,S,M,M,M,M", "M,M,M,M,M,M", "S,S,LK,LK,LK,LK", "S,S,S,S,S,M"};
    std::vector<std::pair<QString, QString>> plan;
    int lk = 0, schriftlich = 0;
    for (const PlanRow& r : zeilen) {
        QString z = QString::fromLatin1(muster[zufall() % std::size(muster)]);
        if (z.contains(QLatin1String("LK"))) {
            z += lk < 2 ? QStringLiteral("|%1").arg(++lk) : QString();
            if (lk > 2)
                z = QStringLiteral("S,S,S,S,S,S");
        } else if (z.startsWith(QLatin1String("S,S,S,S,S")) && schriftlich < 2 && zufall() % 2) {
            z += QStringLiteral("|%1").arg(3 + schriftlich++);
        }
        plan.emplace_back(r.fachKrz, z);
    }
    return plan;
}

TEST(Vorschlaege, EverySuggestionWorksThroughTheGridAndNoneIsMissed_RandomDemoPlans)
{
    TempFolder folder;
    const QString path = DemoKopie(folder);
    for (unsigned saat : {1u, 2u, 3u}) {
        Arbeitsplatz a(path, static_cast<int>(saat), QStringLiteral("G"));
        a.planSetzen(ZufallsPlan(a.model.zeilen(), saat));
        EigenschaftPruefen(a, "seed " + std::to_string(saat));
    }
}

} // namespace
} // namespace mivo::test
