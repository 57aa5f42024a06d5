// The check run over a file: language facts, heading, stored messages and
// counts.
#include "checking/pruefungslauf.h"
#include "store/datamodule.h"
#include "store/studentfile.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

TEST(Sprachdaten, FromThePlanRows)
{
    auto zeile = [](const char* fs, const char* stat, const char* krz, const char* beginn, const char* e1, const char* folge) {
        return TSprachzeile{QString::fromLatin1(fs), QString::fromLatin1(stat), QString::fromLatin1(krz),
                            QString::fromLatin1(beginn), QString::fromLatin1(e1), QString::fromLatin1(folge)};
    };
    {
        const TSprachdaten d = SprachdatenErmitteln({zeile("J", "F6", "F6", "", "", "2"), zeile("J", "F8", "F8", "", "", "3"),
                                                     zeile("N", "D", "D", "", "S", "")});
        EXPECT_EQ(d.SIFsBuchstaben, QStringLiteral("F"));
        EXPECT_EQ(d.FsBeginn5bis7, QStringLiteral("F6"));
        EXPECT_EQ(d.FsBeginn8bis9, QStringLiteral("F8"));
    }
    {
        // A one-letter code takes the begin year from the plan; "F6" with
        // neither a course type in EF.1 nor a sequence place counts nowhere.
        const TSprachdaten d = SprachdatenErmitteln({zeile("J", "F", "FRZ", "8", "", ""), zeile("J", "F6", "F6", "6", "", ""),
                                                     zeile("J", "E", "E", "10", "S", "1")});
        EXPECT_EQ(d.SIFsBuchstaben, QStringLiteral("F"));
        EXPECT_EQ(d.FsBeginn5bis7, QString());
        EXPECT_EQ(d.FsBeginn8bis9, QStringLiteral("FRZ"));
        EXPECT_EQ(d.FS2Beginn, QStringLiteral("06"));
    }
    EXPECT_EQ(SprachdatenErmitteln({zeile("J", "L6", "L", "10", "S", "2")}).LateinBeginn, QString());
    EXPECT_EQ(SprachdatenErmitteln({zeile("J", "L6", "L", "7", "S", "2")}).LateinBeginn, QStringLiteral("07"));
    EXPECT_EQ(SprachdatenErmitteln({zeile("J", "L6", "L", "7", "S", "2")}).FS2Beginn, QStringLiteral("07"));
}

TEST(PhaseNr, FromTheSelector)
{
    EXPECT_EQ(PhaseNrVon(QStringLiteral("E1")), 1);
    EXPECT_EQ(PhaseNrVon(QStringLiteral("E2")), 2);
    EXPECT_EQ(PhaseNrVon(QStringLiteral("G")), 6);
    EXPECT_EQ(PhaseNrVon(QString()), 6);
}

struct Loaded {
    ScriptedDialogs dialogs;
    TDM dm{dialogs};
    OpenedFile file;
    TMivoMessenger messenger;
    std::unique_ptr<TPruefungslauf> lauf;
    explicit Loaded(const QString& path)
    {
        EXPECT_TRUE(OpenCounselingFile(dm, path, file));
        messenger.KatalogLaden(file.schulformKrz);
        PrepareStudent(dm, 1);
        lauf = std::make_unique<TPruefungslauf>(dm, messenger);
    }
};

TEST(Pruefungslauf, EmptyPlanStillReplacesMessagesAndStoresCounts)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("a.mvd"),
        MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")})
            + QStringLiteral("insert into ABP_SchuelerFehlermeldungen (Schueler_ID, Fehlercode, Fehlertext) values "
                             "(1, 'ALT', 'alte Meldung');"));
    Loaded l(path);
    l.dm.conABP().execute(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1=null"));
    const TPruefErgebnis e = l.lauf->PruefungDurchfuehren(1, QStringLiteral("E1"));
    EXPECT_EQ(e.Ueberschrift, QStringLiteral("Ergebnisse der Prüfung für die Einführungsphase"));
    EXPECT_EQ(e.PhasenBuchstabe, QStringLiteral("E"));
    EXPECT_FALSE(e.B.isEmpty());
    Database& db = l.dm.conABP();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFehlermeldungen where Fehlercode='ALT'")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select AnzK_E1 || '/' || AnzS_E1 || '/' || AnzK_Summe || '/' || AnzS_Summe || '/' "
                                       "|| PruefPhase from ABP_Schueler where ID=1"))
                  .toString(),
              QStringLiteral("0/0/0/0/E"));

    const TPruefErgebnis g = l.lauf->PruefungDurchfuehren(1, QStringLiteral("G"));
    EXPECT_EQ(g.Ueberschrift, QStringLiteral("Ergebnisse der Prüfung für die Gesamtlaufbahn"));
    EXPECT_EQ(db.scalar(QStringLiteral("select PruefPhase from ABP_Schueler")).toString(), QStringLiteral("G"));
}

TEST(Pruefungslauf, StoredRowsMatchTheRunAndCountsFollowThePlan)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("a.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")}));
    Loaded l(path);
    Database& db = l.dm.conABP();
    db.execute(QStringLiteral("update ABP_Faecher set E1_WStd=3, E2_WStd=3, Q_WStd=3"));
    db.execute(QStringLiteral("update ABP_Faecher set E1_WStd=4 where FachKrz in ('D', 'M')"));
    l.lauf->KatalogNeuLaden();
    db.execute(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1='S', Kursart_E2='S' where FachKrz in ('D', 'M', "
                              "'E', 'BI', 'GE')"));
    const TPruefErgebnis e = l.lauf->PruefungDurchfuehren(1, QStringLiteral("E1"));
    EXPECT_EQ(e.Anzahlen.Kurse[0].Text, QStringLiteral("5"));
    // Outside "WB" the hours follow the course, not the catalog: 3 each, and
    // 4 for English, which without a begin grade counts as begun in EF.
    EXPECT_EQ(e.Anzahlen.Stunden[0].Text, QStringLiteral("16"));
    EXPECT_EQ(e.Anzahlen.Stunden[0].Farbe, TAnzeigeFarbe::Rot);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFehlermeldungen where Schueler_ID=1")).toInt(),
              static_cast<int>(e.Meldungen.size()));
    EXPECT_EQ(e.B.size() + e.S.size() + e.I.size(), static_cast<qsizetype>(e.Meldungen.size()));
    EXPECT_EQ(db.scalar(QStringLiteral("select AnzK_E1 || '/' || AnzS_E1 || '/' || AnzK_E2 from ABP_Schueler")).toString(),
              QStringLiteral("5/16/5"));
}

} // namespace
} // namespace mivo::test
