// Slots and columns, the plan pattern and the shared classifiers of subjects.
#include "support/qstringprinter.h"
#include "planning/kursarten.h"
#include "planning/planrow.h"
#include "store/datamodule.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Builds a row with only the language fields that the classifiers read; alsNeueFSInSII defaults to
// "N".
PlanRow sprache(const char* istFS, const char* sprachenfolge, const char* beginnJg, const char* stat,
                const char* neueFS = "N")
{
    PlanRow r;
    r.istFS = QString::fromLatin1(istFS);
    r.sprachenfolge = QString::fromLatin1(sprachenfolge);
    r.fsBeginnJg = QString::fromLatin1(beginnJg);
    r.statistikKrz = QString::fromLatin1(stat);
    r.alsNeueFSInSII = QString::fromLatin1(neueFS);
    return r;
}

TEST(Kursarten, ColumnsAndSlots)
{
    // Kursart_E1 to Kursart_Q4 give slots 1 to 6; Kursart_AF and any other column give 0.
    EXPECT_EQ(SlotAusSpalte(QStringLiteral("Kursart_E1")), 1);
    EXPECT_EQ(SlotAusSpalte(QStringLiteral("Kursart_Q4")), 6);
    EXPECT_EQ(SlotAusSpalte(QStringLiteral("Kursart_AF")), 0);
    EXPECT_EQ(SlotAusSpalte(QStringLiteral("kursart_E1")), 0); // the prefix is case-sensitive
    EXPECT_EQ(SlotAusSpalte(QStringLiteral("AbiturFach")), 0);
    // Unlike the slot prefix, IstEPhasenSpalte accepts a lowercase e2, but it accepts only
    // Kursart_ columns.
    EXPECT_TRUE(IstEPhasenSpalte(QStringLiteral("Kursart_e2")));
    EXPECT_FALSE(IstEPhasenSpalte(QStringLiteral("Kursart_Q1")));
    EXPECT_FALSE(IstEPhasenSpalte(QStringLiteral("Konflikt_E1")));
    EXPECT_EQ(KursartSpalte(3), QStringLiteral("Kursart_Q1"));
    // Slot 7 is the Abitur column "AF"; 8 is past the end and gives an empty code.
    EXPECT_EQ(SemesterCode(7), QStringLiteral("AF"));
    EXPECT_TRUE(SemesterCode(8).isEmpty());

    PlanRow r;
    r.kursart = {QStringLiteral("S"),  QString(),         QStringLiteral("LK"), QStringLiteral("LK"),
                 QStringLiteral("ZK"), QStringLiteral("")};
    // One character per slot, the first letter or a space for null and empty: S, blank, L, L, Z,
    // blank.
    EXPECT_EQ(Planmuster(r), QStringLiteral("S LLZ "));
}

TEST(Kursarten, LanguageCodes)
{
    ScriptedDialogs dialogs;
    TDM dm(dialogs);
    // IstSekIFremdsprache accepts F6 and E5, and refuses F0, a bare letter and a second digit.
    EXPECT_TRUE(IstSekIFremdsprache(dm, QStringLiteral("F6")));
    EXPECT_TRUE(IstSekIFremdsprache(dm, QStringLiteral("E5")));
    EXPECT_FALSE(IstSekIFremdsprache(dm, QStringLiteral("F0")));
    EXPECT_FALSE(IstSekIFremdsprache(dm, QStringLiteral("E")));
    EXPECT_FALSE(IstSekIFremdsprache(dm, QStringLiteral("F66")));
    // IstNeueFSKuerzel accepts L1 and S0, and refuses F6 and a three-character code.
    EXPECT_TRUE(IstNeueFSKuerzel(dm, QStringLiteral("L1")));
    EXPECT_TRUE(IstNeueFSKuerzel(dm, QStringLiteral("S0")));
    EXPECT_FALSE(IstNeueFSKuerzel(dm, QStringLiteral("F6")));
    EXPECT_FALSE(IstNeueFSKuerzel(dm, QStringLiteral("S01")));
    // The religion test is case-sensitive: KR and YR match, "kr" does not.
    EXPECT_TRUE(IstReligion(QStringLiteral("KR")));
    EXPECT_TRUE(IstReligion(QStringLiteral("YR")));
    EXPECT_FALSE(IstReligion(QStringLiteral("PL")));
    EXPECT_FALSE(IstReligion(QStringLiteral("kr")));
}

TEST(Kursarten, IstNeueFS)
{
    struct Case {
        PlanRow row;
        // wb selects the WB rule, under which a language listed first in sprachenfolge is never
        // new.
        bool wb;
        bool neu;
    } cases[] = {
        {sprache("N", "", "", "F0"), false, false}, // no language
        {sprache("", "", "", "F0"), false, false}, // only an exact "J" is a language here
        {sprache("J", "", "", "S0"), false, true}, // no begin year known
        {sprache("J", "", "", "F6"), false, false}, // year from the statistics code
        {sprache("J", "", "9", "F0"), false, false}, // "9" sorts as "09"
        {sprache("J", "", "10", "F6"), false, true},  {sprache("J", "", "11", "F6"), false, true},
        {sprache("J", "1", "10", "S0"), true, false}, // WB: the first language is never new
        {sprache("J", "2", "6", "F6"), true, true},   {sprache("J", "", "", "F6"), true, true},
    };
    // The message names IstFS, start year, statistics code and the WB flag of the failing row.
    for (const Case& c : cases)
        EXPECT_EQ(IstNeueFS(c.row, c.wb), c.neu) << c.row.istFS.toStdString() << "/" << c.row.fsBeginnJg.toStdString()
                                                 << "/" << c.row.statistikKrz.toStdString() << " wb=" << c.wb;
}

// Cases cover a non-language, start years checked against the data module's year lists, a language
// offered as new (alsNeueFSInSII "J"), and codes judged with no year given.
TEST(Kursarten, SpracheZulaessig)
{
    ScriptedDialogs dialogs;
    TDM dm(dialogs);
    struct Case {
        PlanRow row;
        bool zulaessig;
    } cases[] = {
        {sprache("N", "", "12", "F6"), true}, {sprache("J", "", "7", "F0"), true},
        {sprache("J", "", "10", "F6"), true}, {sprache("J", "", "12", "F6"), false}, // in neither start-year list
        {sprache("J", "", "1", "F6"), false}, {sprache("J", "", "", "XX", "J"), true}, // offered as new language
        {sprache("J", "", "", "F6"), true},   {sprache("J", "", "", "S1"), true},
        {sprache("J", "", "", "F4"), false},  {sprache("J", "", "", "E"), false},
        {sprache("", "", "", ""), false}, // an empty IstFS counts as a language
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpracheZulaessig(dm, c.row), c.zulaessig)
            << c.row.istFS.toStdString() << "/" << c.row.fsBeginnJg.toStdString() << "/"
            << c.row.statistikKrz.toStdString();

    // At a "WB" school the years "1" and "2" are upper-secondary start years.
    dm.JgListeSekII = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("11")};
    // After the list gains "1", the row with start year 1 that failed above is accepted.
    EXPECT_TRUE(SpracheZulaessig(dm, sprache("J", "", "1", "F6")));
}

// German and NW rows may be the first Abitur subject and GS may not; a language begun in year 6
// may, except under the WB rule, and the new language S0 may not.
TEST(Kursarten, KannErstesAbifach)
{
    PlanRow deutsch;
    deutsch.fachgruppe = QStringLiteral("D");
    PlanRow physik;
    physik.fachgruppe = QStringLiteral("NW");
    PlanRow geschichte;
    geschichte.fachgruppe = QStringLiteral("GS");
    PlanRow franz = sprache("J", "2", "6", "F6");
    PlanRow spanisch = sprache("J", "", "", "S0");
    EXPECT_TRUE(KannErstesAbifach(deutsch, false));
    EXPECT_TRUE(KannErstesAbifach(physik, false));
    EXPECT_FALSE(KannErstesAbifach(geschichte, false));
    EXPECT_TRUE(KannErstesAbifach(franz, false));
    EXPECT_FALSE(KannErstesAbifach(franz, true)); // WB: not the first language
    EXPECT_FALSE(KannErstesAbifach(spanisch, false));
}

} // namespace
} // namespace mivo::test
