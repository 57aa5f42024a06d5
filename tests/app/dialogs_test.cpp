// The small dialogs of the window: the password entry, the student list,
// and the handler of errors that no event handler caught.
#include "app/passworddialog.h"
#include "app/splashwindow.h"
#include "app/studentpicker.h"
#include "appenvironment.h"
#include "store/database.h"
#include "support/fixtures.h"
#include "support/qstringprinter.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// Bundles a scripted dialog set with the password dialog. The member `dialogs` is declared before
// `dlg`, so it is built first and still alive when `dlg` takes a reference to it in its
// constructor. The dialog is shown at once so that `accepted()` and the visibility checks mean
// something.
struct PasswordDialog {
    ScriptedDialogs dialogs;
    TFrmPasswordChange dlg;
    explicit PasswordDialog(const PasswordRequest& request) : dlg(request, dialogs) { dlg.show(); }
    // Fills the three fields without pressing any button, so each test decides whether OK or
    // Return triggers the check. The old password may be empty where its field is disabled.
    void enter(const QString& old, const QString& pw1, const QString& pw2)
    {
        dlg.edOldPW()->setText(old);
        dlg.edNewPW1()->setText(pw1);
        dlg.edNewPW2()->setText(pw2);
    }
    // Both conditions are required: a dialog only counts as accepted when it carries the Accepted
    // result and has also closed.
    bool accepted() const { return dlg.result() == QDialog::Accepted && !dlg.isVisible(); }
};

// With a default request the old-password field is disabled and OK starts enabled. " geheim " and
// "geheim" differ only by the spaces, so acceptance shows that both entries are trimmed before
// they are compared. The trimmed value is what `newPassword` returns, and no message appears on
// the way.
TEST(PasswordDialogWindow, NewPasswordTypedTwiceIsAcceptedTrimmed)
{
    PasswordDialog d({});
    EXPECT_EQ(d.dlg.windowTitle(), QStringLiteral("Kennwort eingeben"));
    EXPECT_FALSE(d.dlg.edOldPW()->isEnabled());
    EXPECT_TRUE(d.dlg.btnOK()->isEnabled());
    EXPECT_EQ(d.dlg.edNewPW1()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.dlg.edNewPW1()->maxLength(), 20);
    d.enter(QString(), QStringLiteral(" geheim "), QStringLiteral("geheim"));
    d.dlg.btnOK()->click();
    EXPECT_TRUE(d.accepted());
    EXPECT_EQ(d.dlg.newPassword(), QStringLiteral("geheim"));
    EXPECT_TRUE(d.dialogs.shown.empty());
}

TEST(PasswordDialogWindow, RefusalsShowTheirMessageAndKeepTheDialogOpen)
{
    // One refused entry per case. An empty `error` means the dialog stays open without showing any
    // message.
    struct Case {
        const char* name;
        PasswordRequest request;
        const char* pw1;
        const char* pw2;
        const char* error; // empty = refused without a message
    };
    const Case cases[] = {
        {"different case", {}, "Geheim", "geheim", "Die beiden Kennwörter sind nicht identisch."},
        {"both empty", {}, "", "", "Geben Sie bitte ein Kennwort ein"},
        {"repetition missing", {}, "geheim", "", ""},
    };
    // Each case gets a fresh dialog and a fresh scripted dialog set, so neither messages nor field
    // contents carry over from an earlier case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PasswordDialog d(c.request);
        d.enter(QString(), QString::fromUtf8(c.pw1), QString::fromUtf8(c.pw2));
        d.dlg.btnOK()->click();
        EXPECT_FALSE(d.accepted());
        EXPECT_TRUE(d.dlg.isVisible());
        const auto errors = d.dialogs.texts(QStringLiteral("error"));
        // Only the first character is tested: a non-empty text expects exactly that one error
        // message, and an empty text expects none.
        if (*c.error)
            EXPECT_EQ(errors, std::vector<QString>{QString::fromUtf8(c.error)});
        else
            EXPECT_TRUE(errors.empty());
    }
    // The same words in different case pass when the comparison ignores it,
    // and so do two empty entries where an empty password is allowed.
    for (const auto& [pw1, pw2, request] :
         {std::tuple{"Geheim", "geheim", PasswordRequest{QString(), QString(), true, false}},
          std::tuple{"", "", PasswordRequest{QString(), QString(), false, true}}}) {
        PasswordDialog d(request);
        d.enter(QString(), QString::fromUtf8(pw1), QString::fromUtf8(pw2));
        d.dlg.btnOK()->click();
        EXPECT_TRUE(d.accepted());
    }
}

// When the request carries an old password, that field is enabled and OK starts disabled. Pressing
// Return inside the old-password field runs the same check as OK. A wrong entry shows an error and
// leaves OK disabled, while the right one ("alt") accepts the dialog and takes the new password.
TEST(PasswordDialogWindow, OldPasswordMustFitAlsoWhenEnterIsPressedInItsField)
{
    const PasswordRequest request{QStringLiteral("Benutzer-Kennwort eingeben"), QStringLiteral("alt"), false, false};
    {
        PasswordDialog d(request);
        EXPECT_EQ(d.dlg.windowTitle(), QStringLiteral("Benutzer-Kennwort eingeben"));
        EXPECT_TRUE(d.dlg.edOldPW()->isEnabled());
        EXPECT_FALSE(d.dlg.btnOK()->isEnabled());
        d.enter(QStringLiteral("falsch"), QStringLiteral("neu"), QStringLiteral("neu"));
        QTest::keyClick(d.dlg.edOldPW(), Qt::Key_Return);
        EXPECT_FALSE(d.accepted());
        EXPECT_EQ(d.dialogs.texts(QStringLiteral("error")),
                  std::vector<QString>{QStringLiteral("Das alte Kennwort ist falsch")});
        EXPECT_FALSE(d.dlg.btnOK()->isEnabled());
    }
    {
        PasswordDialog d(request);
        d.enter(QStringLiteral("alt"), QStringLiteral("neu"), QStringLiteral("neu"));
        QTest::keyClick(d.dlg.edOldPW(), Qt::Key_Return);
        EXPECT_TRUE(d.accepted());
        EXPECT_EQ(d.dlg.newPassword(), QStringLiteral("neu"));
    }
}

// The start window has a fixed size and shows the edition text. Its version label is the build
// macro joined to "Versionsnummer " by literal concatenation. The file version text has exactly
// three dots, so it has four parts.
TEST(StartWindow, NamesTheEditionAndTheBuildsVersion)
{
    TFrm_Intro intro;
    EXPECT_EQ(intro.size(), QSize(782, 523));
    EXPECT_EQ(intro.lblVersInfo()->text(), QStringLiteral("Version für Schüler und Schülerinnen"));
    EXPECT_EQ(intro.lblVersion()->text(), QStringLiteral("Versionsnummer " MIVO_VERSION_TEXT));
    EXPECT_EQ(FileVersionText().count(QLatin1Char('.')), 3);
}

// The names include an apostrophe and a non-ASCII letter, so the list is shown to keep them
// exactly as given. The table has one row per student and one column each for Name, Vorname and
// Klasse. Whole rows are selected.
TEST(StudentPicker, ListsEveryStudentAndReturnsTheConfirmedRow)
{
    const std::vector<StudentChoice> students = {
        {4, QStringLiteral("Becker"), QStringLiteral("Lukas"), QStringLiteral("EF")},
        {9, QStringLiteral("D'Angelo"), QStringLiteral("Giulia"), QStringLiteral("EF")},
        {2, QStringLiteral("Yılmaz"), QStringLiteral("Emre"), QStringLiteral("Q1")}};
    TSchuelerAuswahl dlg(students);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Schüler-Auswahl"));
    QTableWidget* liste = dlg.liste();
    ASSERT_EQ(liste->columnCount(), 3);
    ASSERT_EQ(liste->rowCount(), 3);
    EXPECT_EQ(liste->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    EXPECT_EQ(liste->horizontalHeaderItem(1)->text(), QStringLiteral("Vorname"));
    EXPECT_EQ(liste->horizontalHeaderItem(2)->text(), QStringLiteral("Klasse"));
    EXPECT_EQ(liste->item(1, 0)->text(), QStringLiteral("D'Angelo"));
    EXPECT_EQ(liste->item(2, 2)->text(), QStringLiteral("Q1"));
    EXPECT_EQ(liste->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(dlg.gewaehlteZeile(), 0); // the list starts on its first row

    dlg.show();
    // The list starts on row 0, so two Down presses reach row 2, the last one. An empty list has
    // no chosen row at all.
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Down);
    EXPECT_EQ(dlg.gewaehlteZeile(), 2);
    EXPECT_FALSE(TSchuelerAuswahl({}).gewaehlteZeile().has_value());
}

// Runs `what` when a User event is delivered, so a test can throw any kind of exception from
// inside event delivery.
class Throwing : public QObject {
public:
    std::function<void()> what;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            what();
        return QObject::event(e);
    }
};

// The collector replaces the application's error display, so no message box opens, and the texts
// land in `shown`. Each kind of exception has its own detail text. A DbError gives its text and
// code, a std::exception gives its what() text, and anything else gives "unbekannter Fehler". The
// detail follows a fixed heading and a blank line.
TEST(UnhandledErrors, ShownInGermanAndTheEventLoopGoesOn)
{
    std::vector<QString> shown;
    App().setFehleranzeige([&](const QString& text) { shown.push_back(text); });
    Throwing t;
    struct Case {
        std::function<void()> raise;
        const char* detail;
    };
    const Case cases[] = {
        {[] { throw DbError(19, QStringLiteral("constraint failed")); },
         "Datenbankfehler: constraint failed (Fehlercode 19)"},
        {[] { throw std::runtime_error("Datei fehlt"); }, "Datei fehlt"},
        {[] { throw 42; }, "unbekannter Fehler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        // Cleared for each case, so the size check counts only the message of this case.
        shown.clear();
        t.what = c.raise;
        QEvent e(QEvent::User);
        // sendEvent returns false instead of letting the exception escape, so the loop and the
        // event loop go on.
        EXPECT_FALSE(QCoreApplication::sendEvent(&t, &e));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown.front().startsWith(QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten:\n\n")
                                             + QString::fromUtf8(c.detail)))
            << shown.front().toStdString();
        EXPECT_TRUE(shown.front().contains(QStringLiteral("Die Beratungsdatei bleibt erhalten")));
    }
    // An error while the box of another one is open does not open a second box.
    t.what = [&] { throw std::runtime_error("zweiter"); };
    // This display itself raises a second error while it is handling the first one. Only one entry
    // is expected, so the nested error never reaches the display.
    App().setFehleranzeige([&](const QString& text) {
        shown.push_back(text);
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&t, &e);
    });
    shown.clear();
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&t, &e);
    EXPECT_EQ(shown.size(), 1u);
    // The collector captures the local `shown` and `t` by reference, so it is removed before they
    // go out of scope and cannot be called by a later test.
    App().setFehleranzeige({});
}

} // namespace
} // namespace mivo::test
