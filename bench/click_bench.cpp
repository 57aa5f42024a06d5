// One click in the plan grid as the student waits for it: a click on the
// Q1.1 cell of a 40-subject plan (the generated single-student file of
// bench/make-class-file.py), with everything that follows it: the cycle with
// the pair rules, the carrying rules, storing the row, re-reading the plan
// and rebuilding the grid model, the time stamp, and the check run with its
// stored messages and counts.
//
// Counters: median_ms and p90_ms are taken over the single clicks of a
// benchmark (the mean of Google Benchmark hides the spread). The baseline,
// measured in the same run on the same file, is one durable commit of one
// plan row (BM_Basis_ZeileDauerhaftSpeichern); every click benchmark also
// measures it on its own file first and reports x_commit, the ratio of its
// median to the baseline's median. The benchmarks after the clicks take the
// click apart, so that a slow click shows where its time goes.
#include "checking/messenger.h"
#include "checking/pruefungslauf.h"
#include "planning/planeditor.h"
#include "planning/planmodel.h"
#include "planning/planpruefung.h"
#include "planning/planrow.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "store/studentfile.h"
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

// The student's file, opened and loaded as the window does before the
// first click: upgrade, completion of the plan rows, plan loading, first
// check run.
class Arbeitsplatz {
public:
    // syncModus: 0 = the connection as the store opens it; 1 = without
    // waiting for the disk (synchronous=OFF); 2 = write-ahead log with
    // synchronous=NORMAL. The last two show how much of a click is the
    // disk's flush at each commit.
    explicit Arbeitsplatz(int syncModus = 0)
    {
        const QString path = bench::DateiAnlegen(dir_, MIVO_BENCH_STUDENT_SQL, QStringLiteral("schueler.mvd"));
        OpenedFile opened;
        if (!OpenCounselingFile(dm, path, opened) || opened.students.size() != 1)
            throw std::runtime_error("the student file did not open");
        schuelerId = opened.students.front().id;
        PrepareStudent(dm, schuelerId);
        if (syncModus == 1)
            dm.conABP().exec(QStringLiteral("PRAGMA synchronous=OFF"));
        else if (syncModus == 2)
            dm.conABP().exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));
        model.PlanLaden(schuelerId);
        messenger.KatalogLaden(opened.schulformKrz);
        lauf = std::make_unique<TPruefungslauf>(dm, messenger);
        pruefung = std::make_unique<TPruefungslaufPruefung>(*lauf, schuelerId, dm.DefaultPruefPhase, &model);
        pruefung->PruefungStarten();
        editor = std::make_unique<TPlanEditor>(model, *pruefung, dialogs);
    }

    int zeile(const char* fachKrz) const
    {
        const auto& zeilen = model.zeilen();
        for (int i = 0; i < static_cast<int>(zeilen.size()); ++i)
            if (zeilen[i].fachKrz == QLatin1String(fachKrz))
                return i;
        throw std::runtime_error("subject missing from the plan");
    }

    QTemporaryDir dir_;
    SilentDialogs dialogs;
    TDM dm{dialogs};
    int schuelerId = 0;
    PlanModel model{dm};
    TMivoMessenger messenger;
    std::unique_ptr<TPruefungslauf> lauf;
    std::unique_ptr<TPruefungslaufPruefung> pruefung;
    std::unique_ptr<TPlanEditor> editor;
};

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[ms.size() / 2];
}

// Runs f once per iteration, timing each run; sets median_ms and p90_ms
// and returns the median.
template <typename F>
double einzelnGemessen(benchmark::State& state, F f)
{
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        f();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    if (ms.empty())
        return 0;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    return ms[ms.size() / 2];
}

// The baseline: one plan row (physics, its Q1.1 course type in turn) stored
// with one durable commit, as the store writes any row.
class ZeileSpeichern {
public:
    explicit ZeileSpeichern(Arbeitsplatz& a) : db_(a.dm.conABP()), zeile_(a.model.zeilen()[a.zeile("PH")]) {}
    void operator()()
    {
        zeile_.kursart[2] = werte_[i_++ % 4];
        Transaction tx(db_);
        SavePlanFields(db_, zeile_);
        tx.commit();
    }

private:
    Database& db_;
    PlanRow zeile_;
    const QString werte_[4] = {QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("LK"), QString()};
    int i_ = 0;
};

// The baseline's median on this workplace's file (the row is put back as it
// was).
double basisMedian(Arbeitsplatz& a)
{
    const PlanRow vorher = a.model.zeilen()[a.zeile("PH")];
    ZeileSpeichern speichern(a);
    std::vector<double> ms;
    for (int i = 0; i < 200; ++i) {
        const auto start = std::chrono::steady_clock::now();
        speichern();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    SavePlanFields(a.dm.conABP(), vorher);
    return median(std::move(ms));
}

void BM_Basis_ZeileDauerhaftSpeichern(benchmark::State& state)
{
    Arbeitsplatz a(static_cast<int>(state.range(0)));
    ZeileSpeichern speichern(a);
    einzelnGemessen(state, speichern);
}

// A click benchmark with its ratio to the baseline on the same file.
template <typename F>
void klickGemessen(benchmark::State& state, Arbeitsplatz& a, F klick)
{
    const double basis = basisMedian(a);
    const double klickMedian = einzelnGemessen(state, klick);
    state.counters["basis_ms"] = basis;
    if (basis > 0)
        state.counters["x_commit"] = klickMedian / basis;
}

// Mathematics in Q1.1: "S" and "LK" in turn; the advanced course carries
// to Q2.2 and takes an Abitur number.
void BM_KlickQ11Mathematik(benchmark::State& state)
{
    Arbeitsplatz a(static_cast<int>(state.range(0)));
    const int zeile = a.zeile("M");
    klickGemessen(state, a, [&] {
        if (!a.editor->ZelleKlicken(zeile, PlanFeld::KursartQ1))
            throw std::runtime_error("the click was refused");
    });
}

// Physics in Q1.1: "M", "S", "LK" and empty in turn.
void BM_KlickQ11Physik(benchmark::State& state)
{
    Arbeitsplatz a(static_cast<int>(state.range(0)));
    const int zeile = a.zeile("PH");
    klickGemessen(state, a, [&] {
        if (!a.editor->ZelleKlicken(zeile, PlanFeld::KursartQ1))
            throw std::runtime_error("the click was refused");
    });
}

// ---- The parts of a click ----------------------------------------------------

// The cycle of the cell with both pair-rule sets.
void BM_Teil_Zyklus(benchmark::State& state)
{
    Arbeitsplatz a(static_cast<int>(state.range(0)));
    const int zeile = a.zeile("PH");
    einzelnGemessen(state, [&] { benchmark::DoNotOptimize(a.editor->KursartZyklusVon(zeile, 3)); });
}

// Writing the cell with its carrying rules, storing the row (without the
// follow-up: no re-read, no rebuild).
void BM_Teil_SchreibenUndSpeichern(benchmark::State& state)
{
    Arbeitsplatz a(static_cast<int>(state.range(0)));
    const int zeile = a.zeile("PH");
    TPlanZeilenEditor& z = a.editor->zeilen();
    const QString werte[] = {QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("LK"), QString()};
    int i = 0;
    z.Massenaenderung = false;
    einzelnGemessen(state, [&] {
        z.ZeileWaehlen(zeile);
        z.Bearbeiten();
        z.FeldSetzen(PlanFeld::KursartQ1, werte[i++ % 4]);
        z.Massenaenderung = true; // skips the after-store re-read and rebuild
        z.Speichern();
        z.Massenaenderung = false;
    });
}

// Re-reading the plan rows with their catalog look-ups.
void BM_Teil_ZeilenNeuLaden(benchmark::State& state)
{
    Arbeitsplatz a(static_cast<int>(state.range(0)));
    einzelnGemessen(state, [&] { a.model.ZeilenNeuLaden(); });
}

// Rebuilding the grid model from the plan rows.
void BM_Teil_GridAufbauen(benchmark::State& state)
{
    Arbeitsplatz a(static_cast<int>(state.range(0)));
    einzelnGemessen(state, [&] { a.model.GridAufbauen(); });
}

// The time stamp.
void BM_Teil_Zeitstempel(benchmark::State& state)
{
    Arbeitsplatz a(static_cast<int>(state.range(0)));
    einzelnGemessen(state, [&] { a.editor->ZeitstempelSetzen(); });
}

// The check run with its stored messages and counts.
void BM_Teil_Pruefung(benchmark::State& state)
{
    Arbeitsplatz a(static_cast<int>(state.range(0)));
    einzelnGemessen(state, [&] { a.pruefung->PruefungStarten(); });
}

constexpr int kKlicks = 400;

// Every click benchmark runs in each of the three sync modes, for the same
// number of clicks, timed by the wall clock.
void jeSyncModus(benchmark::internal::Benchmark* b)
{
    b->ArgName("sync")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kKlicks);
}

BENCHMARK(BM_Basis_ZeileDauerhaftSpeichern)->Apply(jeSyncModus);
BENCHMARK(BM_KlickQ11Mathematik)->Apply(jeSyncModus);
BENCHMARK(BM_KlickQ11Physik)->Apply(jeSyncModus);
BENCHMARK(BM_Teil_Zyklus)->Apply(jeSyncModus);
BENCHMARK(BM_Teil_SchreibenUndSpeichern)->Apply(jeSyncModus);
BENCHMARK(BM_Teil_ZeilenNeuLaden)->Apply(jeSyncModus);
BENCHMARK(BM_Teil_GridAufbauen)->Apply(jeSyncModus);
BENCHMARK(BM_Teil_Zeitstempel)->Apply(jeSyncModus);
BENCHMARK(BM_Teil_Pruefung)->Apply(jeSyncModus);

} // namespace

BENCHMARK_MAIN();
