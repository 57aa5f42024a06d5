// Opening a counseling file from the window: the questions on the way, the
// reduction of a class file to the chosen student, and the end of the
// program on every failure.
#include "app/closeupcombobox.h"
#include "app/splashwindow.h"
#include "windowfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTableView>
#include <QWindow>

#include <QTest>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

using Answer = UserDialogs::Answer;

// A class of three students in EF. The apostrophe and the dotless ı reach both the confirmation
// text and the reduced file's name.
const QStringList kKlasse = {QStringLiteral("Becker,Lukas,EF"), QStringLiteral("D'Angelo,Giulia,EF"),
                             QStringLiteral("Yılmaz,Emre,EF")};

// The confirmation question expected for a student of class EF. The given name comes before the
// family name.
QString ConfirmText(const char* vorname, const char* name)
{
    return QStringLiteral("Sind Sie wirklich \"%1 %2, Klasse EF\"? Alle anderen Daten werden gelöscht!")
        .arg(QString::fromUtf8(vorname), QString::fromUtf8(name));
}

// The rows {1, 2} and the answers No then Yes mean: D'Angelo is picked and refused, the list
// appears again, and Yılmaz is picked and confirmed. Each list shows all 3 students.
TEST(WindowOpening, ClassFileAsksUntilYesAndKeepsTheReducedFileOpen)
{
    TempFolder folder;
    const QString path =
        MakeDeliveredFile(folder, QStringLiteral("klasse.mvd"), MiniSchoolSql() + StudentsSql(kKlasse));
    // The reduced file is named family_given_class, with the ".mvd" extension, and lies in the
    // same folder as the class file.
    const QString reduced = folder.path(QStringLiteral("Yılmaz_Emre_EF.mvd"));
    {
        Window f;
        // D'Angelo, "No"; then Yılmaz, "Yes".
        f.dialogs.chosenRows = {1, 2};
        f.dialogs.questionAnswers = {Answer::No, Answer::Yes};
        ASSERT_TRUE(f.start(path));

        std::vector<QString> expected = {
            QStringLiteral("information|Bitte suchen Sie in der anschließend dargestellten Liste Ihren Namen aus"),
            QStringLiteral("choose|3"),
            QStringLiteral("question|") + ConfirmText("Giulia", "D'Angelo"),
            QStringLiteral("choose|3"),
            QStringLiteral("question|") + ConfirmText("Emre", "Yılmaz"),
        };
        std::vector<QString> shown;
        for (const Shown& s : f.dialogs.shown)
            shown.push_back(s.kind + QLatin1Char('|') + s.text);
        EXPECT_EQ(shown, expected);

        EXPECT_TRUE(f.w->FileOpened());
        EXPECT_EQ(f.programmEnde, 0);
        EXPECT_EQ(f.w->CurrentFile(), reduced);
        // Yılmaz keeps id 3, the third row of the class file, so the reduction keeps the student's
        // id.
        EXPECT_EQ(f.w->CurrentSchuelerID(), 3);
        EXPECT_EQ(f.w->Schueler().name, QStringLiteral("Yılmaz"));
        EXPECT_EQ(f.w->windowTitle(), QStringLiteral("Mivoplaner (Yılmaz_Emre_EF.mvd)"));
        // The class file is moved to the student's name, not copied, so the original path no
        // longer exists.
        EXPECT_FALSE(QFileInfo::exists(path));
        // The student is shown: the first check run has happened.
        EXPECT_EQ(f.pruefungen, 1);
        EXPECT_FALSE(f.child<QWidget>("pnlGrid")->isHidden());
    }
    // These reads run after the window has closed at the end of the scope. Only one student
    // remains, and Schulnr is the marker "Mivo" followed by the digit 0 as the language-order
    // mode.
    EXPECT_EQ(ReadScalar(reduced, QStringLiteral("select count(*) from ABP_Schueler")).toInt(), 1);
    EXPECT_EQ(ReadScalar(reduced, QStringLiteral("select Schulnr from ABP_Schuldaten")).toString(),
              QStringLiteral("Mivo0"));
}

// The three ways of not choosing: cancelling the confirmation, closing the list, and refusing one
// student and then cancelling. Each ends the program without an error message and without a check
// run.
TEST(WindowOpening, NoChoiceEndsTheProgramAndLeavesTheClassFile)
{
    struct Case {
        const char* name;
        std::deque<std::optional<int>> rows;
        std::deque<Answer> answers;
    };
    const Case cases[] = {
        {"cancel at the confirmation", {0}, {Answer::Cancel}},
        {"list closed without a choice", {std::nullopt}, {}},
        {"no, then the list closed: the earlier row stays chosen, then cancel",
         {0, std::nullopt},
         {Answer::No, Answer::Cancel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so every case starts from an untouched class file with
        // three students.
        TempFolder folder;
        const QString path =
            MakeDeliveredFile(folder, QStringLiteral("klasse.mvd"), MiniSchoolSql() + StudentsSql(kKlasse));
        {
            Window f;
            f.dialogs.chosenRows = c.rows;
            f.dialogs.questionAnswers = c.answers;
            EXPECT_FALSE(f.start(path));
            EXPECT_FALSE(f.w->FileOpened());
            EXPECT_TRUE(f.w->Shown());
            EXPECT_EQ(f.programmEnde, 1);
            EXPECT_EQ(f.pruefungen, 0);
            EXPECT_TRUE(f.dialogs.texts(QStringLiteral("error")).empty());
        }
        // Read after the window has closed: the class file still holds all three students, so
        // nothing was reduced.
        EXPECT_EQ(ReadScalar(path, QStringLiteral("select count(*) from ABP_Schueler")).toInt(), 3);
    }
}

// A file with one student opens without the list or any question. It keeps its own path, because
// it is not renamed. The caption names the student, class and regulation.
TEST(WindowOpening, OneStudentOpensWithoutQuestionAndNamesTheStudentInTheCaption)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("becker.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Becker,Lukas,EF")}));
    Window f;
    ASSERT_TRUE(f.start(path));
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_EQ(f.w->windowTitle(), QStringLiteral("Lukas Becker, Klasse: EF, Prüfungsordnung: APO-GOSt(C)10/G9"));
    EXPECT_EQ(f.w->CurrentFile(), path);
    EXPECT_EQ(f.w->CurrentSchuelerID(), 1);
    EXPECT_EQ(f.child<QLineEdit>("lcbxSchueler")->text(), QStringLiteral("Becker, Lukas (EF)"));
    // With a teacher's address the send button sends; the packing box shows.
    EXPECT_EQ(f.child<QPushButton>("btnSendMail")->text(), QStringLiteral("An Beratungslehrer senden und beenden"));
    EXPECT_FALSE(f.child<QWidget>("chbxCompressFile")->isHidden());
}

// The failures are: a file whose Schulnr lacks the "Mivo" marker, 4096 bytes that are not a
// database, and a path that does not exist. Only the start of each message is compared, because
// the rest carries the detail of the failure. Each failure shows exactly one error and no student
// list.
TEST(WindowOpening, FailuresShowTheirMessageAndEndTheProgram)
{
    TempFolder folder;
    const QString school = MakeDeliveredFile(folder, QStringLiteral("schule.mvd"),
                                             MiniSchoolSql(QStringLiteral("123456")) + StudentsSql(kKlasse));
    const QString damaged = folder.path(QStringLiteral("kaputt.mvd"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    const QString missing = folder.path(QStringLiteral("fehlt.mvd"));
    struct Case {
        QString path;
        QString messageStart;
    };
    const Case cases[] = {
        {school,
         QStringLiteral("Die Datei \"%1\" ist keine gültige Schülerdatei, sie kann nicht geöffnet werden.")
             .arg(school)},
        {damaged, QStringLiteral("Fehler beim Öffnen der Datei \"%1\": ").arg(damaged)},
        {missing, QStringLiteral("Fehler beim Öffnen der Datei \"%1\": ").arg(missing)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Window f;
        EXPECT_FALSE(f.start(c.path));
        EXPECT_EQ(f.programmEnde, 1);
        EXPECT_FALSE(f.w->FileOpened());
        const auto errors = f.dialogs.texts(QStringLiteral("error"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors.front().startsWith(c.messageStart)) << errors.front().toStdString();
        EXPECT_TRUE(f.dialogs.texts(QStringLiteral("choose")).empty());
    }
}

// An empty string from the file chooser counts as cancelled. The chooser is asked once, the
// program ends, and nothing is shown.
TEST(WindowOpening, CancelledFileDialogEndsSilently)
{
    Window f;
    int asked = 0;
    f.w->setDateiAuswahl([&asked](QWidget*) {
        ++asked;
        return QString();
    });
    EXPECT_FALSE(f.w->Starten());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f.programmEnde, 1);
    EXPECT_TRUE(f.w->Shown());
    EXPECT_TRUE(f.dialogs.shown.empty());
}

// The QPointer notices when the start window is deleted. The chooser records, at the moment it is
// asked, whether the start window is visible, which parent the chooser gets, and which window the
// start window belongs to.
TEST(WindowOpening, StartWindowStaysVisibleBehindTheFileDialog)
{
    Window f;
    auto* intro = new TFrm_Intro;
    intro->show();
    const QPointer<TFrm_Intro> splash(intro);
    f.w->setSplash(intro);
    bool sichtbar = false;
    QWidget* eltern = nullptr;
    const QWindow* ueber = nullptr;
    f.w->setDateiAuswahl([&](QWidget* e) {
        sichtbar = splash && splash->isVisible();
        eltern = e;
        ueber = splash && splash->windowHandle() ? splash->windowHandle()->transientParent() : nullptr;
        return QString();
    });
    // As at the program's start: showing the window starts the opening.
    f.w->show();
    // Waits up to 100 × 50 ms, five seconds, for the opening that showing the window starts.
    for (int i = 0; i < 100 && !f.w->Shown(); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(f.w->Shown());
    EXPECT_TRUE(sichtbar);
    // The dialog belongs to the start window, which belongs to the main
    // window: dialog over start window over main window.
    EXPECT_EQ(eltern, intro);
    EXPECT_EQ(ueber, f.w->windowHandle());
    // Freed when the opening has ended.
    EXPECT_TRUE(splash.isNull());
}

// A file without students still opens: the caption says the file is empty, no check runs, and the
// grid and footer stay hidden.
TEST(WindowOpening, FileWithoutStudentsStaysOpenWithoutPlan)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("leer.mvd"), MiniSchoolSql());
    Window f;
    EXPECT_TRUE(f.start(path));
    EXPECT_EQ(f.programmEnde, 0);
    EXPECT_EQ(f.w->windowTitle(), QStringLiteral("Mivoplaner (leer.mvd, Datei ist leer)"));
    EXPECT_EQ(f.w->CurrentSchuelerID(), 0);
    EXPECT_EQ(f.pruefungen, 0);
    EXPECT_TRUE(f.child<QWidget>("pnlGrid")->isHidden());
    EXPECT_TRUE(f.child<QWidget>("pnlFooter")->isHidden());
}

// The plan loader is called once, with id 1, while no check has run yet. The phase it sets becomes
// the window's phase and is also stored in the file.
TEST(WindowOpening, PlanLoaderRunsBeforeTheFirstCheckAndSetsItsPhase)
{
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("becker.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Becker,Lukas,EF")}));
    Window f;
    std::vector<int> loaded;
    f.w->setPlanLader([&](int id) {
        loaded.push_back(id);
        EXPECT_EQ(f.pruefungen, 0);
        f.dm.DefaultPruefPhase = QStringLiteral("G");
    });
    ASSERT_TRUE(f.start(path));
    EXPECT_EQ(loaded, std::vector<int>{1});
    EXPECT_EQ(f.w->PruefPhase(), QStringLiteral("G"));
    EXPECT_EQ(ReadScalar(path, QStringLiteral("select PruefPhase from ABP_Schueler")).toString(), QStringLiteral("G"));
}

} // namespace
} // namespace mivo::test
