// One whole-course check run as the window starts it after every change of
// the plan (TPruefungslauf::PruefungDurchfuehren with the rows the plan
// model holds): the header values are read, the pure check runs, the
// messages are replaced and the counts stored. The catalog lives on between
// runs, as in the window. BM_ReinePruefung* time the pure check alone
// (PlanPruefen: no file, CPU time; goal 0.1 ms for a 40-subject plan).
//
// GOSt: a student of the 1,000-student class file (bench/make-class-file.py),
// whose plan rows the counseling teacher's edition delivered.
// WBK: the college demo (examples/demo-college.sql) with its catalog grown
// to 40 subjects, for the college student whose whole course is planned.
#include "checking/messenger.h"
#include "checking/pruefung.h"
#include "checking/pruefungslauf.h"
#include "planning/planrow.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "store/newfile.h"
#include "store/studentfile.h"
#include "store/userdialogs.h"
#include "benchdatei.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace mivo;

// Nineteen more subjects for the college's catalog (IDs 22 to 40), so that
// every plan has 40 rows.
QString collegeCatalogTo40()
{
    QString sql = QStringLiteral(
        "insert into ABP_Fachgruppen (Fach, Bezeichnung, FachgruppeKrz, Aufgabenfeld, Sortierung) values "
        "('L6', 'Lateinisch, Beginn in Klasse 6', 'FS', 1, 6), ('I0', 'Italienisch, Beginn in der "
        "Einführungsphase', 'FS', 1, 7), ('MU', 'Musik', 'MS', 1, 8), ('LI', 'Literatur', 'ME', 1, 9), "
        "('GE', 'Geschichte', 'GS', 2, 6), ('EK', 'Erdkunde', 'GS', 2, 7), ('SL', 'Sozialwissenschaften', 'GS', "
        "2, 8), ('VW', 'Volkswirtschaftslehre', 'GS', 2, 9), ('RK', 'Rechtskunde', 'GS', 2, 10), "
        "('TC', 'Technik', 'WN', 3, 6), ('IR', 'Islamische Religionslehre', 'RE', 4, 3), "
        "('SP', 'Sport', 'SP', 4, 4);\n");
    const char* const faecher[] = {
        "22, 'L',   'Latein',                  'L6', 'J', 'N'",   "23, 'I',   'Italienisch (neu)',      'I0', 'J', 'J'",
        "24, 'MU',  'Musik',                   'MU', 'N', 'N'",   "25, 'LI',  'Literatur',              'LI', 'N', 'N'",
        "26, 'GE',  'Geschichte',              'GE', 'N', 'N'",   "27, 'EK',  'Erdkunde',               'EK', 'N', 'N'",
        "28, 'SL',  'Sozialwissenschaften Q',  'SL', 'N', 'N'",   "29, 'VW',  'Volkswirtschaftslehre',  'VW', 'N', 'N'",
        "30, 'RK',  'Rechtskunde',             'RK', 'N', 'N'",   "31, 'TC',  'Technik',                'TC', 'N', 'N'",
        "32, 'IR',  'Islamische Religionslehre', 'IR', 'N', 'N'", "33, 'SP',  'Sport',                  'SP', 'N', 'N'",
        "34, 'VB',  'Vertiefung Biologie',     'VX', 'N', 'N'",   "35, 'VF',  'Vertiefung Französisch', 'VX', 'N', 'N'",
        "36, 'PXG', 'Projektkurs Geschichte',  'PX', 'N', 'N'",   "37, 'PXM', 'Projektkurs Mathematik', 'PX', 'N', 'N'",
        "38, 'PXE', 'Projektkurs Englisch',    'PX', 'N', 'N'",   "39, 'PXI', 'Projektkurs Informatik', 'PX', 'N', 'N'",
        "40, 'PXK', 'Projektkurs Kunst',       'PX', 'N', 'N'",
    };
    for (const char* f : faecher)
        sql += QStringLiteral("insert into ABP_Faecher (ID, FachKrz, Bezeichnung, StatistikKrz, IstSprache, "
                              "AlsNeueFSInSII, Sortierung, Unterichtssprache, LK_Moegl, E1, E2, Q1, Q2, Q3, Q4, "
                              "Abi_Moegl, E1_WStd, E2_WStd, Q_WStd) values (%1, 300, 'D', 'N', 'J', 'J', 'J', 'J', "
                              "'J', 'J', 'J', 2, 2, 3);\n")
                   .arg(QString::fromUtf8(f));
    return sql;
}

// A counseling file opened as the window opens it, with the student's
// plan completed; one run made, so that the checker exists.
class CheckFixture {
public:
    CheckFixture(const QString& sql, int schuelerId) : dm_(silent_), id_(schuelerId)
    {
        if (!dir_.isValid())
            throw std::runtime_error("no temporary folder");
        const QString path = dir_.filePath(QStringLiteral("bench.mvd"));
        CreateDeliveredFile(path, sql);
        OpenedFile opened;
        if (!OpenCounselingFile(dm_, path, opened))
            throw std::runtime_error("the file did not open");
        messenger_.KatalogLaden(opened.schulformKrz);
        PrepareStudent(dm_, id_);
        lauf_ = std::make_unique<TPruefungslauf>(dm_, messenger_);
        zeilen_ = LoadPlanRows(dm_, id_);
        lauf_->PruefungDurchfuehren(id_, QStringLiteral("G"), zeilen_);

        // The inputs of the pure check, as the run builds them.
        Database& db = dm_.conABP();
        TFaecherKatalog katalog;
        katalog.Laden(db);
        eingaben_ = PruefEingaben(zeilen_, katalog);
        rahmen_ = {db.scalar(QStringLiteral("select SchulformKrz from ABP_Schuldaten")).toString(), 6,
                   SprachangebotLaden(db)};
        optionen_.PruefOrdnung =
            db.scalar(QStringLiteral("select PruefOrdnung from ABP_Schueler where ID=%1").arg(id_)).toString();
    }

    TPruefErgebnis run() { return lauf_->PruefungDurchfuehren(id_, QStringLiteral("G"), zeilen_); }
    TPruefBefund pure() const { return PlanPruefen(eingaben_, optionen_, rahmen_, messenger_); }
    int rows()
    {
        return dm_.conABP()
            .scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where "
                                   "Schueler_ID=%1")
                        .arg(id_))
            .toInt();
    }

private:
    QTemporaryDir dir_;
    SilentDialogs silent_;
    TDM dm_;
    TMivoMessenger messenger_;
    std::unique_ptr<TPruefungslauf> lauf_;
    int id_;
    std::vector<PlanRow> zeilen_;
    std::vector<TFachEingabe> eingaben_;
    TPruefRahmen rahmen_;
    TSchuelerOptionen optionen_;
};

void runChecks(benchmark::State& state, CheckFixture& fixture)
{
    std::size_t messages = 0;
    for (auto _ : state) {
        const TPruefErgebnis e = fixture.run();
        messages = e.Meldungen.size();
        benchmark::DoNotOptimize(messages);
    }
    state.counters["plan_rows"] = fixture.rows();
    state.counters["messages"] = static_cast<double>(messages);
}

CheckFixture& gost();
CheckFixture& wbk();

void BM_CheckWholeCourseGOSt(benchmark::State& state)
{
    runChecks(state, gost());
}

void BM_CheckWholeCourseWBK(benchmark::State& state)
{
    runChecks(state, wbk());
}

void runPure(benchmark::State& state, const CheckFixture& fixture)
{
    std::size_t messages = 0;
    for (auto _ : state) {
        const TPruefBefund b = fixture.pure();
        messages = b.Meldungen.size();
        benchmark::DoNotOptimize(messages);
    }
    state.counters["messages"] = static_cast<double>(messages);
}

CheckFixture& gost()
{
    static CheckFixture fixture(bench::SqlLesen(MIVO_BENCH_CLASS_SQL), 500);
    return fixture;
}

CheckFixture& wbk()
{
    static CheckFixture fixture(bench::SqlLesen(MIVO_DEMO_COLLEGE_SQL) + collegeCatalogTo40(), 1);
    return fixture;
}

void BM_ReinePruefungGOSt(benchmark::State& state)
{
    runPure(state, gost());
}

void BM_ReinePruefungWBK(benchmark::State& state)
{
    runPure(state, wbk());
}

BENCHMARK(BM_ReinePruefungGOSt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_ReinePruefungWBK)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_CheckWholeCourseGOSt)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_CheckWholeCourseWBK)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();

} // namespace

BENCHMARK_MAIN();
