// Scrambling of teacher passwords and the decisions of the password dialog.
#include "store/database.h"
#include "store/password.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// For each text, scrambling changes it, keeps its length in UTF-16 units (the key emoji counts
// two), and scrambling again restores it. The scrambled value must also come back unchanged from a
// varchar(20) column, zero characters and quotes included.
TEST(ScramblePassword, AnyTextComesBackAndSurvivesTheStore)
{
    TempFolder folder;
    Database db;
    db.open(folder.path(QStringLiteral("t.db")), QString(), Database::Share::DenyNone, true);
    db.exec(QStringLiteral("create table T (K varchar(20))"));

    const QString texts[] = {
        QStringLiteral("Kennwort"),    QStringLiteral("Grüße aus Köln"),
        QStringLiteral("🔑 Schlüssel"),
        QStringLiteral("¥"), // the key itself scrambles to the zero character
        QStringLiteral("a'b\"c"),      QString(QChar(0x00A5)) + QChar(0x20AC) + QChar(0x0000),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString scrambled = ScramblePassword(text);
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_EQ(ScramblePassword(scrambled), text);
        db.exec(QStringLiteral("delete from T"));
        // The value goes in as a bound parameter, and reading it back must give the same string.
        db.execute(QStringLiteral("insert into T values (?)"), {scrambled});
        EXPECT_EQ(db.scalar(QStringLiteral("select K from T")).toString(), scrambled);
    }
    // Empty text scrambles to empty text.
    EXPECT_EQ(ScramblePassword(QString()), QString());
}

using F = PasswordField;

// One row of the table: the two new entries, the request flags, and the expected reaction fields.
struct ValidationCase {
    const char* name;
    QString newText1;
    QString newText2;
    bool caseInsensitive;
    bool allowEmpty;
    bool ok;
    QString error;
    bool beep;
    std::optional<F> focus;
};

TEST(PasswordChangeValidator, ValidatesTheTwoNewEntries)
{
    const QString enter = QStringLiteral("Geben Sie bitte ein Kennwort ein");
    const QString differ = QStringLiteral("Die beiden Kennwörter sind nicht identisch.");
    // The table fixes the rules. Entries are compared trimmed, so "  " counts as empty and "
    // Geheim " equals "Geheim". Both empty gives the enter message unless empty is allowed. With
    // one side empty there is no message: focus goes to the empty field, with a beep only for the
    // first. A mismatch gives the differ message, a beep and focus on the first field.
    // Case-insensitive comparison covers umlauts.
    const ValidationCase cases[] = {
        {"both empty, not allowed", "", "", false, false, false, enter, false, std::nullopt},
        {"both blank, allowed", " ", "", false, true, true, "", false, std::nullopt},
        {"first empty", "", "abc", false, false, false, "", true, F::NewPassword1},
        {"first empty, empty allowed", " ", "abc", false, true, false, "", true, F::NewPassword1},
        {"second empty", "abc", "  ", false, false, false, "", false, F::NewPassword2},
        {"different", "abc", "abd", false, false, false, differ, true, F::NewPassword1},
        {"case differs", "Geheim", "geheim", false, false, false, differ, true, F::NewPassword1},
        {"case differs, insensitive", "Geheim", "geheim", true, false, true, "", false, std::nullopt},
        {"same word", "Geheim", "Geheim", false, false, true, "", false, std::nullopt},
        {"same word, blanks around", "Geheim", " Geheim ", false, false, true, "", false, std::nullopt},
        {"umlauts, insensitive", "Grün", "GRÜN", true, false, true, "", false, std::nullopt},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.name);
        PasswordRequest request;
        request.caseInsensitive = c.caseInsensitive;
        request.allowEmpty = c.allowEmpty;
        const PasswordChangeValidator v(request);
        const PasswordDialogReaction r = v.validate(c.newText1, c.newText2);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.beep, c.beep);
        EXPECT_EQ(r.focus, c.focus);
        // A validation reaction never enables OK, whatever the entries.
        EXPECT_FALSE(r.okEnabled);
    }
}

TEST(PasswordChangeValidator, StartsInTheOldOrTheNewField)
{
    // Without an old password, its field is disabled, focus starts in the first new field and OK
    // is enabled.
    const PasswordDialogStart withoutOld = PasswordChangeValidator(PasswordRequest{}).start();
    EXPECT_FALSE(withoutOld.oldPasswordEnabled);
    EXPECT_EQ(withoutOld.focus, F::NewPassword1);
    EXPECT_TRUE(withoutOld.okEnabled);

    PasswordRequest request;
    request.oldPassword = QStringLiteral("alt");
    // With an old password, focus starts there and OK stays disabled until the old password
    // passes.
    const PasswordDialogStart withOld = PasswordChangeValidator(request).start();
    EXPECT_TRUE(withOld.oldPasswordEnabled);
    EXPECT_EQ(withOld.focus, F::OldPassword);
    EXPECT_FALSE(withOld.okEnabled);
}

TEST(PasswordChangeValidator, ChecksTheOldPasswordExactlyOnLeavingItsField)
{
    PasswordRequest request;
    request.oldPassword = QStringLiteral("Alt");
    request.caseInsensitive = true; // applies to the new entries only
    PasswordChangeValidator v(request);
    EXPECT_FALSE(v.oldPasswordWrong());

    // The old password is compared exactly, so a case change, a leading blank or empty text each
    // count as wrong. Each sets the wrong mark, keeps focus in the old field and disables OK.
    for (const char* wrong : {"alt", " Alt", ""}) {
        SCOPED_TRACE(wrong);
        const PasswordDialogReaction r = v.leaveOldPassword(QString::fromLatin1(wrong));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, QStringLiteral("Das alte Kennwort ist falsch"));
        EXPECT_EQ(r.okEnabled, false);
        EXPECT_EQ(r.focus, F::OldPassword);
        EXPECT_TRUE(v.oldPasswordWrong());
        // OK stays refused while the mark is set, whatever the new entries.
        EXPECT_FALSE(v.accept(QString::fromLatin1(wrong), QStringLiteral("neu"), QStringLiteral("neu")).ok);
    }

    // The right entry clears the mark and enables OK. The new entries then still match
    // case-insensitively, as "neu" and "NEU" show.
    const PasswordDialogReaction right = v.leaveOldPassword(QStringLiteral("Alt"));
    EXPECT_TRUE(right.ok);
    EXPECT_TRUE(right.error.isEmpty());
    EXPECT_EQ(right.okEnabled, true);
    EXPECT_FALSE(v.oldPasswordWrong());
    EXPECT_TRUE(v.accept(QStringLiteral("Alt"), QStringLiteral("neu"), QStringLiteral("NEU")).ok);
}

// Enter pressed while the focus is still in the old-password field has not
// left the field: the old password must be checked all the same.
TEST(PasswordChangeValidator, EnterInTheOldFieldDoesNotPassByItsCheck)
{
    PasswordRequest request;
    request.oldPassword = QStringLiteral("Alt");
    request.allowEmpty = true;
    PasswordChangeValidator v(request);
    // Accept checks the old password itself, so even with empty new entries allowed, the wrong
    // guess is refused and marked.
    const PasswordDialogReaction r = v.accept(QStringLiteral("geraten"), QString(), QString());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("Das alte Kennwort ist falsch"));
    EXPECT_TRUE(v.oldPasswordWrong());
}

TEST(PasswordChangeValidator, AcceptWithoutOldPasswordOnlyValidates)
{
    PasswordChangeValidator v(PasswordRequest{});
    // With no old password, accept only validates the two new entries, case-sensitively by
    // default.
    EXPECT_TRUE(v.accept(QString(), QStringLiteral("Geheim"), QStringLiteral("Geheim")).ok);
    const PasswordDialogReaction mismatch = v.accept(QString(), QStringLiteral("Geheim"), QStringLiteral("geheim"));
    EXPECT_FALSE(mismatch.ok);
    EXPECT_EQ(mismatch.error, QStringLiteral("Die beiden Kennwörter sind nicht identisch."));
    // The stored new password is the trimmed entry.
    EXPECT_EQ(PasswordChangeValidator::newPassword(QStringLiteral("  Geheim ")), QStringLiteral("Geheim"));
}

} // namespace
} // namespace mivo::test
