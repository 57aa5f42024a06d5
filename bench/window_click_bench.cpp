// One click in the plan grid of the window, as the student waits for it:
// from the mouse button on the Q1.1 cell of a 40-subject plan (the generated
// single-student file of bench/make-class-file.py) to the repainted window
// (the grid's changed cells, the three result lists, the message line and
// the count boxes). The click runs everything the window runs: the cycle,
// the carrying rules, storing, the rebuilt grid model, the time stamp, the
// check run with its stored messages and counts, the lists and boxes filled,
// the grid's changed cells reported; then the event loop paints. The goal
// is one frame (16 ms).
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise. Qt
// paints a window at most every QT_QPA_UPDATE_IDLE_TIME milliseconds after
// a change (5 by default, as on the desktop); run with
// QT_QPA_UPDATE_IDLE_TIME=0 to see the work without that wait.
// Counters: median_ms and p90_ms over the single clicks; klick_ms is the
// part before the event loop paints (the gesture, the check, filling the
// lists and boxes, reporting the cells).
#include "app/mainwindow.h"
#include "app/planbearbeitung.h"
#include "app/plangridmodel.h"
#include "app/plangridview.h"
#include "store/datamodule.h"
#include "store/userdialogs.h"
#include "benchdatei.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace mivo;

// The window over the student's file, shown and settled as after the
// opening: upgrade, plan rows completed, plan loaded, first check run.
class Fenster {
public:
    Fenster()
    {
        const QString path = bench::DateiAnlegen(dir_, MIVO_BENCH_STUDENT_SQL, QStringLiteral("schueler.mvd"));
        fenster = std::make_unique<TFrm_AbiBeratung>(dm, dialogs);
        plan = std::make_unique<TPlanBearbeitung>(*fenster);
        fenster->setStartDatei(path);
        if (!fenster->Starten())
            throw std::runtime_error("the student file did not open");
        fenster->resize(1400, 900);
        fenster->show();
        if (!QTest::qWaitForWindowExposed(fenster.get()))
            throw std::runtime_error("the window was not shown");
        ruhen();
    }
    ~Fenster()
    {
        plan.reset();
        fenster.reset();
    }

    QPoint zelle(const char* fachKrz, const char* feld) const
    {
        const TPlanGridModel& m = plan->gridModel();
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.index(r, TPlanGridModel::spalte(QStringLiteral("FachKrz"))).data().toString()
                == QLatin1String(fachKrz)) {
                const QModelIndex i = m.index(r, TPlanGridModel::spalte(QLatin1String(feld)));
                plan->grid().scrollTo(i);
                return plan->grid().visualRect(i).center();
            }
        throw std::runtime_error("subject missing from the plan");
    }

    // A right click: the cell steps (the same gesture as a left double click).
    void klicken(const QPoint& p) { QTest::mouseClick(plan->grid().viewport(), Qt::RightButton, {}, p); }

    // Lets the event loop run until the grid has been painted again (the
    // window paints all its changed widgets in the same pass).
    void bisGezeichnet()
    {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!maler_.gemalt) {
            if (std::chrono::steady_clock::now() > ende)
                throw std::runtime_error("the grid was not painted");
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        maler_.gemalt = false;
    }

    static void ruhen()
    {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
    }

    // Notes that the grid's cells were painted.
    struct Maler : QObject {
        bool gemalt = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                gemalt = true;
            return false;
        }
    };
    void malerAnbringen()
    {
        plan->grid().viewport()->installEventFilter(&maler_);
        maler_.gemalt = false;
    }
    Maler maler_;

    QTemporaryDir dir_;
    SilentDialogs dialogs;
    TDM dm{dialogs};
    std::unique_ptr<TFrm_AbiBeratung> fenster;
    std::unique_ptr<TPlanBearbeitung> plan;
};

double ms(std::chrono::steady_clock::time_point von, std::chrono::steady_clock::time_point bis)
{
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

void zaehlen(benchmark::State& state, std::vector<double>& gesamt, const std::vector<double>& klick)
{
    std::sort(gesamt.begin(), gesamt.end());
    if (gesamt.empty())
        return;
    state.counters["median_ms"] = gesamt[gesamt.size() / 2];
    state.counters["p90_ms"] = gesamt[gesamt.size() * 9 / 10];
    double summe = 0;
    for (double k : klick)
        summe += k;
    state.counters["klick_ms"] = summe / static_cast<double>(klick.size());
}

// Clicks the cell of a subject again and again, each time up to the
// repainted window.
void klicks(benchmark::State& state, const char* fachKrz)
{
    Fenster f;
    const QPoint p = f.zelle(fachKrz, "Kursart_Q1");
    Fenster::ruhen();
    f.malerAnbringen();
    std::vector<double> gesamt, klick;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        f.klicken(p);
        const auto geklickt = std::chrono::steady_clock::now();
        f.bisGezeichnet();
        const auto ende = std::chrono::steady_clock::now();
        gesamt.push_back(ms(start, ende));
        klick.push_back(ms(start, geklickt));
    }
    zaehlen(state, gesamt, klick);
}

// Mathematics in Q1.1: "S" and "LK" in turn; the advanced course carries
// to Q2.2 and takes an Abitur number.
void BM_FensterKlickQ11Mathematik(benchmark::State& state)
{
    klicks(state, "M");
}

// Physics in Q1.1: "M", "S", "LK" and empty in turn.
void BM_FensterKlickQ11Physik(benchmark::State& state)
{
    klicks(state, "PH");
}

// Painting alone: the whole window at once, more than a click ever repaints.
void BM_FensterGanzNeuZeichnen(benchmark::State& state)
{
    Fenster f;
    std::vector<double> gesamt;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        f.fenster->repaint();
        gesamt.push_back(ms(start, std::chrono::steady_clock::now()));
    }
    std::sort(gesamt.begin(), gesamt.end());
    state.counters["median_ms"] = gesamt[gesamt.size() / 2];
    state.counters["p90_ms"] = gesamt[gesamt.size() * 9 / 10];
}

constexpr int kKlicks = 400;

BENCHMARK(BM_FensterKlickQ11Mathematik)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kKlicks);
BENCHMARK(BM_FensterKlickQ11Physik)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kKlicks);
BENCHMARK(BM_FensterGanzNeuZeichnen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kKlicks);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
