// mivo-cli suggest on a student file of the small test school: the JSON
// shape the README documents, the German text, and that the steps it
// prints, repeated with click and clear-cell, remove the message.
#include "schuelerdatei.h"
#include "support/fixtures.h"
#include "support/qstringprinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Fixture for the suggest tests: it lays a fixed plan over the emptied student file. It also reads
// back two things that tests compare before and after a command: the check's message codes and a
// dump of every plan field.
class Suggest : public CliSchuelerDatei {
protected:
    void SetUp() override
    {
        // The base SetUp asserts, and a failed ASSERT only returns from the base. Without this
        // check the plan updates below would run against a file that was never prepared.
        CliSchuelerDatei::SetUp();
        if (HasFatalFailure())
            return;
        // A qualification-phase plan with one advanced course only and no
        // social science after EF.2.
        const char* plan[][3] = {
            {"D", "'S','S','LK','LK','LK','LK'", "1"},     {"M", "'S','S','S','S','S','M'", "3"},
            {"E", "'S','S','S','S','S','S'", "4"},         {"BI", "'S','S','M','M','M','M'", "null"},
            {"GE", "'S','S',null,null,null,null", "null"}, {"SW", "'S','S',null,null,null,null", "null"},
            {"KR", "'M','M','M','M','M','M'", "null"},     {"SP", "'M','M','M','M','M','M'", "null"}};
        // Each row is {FachKrz, six quoted course types E1 to Q4, AbiturFach}. The second column
        // already carries its commas and quotes, so %1 fills six of the seven values of the
        // row-value update. The arg order maps z[1] to %1, z[2] to %2 and z[0] to %3. For example,
        // the row "M" sets Q4 to 'M' and AbiturFach to 3.
        for (const auto& z : plan)
            sql(QStringLiteral("update ABP_SchuelerFaecher set (Kursart_E1, Kursart_E2, Kursart_Q1, Kursart_Q2, "
                               "Kursart_Q3, Kursart_Q4, AbiturFach) = (%1, %2) where FachKrz='%3'")
                    .arg(QString::fromLatin1(z[1]), QString::fromLatin1(z[2]), QString::fromLatin1(z[0])));
    }

    // The codes of the check's messages of groups B and S.
    QStringList bsCodes()
    {
        // The check runs over the whole course (phase G) with JSON output, so the codes can be
        // compared with those of suggest for the same phase.
        const CliResult r = RunCli(
            {QStringLiteral("check"), path, QStringLiteral("--phase"), QStringLiteral("G"), QStringLiteral("--json")});
        QStringList codes;
        for (const QJsonValue& m : json(r)[QStringLiteral("messages")].toArray())
            if (m[QStringLiteral("group")].toString() != QLatin1String("I"))
                codes << m[QStringLiteral("code")].toString();
        return codes;
    }

    // Every plan field of every row, as one text.
    QString planText()
    {
        // SQLite's || yields null when any operand is null, so ifnull turns each empty field into
        // '' before concatenating. A row then reads as its code and its filled fields, for example
        // "GE:SS", and rows are joined with ';'.
        return ReadScalar(path,
                          QStringLiteral("select group_concat(FachKrz||':'||ifnull(Kursart_E1,'')||ifnull("
                                         "Kursart_E2,'')||ifnull(Kursart_Q1,'')||ifnull(Kursart_Q2,'')||ifnull("
                                         "Kursart_Q3,'')||ifnull(Kursart_Q4,'')||ifnull(AbiturFach,''), ';') "
                                         "from ABP_SchuelerFaecher"))
            .toString();
    }
};

TEST_F(Suggest, JsonHasTheDocumentedShapeAndItsStepsRemoveTheMessageWithClicks)
{
    // Suggest is only worth testing if the prepared plan has at least one B or S message to
    // repair.
    const QStringList vorher = bsCodes();
    ASSERT_FALSE(vorher.isEmpty());
    const QString planVorher = planText();
    const CliResult r = RunCli(
        {QStringLiteral("suggest"), path, QStringLiteral("--phase"), QStringLiteral("G"), QStringLiteral("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Comparing the full field dump proves that suggest only reads the file.
    EXPECT_EQ(planText(), planVorher) << "suggest changes no plan row";
    const QJsonObject o = json(r);
    EXPECT_EQ(o[QStringLiteral("phase")].toString(), QStringLiteral("G"));
    const QJsonArray meldungen = o[QStringLiteral("messages")].toArray();
    QStringList codes;
    QJsonObject mitVorschlag;
    for (const QJsonValue& m : meldungen) {
        codes << m[QStringLiteral("code")].toString();
        EXPECT_FALSE(m[QStringLiteral("text")].toString().isEmpty());
        const QJsonArray vs = m[QStringLiteral("suggestions")].toArray();
        // A message carries either a non-empty suggestions array or a "none" key, never both and
        // never neither.
        EXPECT_EQ(vs.isEmpty(), m.toObject().contains(QStringLiteral("none")));
        for (const QJsonValue& v : vs) {
            // The first entry of clears must be the message's own code, so a suggestion always
            // names the message it is meant to remove.
            EXPECT_EQ(v[QStringLiteral("clears")].toArray().first().toString(), m[QStringLiteral("code")].toString());
            EXPECT_TRUE(v[QStringLiteral("adds")].isArray());
            EXPECT_TRUE(v[QStringLiteral("effects")].isArray());
            EXPECT_FALSE(v[QStringLiteral("cells")].toArray().isEmpty());
            EXPECT_TRUE(v[QStringLiteral("addedCourses")].isDouble());
            for (const QJsonValue& s : v[QStringLiteral("steps")].toArray()) {
                EXPECT_FALSE(s[QStringLiteral("fachKrz")].toString().isEmpty());
                // The slot is one of the six semesters or AF for the Abitur field, the same names
                // the click and clear-cell commands take below.
                EXPECT_TRUE(QStringList({"E1", "E2", "Q1", "Q2", "Q3", "Q4", "AF"})
                                .contains(s[QStringLiteral("slot")].toString()));
                EXPECT_TRUE(s[QStringLiteral("value")].isString());
                // The default of -1 makes a missing or non-numeric clicks field fail the check
                // instead of reading as 0.
                EXPECT_GE(s[QStringLiteral("clicks")].toInt(-1), 0);
            }
        }
        // Only the first message that has suggestions is kept; its first suggestion is taken as
        // the best one and is replayed below.
        if (mitVorschlag.isEmpty() && !vs.isEmpty())
            mitVorschlag = m.toObject();
    }
    EXPECT_EQ(codes, vorher) << "every message of groups B and S, in the order of the check";
    ASSERT_FALSE(mitVorschlag.isEmpty()) << r.out.toStdString();

    // The best suggestion, repeated with click and clear-cell.
    const QJsonObject bester = mitVorschlag[QStringLiteral("suggestions")].toArray().first().toObject();
    // Each step is replayed in order, because a later step may depend on the cell values an
    // earlier step set.
    for (const QJsonValue& s : bester[QStringLiteral("steps")].toArray()) {
        const QString fach = s[QStringLiteral("fachKrz")].toString();
        const QString slot = s[QStringLiteral("slot")].toString();
        const int klicks = s[QStringLiteral("clicks")].toInt();
        // Zero clicks means the step empties the cell. A positive count cycles the cell that many
        // times with click instead.
        if (klicks == 0) {
            ASSERT_EQ(RunCli({QStringLiteral("clear-cell"), path, fach, slot}).exitCode, 0);
        }
        for (int k = 0; k < klicks; ++k) {
            ASSERT_EQ(RunCli({QStringLiteral("click"), path, fach, slot}).exitCode, 0);
        }
    }
    // The replayed message must be gone, and no code may appear that was not there before the
    // steps.
    const QStringList nachher = bsCodes();
    EXPECT_FALSE(nachher.contains(mitVorschlag[QStringLiteral("code")].toString()));
    for (const QString& c : nachher)
        EXPECT_TRUE(vorher.contains(c)) << "new message " << c.toStdString();
}

TEST_F(Suggest, TextNamesSubjectSemesterAndCourseTypeInGerman)
{
    // Without --json the plain German text is printed, which the next two checks search for.
    const CliResult r = RunCli({QStringLiteral("suggest"), path, QStringLiteral("--phase"), QStringLiteral("G")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The social science missing in the qualification phase: one click on
    // Q1.1 of social sciences carries on to the later semesters.
    EXPECT_TRUE(r.out.contains(
        QStringLiteral("Sozialwissenschaften in Q1.1 schriftlich (S) belegen — wird bis Q2.2 übernommen")))
        << r.out.toStdString();
    // The step line spells out the CLI call, so a user can repeat it by hand.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Schritte: click SW Q1"))) << r.out.toStdString();
}

TEST_F(Suggest, APhaseTheSchoolDoesNotOfferIsRefused)
{
    // This school does not offer E2 as a check phase. The refusal uses exit code 2 and an error
    // text that names the Prüfphase.
    const CliResult r = RunCli({QStringLiteral("suggest"), path, QStringLiteral("--phase"), QStringLiteral("E2")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Prüfphase"))) << r.err.toStdString();
}

} // namespace
} // namespace mivo::test
