// The demo class file that the build makes from examples/demo-class.sql:
// it must open like a file from the counseling teacher's edition, and a
// student's own file made from it must carry the student's language
// history into the plan.
#include "store/datamodule.h"
#include "store/studentfile.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace mivo::test {
namespace {

// The build puts the demo beside the other build products:
// <build>/src/cli/mivo-cli → <build>/examples/demo-class.mvd.
QString BuiltDemoPath()
{
    QDir build = QFileInfo(QStringLiteral(MIVO_CLI_PATH)).absoluteDir();
    build.cdUp();
    build.cdUp();
    return build.filePath(QStringLiteral("examples/demo-class.mvd"));
}

QString CopyOfDemo(const TempFolder& folder)
{
    const QString copy = folder.path(QStringLiteral("demo-class.mvd"));
    if (!QFile::copy(BuiltDemoPath(), copy))
        ADD_FAILURE() << "Die Demodatei fehlt: " << BuiltDemoPath().toStdString();
    return copy;
}

std::string ShownText(const ScriptedDialogs& dialogs)
{
    std::string text;
    for (const Shown& s : dialogs.shown)
        text += s.kind.toStdString() + ": " + s.text.toStdString() + "\n";
    return text;
}

TEST(DemoFile, IsDeliveredWithoutVersionAndOpensWithoutAnyMessage)
{
    ASSERT_TRUE(QFileInfo::exists(BuiltDemoPath())) << BuiltDemoPath().toStdString();
    // Delivered state: the upgrade has not run on the built file.
    EXPECT_EQ(ReadScalar(BuiltDemoPath(), QStringLiteral("select count(*) from sqlite_master where name='ABP_Version'"))
                  .toInt(),
              0);

    TempFolder folder;
    const QString copy = CopyOfDemo(folder);
    ScriptedDialogs dialogs;
    TDM dm(dialogs);
    OpenedFile opened;
    ASSERT_TRUE(OpenCounselingFile(dm, copy, opened)) << ShownText(dialogs);
    EXPECT_TRUE(dialogs.shown.empty()) << ShownText(dialogs);
    EXPECT_EQ(dm.conABP().scalar(QStringLiteral("select Version from ABP_Version")).toString(),
              QStringLiteral("20100702"));
    EXPECT_EQ(opened.schulformKrz, QStringLiteral("GY"));
    EXPECT_EQ(dm.SprachenfolgeModus, 0);

    ASSERT_EQ(opened.students.size(), 7u);
    EXPECT_EQ(opened.students.front().name, QStringLiteral("Becker")); // name order
    EXPECT_TRUE(std::any_of(opened.students.begin(), opened.students.end(), [](const StudentChoice& s) {
        return s.name == QStringLiteral("D'Angelo") && s.vorname == QStringLiteral("Giulia")
            && s.klasse == QStringLiteral("EF");
    }));
}

struct ChooseCase {
    int id;
    const char* fileName;
    // FachKrz|Sprachenfolge|FS_BeginnJg of the plan's language rows, by place.
    QStringList languages;
};

void PrintTo(const ChooseCase& c, std::ostream* os)
{
    *os << "student " << c.id;
}

class DemoChoose : public ::testing::TestWithParam<ChooseCase> {};

TEST_P(DemoChoose, ReducesACopyToTheStudentAndTransfersTheLanguageHistory)
{
    const ChooseCase& c = GetParam();
    TempFolder folder;
    const QString copy = CopyOfDemo(folder);

    const CliResult r = RunCli({QStringLiteral("choose"), copy, QStringLiteral("--student"), QString::number(c.id)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString reduced = r.out.trimmed();
    EXPECT_EQ(QFileInfo(reduced).fileName(), QString::fromUtf8(c.fileName));
    EXPECT_FALSE(QFileInfo::exists(copy)); // moved to the student's name

    ScriptedDialogs dialogs;
    TDM dm(dialogs);
    OpenedFile opened;
    ASSERT_TRUE(OpenCounselingFile(dm, reduced, opened)) << ShownText(dialogs);
    ASSERT_EQ(opened.students.size(), 1u);
    EXPECT_EQ(opened.students.front().id, c.id);
    Database& db = dm.conABP();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerSprachenfolge where Schueler_ID<>?"), {c.id})
                  .toInt(),
              0);

    PrepareStudent(dm, c.id);
    EXPECT_TRUE(dialogs.shown.empty()) << ShownText(dialogs);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where Schueler_ID=?"), {c.id}).toInt(),
              db.scalar(QStringLiteral("select count(*) from ABP_Faecher")).toInt());
    const ResultSet rows =
        db.query(QStringLiteral("select FachKrz, Sprachenfolge, FS_BeginnJg from ABP_SchuelerFaecher "
                                "where Schueler_ID=? and Sprachenfolge is not null "
                                "order by Sprachenfolge"),
                 {c.id});
    QStringList languages;
    for (int i = 0; i < rows.size(); ++i)
        languages << QStringLiteral("%1|%2|%3")
                         .arg(rows.text(i, QStringLiteral("FachKrz")), rows.text(i, QStringLiteral("Sprachenfolge")),
                              rows.text(i, QStringLiteral("FS_BeginnJg")));
    EXPECT_EQ(languages.join(QStringLiteral(", ")).toStdString(), c.languages.join(QStringLiteral(", ")).toStdString());
    // Every transferred history row is gone from the delivered table.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerSprachenfolge")).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Students, DemoChoose,
    ::testing::Values(
        // An apostrophe in the name; the history's "E5" names the catalog's "E".
        ChooseCase{2, "D'Angelo_Giulia_EF.mvd", {QStringLiteral("E|1|5"), QStringLiteral("F6|2|6")}},
        // Three languages; Latin begun in class 8 lands on the catalog's Latin.
        ChooseCase{
            3, "Schmidt_Hannah_EF.mvd", {QStringLiteral("E|1|5"), QStringLiteral("F6|2|6"), QStringLiteral("L6|3|8")}},
        // Latin first (class 5), English from class 6.
        ChooseCase{5, "Müller_Sophie_EF.mvd", {QStringLiteral("L6|1|5"), QStringLiteral("E|2|6")}}),
    [](const ::testing::TestParamInfo<ChooseCase>& info) { return "Student" + std::to_string(info.param.id); });

} // namespace
} // namespace mivo::test
