// The regulation table and how each place reads it: the check, the counts,
// the choice lists and the repair agree on every regulation; empty and
// unknown school forms are read as each place's rule says.
#include "checking/abiturbelegpruefer.h"
#include "checking/anzahlen.h"
#include "checking/pruefordnungen.h"
#include "store/studentfile.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

TEST(PruefOrdnungen, EveryPlaceReadsTheSameRegulation)
{
    TMivoMessenger texte;
    struct Case {
        const char* form;
        const char* ordnung;
        const char* typ; // PruefOrdnungsTyp
        const char* g8g9; // the checker's G8G9
        int jgEF;
        bool imAuswahlfeld; // offered in the choice list
        const char* repariert; // what the repair makes of it ("SCHULE": the school's)
    } cases[] = {
        {"GY", "APO-GOSt(B)10/G8", "G8", "G8", 10, true, "APO-GOSt(B)10/G8"},
        {"GY", "APO-GOSt(C)10/G9", "G9", "G9", 11, true, "APO-GOSt(C)10/G9"},
        {"GY", "APO-GOSt(B)10", "?", "?", 11, false, "SCHULE"},
        {"GE", "APO-GOSt(B)10", "G8", "G8", 10, true, "APO-GOSt(B)10"},
        {"GE", "APO-GOSt(C)10", "G9", "G9", 11, false, "APO-GOSt(C)10"},
        {"GE", "APO-GOSt(B)10/G8", "?", "?", 11, false, "SCHULE"},
        {"WB", "APO-WBK10-KL", "KL", "", 11, true, "APO-WBK10-KL"},
        {"WB", "APO-WBK10-AG", "AG", "", 11, true, "APO-WBK10-AG"},
        {"WB", "", "?", "", 11, false, ""},
        // An empty school form is a Gymnasium for the check, the lists and
        // the repair, but has no regulation type for the counts.
        {"", "APO-GOSt(B)10/G8", "", "G8", 10, true, "APO-GOSt(B)10/G8"},
        {"", "APO-GOSt(C)10", "", "?", 11, false, "SCHULE"},
        // An unknown one is checked as a Gymnasium; it offers and repairs
        // nothing and has no type.
        {"XY", "APO-GOSt(B)10/G8", "", "G8", 10, false, "APO-GOSt(B)10/G8"},
        {"XY", "APO-WBK10-KL", "", "?", 11, false, "APO-WBK10-KL"},
    };
    for (const Case& c : cases) {
        const QString form = QString::fromLatin1(c.form);
        const QString ordnung = QString::fromLatin1(c.ordnung);
        SCOPED_TRACE((form + QLatin1Char(' ') + ordnung).toStdString());
        EXPECT_EQ(PruefOrdnungsTyp(form, ordnung), QString::fromLatin1(c.typ));
        TAbiturBelegPruefer p(form, texte);
        p.SetzePruefOrdnung(ordnung);
        EXPECT_EQ(p.G8G9, QString::fromLatin1(c.g8g9));
        EXPECT_EQ(p.JgEF, c.jgEF);
        EXPECT_EQ(p.JgQ2, c.jgEF + 2);
        EXPECT_EQ(PruefOrdnungsNamen(form, true).contains(ordnung), c.imAuswahlfeld);
        EXPECT_EQ(RepairedPruefOrdnung(form, ordnung, QStringLiteral("SCHULE")), QString::fromLatin1(c.repariert));
    }
    EXPECT_EQ(PruefOrdnungsNamen(QStringLiteral("GE"), true), QStringList{QStringLiteral("APO-GOSt(B)10")});
    EXPECT_EQ(PruefOrdnungsNamen(QStringLiteral("WB"), true).size(), 2);
    EXPECT_TRUE(PruefOrdnungsNamen(QStringLiteral("XY"), false).isEmpty());
}

// The regulation's minimums are those its colours and rules use: a
// college's countable courses turn red below the minimum its rule checks.
TEST(PruefOrdnungen, MinimumsMatchTheCountColours)
{
    for (const char* name : {"APO-WBK10-KL", "APO-WBK10-AG"}) {
        const TPruefOrdnung* o = PruefOrdnungSuchen(QStringLiteral("WB"), QString::fromLatin1(name));
        ASSERT_NE(o, nullptr);
        TAnzahlWerte w;
        w.Anrechenbar = o->AnrechenbarMin - 1;
        EXPECT_EQ(AnzahlenWBK(w, QString::fromLatin1(name), TAnzahlen{}, QLatin1Char(',')).Anrechenbar.Farbe,
                  TAnzeigeFarbe::Rot);
        w.Anrechenbar = *o->AnrechenbarMax;
        EXPECT_EQ(AnzahlenWBK(w, QString::fromLatin1(name), TAnzahlen{}, QLatin1Char(',')).Anrechenbar.Farbe,
                  TAnzeigeFarbe::Lime);
    }
    EXPECT_EQ(PruefOrdnungSuchen(QStringLiteral("GY"), QStringLiteral("APO-WBK10-KL")), nullptr);
    EXPECT_EQ(PruefOrdnungOderErsatz(QStringLiteral("GE"), QStringLiteral("unbekannt")).GrundkurseQMin, 6);
}

} // namespace
} // namespace mivo::test
