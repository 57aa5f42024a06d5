// The counseling sheet as the student gets it: its texts read back from the
// PDF's text layer, a long plan flowing onto the next page, and the data
// read from a counseling file.
#include "output/beratungsbogen.h"
#include "output/beratungsbogenlayout.h"
#include "output/guiumgebung.h"
#include "store/datamodule.h"
#include "store/studentfile.h"
#include "support/fixtures.h"
#include "support/qstringprinter.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace mivo::test {
namespace {

// The text of each page, with every run of white space made one blank.
// With `nurKoerper` only what stands on the page above its footer counts
// (A4 in points; the footer begins 278 mm from the top edge).
QStringList pdfSeiten(const QString& pdf, bool nurKoerper = false)
{
    // With -enc UTF-8, umlauts come back intact for QString::fromUtf8 below.
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // With -r 72 one pixel is one point, so the crop from 0,0 of 595 by 787 covers the A4 width
    // (210 mm is about 595 pt). The height stops just short of 278 mm (about 788 pt), so footer
    // text is cut off.
    if (nurKoerper)
        args << QStringLiteral("-r") << QStringLiteral("72") << QStringLiteral("-x") << QStringLiteral("0")
             << QStringLiteral("-y") << QStringLiteral("0") << QStringLiteral("-W") << QStringLiteral("595")
             << QStringLiteral("-H") << QStringLiteral("787");
    // The output file "-" makes pdftotext write to standard output, which is read below.
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << "pdftotext failed on " << pdf.toStdString();
    // pdftotext ends every page with a form feed, so splitting leaves an empty piece after the
    // last page; the next line drops it.
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    // Collapsing newlines and column gaps into single blanks lets tests search for phrases that
    // the layout breaks across lines or cells.
    static const QRegularExpression leer(QStringLiteral("\\s+"));
    for (QString& s : seiten)
        s = s.replace(leer, QStringLiteral(" ")).trimmed();
    return seiten;
}

// Draws the sheet into a temporary PDF and returns its pages. A fixed print time is passed so that
// the printed timestamp is predictable; the first test looks for it. An empty return string from
// BeratungsbogenAlsPdf means success.
QStringList gezeichnet(const TBeratungsbogen& bogen, bool nurKoerper = false)
{
    TempFolder folder;
    const QString pdf = folder.path(QStringLiteral("bogen.pdf"));
    const QString fehler = BeratungsbogenAlsPdf(pdf, bogen, QDateTime(QDate(2024, 3, 6), QTime(8, 15)));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    return pdfSeiten(pdf, nurKoerper);
}

// Builds one plan row. Unlisted semesters stay empty, so {"S","S"} fills only E1 and E2.
TBelegZeile fach(const QString& name, std::array<QString, 6> kursarten = {}, const QString& abitur = {})
{
    TBelegZeile z;
    z.Bezeichnung = name;
    z.Kursart = std::move(kursarten);
    z.AbiturFach = abitur;
    return z;
}

// Builds the sample sheet: one school and one student in EF with two subjects and one hint. Every
// test starts from a fresh copy, so changes never carry over between tests.
TBeratungsbogen beispiel()
{
    TBeratungsbogen b;
    b.Schule.Bezeichnung1 = QStringLiteral("Städtisches Gymnasium");
    b.Schule.Bezeichnung2 = QStringLiteral("Am Weißdorn 3");
    b.Schule.Bezeichnung3 = QStringLiteral("45127 Essen");
    b.Schule.Beratungshalbjahr = QStringLiteral("EF.1");
    TBelegSchueler s;
    s.ID = 1;
    s.PruefOrdnung = QStringLiteral("APO-GOSt(C)10/G9");
    s.PruefPhase = QStringLiteral("E");
    s.Geschlecht = 4;
    s.Name = QStringLiteral("Müller");
    s.Vorname = QStringLiteral("Jördis");
    s.Klasse = QStringLiteral("EF");
    s.Beratungslehrer = QStringLiteral("Herr Özdemir");
    s.Zeitstempel = QStringLiteral("2024-03-05 14:07:09");
    s.DatumBeratung = QStringLiteral("2024-03-01");
    s.AnzK = {QStringLiteral("11"), QStringLiteral("11"), QStringLiteral("0"),
              QStringLiteral("0"),  QStringLiteral("0"),  QStringLiteral("0")};
    s.AnzS = {QStringLiteral("34"), QStringLiteral("34"), QStringLiteral("0"),
              QStringLiteral("0"),  QStringLiteral("0"),  QStringLiteral("0")};
    s.AnzK_Summe = QStringLiteral("0");
    s.AnzS_Summe = QStringLiteral("34");
    s.Zeilen = {fach(QStringLiteral("Deutsch"), {QStringLiteral("S"), QStringLiteral("S")}),
                fach(QStringLiteral("Französisch"), {QStringLiteral("M"), QStringLiteral("M")})};
    // Only the second row gets the language begin and order fields.
    s.Zeilen[1].FS_BeginnJg = QStringLiteral("6");
    s.Zeilen[1].Sprachenfolge = QStringLiteral("2");
    s.IMeldungen = {QStringLiteral("Wird Geschichte nicht in EF.1 belegt, so muss Geschichte in der "
                                   "Qualifikationsphase als Zusatzkurs gewählt werden.")};
    b.Schueler.push_back(s);
    return b;
}

TEST(Beratungsbogen, TextsOfTheSheetAsPrinted)
{
    // Each case has a name, a change applied to a fresh sample, texts that must appear on the page
    // and texts that must not.
    struct Fall {
        const char* name;
        std::function<void(TBeratungsbogen&)> aendern;
        QStringList erwartet;
        QStringList nicht;
    };
    // Returns a reference to the sole student, so a case edits the sheet in place.
    auto schueler = [](TBeratungsbogen& b) -> TBelegSchueler& { return b.Schueler.front(); };
    const Fall faelle[] = {
        {"student, umlauts, dates and counts",
         [](TBeratungsbogen&) {},
         {QStringLiteral("Städtisches Gymnasium"), QStringLiteral("Am Weißdorn 3"),
          QStringLiteral("Wahlbogen für das Halbjahr EF.1 von Müller, Jördis"), QStringLiteral("Französisch"),
          QStringLiteral("Herr Özdemir"), QStringLiteral("05.03.24 14:07:09"), QStringLiteral("01.03.2024"),
          QStringLiteral("Qualifikationsphase als Zusatzkurs gewählt"), QStringLiteral("Wochenstd."),
          QStringLiteral("06.03.2024 08:15"),
          QStringLiteral("1) Anzahl der anrechenbaren Kurse aus der Qualifikationsphase")},
         {}},
        {"a male student signs as Schüler",
         [&](TBeratungsbogen& b) { schueler(b).Geschlecht = 3; },
         {QStringLiteral("Unterschrift des Schülers"), QStringLiteral("Unterschrift eines Erziehungsberechtigten")},
         {QStringLiteral("Unterschrift der Schülerin")}},
        {"a female student signs as Schülerin",
         [&](TBeratungsbogen& b) { schueler(b).Geschlecht = 4; },
         {QStringLiteral("Unterschrift der Schülerin")},
         {QStringLiteral("Unterschrift des Schülers")}},
        {"no sex given",
         [&](TBeratungsbogen& b) { schueler(b).Geschlecht.reset(); },
         {QStringLiteral("Unterschrift der Schülerin")},
         {QStringLiteral("Unterschrift des Schülers")}},
        {"no remark",
         [&](TBeratungsbogen& b) { schueler(b).Kommentar.clear(); },
         {QStringLiteral("Bemerkungen der Schule -keine-")},
         {}},
        {"a remark",
         [&](TBeratungsbogen& b) { schueler(b).Kommentar = QStringLiteral("Latein bis Q2.2 fortführen."); },
         {QStringLiteral("Bemerkungen der Schule Latein bis Q2.2 fortführen.")},
         {QStringLiteral("-keine-")}},
        {"open obligations",
         [&](TBeratungsbogen& b) { schueler(b).ErrCnt = 2; },
         {QStringLiteral("Es liegen noch Belegungsfehler vor!")},
         {}},
        {"only hints", [&](TBeratungsbogen& b) { schueler(b).ErrCnt = 0; }, {}, {QStringLiteral("Belegungsfehler")}},
        {"introductory phase",
         [&](TBeratungsbogen& b) { schueler(b).PruefPhase = QStringLiteral("E"); },
         {QStringLiteral("Sonstige Hinweise zur Einführungsphase")},
         {QStringLiteral("Gesamtlaufbahn")}},
        {"whole course",
         [&](TBeratungsbogen& b) { schueler(b).PruefPhase = QStringLiteral("G"); },
         {QStringLiteral("Sonstige Hinweise zur Gesamtlaufbahn")},
         {QStringLiteral("zur Einführungsphase")}},
        {"no phase stored",
         [&](TBeratungsbogen& b) { schueler(b).PruefPhase.clear(); },
         {QStringLiteral("Sonstige Hinweise Wird Geschichte")},
         {QStringLiteral("zur Einführungsphase"), QStringLiteral("zur Gesamtlaufbahn")}},
        {"default declaration",
         [](TBeratungsbogen& b) {
             // An empty school text makes the sheet fall back to its built-in declaration, filled
             // with the counseling semester.
             b.Schule.BeratungsText.clear();
             b.Schule.Beratungshalbjahr = QStringLiteral("EF.2");
         },
         {QStringLiteral("Wahlbogen für das Halbjahr EF.2 von"),
          QStringLiteral("Hiermit wähle ich verbindlich für das Schulhalbjahr EF.2 die folgenden Fächer:")},
         {QStringLiteral("??")}},
        {"the school's declaration",
         [](TBeratungsbogen& b) {
             b.Schule.BeratungsText = QStringLiteral("Für \?\? (und nur für \?\?) wähle ich:");
             b.Schule.Beratungshalbjahr = QStringLiteral("Q1.1");
         },
         {QStringLiteral("Für Q1.1 (und nur für Q1.1) wähle ich:")},
         {QStringLiteral("??"), QStringLiteral("Hiermit wähle ich")}},
    };
    // Each case starts from beispiel() again, so earlier changes such as a cleared phase never
    // leak into later cases.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TBeratungsbogen b = beispiel();
        f.aendern(b);
        const QStringList seiten = gezeichnet(b);
        // Every variant of the sample must still fit on a single page.
        ASSERT_EQ(seiten.size(), 1);
        for (const QString& t : f.erwartet)
            EXPECT_TRUE(seiten[0].contains(t)) << t.toStdString() << "\nin: " << seiten[0].toStdString();
        for (const QString& t : f.nicht)
            EXPECT_FALSE(seiten[0].contains(t)) << t.toStdString() << "\nin: " << seiten[0].toStdString();
    }
}

// The words of the first page with their boxes (points), as pdftotext
// reads them.
struct Wort {
    // Box corners are in points, as pdftotext -bbox reports them, with y growing downward from the
    // top edge.
    QString text;
    double x1, y1, x2, y2;
};
// Reads the first page only (-f 1 -l 1). -bbox writes HTML with one word element per word. The
// regex's fifth capture is the word, and captures 1 to 4 are xMin, yMin, xMax and yMax. No print
// time is passed here.
std::vector<Wort> pdfWoerter(const TBeratungsbogen& bogen)
{
    TempFolder folder;
    const QString pdf = folder.path(QStringLiteral("bogen.pdf"));
    EXPECT_TRUE(BeratungsbogenAlsPdf(pdf, bogen).isEmpty());
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("1"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    static const QRegularExpression wort(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Wort> woerter;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        woerter.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble()});
    }
    return woerter;
}

TEST(Beratungsbogen, TimeStampStandsBesideItsLabelBeforeTheCounts)
{
    const std::vector<Wort> woerter = pdfWoerter(beispiel());
    // When a word is missing the lambda reports the failure and returns an empty Wort, so the
    // comparisons below never read through end().
    auto finde = [&](const char* text) {
        const auto it = std::find_if(woerter.begin(), woerter.end(),
                                     [&](const Wort& w) { return w.text == QString::fromUtf8(text); });
        EXPECT_NE(it, woerter.end()) << text;
        return it == woerter.end() ? Wort{} : *it;
    };
    const Wort label = finde("Änderung:");
    const Wort datum = finde("05.03.24");
    const Wort zeit = finde("14:07:09");
    const Wort kurse = finde("Kurse");
    // On the label's line, after it, and ending before "Kurse".
    EXPECT_LT(std::abs((datum.y1 + datum.y2) / 2 - (label.y1 + label.y2) / 2), 2.0);
    EXPECT_GT(datum.x1, label.x2);
    // The time must end at least 2 points before "Kurse" begins, so the two do not touch or
    // overlap.
    EXPECT_LT(zeit.x2 + 2, kurse.x1);
}

TEST(Beratungsbogen, LongPlanAndManyHintsFlowOntoTheNextPage)
{
    TBeratungsbogen b = beispiel();
    TBelegSchueler& s = b.Schueler.front();
    s.Zeilen.clear();
    // Names are zero-padded to two digits, for example 7 becomes "Fach 07", so "Fach 1" can never
    // match inside "Fach 10".
    for (int i = 1; i <= 60; ++i)
        s.Zeilen.push_back(fach(QStringLiteral("Fach %1").arg(i, 2, 10, QLatin1Char('0')), {QStringLiteral("S")}));
    s.IMeldungen.clear();
    for (int i = 1; i <= 80; ++i)
        s.IMeldungen << QStringLiteral("Hinweis %1 zur Belegung").arg(i, 2, 10, QLatin1Char('0'));
    // One open obligation makes the sheet print its error line, which must land on the last page.
    s.ErrCnt = 1;

    const QStringList seiten = gezeichnet(b);
    ASSERT_GE(seiten.size(), 2);
    // Nothing is cut or painted into the page footer: every subject and
    // every hint stands exactly once above a footer.
    const QString alles = gezeichnet(b, true).join(QLatin1Char(' '));
    for (int i = 1; i <= 60; ++i) {
        // The trailing blank, which survives the whitespace collapsing, makes the name end there.
        const QString name = QStringLiteral("Fach %1 ").arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(alles.count(name), 1) << name.toStdString();
    }
    for (int i = 1; i <= 80; ++i) {
        const QString hinweis = QStringLiteral("Hinweis %1 zur").arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(alles.count(hinweis), 1) << hinweis.toStdString();
    }
    EXPECT_TRUE(seiten.front().contains(QStringLiteral("Fach 01")));
    EXPECT_TRUE(seiten.last().contains(QStringLiteral("Unterschrift eines Erziehungsberechtigten")));
    EXPECT_TRUE(seiten.last().contains(QStringLiteral("Es liegen noch Belegungsfehler vor!")));
    // The student's header stands once; the page footer on every page.
    EXPECT_EQ(alles.count(QStringLiteral("Wahlbogen für das Halbjahr")), 1);
    // The full page texts include the footer, so its text must be found on every page.
    for (const QString& seite : seiten)
        EXPECT_TRUE(seite.contains(QStringLiteral("Schulorganisatorische Gründe"))) << seite.toStdString();
}

TEST(Beratungsbogen, EachStudentStartsOnANewPage)
{
    TBeratungsbogen b = beispiel();
    // A copy of the first student with another ID and name. The expected result is one page per
    // student and no mixing.
    TBelegSchueler zweiter = b.Schueler.front();
    zweiter.ID = 2;
    zweiter.Name = QStringLiteral("Becker");
    zweiter.Vorname = QStringLiteral("Lukas");
    b.Schueler.push_back(zweiter);
    const QStringList seiten = gezeichnet(b);
    ASSERT_EQ(seiten.size(), 2);
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Müller, Jördis")));
    EXPECT_FALSE(seiten[0].contains(QStringLiteral("Becker, Lukas")));
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Becker, Lukas")));
}

TEST(Beratungsbogen, ThePrinterOfThePreviewGetsTheSameSheet)
{
    // The preview and the print dialog hand over a QPrinter; here it writes
    // a PDF so that its pages can be read back.
    TempFolder folder;
    const QString pdf = folder.path(QStringLiteral("drucker.pdf"));
    // HighResolution and PdfFormat let the printer path be read back with pdftotext, just like
    // BeratungsbogenAlsPdf.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    // For this one-student sample the call is expected to return 1, and the printer is expected to
    // be on A4 afterwards.
    EXPECT_EQ(BeratungsbogenZeichnen(drucker, beispiel()), 1);
    EXPECT_EQ(drucker.pageLayout().pageSize().id(), QPageSize::A4);
    const QStringList seiten = pdfSeiten(pdf);
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Wahlbogen für das Halbjahr EF.1 von Müller, Jördis")));
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Unterschrift eines Erziehungsberechtigten")));
}

// ---- The sheet's data read from a counseling file

struct Klassendatei {
    // Members are built in declaration order and destroyed in reverse. dialogs must exist before
    // dm{dialogs}, and folder must outlive the open file.
    TempFolder folder;
    ScriptedDialogs dialogs;
    TDM dm{dialogs};
    OpenedFile file;

    Klassendatei()
    {
        const QString path = MakeDeliveredFile(
            folder, QStringLiteral("klasse.mvd"),
            MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,Q1a"), QStringLiteral("Becker,Lukas,Q1a")}));
        // A constructor cannot use ASSERT, which needs a void return, so a failed open throws
        // instead.
        if (!OpenCounselingFile(dm, path, file))
            throw std::runtime_error("the class file does not open");
        PrepareStudent(dm, 1);
        PrepareStudent(dm, 2);
        Database& db = dm.conABP();
        // Student 1 gets D and M in EF, M as Q1 advanced course with Abitur 1, and an extra XX row
        // with no catalog entry. It also gets a comment, counts and phase E. Student 2 loses every
        // E1 entry. The messages are replaced: two hints inserted against their Sortierung order,
        // one B and one S for student 1, and one B for student 2.
        db.exec(QStringLiteral(
            "update ABP_SchuelerFaecher set Kursart_E1='S', Kursart_E2='S' where Schueler_ID=1 and FachKrz in ('D','M');"
            "update ABP_SchuelerFaecher set Kursart_Q1='LK', AbiturFach=1 where Schueler_ID=1 and FachKrz='M';"
            "insert into ABP_SchuelerFaecher (ID, Schueler_ID, FachKrz, Kursart_E1, Aufgabenfeld, Sortierung) "
            "  values (900, 1, 'XX', 'S', 1, 1);"
            "update ABP_Schueler set Kommentar='Gut beraten', AnzK_E1=11, AnzS_E1=34, AnzK_Summe='0', "
            "  AnzS_Summe='17', PruefPhase='E' where ID=1;"
            "update ABP_SchuelerFaecher set Kursart_E1=null where Schueler_ID=2;"
            "delete from ABP_SchuelerFehlermeldungen;"
            "insert into ABP_SchuelerFehlermeldungen (Schueler_ID, Fehlercode, Fehlertext, Fehlergruppe, Sortierung) "
            "  values (1, 'I_2', 'Zweiter Hinweis', 'I', 20), (1, 'I_1', 'Erster Hinweis', 'I', 10),"
            "  (1, 'D_10', 'Deutsch fehlt', 'B', 5), (1, 'S_1', 'Klausur fehlt', 'S', 6),"
            "  (2, 'X_1', 'Anderer Schüler', 'B', 1);"));
    }

    // Counts only student 1's rows that have a catalog entry, so the XX row is left out of the
    // expected count.
    int anzahlFaecher()
    {
        return dm.conABP()
            .scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher SF, ABP_Faecher F "
                                   "where SF.Schueler_ID=1 and F.FachKrz=SF.FachKrz"))
            .toInt();
    }
};

TEST(BeratungsbogenDaten, SubjectsMessagesAndCountsOfTheStudent)
{
    Klassendatei k;
    // The flag selects all catalog subjects or only taken ones; both must agree on everything but
    // the rows.
    for (const bool alle : {true, false}) {
        SCOPED_TRACE(alle ? "all subjects" : "only taken subjects");
        const TBeratungsbogen b = BeratungsbogenLaden(k.dm.conABP(), {1}, alle);
        EXPECT_EQ(b.Schule.Bezeichnung1, QStringLiteral("Testschule"));
        EXPECT_EQ(b.Schule.Beratungshalbjahr, QStringLiteral("EF.1"));
        ASSERT_EQ(b.Schueler.size(), 1u);
        const TBelegSchueler& s = b.Schueler.front();
        EXPECT_EQ(s.Name, QStringLiteral("Muster"));
        EXPECT_EQ(s.Kommentar, QStringLiteral("Gut beraten"));
        EXPECT_EQ(s.AnzK[0], QStringLiteral("11"));
        EXPECT_EQ(s.AnzS_Summe, QStringLiteral("17"));
        EXPECT_EQ(s.PruefPhase, QStringLiteral("E"));
        // The hints come back in Sortierung order (10 before 20), not in insert order.
        EXPECT_EQ(s.IMeldungen, (QStringList{QStringLiteral("Erster Hinweis"), QStringLiteral("Zweiter Hinweis")}));
        // The 2 is D_10 and S_1; the B message X_1 belongs to student 2 and must not count.
        EXPECT_EQ(s.ErrCnt, 2); // B and S of this student; not the other's
        // A plan row without a catalog entry is never printed.
        for (const TBelegZeile& z : s.Zeilen)
            EXPECT_FALSE(z.Bezeichnung.isEmpty());
        if (alle) {
            EXPECT_EQ(static_cast<int>(s.Zeilen.size()), k.anzahlFaecher());
        } else {
            // XX has E1 set but no catalog entry, so only D and M remain. The Q1 course type is
            // index 2 of Kursart.
            ASSERT_EQ(s.Zeilen.size(), 2u);
            EXPECT_EQ(s.Zeilen[0].Bezeichnung, QStringLiteral("Deutsch"));
            EXPECT_EQ(s.Zeilen[1].Bezeichnung, QStringLiteral("Mathematik"));
            EXPECT_EQ(s.Zeilen[1].Kursart[2], QStringLiteral("LK"));
            EXPECT_EQ(s.Zeilen[1].AbiturFach, QStringLiteral("1"));
        }
    }
}

TEST(BeratungsbogenDaten, StudentWithoutTakenSubjectsStillGetsASheet)
{
    Klassendatei k;
    // Student 2 has no filled course type after the fixture. The sheet still has a page with the
    // header, and ErrCnt 1 comes from X_1.
    const TBeratungsbogen b = BeratungsbogenLaden(k.dm.conABP(), {2}, false);
    ASSERT_EQ(b.Schueler.size(), 1u);
    EXPECT_EQ(b.Schueler.front().Name, QStringLiteral("Becker"));
    EXPECT_TRUE(b.Schueler.front().Zeilen.empty());
    EXPECT_EQ(b.Schueler.front().ErrCnt, 1);
    const QStringList seiten = gezeichnet(b);
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Becker, Lukas")));
}

TEST(BeratungsbogenDaten, SheetsFollowClassAndNameInGermanOrder)
{
    TempFolder folder;
    const QString path =
        MakeDeliveredFile(folder, QStringLiteral("klasse.mvd"),
                          MiniSchoolSql()
                              + StudentsSql({QStringLiteral("Schulte,Tim,Q1"), QStringLiteral("Adam,Udo,Q2"),
                                             QStringLiteral("Öztürk,Elif,Q1")}));
    ScriptedDialogs dialogs;
    TDM dm(dialogs);
    OpenedFile file;
    ASSERT_TRUE(OpenCounselingFile(dm, path, file));
    // Byte order would put Ö after S. The expected order sorts by class first (Q1 before Q2), then
    // by name with Ö treated as O.
    const TBeratungsbogen b = BeratungsbogenLaden(dm.conABP(), {1, 2, 3}, true);
    QStringList namen;
    for (const TBelegSchueler& s : b.Schueler)
        namen << s.Name;
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Öztürk"), QStringLiteral("Schulte"), QStringLiteral("Adam")}));
}

TEST(BeratungsbogenCli, WritesTheSheetOfTheOpenedStudent)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("Muster_Max_Q1a.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,Q1a")}));
    const QString pdf = folder.path(QStringLiteral("bogen.pdf"));
    // The sheet command opens the file, runs the check and writes the PDF, all in one process.
    const CliResult r = RunCli({QStringLiteral("sheet"), path, QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList seiten = pdfSeiten(pdf);
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Wahlbogen für das Halbjahr EF.1 von Muster, Max")));
    // The first check run has stored its results before the sheet reads them.
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Es liegen noch Belegungsfehler vor!")));
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Unterschrift des Schülers")));

    // Without --pdf the command fails, and its error text names the missing option.
    const CliResult ohne = RunCli({QStringLiteral("sheet"), path});
    EXPECT_NE(ohne.exitCode, 0);
    EXPECT_TRUE(ohne.err.contains(QStringLiteral("--pdf"))) << ohne.err.toStdString();
}

} // namespace
} // namespace mivo::test
