// All suggestions for every message of groups B and S of a 40-subject plan
// (the generated single-student file of bench/make-class-file.py, with
// three subjects emptied so that ten such messages stand): every
// single gesture of the grid previewed with its consequences, each distinct
// candidate plan checked in full, and two gestures for the messages no
// single one removes. Nothing is written to the file.
//
// Counters: median_ms over the searches, candidates (distinct candidate
// plans checked per search), candidates_per_s, messages (of groups B and
// S) and previews (steps previewed per search).
#include "checking/messenger.h"
#include "planning/planeditor.h"
#include "planning/planmodel.h"
#include "planning/planpruefung.h"
#include "planning/schuelersitzung.h"
#include "planning/vorschlaege.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "store/userdialogs.h"
#include "benchdatei.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace mivo;

class Arbeitsplatz {
public:
    Arbeitsplatz()
    {
        const QString path = bench::DateiAnlegen(dir_, MIVO_BENCH_STUDENT_SQL, QStringLiteral("schueler.mvd"));
        if (!sitzung.DateiOeffnen(path) || sitzung.datei().students.size() != 1)
            throw std::runtime_error("the student file did not open");
        const int id = sitzung.datei().students.front().id;
        sitzung.SchuelerLaden(id);
        // Gaps a student's plan might have: history, geography and music
        // emptied from Q1.1 on, so that ten messages of groups B and S stand.
        dm.conABP().execute(QStringLiteral("update ABP_SchuelerFaecher set Kursart_Q1=null, Kursart_Q2=null, "
                                           "Kursart_Q3=null, Kursart_Q4=null, AbiturFach=null where Schueler_ID=? "
                                           "and FachKrz in ('GE', 'EK', 'MU')"),
                            {id});
        sitzung.SchuelerLaden(id);
        phase = sitzung.standardPhase();
        pruefung = std::make_unique<TPruefungslaufPruefung>(sitzung.lauf(), id, phase, &model);
        pruefung->PruefungStarten();
        editor = std::make_unique<TPlanEditor>(model, *pruefung, dialogs);
    }

    QTemporaryDir dir_;
    SilentDialogs dialogs;
    TDM dm{dialogs};
    PlanModel model{dm};
    TSchuelerSitzung sitzung{dm, &model};
    QString phase;
    std::unique_ptr<TPruefungslaufPruefung> pruefung;
    std::unique_ptr<TPlanEditor> editor;
};

void BM_AlleVorschlaege(benchmark::State& state)
{
    Arbeitsplatz a;
    int meldungen = 0;
    for (const TMivoMessage& m : a.pruefung->LetztesErgebnis()->Meldungen)
        meldungen += m.Fehlergruppe == QLatin1String("B") || m.Fehlergruppe == QLatin1String("S");
    std::vector<double> ms;
    TVorschlagsStatistik statistik;
    for (auto _ : state) {
        statistik = {};
        TVorschlagsGrenzen grenzen;
        grenzen.statistik = &statistik;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(VorschlaegeSuchen(*a.editor, a.sitzung, a.phase, grenzen));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["messages"] = meldungen;
    state.counters["candidates"] = statistik.kandidaten;
    state.counters["two_step_candidates"] = statistik.zweiSchritte;
    state.counters["previews"] = statistik.vorschauen;
    state.counters["candidates_per_s"] = median > 0 ? statistik.kandidaten / (median / 1000) : 0;
}
BENCHMARK(BM_AlleVorschlaege)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The single-gesture search alone (no two-step budget).
void BM_EinSchrittVorschlaege(benchmark::State& state)
{
    Arbeitsplatz a;
    TVorschlagsStatistik statistik;
    for (auto _ : state) {
        statistik = {};
        TVorschlagsGrenzen grenzen;
        grenzen.zweiSchritteBudget = 0;
        grenzen.statistik = &statistik;
        benchmark::DoNotOptimize(VorschlaegeSuchen(*a.editor, a.sitzung, a.phase, grenzen));
    }
    state.counters["candidates"] = statistik.kandidaten;
    state.counters["candidates_per_s"] =
        benchmark::Counter(static_cast<double>(statistik.kandidaten) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EinSchrittVorschlaege)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
