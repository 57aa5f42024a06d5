// The opening of a large class file (1,000 students × 40 subjects, every
// plan row delivered) as a student meets it: the upgrade on opening, the
// reduction to the student's own file with its compaction, and completing
// the student's plan rows. Every iteration works on a fresh copy of the
// delivered file, so the upgrade and the reduction really run each time.
//
// Counters: peak_rss_MiB is the process's peak resident set (getrusage)
// while the benchmark ran (the peak is reset at its start where the kernel
// allows it, see rss_peak_reset); base_rss_MiB is the resident set before
// it began.
#include "store/datamodule.h"
#include "store/studentfile.h"
#include "store/userdialogs.h"
#include "benchdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace mivo;

// The student whose file is made: one from the middle of the class.
constexpr int kStudentId = 500;
constexpr int kIterations = 10;

// The delivered class file, built once per process from the SQL that the
// build generated (bench/make-class-file.py).
class ClassFile {
public:
    ClassFile() { path_ = bench::DateiAnlegen(dir_, MIVO_BENCH_CLASS_SQL, QStringLiteral("delivered.mvd")); }

    // A fresh copy in a folder of its own (the reduction renames the file
    // and compaction writes work files beside it).
    QString freshCopy()
    {
        const QString folder = dir_.filePath(QStringLiteral("run-%1").arg(++runs_));
        QDir().mkpath(folder);
        const QString copy = QDir(folder).filePath(QStringLiteral("jahrgang-ef.mvd"));
        if (!QFile::copy(path_, copy))
            throw std::runtime_error("cannot copy the class file");
        return copy;
    }

    void removeCopies()
    {
        for (const QString& name : QDir(dir_.path()).entryList({QStringLiteral("run-*")}, QDir::Dirs))
            QDir(dir_.filePath(name)).removeRecursively();
    }

private:
    QTemporaryDir dir_;
    QString path_;
    int runs_ = 0;
};

ClassFile& classFile()
{
    static ClassFile file;
    return file;
}

double peakRssMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

double currentRssMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Resets the peak resident set of the process (Linux: "5" into
// clear_refs), so that each benchmark reports its own peak. True when the
// kernel took it.
bool resetPeakRss()
{
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    refs.flush();
    return refs.good();
}

// Common frame of every benchmark: the file is built before the first
// measurement, the peak is reset, and the counters are set at the end.
class RssScope {
public:
    explicit RssScope(benchmark::State& state) : state_(state)
    {
        classFile();
        base_ = currentRssMiB();
        reset_ = resetPeakRss();
    }
    ~RssScope()
    {
        state_.counters["peak_rss_MiB"] = peakRssMiB();
        state_.counters["base_rss_MiB"] = base_;
        state_.counters["rss_peak_reset"] = reset_ ? 1 : 0;
        classFile().removeCopies();
    }

private:
    benchmark::State& state_;
    double base_ = 0;
    bool reset_ = false;
};

StudentChoice findStudent(const OpenedFile& opened)
{
    const auto it = std::find_if(opened.students.begin(), opened.students.end(),
                                 [](const StudentChoice& s) { return s.id == kStudentId; });
    if (it == opened.students.end())
        throw std::runtime_error("student missing from the class file");
    return *it;
}

void openOrThrow(TDM& dm, const QString& path, OpenedFile& opened)
{
    if (!OpenCounselingFile(dm, path, opened))
        throw std::runtime_error("the class file did not open");
}

// Connecting, the schema upgrade and the normalisations of the opening.
void BM_OpenWithUpgrade(benchmark::State& state)
{
    RssScope rss(state);
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = classFile().freshCopy();
        SilentDialogs silent;
        state.ResumeTiming();

        TDM dm(silent);
        OpenedFile opened;
        openOrThrow(dm, copy, opened);
        benchmark::DoNotOptimize(opened.students.size());

        state.PauseTiming();
        dm.Disconnect();
        state.ResumeTiming();
    }
}

// Deleting every other student's rows, closing, compacting and renaming.
void BM_ReduceAndCompact(benchmark::State& state)
{
    RssScope rss(state);
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = classFile().freshCopy();
        SilentDialogs silent;
        TDM dm(silent);
        OpenedFile opened;
        openOrThrow(dm, copy, opened);
        const StudentChoice student = findStudent(opened);
        state.ResumeTiming();

        const QString reduced = MakeStudentFile(dm, student, true, dm.SprachenfolgeModus);
        benchmark::DoNotOptimize(reduced.size());
    }
}

// Completing the plan rows of the student in the reduced, reopened file.
void BM_PrepareStudent(benchmark::State& state)
{
    RssScope rss(state);
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = classFile().freshCopy();
        SilentDialogs silent;
        TDM dm(silent);
        OpenedFile opened;
        openOrThrow(dm, copy, opened);
        const QString reduced = MakeStudentFile(dm, findStudent(opened), true, dm.SprachenfolgeModus);
        openOrThrow(dm, reduced, opened);
        state.ResumeTiming();

        PrepareStudent(dm, kStudentId);

        state.PauseTiming();
        dm.Disconnect();
        state.ResumeTiming();
    }
}

// What the student waits for from the file dialog to the shown plan: open,
// reduce, reopen, prepare.
void BM_WholeOpening(benchmark::State& state)
{
    RssScope rss(state);
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = classFile().freshCopy();
        SilentDialogs silent;
        state.ResumeTiming();

        TDM dm(silent);
        OpenedFile opened;
        openOrThrow(dm, copy, opened);
        const QString reduced = MakeStudentFile(dm, findStudent(opened), true, dm.SprachenfolgeModus);
        openOrThrow(dm, reduced, opened);
        PrepareStudent(dm, kStudentId);

        state.PauseTiming();
        dm.Disconnect();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_OpenWithUpgrade)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
BENCHMARK(BM_ReduceAndCompact)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
BENCHMARK(BM_PrepareStudent)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
BENCHMARK(BM_WholeOpening)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);

} // namespace

BENCHMARK_MAIN();
