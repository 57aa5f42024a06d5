// mivo-cli check on the college demo file that the build makes from
// examples/demo-college.sql (school form "WB"): the whole course of
// college students, the check of one introductory semester (--phase E2)
// for an evening grammar school student, and a language begun at the
// college, whose stored begin "1" the program reads as the introductory
// phase.
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// <build>/src/cli/mivo-cli → <build>/examples/demo-college.mvd.
QString BuiltCollegeDemo()
{
    QDir build = QFileInfo(QStringLiteral(MIVO_CLI_PATH)).absoluteDir();
    build.cdUp();
    build.cdUp();
    return build.filePath(QStringLiteral("examples/demo-college.mvd"));
}

class WbkCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.path(QStringLiteral("demo-college.mvd"));
        ASSERT_TRUE(QFile::copy(BuiltCollegeDemo(), path)) << BuiltCollegeDemo().toStdString();
    }

    QJsonObject check(int student, const QStringList& more = {})
    {
        const CliResult r = RunCli(QStringList{QStringLiteral("check"), path, QStringLiteral("--student"),
                                               QString::number(student), QStringLiteral("--json")}
                                   + more);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8());
        EXPECT_TRUE(doc.isObject()) << r.out.toStdString() << r.err.toStdString();
        return doc.object();
    }

    // "group:code" of every message, in the printed order.
    static QStringList messages(const QJsonObject& o)
    {
        QStringList l;
        for (const QJsonValue& m : o[QStringLiteral("messages")].toArray())
            l << m[QStringLiteral("group")].toString() + QLatin1Char(':') + m[QStringLiteral("code")].toString();
        return l;
    }

    // "text/color" of a counts box: kurse or stunden of semester i (0 … 5).
    static QString box(const QJsonObject& o, const char* row, int i)
    {
        const QJsonValue b = o[QStringLiteral("counts")][QLatin1String(row)].toArray().at(i);
        return b[QStringLiteral("text")].toString() + QLatin1Char('/') + b[QStringLiteral("color")].toString();
    }

    static QString total(const QJsonObject& o, const char* name)
    {
        const QJsonValue b = o[QStringLiteral("counts")][QLatin1String(name)];
        return b[QStringLiteral("text")].toString() + QLatin1Char('/') + b[QStringLiteral("color")].toString();
    }

    TempFolder folder;
    QString path;
};

TEST_F(WbkCheck, CollegePlansAreValidForTheWholeCourse)
{
    // Kerstin Albers: 31 hours in every semester.
    const QJsonObject albers = check(1);
    EXPECT_EQ(albers[QStringLiteral("phase")].toString(), QStringLiteral("G"));
    EXPECT_EQ(messages(albers), QStringList());
    EXPECT_EQ(box(albers, "kurse", 0), QStringLiteral("10/lime"));
    EXPECT_EQ(box(albers, "kurse", 2), QStringLiteral("8/neutral"));
    EXPECT_EQ(box(albers, "stunden", 2), QStringLiteral("31/lime"));
    EXPECT_EQ(total(albers, "anrechenbar"), QStringLiteral("32/lime"));
    EXPECT_EQ(total(albers, "jahresstunden"), QStringLiteral("93/neutral"));

    // Murat Demir: exactly the 30 hours of the college in the qualification
    // phase (yellow), with Spanish begun at the college (6 hours in EF).
    const QJsonObject demir = check(2);
    EXPECT_EQ(messages(demir), QStringList());
    EXPECT_EQ(box(demir, "stunden", 0), QStringLiteral("31/lime"));
    EXPECT_EQ(box(demir, "stunden", 5), QStringLiteral("30/yellow"));
    EXPECT_EQ(ReadScalar(path,
                         QStringLiteral("select FS_BeginnJg from ABP_SchuelerFaecher where Schueler_ID=2 and "
                                        "FachKrz='S'"))
                  .toString(),
              QStringLiteral("10"));
}

TEST_F(WbkCheck, PhaseE2ChecksTheSecondSemesterOnly)
{
    // Sabine Fischer planned EF only; religion in EF.1 only. The program
    // selects EF.2 for such a plan.
    const QJsonObject standard = check(3);
    EXPECT_EQ(standard[QStringLiteral("phase")].toString(), QStringLiteral("E2"));

    const QJsonObject e2 = check(3, {QStringLiteral("--phase"), QStringLiteral("E2")});
    EXPECT_EQ(messages(e2), QStringList{QStringLiteral("I:RE_1")});
    EXPECT_EQ(box(e2, "kurse", 1), QStringLiteral("6/lime"));
    EXPECT_EQ(box(e2, "stunden", 1), QStringLiteral("22/lime"));
    EXPECT_EQ(ReadScalar(path, QStringLiteral("select PruefPhase from ABP_Schueler where ID=3")).toString(),
              QStringLiteral("E"));

    const QJsonObject e1 = check(3, {QStringLiteral("--phase"), QStringLiteral("E1")});
    EXPECT_EQ(messages(e1), QStringList());

    const CliResult text = RunCli({QStringLiteral("check"), path, QStringLiteral("--student"), QStringLiteral("3"),
                                   QStringLiteral("--phase"), QStringLiteral("E2")});
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Ergebnisse der Prüfung für die Einführungsphase, 2. Sem.")))
        << text.out.toStdString();
}

TEST_F(WbkCheck, LanguageBegunAtTheCollegeCannotBeALeistungskurs)
{
    // Spanish (stored begin "1") as Leistungskurs in place of mathematics.
    ASSERT_EQ(RunCli({QStringLiteral("sql"), path,
                      QStringLiteral("update ABP_SchuelerFaecher set Kursart_Q1='LK', Kursart_Q2='LK', "
                                     "Kursart_Q3='LK', Kursart_Q4='LK', AbiturFach=2 where Schueler_ID=2 and "
                                     "FachKrz='S'"),
                      QStringLiteral("update ABP_SchuelerFaecher set Kursart_Q1='S', Kursart_Q2='S', "
                                     "Kursart_Q3='S', Kursart_Q4='S', AbiturFach=NULL where Schueler_ID=2 and "
                                     "FachKrz='M'")})
                  .exitCode,
              0);
    const QStringList m = messages(check(2, {QStringLiteral("--phase"), QStringLiteral("G")}));
    EXPECT_TRUE(m.contains(QStringLiteral("B:FS_11"))) << m.join(QLatin1Char(' ')).toStdString();
}

} // namespace
} // namespace mivo::test
