// Every file step of opening, compacting, reducing, packing and unpacking,
// made to fail or stopped as by a kill: afterwards the student's plan is
// whole in a file the next opening finds. Two programs on one file or one
// folder, interleaved at a chosen step.
#include "store/archive.h"
#include "store/compaction.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "store/fileops.h"
#include "store/schema.h"
#include "store/studentfile.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>

namespace mivo::test {
namespace {

// The hook for one test, removed at its end.
class FaultHook {
public:
    // The constructor installs the hook for every file step and the destructor installs an empty
    // one. A test that stops early on a failed ASSERT therefore still leaves no hook for the next
    // test. Copying is deleted so that only one object clears the hook.
    explicit FaultHook(FileFaultHook hook) { SetFileFaultHook(std::move(hook)); }
    ~FaultHook() { SetFileFaultHook({}); }
    FaultHook(const FaultHook&) = delete;
    FaultHook& operator=(const FaultHook&) = delete;
};

const QString kKlasse = QStringLiteral("K.mvd");
// This is the name that reducing the class file to student 1 produces, as the race test checks.
// expectPlanWhole turns to it once the class file is gone.
const QString kReduced = QStringLiteral("Muster_Max_EF.mvd");

QString classSql()
{
    // Student 1 gets two plan rows and student 2 gets one. plan() reads only student 1's rows, so
    // row 3 and its null Q1 course type must never show up in kPlan.
    return MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF"), QStringLiteral("Abel,Anna,EF")})
        + QStringLiteral("insert into ABP_SchuelerFaecher (ID, Schueler_ID, FachKrz, Kursart_E1, Kursart_Q1) values "
                         "(1, 1, 'D', 'S', 'LK'), (2, 1, 'M', 'S', 'S'), (3, 2, 'D', 'S', null);");
}

// Max Muster's plan, as one text.
QString plan(const QString& path)
{
    // Rows are joined in ID order and a null course type becomes empty text. Student 1's rows (1,
    // D, S, LK) and (2, M, S, S) therefore give exactly "D:S:LK,M:S:S".
    return ReadScalar(path,
                      QStringLiteral("select group_concat(FachKrz || ':' || coalesce(Kursart_E1, '') || ':' || "
                                     "coalesce(Kursart_Q1, ''), ',') from (select * from ABP_SchuelerFaecher "
                                     "where Schueler_ID=1 order by ID)"))
        .toString();
}
const QString kPlan = QStringLiteral("D:S:LK,M:S:S");

// A class file that has been opened (and upgraded) once.
QString makeClassFile(const TempFolder& folder)
{
    // Every flow and every run of a flow starts from this already opened file, so each run sees
    // the same sequence of file steps.
    const QString path = MakeDeliveredFile(folder, kKlasse, classSql());
    // The Opening lives only in this function, so the flow under test starts with no connection
    // from the fixture still in scope.
    Opening o;
    if (!o.open(path))
        ADD_FAILURE() << "the fixture does not open";
    return path;
}

// One way the file is changed as a whole. run returns whether it reported
// success.
struct Flow {
    const char* name;
    // prepare may be empty; stepsOf and forEveryStep call it only when set. It runs before any
    // hook is installed, so its file steps are neither counted nor disturbed.
    std::function<void(const QString& path)> prepare;
    // run must return true only when the operation reports success. The fail test expects false at
    // every failing step, and the dry run expects true.
    std::function<bool(const QString& path)> run;
};

const Flow kFlows[] = {
    {"compaction",
     {},
     [](const QString& path) {
         // Each compaction gets its own scripted dialogs, so any messages it shows are dropped
         // with the lambda.
         ScriptedDialogs dialogs;
         return CompactDatabase(path, DatabasePassword(), dialogs);
     }},
    {"reduction",
     {},
     [](const QString& path) {
         Opening o;
         if (!o.open(path))
             return false;
         // The reduction counts as a success when it returns a path. students[1] is the entry
         // whose reduction yields kReduced.
         return !MakeStudentFile(o.dm, o.file.students[1], true, 0).isEmpty();
     }},
    {"packing", {}, [](const QString& path) { return PackCounselingFile(path).isEmpty(); }},
    {"opening an archive", [](const QString& path) { ASSERT_EQ(PackCounselingFile(path), QString()); },
     [](const QString& path) {
         Opening o;
         return o.open(path);
     }},
};

// The next opening finds Max Muster's whole plan: in the class file, or
// in his own file when the reduction got that far.
void expectPlanWhole(const TempFolder& folder, const std::string& where)
{
    const QString klasse = folder.path(kKlasse);
    const QString own = folder.path(kReduced);
    // The class file is checked if it still exists, or if the student's file does not. The
    // student's file is opened only when the class file is gone and the student's file exists, as
    // after a reduction that got past removing the class file.
    const QString found = QFileInfo::exists(klasse) || !QFileInfo::exists(own) ? klasse : own;
    Opening o;
    // On failure the message gives the number of dialogs shown and the text of the first one,
    // which is usually the reason opening refused.
    ASSERT_TRUE(o.open(found)) << where << ": " << o.dialogs.shown.size() << " messages, first: "
                               << (o.dialogs.shown.empty() ? std::string() : o.dialogs.shown[0].text.toStdString());
    // The data module's connection is closed before plan() reads the same file through its own
    // read.
    o.dm.Disconnect();
    EXPECT_EQ(plan(found), kPlan) << where;
}

QStringList workFiles(const TempFolder& folder)
{
    // Work files are those whose name contains ".mivo-". Hidden ones are included, since a work
    // file may be hidden.
    return QDir(folder.root()).entryList({QStringLiteral("*.mivo-*")}, QDir::Files | QDir::Hidden);
}

// The steps a flow takes, in order.
std::vector<std::pair<FileStep, QString>> stepsOf(const Flow& flow)
{
    // In this dry run every step proceeds, and each step is recorded with the name of the file it
    // touches. The number of steps sets how many runs forEveryStep makes, and the names only label
    // messages.
    TempFolder folder;
    const QString path = makeClassFile(folder);
    if (flow.prepare)
        flow.prepare(path);
    std::vector<std::pair<FileStep, QString>> steps;
    FaultHook hook([&](FileStep step, const QString& p) {
        steps.emplace_back(step, QFileInfo(p).fileName());
        return FileFault::proceed();
    });
    // An undisturbed flow must succeed; otherwise the recorded steps would not cover the whole
    // path the later runs are stopped on.
    EXPECT_TRUE(flow.run(path)) << flow.name;
    return steps;
}

// Runs the body once for every step k of every flow, each time on a fresh
// class file prepared for the flow.
void forEveryStep(const char* what,
                  const std::function<void(const Flow&, size_t k, const std::string& where, const TempFolder&,
                                           const QString& path)>& body)
{
    for (const Flow& flow : kFlows) {
        // Run k starts from a file prepared exactly like the dry run's, so its k-th hooked step is
        // meant to be the k-th step recorded here.
        const auto steps = stepsOf(flow);
        ASSERT_FALSE(steps.empty()) << flow.name;
        for (size_t k = 0; k < steps.size(); ++k) {
            // For example, for the flow "packing" and k = 2 the label starts with "packing,
            // failing step 2 (", followed by the step's name and the file's name.
            const std::string where = std::string(flow.name) + ", " + what + " " + std::to_string(k) + " ("
                + FileStepName(steps[k].first) + " " + steps[k].second.toStdString() + ")";
            // Each k gets a fresh folder, so leftovers of one run cannot hide or cause a fault in
            // the next.
            TempFolder folder;
            const QString path = makeClassFile(folder);
            if (flow.prepare)
                flow.prepare(path);
            body(flow, k, where, folder, path);
        }
    }
}

TEST(KillPoints, AProcessStoppedAtAnyStepLeavesThePlanWhole)
{
    // The "fast" style forks and runs the statement directly in the child. The hook set inside the
    // statement therefore exists only in the child process.
    GTEST_FLAG_SET(death_test_style, "fast");
    forEveryStep(
        "stopped at step",
        [](const Flow& flow, size_t k, const std::string& where, const TempFolder& folder, const QString& path) {
            // The child counts every step and stops at the k-th. If the flow ends before reaching
            // step k, std::_Exit(0) gives exit code 0 and the expectation fails. _Exit runs no
            // destructors or exit handlers, so the child does no cleanup on the files.
            EXPECT_EXIT(
                {
                    size_t n = 0;
                    SetFileFaultHook(
                        [&](FileStep, const QString&) { return n++ == k ? FileFault::stop() : FileFault::proceed(); });
                    flow.run(path);
                    std::_Exit(0);
                },
                ::testing::ExitedWithCode(kStoppedAtStepExitCode), "")
                << where;
            // After the child has exited, the parent process opens the folder as the next program
            // would.
            expectPlanWhole(folder, where);
        });
}

TEST(FailPoints, AStepThatFailsIsReportedAndLeavesThePlanWholeWithoutLeftovers)
{
    forEveryStep(
        "failing step",
        [](const Flow& flow, size_t k, const std::string& where, const TempFolder& folder, const QString& path) {
            {
                size_t n = 0;
                // The k-th step fails with ENOSPC and every other step proceeds. The hook sits in
                // an inner block, so it is gone before the leftover check and the reopening, which
                // then run without faults.
                FaultHook hook([&](FileStep, const QString&) {
                    return n++ == k ? FileFault::fail(ENOSPC) : FileFault::proceed();
                });
                EXPECT_FALSE(flow.run(path)) << where << ": a failure must not be reported as success";
            }
            // A failed step must not leave any ".mivo-" work file behind.
            EXPECT_EQ(workFiles(folder), QStringList()) << where;
            expectPlanWhole(folder, where);
        });
}

TEST(FailPoints, AFullDiskWhileUnpackingSaysSo)
{
    TempFolder folder;
    const QString path = makeClassFile(folder);
    ASSERT_EQ(PackCounselingFile(path), QString());
    FaultHook hook([](FileStep step, const QString&) {
        // Every Write fails with ENOSPC, so unpacking fails on its first write.
        return step == FileStep::Write ? FileFault::fail(ENOSPC) : FileFault::proceed();
    });
    const UnpackResult r = UnpackCounselingFile(path);
    EXPECT_EQ(r.status, UnpackResult::Status::Failed);
    // The disk-full cause must reach the message, not just a generic failure.
    EXPECT_TRUE(r.message.contains(QStringLiteral("Der Datenträger ist voll."))) << r.message.toStdString();
    // After the failed unpacking the file must still be the archive, not a partly written
    // database.
    EXPECT_TRUE(LooksLikeArchive(path));
}

TEST(Opening, APlainFileIsNeverRenamedOrRemoved)
{
    TempFolder folder;
    const QString path = makeClassFile(folder);
    std::vector<FileStep> steps;
    // Every hooked step is recorded. Opening a file that makeClassFile has already upgraded must
    // take none of them.
    FaultHook hook([&](FileStep step, const QString&) {
        steps.push_back(step);
        return FileFault::proceed();
    });
    Opening o;
    ASSERT_TRUE(o.open(path));
    EXPECT_TRUE(steps.empty());
}

TEST(Races, ASecondReductionWhileTheFirstRunsFailsAsInUse)
{
    TempFolder folder;
    const QString path = makeClassFile(folder);
    Opening first;
    Opening second;
    // Both programs open the class file before either one reduces it.
    ASSERT_TRUE(first.open(path));
    ASSERT_TRUE(second.open(path));
    // The second program tries while the first is about to put its file in
    // place, and again when the first is done.
    QString duringFirst = QStringLiteral("nicht versucht");
    bool tried = false;
    FaultHook hook([&](FileStep step, const QString&) {
        // The second program's reduction runs inside the hook at the first reduction's first
        // Rename, while that reduction is still underway. tried stops the nested reduction's own
        // Rename steps from starting yet another one.
        if (step == FileStep::Rename && !tried) {
            tried = true;
            duringFirst = MakeStudentFile(second.dm, second.file.students[0], true, 0);
        }
        return FileFault::proceed();
    });
    // The first program reduces to students[1], the second to students[0], so the two reductions
    // target different students of the same file.
    const QString reduced = MakeStudentFile(first.dm, first.file.students[1], true, 0);
    ASSERT_EQ(reduced, folder.path(kReduced));
    EXPECT_TRUE(duringFirst.isEmpty()) << duringFirst.toStdString();
    const auto errors = second.dialogs.texts(QStringLiteral("error"));
    // Exactly one error must be shown, and it must say the file is in use by another program.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("wird gerade von einem anderen Programm verwendet")))
        << errors[0].toStdString();
    EXPECT_EQ(plan(reduced), kPlan);
    // The reduced file holds only its one student.
    EXPECT_EQ(ReadScalar(reduced, QStringLiteral("select count(*) from ABP_Schueler")).toInt(), 1);
    // Only the reduced file remains: the class file has been replaced and no visible file is left
    // over.
    EXPECT_EQ(QDir(folder.root()).entryList(QDir::Files), QStringList{kReduced});
}

TEST(Races, TwoCompactionsInOneFolderUseWorkFilesOfTheirOwn)
{
    TempFolder folder;
    const QString a = makeClassFile(folder);
    const QString b = MakeDeliveredFile(folder, QStringLiteral("B.mvd"),
                                        MiniSchoolSql() + StudentsSql({QStringLiteral("Zander,Zoe,Q1")}));
    QStringList created;
    bool nested = false;
    ScriptedDialogs dialogs;
    // Each Create step records the name of the file it creates. At A's first Write, B's whole
    // compaction runs nested. nested keeps B's own Writes from starting another one.
    FaultHook hook([&](FileStep step, const QString& p) {
        if (step == FileStep::Create)
            created << QFileInfo(p).fileName();
        // B's whole compaction runs while A writes its copy.
        if (step == FileStep::Write && !nested) {
            nested = true;
            EXPECT_TRUE(CompactDatabase(b, DatabasePassword(), dialogs));
        }
        return FileFault::proceed();
    });
    ASSERT_TRUE(CompactDatabase(a, DatabasePassword(), dialogs));
    // Exactly two files are created, one per compaction, and their names differ, so neither
    // compaction used the other's work file.
    ASSERT_EQ(created.size(), 2);
    EXPECT_NE(created[0], created[1]);
    EXPECT_EQ(plan(a), kPlan);
    EXPECT_EQ(ReadScalar(a, QStringLiteral("select count(*) from ABP_Schueler")).toInt(), 2);
    EXPECT_EQ(ReadScalar(b, QStringLiteral("select group_concat(Name) from ABP_Schueler")).toString(),
              QStringLiteral("Zander"));
    // Sorted by name, "B.mvd" comes before "K.mvd". No work file remains in the folder.
    EXPECT_EQ(QDir(folder.root()).entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("B.mvd"), kKlasse}));
}

TEST(Races, AFileMovedAwayDuringTheCompactionIsNotReplacedByAnEmptyOne)
{
    TempFolder folder;
    const QString path = makeClassFile(folder);
    const QString moved = folder.path(QStringLiteral("verschoben.mvd"));
    ScriptedDialogs dialogs;
    FaultHook hook([&](FileStep step, const QString&) {
        // When the work file is created, the original is moved to another name. The compaction
        // must then fail rather than put a copy back under the old path.
        if (step == FileStep::Create) {
            EXPECT_TRUE(QFile::rename(path, moved));
        }
        return FileFault::proceed();
    });
    EXPECT_FALSE(CompactDatabase(path, DatabasePassword(), dialogs));
    ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1u);
    // The old path stays free, and the moved file still holds the whole plan.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(plan(moved), kPlan);
    EXPECT_EQ(QDir(folder.root()).entryList(QDir::Files), QStringList{QStringLiteral("verschoben.mvd")});
}

} // namespace
} // namespace mivo::test
