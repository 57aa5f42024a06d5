// mivo-cli show, click, clear-cell, copy-forward and clear on a student
// file of the small test school.
#include "schuelerdatei.h"
#include "support/fixtures.h"
#include "support/qstringprinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Uses the path, sql() and json() members of CliSchuelerDatei. The helpers below turn the stored
// plan and the JSON output into the same comma-joined form so that the two can be compared.
class PlanCommands : public CliSchuelerDatei {
protected:
    // The stored course types of a subject as "E1,E2,Q1,Q2,Q3,Q4".
    QString plan(const QString& fach)
    {
        // ifnull turns a NULL cell into an empty field, so a subject with only E1='S' reads
        // "S,,,,,". The code is put straight into the SQL with arg and must contain no quote.
        return ReadScalar(path,
                          QStringLiteral("select ifnull(Kursart_E1,'')||','||ifnull(Kursart_E2,'')||','||"
                                         "ifnull(Kursart_Q1,'')||','||ifnull(Kursart_Q2,'')||','||"
                                         "ifnull(Kursart_Q3,'')||','||ifnull(Kursart_Q4,'') from "
                                         "ABP_SchuelerFaecher where FachKrz='%1'")
                              .arg(fach))
            .toString();
    }

    // Searches the rows array in a straight line for the subject code. A missing row records a
    // non-fatal failure and returns an empty object, so the test goes on and the lookups that
    // follow read null values.
    static QJsonObject row(const QJsonObject& o, const QString& fach)
    {
        for (const QJsonValue& v : o[QStringLiteral("rows")].toArray())
            if (v[QStringLiteral("fachKrz")].toString() == fach)
                return v.toObject();
        ADD_FAILURE() << "no row " << fach.toStdString();
        return {};
    }

    // The six slots are read in fixed order. A null or missing JSON value gives an empty string,
    // which matches the empty fields that plan() makes.
    static QString kursarten(const QJsonObject& r)
    {
        QStringList k;
        for (const char* s : {"E1", "E2", "Q1", "Q2", "Q3", "Q4"})
            k << r[QStringLiteral("kursarten")][QLatin1String(s)].toString();
        return k.join(QLatin1Char(','));
    }
};

// Q2='N' in the catalog locks only the Q2 cell of BI, while its Q1 cell stays open and still has
// no course type (null). show runs no check, so the JSON has no "check" key.
TEST_F(PlanCommands, ShowPrintsThePlanWithTheModelsFlags)
{
    sql(QStringLiteral("update ABP_Faecher set Q2='N' where FachKrz='BI'"));
    const CliResult r = RunCli({QStringLiteral("show"), path, QStringLiteral("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = json(r);
    EXPECT_EQ(o[QStringLiteral("student")][QStringLiteral("name")].toString(), QStringLiteral("Muster"));
    EXPECT_EQ(o[QStringLiteral("defaultPhase")].toString(), QStringLiteral("E1"));
    EXPECT_EQ(o[QStringLiteral("rows")].toArray().size(), 12);
    EXPECT_FALSE(o.contains(QStringLiteral("check")));
    const QJsonObject bi = row(o, QStringLiteral("BI"));
    EXPECT_TRUE(bi[QStringLiteral("kursarten")][QStringLiteral("Q1")].isNull());
    EXPECT_TRUE(bi[QStringLiteral("zellen")][QStringLiteral("Q2")][QStringLiteral("gesperrt")].toBool());
    EXPECT_FALSE(bi[QStringLiteral("zellen")][QStringLiteral("Q1")][QStringLiteral("gesperrt")].toBool());

    // Without --json the plan is printed as tab-separated text behind a header row. An empty field
    // shows as ".", as the expected BI line shows.
    const CliResult text = RunCli({QStringLiteral("show"), path});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Fach\tBezeichnung\tSF\tBJ\tEF.1")));
    EXPECT_TRUE(
        text.out.contains(QStringLiteral("BI\tBiologie\t.\t.\t.\t.\t.\t.\t.\t.\t.\t#FCCCA5\t. . . G . . G\tG/G")))
        << text.out.toStdString();
}

// With M written in E1 and E2, a click on Q1 gives LK and carries it through Q4, makes M Abitur
// subject 1 and stores the result in the file.
TEST_F(PlanCommands, ClickCarriesTheChangeStoresItAndPrintsTheCheck)
{
    sql(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1='S', Kursart_E2='S' where FachKrz='M'"));
    const CliResult r =
        RunCli({QStringLiteral("click"), path, QStringLiteral("M"), QStringLiteral("Q1"), QStringLiteral("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = json(r);
    const QJsonObject m = row(o, QStringLiteral("M"));
    EXPECT_EQ(kursarten(m), QStringLiteral("S,S,LK,LK,LK,LK"));
    EXPECT_EQ(m[QStringLiteral("abiturFach")].toInt(), 1);
    EXPECT_EQ(plan(QStringLiteral("M")), QStringLiteral("S,S,LK,LK,LK,LK"));
    // The check ran for the phase the window selects, after the change.
    const QJsonObject check = o[QStringLiteral("check")].toObject();
    // Third entry of the kurse counts, i.e. index 2, must read "1" after the change.
    EXPECT_EQ(check[QStringLiteral("phase")].toString(), QStringLiteral("G"));
    EXPECT_EQ(
        check[QStringLiteral("counts")][QStringLiteral("kurse")].toArray().at(2)[QStringLiteral("text")].toString(),
        QStringLiteral("1"));
    EXPECT_FALSE(check[QStringLiteral("messages")].toArray().isEmpty());
    // Saving sets the student's Zeitstempel in the form yyyy-MM-dd hh:mm:ss.
    const QString stamp =
        ReadScalar(path, QStringLiteral("select Zeitstempel from ABP_Schueler where ID=1")).toString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")).match(stamp).hasMatch())
        << stamp.toStdString();

    // Text output: the plan, then the check's heading and lists.
    const CliResult t2 = RunCli({QStringLiteral("click"), path, QStringLiteral("BI"), QStringLiteral("e1")});
    // The semester is given in lowercase ("e1") and still accepted. Clicking the empty E1 cell of
    // BI stores S there and leaves the later cells empty.
    ASSERT_EQ(t2.exitCode, 0);
    EXPECT_TRUE(t2.out.contains(QStringLiteral("Belegungsverpflichtungen:")));
    EXPECT_EQ(plan(QStringLiteral("BI")), QStringLiteral("S,,,,,"));
}

// BI is locked in Q2 and holds M there as Abitur subject 3. A click, the Delete key on Q2 and the
// Delete key on the AF column must each exit with 0 and change nothing.
TEST_F(PlanCommands, RefusedGesturesChangeNothingAndSucceed)
{
    sql(QStringLiteral("update ABP_Faecher set Q2='N' where FachKrz='BI'"));
    sql(QStringLiteral(
        "update ABP_SchuelerFaecher set Kursart_E1='S', Kursart_Q2='M', AbiturFach=3 where FachKrz='BI'"));
    for (const QStringList& args :
         {QStringList{QStringLiteral("click"), path, QStringLiteral("BI"), QStringLiteral("Q2")},
          QStringList{QStringLiteral("clear-cell"), path, QStringLiteral("BI"), QStringLiteral("Q2")},
          QStringList{QStringLiteral("clear-cell"), path, QStringLiteral("BI"), QStringLiteral("AF")}}) {
        const CliResult r = RunCli(args + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(r.exitCode, 0) << args.join(QLatin1Char(' ')).toStdString() << r.err.toStdString();
        EXPECT_EQ(kursarten(row(json(r), QStringLiteral("BI"))), QStringLiteral("S,,,M,,"));
    }
    EXPECT_EQ(plan(QStringLiteral("BI")), QStringLiteral("S,,,M,,"));
    EXPECT_EQ(ReadScalar(path, QStringLiteral("select AbiturFach from ABP_SchuelerFaecher where FachKrz='BI'")).toInt(),
              3);
    // A Zeitstempel that is still NULL shows that none of the three runs saved the student.
    EXPECT_TRUE(ReadScalar(path, QStringLiteral("select Zeitstempel from ABP_Schueler where ID=1")).isNull());
}

// Each bad call must exit with 2 and print a specific message. clear needs --from, and Q2 is not
// accepted as a start, only E1 or Q1, as the last test uses.
TEST_F(PlanCommands, UnknownSubjectSlotOrSemesterIsAUsageError)
{
    struct Case {
        QStringList args;
        const char* meldung;
    } cases[] = {
        {{QStringLiteral("click"), path, QStringLiteral("XY"), QStringLiteral("Q1")}, "Das Fach \"XY\""},
        {{QStringLiteral("click"), path, QStringLiteral("BI"), QStringLiteral("Q9")}, "Unbekannte Spalte \"Q9\""},
        {{QStringLiteral("clear-cell"), path, QStringLiteral("BI")}, "Aufruf: mivo-cli clear-cell"},
        {{QStringLiteral("copy-forward"), path, QStringLiteral("E1"), QStringLiteral("AF")},
         "Unbekanntes Halbjahr \"AF\""},
        {{QStringLiteral("clear"), path}, "Aufruf: mivo-cli clear"},
        {{QStringLiteral("clear"), path, QStringLiteral("--from"), QStringLiteral("Q2")}, "Aufruf: mivo-cli clear"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.meldung))) << r.err.toStdString();
    }
}

// BI is set to LK from Q1 through Q4 and is Abitur subject 2. Deleting at Q3 clears Q1 through Q4,
// keeps the EF cells and removes the Abitur number. A check still runs afterwards.
TEST_F(PlanCommands, ClearCellIsTheDeleteKey)
{
    sql(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1='S', Kursart_E2='S', Kursart_Q1='LK', "
                       "Kursart_Q2='LK', Kursart_Q3='LK', Kursart_Q4='LK', AbiturFach=2 where FachKrz='BI'"));
    const CliResult r = RunCli(
        {QStringLiteral("clear-cell"), path, QStringLiteral("BI"), QStringLiteral("Q3"), QStringLiteral("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(plan(QStringLiteral("BI")), QStringLiteral("S,S,,,,"));
    const QJsonObject o = json(r);
    EXPECT_TRUE(row(o, QStringLiteral("BI"))[QStringLiteral("abiturFach")].isNull());
    EXPECT_TRUE(o.contains(QStringLiteral("check")));
}

TEST_F(PlanCommands, CopyForwardAsTheButtonsAndTheRangeDialog)
{
    sql(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1='S' where FachKrz in ('BI', 'D')"));
    // A range that runs backwards, from Q1.2 to EF.2, is refused with "Falsche Angaben" and must
    // leave the plan as it was.
    const CliResult falsch =
        RunCli({QStringLiteral("copy-forward"), path, QStringLiteral("Q1.2"), QStringLiteral("EF.2")});
    EXPECT_NE(falsch.exitCode, 0);
    EXPECT_EQ(falsch.err.trimmed(), QStringLiteral("Falsche Angaben"));
    EXPECT_EQ(plan(QStringLiteral("BI")), QStringLiteral("S,,,,,"));

    // Copying inside EF, from E1 to E2, checks phase E1.
    const CliResult ef = RunCli(
        {QStringLiteral("copy-forward"), path, QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("--json")});
    ASSERT_EQ(ef.exitCode, 0) << ef.err.toStdString();
    EXPECT_EQ(json(ef)[QStringLiteral("check")][QStringLiteral("phase")].toString(), QStringLiteral("E1"));
    EXPECT_EQ(plan(QStringLiteral("BI")), QStringLiteral("S,S,,,,"));

    // A copy that reaches into the Q phase checks phase G. The last semester takes M rather than
    // S, giving "S,S,S,S,S,M" for both BI and D.
    const CliResult r = RunCli(
        {QStringLiteral("copy-forward"), path, QStringLiteral("E1"), QStringLiteral("Q4"), QStringLiteral("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = json(r);
    EXPECT_EQ(o[QStringLiteral("check")][QStringLiteral("phase")].toString(), QStringLiteral("G"));
    EXPECT_EQ(kursarten(row(o, QStringLiteral("BI"))), QStringLiteral("S,S,S,S,S,M"));
    EXPECT_EQ(plan(QStringLiteral("D")), QStringLiteral("S,S,S,S,S,M"));
}

// Every subject starts with S from E1 through Q3 and M in Q4.
TEST_F(PlanCommands, ClearFromEF1OrQ11)
{
    sql(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1='S', Kursart_E2='S', Kursart_Q1='S', "
                       "Kursart_Q2='S', Kursart_Q3='S', Kursart_Q4='M'"));
    // --from Q1 clears the four Q semesters and keeps EF, so BI reads "S,S,,,,".
    const CliResult q = RunCli({QStringLiteral("clear"), path, QStringLiteral("--from"), QStringLiteral("Q1")});
    ASSERT_EQ(q.exitCode, 0) << q.err.toStdString();
    EXPECT_EQ(plan(QStringLiteral("BI")), QStringLiteral("S,S,,,,"));

    // --from E1 clears all of BI, while D and M keep their S in E1. The check then runs for phase
    // E1.
    const CliResult e = RunCli(
        {QStringLiteral("clear"), path, QStringLiteral("--from"), QStringLiteral("E1"), QStringLiteral("--json")});
    ASSERT_EQ(e.exitCode, 0) << e.err.toStdString();
    EXPECT_EQ(plan(QStringLiteral("BI")), QStringLiteral(",,,,,"));
    EXPECT_EQ(plan(QStringLiteral("D")), QStringLiteral("S,,,,,"));
    EXPECT_EQ(plan(QStringLiteral("M")), QStringLiteral("S,,,,,"));
    EXPECT_EQ(json(e)[QStringLiteral("check")][QStringLiteral("phase")].toString(), QStringLiteral("E1"));
}

} // namespace
} // namespace mivo::test
