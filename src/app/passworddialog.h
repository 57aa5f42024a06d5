// The password entry "Kennwort eingeben": old password, new password and
// its repetition. The decisions are made by PasswordChangeValidator; the
// dialog shows the fields and acts on its reactions.
#pragma once

#include "store/password.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace mivo {

class UserDialogs;

class TFrmPasswordChange : public QDialog {
    Q_OBJECT
public:
    TFrmPasswordChange(const PasswordRequest& request, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~TFrmPasswordChange() override;

    // The new password after OK.
    QString newPassword() const;

    QLineEdit* edOldPW() const { return edOldPW_; }
    QLineEdit* edNewPW1() const { return edNewPW1_; }
    QLineEdit* edNewPW2() const { return edNewPW2_; }
    QPushButton* btnOK() const { return btnOK_; }

    // OK button and Enter key: closes with OK when the entries pass.
    void okGedrueckt();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fokusGewechselt(QWidget* alt, QWidget* neu);
    void reagieren(const PasswordDialogReaction& reaktion);
    QLineEdit* feld(PasswordField f) const;

    PasswordChangeValidator validator_;
    UserDialogs& dialogs_;
    QLabel* lblOldPW_;
    QLineEdit* edOldPW_;
    QLineEdit* edNewPW1_;
    QLineEdit* edNewPW2_;
    QPushButton* btnOK_;
    QPushButton* btnCancel_;
    bool gestartet_ = false;
};

// Shows the dialog modally: the trimmed new password after OK, nothing
// after Cancel.
std::optional<QString> InputPassword(const PasswordRequest& request, UserDialogs& dialogs, QWidget* parent = nullptr);

// The prompt the store's rules ask for a password with.
PasswordPrompt WindowPasswordPrompt(UserDialogs& dialogs);

} // namespace mivo
