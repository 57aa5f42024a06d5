// The class overview in the order a German reader expects.
#include "planning/klassenuebersicht.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Each entry is "Name,Vorname,Klasse"; fromUtf8 keeps the Ö intact.
TEST(Klassenuebersicht, GermanOrderPutsUmlautsBesideTheirLettersAndIgnoresCase)
{
    std::vector<SchuelerUebersicht> s;
    for (const char* name : {"Zander,Zoe,EF", "Özdemir,Ayla,EF", "abel,Ben,EF", "Oberle,Otto,EF", "Abel,Anna,Q1",
                             "Abel,Anna,EF", "Ohm,Ole,EF"}) {
        const QStringList teile = QString::fromUtf8(name).split(QLatin1Char(','));
        SchuelerUebersicht z;
        z.Name = teile[0];
        z.Vorname = teile[1];
        z.Klasse = teile[2];
        s.push_back(z);
    }
    // DeutschSortieren sorts in place. The expected order puts "abel" with the other "Abel"
    // entries by first name, Özdemir between Ohm and Zander, and breaks the Abel Anna tie by
    // class, EF before Q1.
    DeutschSortieren(s);
    QStringList folge;
    for (const SchuelerUebersicht& z : s)
        folge << z.Name + QLatin1Char(' ') + z.Vorname + QLatin1Char(' ') + z.Klasse;
    EXPECT_EQ(
        folge,
        (QStringList{QStringLiteral("Abel Anna EF"), QStringLiteral("Abel Anna Q1"), QStringLiteral("abel Ben EF"),
                     QStringLiteral("Oberle Otto EF"), QStringLiteral("Ohm Ole EF"), QStringLiteral("Özdemir Ayla EF"),
                     QStringLiteral("Zander Zoe EF")}));
}

} // namespace
} // namespace mivo::test
