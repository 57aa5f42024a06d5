// What the window shows after a check run: heading, the three result
// lists, the message line, the counts with their colours, the phase
// selector that starts a run, and the hidden header's values.
#include "app/anzahlenanzeige.h"
#include "app/closeupcombobox.h"
#include "app/fehlerliste.h"
#include "checking/pruefungslauf.h"
#include "appenvironment.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Builds a delivered file with the school "Mivo", the given school form and the single student
// Becker in EF. extraSql is appended last, so its updates override the generated data.
QString OneStudentFile(const TempFolder& folder, const QString& extraSql = {},
                       const QString& schulform = QStringLiteral("GY"))
{
    return MakeDeliveredFile(folder, QStringLiteral("becker.mvd"),
                             MiniSchoolSql(QStringLiteral("Mivo"), schulform)
                                 + StudentsSql({QStringLiteral("Becker,Lukas,EF")}) + extraSql);
}

QString Heading(const Window& f)
{
    return f.child<QLabel>("lblPruefungsErgebnis")->text();
}

QString Memo(const Window& f)
{
    return f.child<QPlainTextEdit>("Memo")->toPlainText();
}

// Closes the drop-down of the phase selector on the entry with this value.
void ChoosePhase(TCloseUpComboBox* box, const QString& value)
{
    box->showPopup();
    ASSERT_TRUE(box->view()->isVisible());
    box->setCurrentIndex(box->findData(value));
    box->hidePopup();
    QCoreApplication::processEvents();
}

TEST(WindowResults, FirstRunShowsTheStoredResultsAndCounts)
{
    TempFolder folder;
    const QString path = OneStudentFile(folder);
    Window f;
    // Opening the file runs one check, whose stored results the test then compares.
    ASSERT_TRUE(f.start(path));
    ASSERT_EQ(f.pruefungen, 1);
    Database& db = f.dm.conABP();

    EXPECT_EQ(Heading(f), QStringLiteral("Ergebnisse der Prüfung für die Einführungsphase"));
    const QStringList b = StoredMessages(db, 1, "B");
    // At least one B message is required, so the message-line comparison below is meaningful.
    ASSERT_FALSE(b.isEmpty());
    EXPECT_EQ(f.child<TFehlerListe>("grdB_Fehler")->texte(), b);
    EXPECT_EQ(f.child<TFehlerListe>("grdS_Fehler")->texte(), StoredMessages(db, 1, "S"));
    EXPECT_EQ(f.child<TFehlerListe>("grdI_Fehler")->texte(), StoredMessages(db, 1, "I"));
    // The message line shows the first enrollment message.
    EXPECT_EQ(Memo(f), b.front());

    // The boxes show exactly what the run stored.
    const ResultSet row = db.query(QStringLiteral("select * from ABP_Schueler where ID=1"));
    // Maps slot 1 to 6 to the column suffixes: slot 3 reads AnzK_Q1 and AnzS_Q1.
    const char* const spalten[] = {"E1", "E2", "Q1", "Q2", "Q3", "Q4"};
    TAnzahlenAnzeige* anzahlen = f.w->anzahlen();
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(anzahlen->edK(slot)->text(), row.text(0, QStringLiteral("AnzK_") + QLatin1String(spalten[slot - 1])));
        EXPECT_EQ(anzahlen->edS(slot)->text(), row.text(0, QStringLiteral("AnzS_") + QLatin1String(spalten[slot - 1])));
    }
    EXPECT_EQ(anzahlen->edKS()->text(), row.text(0, QStringLiteral("AnzK_Summe")));
    EXPECT_EQ(anzahlen->edSS()->text(), row.text(0, QStringLiteral("AnzS_Summe")));
    // The first run stored the phase code "E".
    EXPECT_EQ(row.text(0, QStringLiteral("PruefPhase")), QStringLiteral("E"));

    // A change of the plan and a new run: the boxes follow with their colours.
    db.execute(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1='S' where Schueler_ID=1"));
    f.w->PruefungStarten();
    const int rows = db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where Schueler_ID=1")).toInt();
    ASSERT_GE(rows, 10);
    const TAnzahlen& erwartet = f.w->LetztesErgebnis()->Anzahlen;
    EXPECT_EQ(anzahlen->edK(1)->text(), QString::number(rows));
    // With every row taken in EF.1, the EF.1 course count is coloured Lime.
    EXPECT_EQ(erwartet.Kurse[0].Farbe, TAnzeigeFarbe::Lime);
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE(slot);
        // Each box's base colour must equal FarbCode of the colour stored for that slot in the
        // last result.
        EXPECT_EQ(anzahlen->edK(slot)->palette().color(QPalette::Base),
                  QColor(FarbCode(erwartet.Kurse[static_cast<std::size_t>(slot - 1)].Farbe)));
        EXPECT_EQ(anzahlen->edS(slot)->palette().color(QPalette::Base),
                  QColor(FarbCode(erwartet.Stunden[static_cast<std::size_t>(slot - 1)].Farbe)));
    }
    EXPECT_EQ(anzahlen->edKS()->palette().color(QPalette::Base), QColor(FarbCode(erwartet.Anrechenbar.Farbe)));
    EXPECT_EQ(anzahlen->edSS()->palette().color(QPalette::Base), QColor(FarbCode(erwartet.Jahresstunden.Farbe)));
}

TEST(WindowResults, MessageLineShowsTheFirstEnrollmentElseTheFirstWrittenExamMessage)
{
    TempFolder folder;
    Window f;
    ASSERT_TRUE(f.start(OneStudentFile(folder)));
    struct Case {
        QStringList b, s, i;
        const char* memo;
    };
    // The message line takes the first B message, else the first S message, else it stays empty.
    const Case cases[] = {
        {{QStringLiteral("B eins"), QStringLiteral("B zwei")},
         {QStringLiteral("S eins")},
         {QStringLiteral("I eins")},
         "B eins"},
        {{}, {QStringLiteral("S eins"), QStringLiteral("S zwei")}, {QStringLiteral("I eins")}, "S eins"},
        {{}, {}, {QStringLiteral("I eins")}, ""}, // hints never go to the line by themselves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memo);
        TPruefErgebnis e;
        e.Ueberschrift = QStringLiteral("Überschrift");
        e.B = c.b;
        e.S = c.s;
        e.I = c.i;
        // Writing a text first proves that ErgebnisAnzeigen replaces it, and clears it in the last
        // case.
        f.w->MeldungAnzeigen(QStringLiteral("vom letzten Lauf"));
        f.w->ErgebnisAnzeigen(e);
        EXPECT_EQ(Memo(f), QString::fromUtf8(c.memo));
        EXPECT_EQ(Heading(f), QStringLiteral("Überschrift"));
    }
}

TEST(WindowResults, WorkingInAListShowsItsCurrentMessage)
{
    TempFolder folder;
    Window f;
    ASSERT_TRUE(f.start(OneStudentFile(folder)));
    // The window must be active so that setFocus really moves the focus and the lists react to it.
    f.w->show();
    f.w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.w.get()));
    auto* s = f.child<TFehlerListe>("grdS_Fehler");
    auto* i = f.child<TFehlerListe>("grdI_Fehler");
    s->setTexte({QStringLiteral("Klausur eins"), QStringLiteral("Klausur zwei")});
    i->setTexte({QStringLiteral("Hinweis eins"), QStringLiteral("Hinweis zwei")});

    // A list that gains the focus shows its current entry, here the first.
    s->setFocus();
    EXPECT_EQ(Memo(f), QStringLiteral("Klausur eins"));
    i->setFocus();
    EXPECT_EQ(Memo(f), QStringLiteral("Hinweis eins"));
    // Moving down in the focused list shows the next entry.
    QTest::keyClick(i, Qt::Key_Down);
    EXPECT_EQ(Memo(f), QStringLiteral("Hinweis zwei"));
    // A list without the focus leaves the line alone.
    s->setCurrentCell(1, 0);
    EXPECT_EQ(Memo(f), QStringLiteral("Hinweis zwei"));
}

TEST(WindowResults, ClosingThePhaseSelectorRunsTheCheckForTheChosenPhase)
{
    TempFolder folder;
    const QString path = OneStudentFile(folder);
    Window f;
    ASSERT_TRUE(f.start(path));
    auto* phase = f.child<TCloseUpComboBox>("cbxPruefPhaseS");
    // This school form offers two phases.
    ASSERT_EQ(phase->count(), 2);
    EXPECT_EQ(phase->itemText(0), QStringLiteral("nur Einführungsphase"));
    EXPECT_EQ(phase->itemText(1), QStringLiteral("Gesamtlaufbahn (wenn mögl.)"));
    EXPECT_EQ(f.w->PruefPhase(), QStringLiteral("E1"));

    // Choosing the whole course runs a second check, stores "G" and gives PhaseNr 6.
    ChoosePhase(phase, QStringLiteral("G"));
    EXPECT_EQ(f.pruefungen, 2);
    EXPECT_EQ(Heading(f), QStringLiteral("Ergebnisse der Prüfung für die Gesamtlaufbahn"));
    EXPECT_EQ(f.w->LetztesErgebnis()->PhaseNr, 6);
    EXPECT_EQ(f.dm.conABP().scalar(QStringLiteral("select PruefPhase from ABP_Schueler where ID=1")).toString(),
              QStringLiteral("G"));
    EXPECT_EQ(f.child<TFehlerListe>("grdB_Fehler")->texte(), StoredMessages(f.dm.conABP(), 1, "B"));

    // Closing the list on the same entry runs again; a selection made by
    // the program does not.
    ChoosePhase(phase, QStringLiteral("G"));
    EXPECT_EQ(f.pruefungen, 3);
    f.w->setPruefPhase(QStringLiteral("E1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.pruefungen, 3);

    // The arrow keys on the closed box change the phase and run the check.
    QTest::keyClick(phase, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.w->PruefPhase(), QStringLiteral("G"));
    EXPECT_EQ(f.pruefungen, 4);

    // Hiding the window closes no list and starts nothing.
    f.w->ShowStudentArea(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.pruefungen, 4);
}

TEST(WindowResults, EveningSchoolOffersThreePhasesAndNamesTheSemester)
{
    TempFolder folder;
    // The WB school form and a student without a regulation.
    const QString path =
        OneStudentFile(folder, QStringLiteral("update ABP_Schueler set PruefOrdnung=null;"), QStringLiteral("WB"));
    Window f;
    ASSERT_TRUE(f.start(path));
    auto* phase = f.child<TCloseUpComboBox>("cbxPruefPhaseS");
    // This form offers three phases, splitting the introductory phase into two semesters.
    ASSERT_EQ(phase->count(), 3);
    EXPECT_EQ(phase->itemText(1), QStringLiteral("nur Einführungsphase 2. Sem."));
    EXPECT_EQ(Heading(f), QStringLiteral("Ergebnisse der Prüfung für die Einführungsphase, 1. Sem."));

    // The EF.2 entry gives PhaseNr 2 and a heading naming the second semester.
    ChoosePhase(phase, QStringLiteral("E2"));
    EXPECT_EQ(Heading(f), QStringLiteral("Ergebnisse der Prüfung für die Einführungsphase, 2. Sem."));
    EXPECT_EQ(f.w->LetztesErgebnis()->PhaseNr, 2);

    // A student without a regulation: the header says so.
    EXPECT_FALSE(f.child<QLabel>("lblKeinePruefOrdnung")->isHidden());
    EXPECT_TRUE(f.child<QLabel>("lblPruefOrdnung")->isHidden());
    auto* regeln = f.child<QComboBox>("cbxPruefOrdnung");
    // With no regulation stored, the box offers two regulations, the first "APO-WBK10-KL".
    ASSERT_EQ(regeln->count(), 2);
    EXPECT_EQ(regeln->itemText(0), QStringLiteral("APO-WBK10-KL"));
}

TEST(WindowResults, HiddenHeaderShowsTheStudentsOptions)
{
    struct Case {
        const char* sql;
        bool spp;
        bool sport;
        const char* bilingual;
        int bilingualEntries;
    };
    // With Bilingual='F' and BilingualSprachen='EF' the box offers three entries. With no
    // bilingual value it shows "-", has one entry and is hidden.
    const Case cases[] = {
        {"update ABP_Schueler set SPP='J', Sportattest='N', Bilingual='F';"
         "update ABP_Schuldaten set BilingualSprachen='EF';",
         true, false, "F", 3},
        {"update ABP_Schueler set SPP='N', Sportattest='J', Bilingual=null;", false, true, "-", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        TempFolder folder;
        const QString path = OneStudentFile(folder, QString::fromLatin1(c.sql));
        Window f;
        ASSERT_TRUE(f.start(path));
        EXPECT_EQ(f.child<QCheckBox>("chbxSPP")->isChecked(), c.spp);
        EXPECT_EQ(f.child<QCheckBox>("chbxSportbefreit")->isChecked(), c.sport);
        auto* bilingual = f.child<TCloseUpComboBox>("cbxBilingual");
        EXPECT_EQ(bilingual->value(), QLatin1String(c.bilingual));
        EXPECT_EQ(bilingual->count(), c.bilingualEntries);
        EXPECT_EQ(bilingual->isHidden(), c.bilingualEntries == 1);
        // Only the regulation label is shown: the student has one.
        EXPECT_FALSE(f.child<QLabel>("lblPruefOrdnung")->isHidden());
        EXPECT_TRUE(f.child<QLabel>("lblKeinePruefOrdnung")->isHidden());
        // Showing the values stored nothing.
        EXPECT_EQ(f.pruefungen, 1);
    }
}

TEST(WindowResults, InfoButtonsExplainTheTotals)
{
    TempFolder folder;
    Window f;
    ASSERT_TRUE(f.start(OneStudentFile(folder)));
    // Each info button shows one information text, in the order the buttons were clicked.
    f.w->anzahlen()->btnInfoK()->click();
    f.w->anzahlen()->btnInfoS()->click();
    EXPECT_EQ(
        f.dialogs.texts(QStringLiteral("information")),
        (std::vector<QString>{QStringLiteral("Dies ist die Anzahl der anrechenbaren Kurse aus der Qualifikationsphase"),
                              QStringLiteral("Dies ist die Summe der durchschnittlichen Jahresstunden")}));
}

TEST(WindowResults, ErrorInARunReachesTheApplicationsHandlerAndTheWindowGoesOn)
{
    TempFolder folder;
    Window f;
    ASSERT_TRUE(f.start(OneStudentFile(folder)));
    const QString memoVorher = Memo(f);
    const QStringList listeVorher = f.child<TFehlerListe>("grdB_Fehler")->texte();

    std::vector<QString> gezeigt;
    // The application's error display is replaced by a collector, and is set back to empty after
    // the run, before the vector goes out of scope.
    App().setFehleranzeige([&](const QString& text) { gezeigt.push_back(text); });
    // Without the message table, storing the run's messages fails.
    f.dm.conABP().exec(QStringLiteral("drop table ABP_SchuelerFehlermeldungen"));
    // The queued call makes the run happen inside processEvents, through the application's event
    // handling, which hands the error to the display.
    QMetaObject::invokeMethod(f.w.get(), &TFrm_AbiBeratung::PruefungStarten, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    App().setFehleranzeige({});

    // Exactly one error text, naming the missing table.
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_TRUE(gezeigt.front().startsWith(QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten:")));
    EXPECT_TRUE(gezeigt.front().contains(QStringLiteral("ABP_SchuelerFehlermeldungen")))
        << gezeigt.front().toStdString();
    // The lists keep the last results; the message line was set again.
    EXPECT_EQ(f.child<TFehlerListe>("grdB_Fehler")->texte(), listeVorher);
    EXPECT_EQ(Memo(f), memoVorher);
}

} // namespace
} // namespace mivo::test
