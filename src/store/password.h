// Passwords of teacher users: the scrambling they are stored with, the
// request a password entry answers, and the validation logic of the
// password dialog "Kennwort eingeben" (the window shows the fields and acts
// on the results; the decisions are made here).
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace mivo {

// The fixed one-byte key of ScramblePassword. It has its high bit set so
// that plain ASCII never scrambles into ASCII control characters.
inline constexpr char16_t kPasswordScrambleKey = 0xA5;

// Every UTF-16 code unit of the text combined by exclusive-or with the key.
// Only the low byte of a unit changes, so surrogate pairs stay valid pairs
// and the result is a text of the same length that any store keeps; applying
// it twice gives the text back.
QString ScramblePassword(const QString& text);

// What a password entry is asked with.
struct PasswordRequest {
    QString caption; // empty = the dialog's own caption "Kennwort eingeben"
    QString oldPassword; // empty = no old password to confirm
    bool caseInsensitive = false;
    bool allowEmpty = false;
};

// Shows the password entry: the new password (trimmed) after OK, nothing
// after Cancel. The window implements it with the dialog, tests with a lambda.
using PasswordPrompt = std::function<std::optional<QString>(const PasswordRequest&)>;

// The three entry fields of the dialog.
enum class PasswordField { OldPassword, NewPassword1, NewPassword2 };

// How the dialog reacts to one step. The window shows the error box when
// `error` is not empty, beeps when asked, moves the focus and sets the OK
// button when these are given, and leaves everything else as it is.
struct PasswordDialogReaction {
    bool ok = false;
    QString error;
    bool beep = false;
    std::optional<PasswordField> focus;
    std::optional<bool> okEnabled;
};

// The state of the dialog when it is shown.
struct PasswordDialogStart {
    bool oldPasswordEnabled = true; // the field and its label
    PasswordField focus = PasswordField::OldPassword;
    bool okEnabled = false;
};

class PasswordChangeValidator {
public:
    explicit PasswordChangeValidator(const PasswordRequest& request);

    bool hasOldPassword() const { return !request_.oldPassword.isEmpty(); }
    bool oldPasswordWrong() const { return oldPasswordWrong_; }

    PasswordDialogStart start() const;
    // Leaving the old-password field with its text.
    PasswordDialogReaction leaveOldPassword(const QString& oldText);
    // The five validation steps over the two new entries.
    PasswordDialogReaction validate(const QString& newText1, const QString& newText2) const;
    // OK button or Enter key: ok = the dialog closes with OK. The old
    // password is checked here as well, so that Enter pressed in the
    // old-password field cannot pass by its check.
    PasswordDialogReaction accept(const QString& oldText, const QString& newText1, const QString& newText2);
    // The password the dialog hands back after OK.
    static QString newPassword(const QString& newText1) { return newText1.trimmed(); }

private:
    PasswordRequest request_;
    bool oldPasswordWrong_ = false;
};

} // namespace mivo
