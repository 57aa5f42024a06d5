/*
 * Holds the scrambling of stored passwords and the decisions of the password dialog. start gives
 * the dialog's first state, and leaveOldPassword checks the old entry and records whether it was
 * wrong. validate judges the two new entries, and accept joins both checks for OK or Enter.
 */
#include "store/password.h"

namespace mivo {

QString ScramblePassword(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = QChar(static_cast<char16_t>(c.unicode() ^ kPasswordScrambleKey));
    return result;
}

PasswordChangeValidator::PasswordChangeValidator(const PasswordRequest& request) : request_(request)
{}

PasswordDialogStart PasswordChangeValidator::start() const
{
    // With an old password to confirm, the dialog opens on that field with OK disabled. Otherwise
    // the old field is disabled and OK starts enabled.
    if (hasOldPassword())
        return {true, PasswordField::OldPassword, false};
    return {false, PasswordField::NewPassword1, true};
}

PasswordDialogReaction PasswordChangeValidator::leaveOldPassword(const QString& oldText)
{
    PasswordDialogReaction r;
    if (!hasOldPassword()) {
        r.ok = true;
        return r;
    }
    // The old password is compared exactly, even when the request allows case-insensitive new
    // entries.
    if (oldText != request_.oldPassword) {
        oldPasswordWrong_ = true;
        r.error = QStringLiteral("Das alte Kennwort ist falsch");
        r.okEnabled = false;
        r.focus = PasswordField::OldPassword;
        return r;
    }
    oldPasswordWrong_ = false;
    r.ok = true;
    r.okEnabled = true;
    return r;
}

PasswordDialogReaction PasswordChangeValidator::validate(const QString& newText1, const QString& newText2) const
{
    const QString pw1 = newText1.trimmed();
    const QString pw2 = newText2.trimmed();
    PasswordDialogReaction r;
    // Entries are trimmed first, so two entries of blanks count as empty, and empty passes only
    // when the request allows it.
    if (pw1.isEmpty() && pw2.isEmpty()) {
        if (!request_.allowEmpty)
            r.error = QStringLiteral("Geben Sie bitte ein Kennwort ein");
        r.ok = request_.allowEmpty;
        return r;
    }
    if (pw1.isEmpty()) {
        r.beep = true;
        r.focus = PasswordField::NewPassword1;
        return r;
    }
    if (pw2.isEmpty()) {
        r.focus = PasswordField::NewPassword2;
        return r;
    }
    const Qt::CaseSensitivity cs = request_.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (pw1.compare(pw2, cs) != 0) {
        r.beep = true;
        r.error = QStringLiteral("Die beiden Kennwörter sind nicht identisch.");
        r.focus = PasswordField::NewPassword1;
        return r;
    }
    r.ok = true;
    return r;
}

PasswordDialogReaction PasswordChangeValidator::accept(const QString& oldText, const QString& newText1,
                                                       const QString& newText2)
{
    std::optional<bool> okEnabled;
    if (hasOldPassword()) {
        const PasswordDialogReaction old = leaveOldPassword(oldText);
        if (!old.ok)
            return old;
        okEnabled = old.okEnabled;
    }
    PasswordDialogReaction r = validate(newText1, newText2);
    // validate never sets okEnabled, so the OK state from a correct old-password check is kept.
    if (!r.okEnabled)
        r.okEnabled = okEnabled;
    return r;
}

} // namespace mivo
