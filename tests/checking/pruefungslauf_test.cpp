// The check run over a file: language facts, heading, stored messages and
// counts.
#include "checking/pruefungslauf.h"
#include "checking/semikolonliste.h"
#include "planning/planrow.h"
#include "store/queries.h"
#include "store/datamodule.h"
#include "store/studentfile.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// SprachdatenErmitteln is fed lists of TSprachzeile, and the test reads back the letter list, the
// begin fields and the two-digit begin years it derives; rows are built only through the lambda
// below.
TEST(Sprachdaten, FromThePlanRows)
{
    // Builds one TSprachzeile from six Latin-1 strings, handed to the braced initializer in the
    // order fs, stat, krz, beginn, e1, folge, so each case reads as one row of the plan.
    auto zeile = [](const char* fs, const char* stat, const char* krz, const char* beginn, const char* e1,
                    const char* folge) {
        return TSprachzeile{QString::fromLatin1(fs),     QString::fromLatin1(stat), QString::fromLatin1(krz),
                            QString::fromLatin1(beginn), QString::fromLatin1(e1),   QString::fromLatin1(folge)};
    };
    {
        // Two rows marked "J" share the letter F (codes F6 and F8, sequence places 2 and 3), yet
        // SIFsBuchstaben holds a single "F"; the row marked "N" for D adds nothing to the three
        // fields checked.
        const TSprachdaten d =
            SprachdatenErmitteln({zeile("J", "F6", "F6", "", "", "2"), zeile("J", "F8", "F8", "", "", "3"),
                                  zeile("N", "D", "D", "", "S", "")});
        EXPECT_EQ(d.SIFsBuchstaben, QStringLiteral("F"));
        EXPECT_EQ(d.FsBeginn5bis7, QStringLiteral("F6"));
        EXPECT_EQ(d.FsBeginn8bis9, QStringLiteral("F8"));
    }
    {
        // A one-letter code takes the begin year from the plan; "F6" with
        // neither a course type in EF.1 nor a sequence place counts nowhere.
        const TSprachdaten d =
            SprachdatenErmitteln({zeile("J", "F", "FRZ", "8", "", ""), zeile("J", "F6", "F6", "6", "", ""),
                                  zeile("J", "E", "E", "10", "S", "1")});
        // Three rows carry F-codes and the list still holds one "F"; E, begun in "10", does not
        // enter it.
        EXPECT_EQ(d.SIFsBuchstaben, QStringLiteral("F"));
        EXPECT_EQ(d.FsBeginn5bis7, QString());
        // FsBeginn8bis9 takes the krz value "FRZ" of the row begun in 8, not its stat code "F".
        EXPECT_EQ(d.FsBeginn8bis9, QStringLiteral("FRZ"));
        // FS2Beginn is "06": the only begin "6" among these rows, padded to two digits.
        EXPECT_EQ(d.FS2Beginn, QStringLiteral("06"));
    }
    // Latin begun in 10 leaves LateinBeginn empty, while the same row begun in 7 gives "07"; the
    // line after next shows that this begin then also fills FS2Beginn.
    EXPECT_EQ(SprachdatenErmitteln({zeile("J", "L6", "L", "10", "S", "2")}).LateinBeginn, QString());
    EXPECT_EQ(SprachdatenErmitteln({zeile("J", "L6", "L", "7", "S", "2")}).LateinBeginn, QStringLiteral("07"));
    EXPECT_EQ(SprachdatenErmitteln({zeile("J", "L6", "L", "7", "S", "2")}).FS2Beginn, QStringLiteral("07"));
}

// PhaseNrVon maps "E1" and "E2" to 1 and 2; "G" and an empty selector both give 6.
TEST(PhaseNr, FromTheSelector)
{
    EXPECT_EQ(PhaseNrVon(QStringLiteral("E1")), 1);
    EXPECT_EQ(PhaseNrVon(QStringLiteral("E2")), 2);
    EXPECT_EQ(PhaseNrVon(QStringLiteral("G")), 6);
    EXPECT_EQ(PhaseNrVon(QString()), 6);
}

// The rows of a query, each as its values joined by "|".
QStringList zeilenTexte(Database& db, const QString& sql, const QVariantList& params = {})
{
    QStringList zeilen;
    // Each result row is turned into text field by field with QVariant::toString, so a null value
    // becomes an empty field between two bars.
    for (const QVariantList& row : db.query(sql, params).rows) {
        QStringList felder;
        for (const QVariant& v : row)
            felder << v.toString();
        // Joining with '|' lets a whole stored row be compared with one string, as the endsWith
        // and section checks below rely on.
        zeilen << felder.join(QLatin1Char('|'));
    }
    return zeilen;
}

// Opens the counseling file into dm, loads the message catalog for the file's school form,
// prepares student 1 and only then builds the run from dm and messenger; members are declared in
// construction order, since dm is built from dialogs.
struct Loaded {
    ScriptedDialogs dialogs;
    TDM dm{dialogs};
    OpenedFile file;
    TMivoMessenger messenger;
    std::unique_ptr<TPruefungslauf> lauf;
    explicit Loaded(const QString& path)
    {
        // EXPECT rather than ASSERT: a file that fails to open is reported, and construction still
        // goes on to build the run.
        EXPECT_TRUE(OpenCounselingFile(dm, path, file));
        messenger.KatalogLaden(file.schulformKrz);
        PrepareStudent(dm, 1);
        lauf = std::make_unique<TPruefungslauf>(dm, messenger);
    }
};

// The mini school with one student, loaded.
struct EinSchueler {
    // folder is declared before l, so the temporary folder exists when the file is written into
    // it, and as members are destroyed in reverse order it outlives the loaded data.
    TempFolder folder;
    Loaded l{MakeDeliveredFile(folder, QStringLiteral("a.mvd"),
                               MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")}))};
};

// Old messages are removed and the counts written even when EF.1 holds no course at all.
TEST(Pruefungslauf, EmptyPlanStillReplacesMessagesAndStoresCounts)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(
        folder, QStringLiteral("a.mvd"),
        MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")})
            + QStringLiteral("insert into ABP_SchuelerFehlermeldungen (Schueler_ID, Fehlercode, Fehlertext) values "
                             "(1, 'ALT', 'alte Meldung');"));
    Loaded l(path);
    // Clearing every Kursart_E1 leaves EF.1 without courses; the row 'ALT' inserted with the file
    // is still stored at this point.
    l.dm.conABP().execute(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1=null"));
    const TPruefErgebnis e = l.lauf->PruefungDurchfuehren(1, QStringLiteral("E1"));
    EXPECT_EQ(e.Ueberschrift, QStringLiteral("Ergebnisse der Prüfung für die Einführungsphase"));
    EXPECT_EQ(e.PhasenBuchstabe, QStringLiteral("E"));
    // An empty plan still produces messages of group B.
    EXPECT_FALSE(e.B.isEmpty());
    Database& db = l.dm.conABP();
    EXPECT_EQ(
        db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFehlermeldungen where Fehlercode='ALT'")).toInt(),
        0);
    // In SQLite a null joined with || makes the whole string null, so reading "0/0/0/0/E" shows
    // that all four counts were written as 0 and PruefPhase as the letter of "E1".
    EXPECT_EQ(
        db.scalar(QStringLiteral("select AnzK_E1 || '/' || AnzS_E1 || '/' || AnzK_Summe || '/' || AnzS_Summe || '/' "
                                 "|| PruefPhase from ABP_Schueler where ID=1"))
            .toString(),
        QStringLiteral("0/0/0/0/E"));

    // A second run with "G" overwrites PruefPhase; the query needs no where clause, as the file
    // holds one student.
    const TPruefErgebnis g = l.lauf->PruefungDurchfuehren(1, QStringLiteral("G"));
    EXPECT_EQ(g.Ueberschrift, QStringLiteral("Ergebnisse der Prüfung für die Gesamtlaufbahn"));
    EXPECT_EQ(db.scalar(QStringLiteral("select PruefPhase from ABP_Schueler")).toString(), QStringLiteral("G"));
}

TEST(Pruefungslauf, StoredRowsMatchTheRunAndCountsFollowThePlan)
{
    EinSchueler eins;
    Loaded& l = eins.l;
    Database& db = l.dm.conABP();
    // Every subject gets 3 catalog hours, D and M 4 in EF.1; these changes come after the run was
    // built, so KatalogNeuLaden follows to let the run see them.
    db.execute(QStringLiteral("update ABP_Faecher set E1_WStd=3, E2_WStd=3, Q_WStd=3"));
    db.execute(QStringLiteral("update ABP_Faecher set E1_WStd=4 where FachKrz in ('D', 'M')"));
    l.lauf->KatalogNeuLaden();
    // D, M, E, BI and GE are written in EF.1 and EF.2, five courses each; the EF.2 count is
    // checked through the stored AnzK_E2 below.
    db.execute(
        QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1='S', Kursart_E2='S' where FachKrz in ('D', 'M', "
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
    // 5/16/5: the five courses and 16 hours of EF.1, and the five courses of EF.2 set by the same
    // update.
    EXPECT_EQ(
        db.scalar(QStringLiteral("select AnzK_E1 || '/' || AnzS_E1 || '/' || AnzK_E2 from ABP_Schueler")).toString(),
        QStringLiteral("5/16/5"));
}

// The run checks the rows it is handed (the plan model's), not what the
// file holds, and its lists are the ones the file's result queries give.
TEST(Pruefungslauf, ChecksTheGivenRowsAndListsThemAsTheFileDoes)
{
    EinSchueler eins;
    Loaded& l = eins.l;
    Database& db = l.dm.conABP();
    // The rows are loaded once and changed only in this vector; the file keeps its own course
    // types.
    std::vector<PlanRow> zeilen = LoadPlanRows(l.dm, 1);
    for (PlanRow& z : zeilen)
        if (IstEinerVon(z.fachKrz, {"D", "M", "E", "BI"}))
            z.kursart[0] = z.kursart[1] = QStringLiteral("S");
    // The third argument hands the run these rows instead of what the file holds; the selector "G"
    // runs the whole-course check.
    const TPruefErgebnis e = l.lauf->PruefungDurchfuehren(1, QStringLiteral("G"), zeilen);
    EXPECT_EQ(e.Anzahlen.Kurse[0].Text, QStringLiteral("4"));
    EXPECT_EQ(e.FaecherEPhase, 4);
    EXPECT_EQ(
        db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where Kursart_E2 is not null")).toInt(), 0)
        << "the run stores no plan";
    // The counts are still stored: AnzK_E2 is 4, taken from the handed rows, while their course
    // types are not written.
    EXPECT_EQ(db.scalar(QStringLiteral("select AnzK_E2 from ABP_Schueler where ID=1")).toInt(), 4);

    // liste runs one of the file's result queries with student 1 as its only parameter and renders
    // the rows the same way as the run's lists.
    auto liste = [&db](const char* sql) { return zeilenTexte(db, QString::fromLatin1(sql), {1}); };
    EXPECT_FALSE(e.B.isEmpty());
    EXPECT_EQ(e.B, liste(qry::B_Fehler));
    EXPECT_EQ(e.S, liste(qry::S_Fehler));
    EXPECT_EQ(e.I, liste(qry::I_Fehler));
}

// Storing the messages of a run: rows that already are these messages stay,
// anything else is replaced, and other students' rows are never touched.
TEST(Pruefungslauf, MessagesAreStoredExactlyAsTheRunGaveThem)
{
    EinSchueler eins;
    Loaded& l = eins.l;
    Database& db = l.dm.conABP();
    // A row of student 2, stored first; it must survive every call below.
    db.execute(QStringLiteral("insert into ABP_SchuelerFehlermeldungen (Schueler_ID, Fehlercode, Fehlertext, "
                              "Fehlergruppe, Sortierung) values (2, 'X', 'fremd', 'B', 1)"));
    // The second text holds a single quote, so the checks also show that such a text reads back
    // unchanged.
    const TMivoMessages meldungen = {
        {QStringLiteral("D_10"), QStringLiteral("Deutsch fehlt"), QStringLiteral("B"), 100},
        {QStringLiteral("L_10"), QStringLiteral("O'Latein"), QStringLiteral("I"), 300}};
    // rowid is read along with the fields, so a row kept in place can be told apart from one
    // deleted and inserted again.
    auto gespeichert = [&db] {
        return zeilenTexte(db,
                           QStringLiteral("select rowid, Fehlercode, Fehlertext, Fehlergruppe, Sortierung from "
                                          "ABP_SchuelerFehlermeldungen where Schueler_ID=1 order by rowid"));
    };
    MeldungenErsetzen(db, 1, meldungen);
    const QStringList erst = gespeichert();
    // First store: two rows, in the order of the list.
    ASSERT_EQ(erst.size(), 2);
    EXPECT_TRUE(erst[1].endsWith(QStringLiteral("|L_10|O'Latein|I|300")));
    // Storing the same messages again must leave even the rowids as they were.
    MeldungenErsetzen(db, 1, meldungen);
    EXPECT_EQ(gespeichert(), erst) << "unchanged messages keep their rows";

    // Changing one stored text makes that row differ from the run's message, so the next call
    // rewrites it and D_10 reads back first again with its own text.
    db.execute(QStringLiteral("update ABP_SchuelerFehlermeldungen set Fehlertext='verändert' where Fehlercode='D_10'"));
    MeldungenErsetzen(db, 1, meldungen);
    const QStringList wieder = gespeichert();
    ASSERT_EQ(wieder.size(), 2);
    EXPECT_TRUE(wieder[0].endsWith(QStringLiteral("|D_10|Deutsch fehlt|B|100")));

    // More, fewer and other messages: the student's rows read back as the
    // run gave them, in its order, also with another student's row
    // stored between them.
    db.execute(QStringLiteral("insert into ABP_SchuelerFehlermeldungen (Schueler_ID, Fehlercode, Fehlertext, "
                              "Fehlergruppe, Sortierung) values (2, 'Y', 'fremd', 'S', 2)"));
    const TMivoMessage neu{QStringLiteral("M_10"), QStringLiteral("Mathematik fehlt"), QStringLiteral("S"), 200};
    // Drops the first field, the rowid, by taking the section from field 1 on, so content and
    // order can be compared no matter which rows were reused.
    const auto ohneRowid = [&] {
        QStringList t;
        for (const QString& z : gespeichert())
            t << z.section(QLatin1Char('|'), 1);
        return t;
    };
    // Reordered, with a new message between: the stored rows follow the order of the list, not the
    // sort values 300, 200, 100.
    MeldungenErsetzen(db, 1, {meldungen[1], neu, meldungen[0]});
    EXPECT_EQ(ohneRowid(),
              (QStringList{QStringLiteral("L_10|O'Latein|I|300"), QStringLiteral("M_10|Mathematik fehlt|S|200"),
                           QStringLiteral("D_10|Deutsch fehlt|B|100")}));
    MeldungenErsetzen(db, 1, {neu, meldungen[0]});
    EXPECT_EQ(ohneRowid(),
              (QStringList{QStringLiteral("M_10|Mathematik fehlt|S|200"), QStringLiteral("D_10|Deutsch fehlt|B|100")}));
    // Down to one message, then to none: an empty list deletes every row of student 1.
    MeldungenErsetzen(db, 1, {meldungen[1]});
    ASSERT_EQ(gespeichert().size(), 1);
    MeldungenErsetzen(db, 1, {});
    EXPECT_TRUE(gespeichert().isEmpty());
    // Both rows of student 2, inserted before and during the calls, are still there.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFehlermeldungen where Schueler_ID=2")).toInt(),
              2);
}

// The pure check: the same input gives the same output, and nothing of one
// call reaches the next.
TEST(PlanPruefen, KeepsNothingBetweenCalls)
{
    // PlanPruefen is called with plain inputs; an empty plan checked between two identical runs
    // would expose any state carried from one call to the next.
    TMivoMessenger texte;
    texte.KatalogLaden(QStringLiteral("GY"));
    // The course types as six letters, "-" for none.
    auto fach = [](const char* krz, const char* gruppe, const char* plan) {
        TFachEingabe f;
        // FachKrz and StatistikKrz get the same code, so a subject is known under both.
        f.FachKrz = f.StatistikKrz = QString::fromLatin1(krz);
        f.Fachgruppe = QString::fromLatin1(gruppe);
        for (int s = 0; s < 6; ++s)
            f.Kursarten[static_cast<size_t>(s)] = plan[s] == '-' ? QString() : QString(QLatin1Char(plan[s]));
        return f;
    };
    // Religion in EF.1 only, philosophy in its place from EF.2 on.
    const std::vector<TFachEingabe> voll = {fach("D", "D", "SSSSSS"), fach("M", "M", "SSSSSS"),
                                            fach("KR", "RE", "M-----"), fach("PL", "GS", "-MMMMM")};
    const TSchuelerOptionen optionen{QStringLiteral("APO-GOSt(C)10/G9")};
    // The frame names school form GY, like the catalog loaded above.
    const TPruefRahmen rahmen{QStringLiteral("GY"), 6, {}};

    const TPruefBefund erster = PlanPruefen(voll, optionen, rahmen, texte);
    const TPruefBefund leer = PlanPruefen({}, optionen, rahmen, texte);
    const TPruefBefund zweiter = PlanPruefen(voll, optionen, rahmen, texte);
    auto codes = [](const TPruefBefund& b) {
        QStringList c;
        for (const TMivoMessage& m : b.Meldungen)
            c << m.Fehlercode + QLatin1Char('/') + m.Fehlergruppe + QLatin1Char('/') + QString::number(m.Sortierung);
        return c;
    };
    // Messages are compared by code, group and sort value, so the second run must repeat the first
    // exactly.
    EXPECT_EQ(codes(erster), codes(zweiter));
    EXPECT_EQ(erster.Werte.Kurse, zweiter.Werte.Kurse);
    // (2 × 6 + 1 + 5) × 3 / 2 = 27: D and M six courses each, KR one and PL five, taken as 3 hours
    // each over the six semesters, then halved.
    EXPECT_EQ(erster.Werte.Jahresstunden, (2 * 6 + 1 + 5) * 3 / 2.0);
    // With no subjects, every value is zero.
    EXPECT_EQ(leer.Werte.Jahresstunden, 0);
    EXPECT_EQ(leer.Werte.Kurse[0], 0);
    EXPECT_EQ(leer.FaecherEPhase, 0);
    // All four subjects have a course in one of the first two semesters: KR in EF.1 and PL from
    // EF.2.
    EXPECT_EQ(erster.FaecherEPhase, 4);
    // Philosophy stands in for religion, so it may start after EF.1: no
    // message about a subject added later.
    EXPECT_FALSE(codes(erster).join(QLatin1Char(' ')).contains(QStringLiteral("E1BEL_10")));
}

} // namespace
} // namespace mivo::test
