// mivo-cli check --all-students: the whole class in one run, the file kept
// whole.
#include "support/fixtures.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// The three students are inserted as Muster, D'Angelo, Abel, so any order the output shows must
// come from the command itself and not from insertion order.
TEST(CliCheckAll, EveryStudentOnceInNameOrderWithoutReducingTheFile)
{
    TempFolder folder;
    const QString path =
        MakeDeliveredFile(folder, QStringLiteral("klasse.mvd"),
                          MiniSchoolSql()
                              + StudentsSql({QStringLiteral("Muster,Max,EF"), QStringLiteral("D'Angelo,Luca,EF"),
                                             QStringLiteral("Abel,Anna,EF")}));
    // With --json and --all-students the command is expected to print one JSON object per student,
    // each on its own line, all for the one phase G passed here.
    const CliResult r = RunCli({QStringLiteral("check"), path, QStringLiteral("--all-students"),
                                QStringLiteral("--json"), QStringLiteral("--phase"), QStringLiteral("G")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // trimmed() drops the final newline first; without it the split would yield an empty fourth
    // entry and the count of three would fail.
    const QStringList lines = r.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    QStringList names;
    for (const QString& line : lines) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        names << o[QStringLiteral("student")].toObject()[QStringLiteral("name")].toString();
        EXPECT_EQ(o[QStringLiteral("phase")].toString(), QStringLiteral("G"));
        // A non-empty message list for every student shows that each one was actually checked
        // rather than only listed.
        EXPECT_FALSE(o[QStringLiteral("messages")].toArray().isEmpty());
    }
    // Expected order Abel, D'Angelo, Muster is sorted by name; the apostrophe in D'Angelo must not
    // move it out of place.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Abel"), QStringLiteral("D'Angelo"), QStringLiteral("Muster")}));
    // The file is kept whole: all three students remain in ABP_Schueler, each stored with phase G,
    // and messages exist for three distinct students.
    EXPECT_EQ(ReadScalar(path, QStringLiteral("select count(*) from ABP_Schueler where PruefPhase='G'")).toInt(), 3);
    EXPECT_EQ(
        ReadScalar(path, QStringLiteral("select count(distinct Schueler_ID) from ABP_SchuelerFehlermeldungen")).toInt(),
        3);

    // Phase E2 together with --all-students is expected to be refused with exit code 2 and an
    // error naming the phase.
    const CliResult bad = RunCli({QStringLiteral("check"), path, QStringLiteral("--all-students"),
                                  QStringLiteral("--phase"), QStringLiteral("E2")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("E2"))) << bad.err.toStdString();
}

TEST(CliCheckAll, AFileWithoutStudentsIsAnErrorNotAnEmptySuccess)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("leer.mvd"), MiniSchoolSql());
    const CliResult r =
        RunCli({QStringLiteral("check"), path, QStringLiteral("--all-students"), QStringLiteral("--json")});
    // A file with school data but no students must fail with exit code 1 and the German message,
    // not print nothing and exit 0.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("keine Schülerdaten"))) << r.err.toStdString();
}

} // namespace
} // namespace mivo::test
