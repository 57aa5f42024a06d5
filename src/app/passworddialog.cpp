/*
 * The dialog puts three password fields and OK/Abbrechen on screen and leaves every decision to
 * PasswordChangeValidator. The constructor takes its start state from the validator. Then three
 * events feed it: leaving the old-password field, the OK button and the Enter key. Each returns a
 * PasswordDialogReaction, and reagieren applies its parts (beep, error box, OK state, focus).
 * InputPassword runs the dialog modally and returns the new password, and WindowPasswordPrompt
 * wraps that as the store's password prompt.
 */
#include "app/passworddialog.h"

#include "store/userdialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mivo {

namespace {

QLineEdit* passwortFeld(QWidget* parent, const char* name)
{
    auto* ed = new QLineEdit(parent);
    ed->setObjectName(QLatin1String(name));
    ed->setEchoMode(QLineEdit::Password);
    // Every password field accepts at most 20 characters.
    ed->setMaxLength(20);
    return ed;
}

} // namespace

TFrmPasswordChange::TFrmPasswordChange(const PasswordRequest& request, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), validator_(request), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FrmPasswordChange"));
    setWindowTitle(request.caption.isEmpty() ? QStringLiteral("Kennwort eingeben") : request.caption);

    lblOldPW_ = new QLabel(QStringLiteral("Altes Kennwort"), this);
    edOldPW_ = passwortFeld(this, "edOldPW");
    auto* lblNew1 = new QLabel(QStringLiteral("Neues Kennwort"), this);
    edNewPW1_ = passwortFeld(this, "edNewPW1");
    auto* lblNew2 = new QLabel(QStringLiteral("Neues Kennwort wiederholen"), this);
    edNewPW2_ = passwortFeld(this, "edNewPW2");
    lblOldPW_->setBuddy(edOldPW_);
    lblNew1->setBuddy(edNewPW1_);
    lblNew2->setBuddy(edNewPW2_);

    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    // Disabled here only until the validator's start state is applied below.
    btnOK_->setEnabled(false);
    btnOK_->setDefault(true);
    btnCancel_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    // Enter is handled in keyPressEvent, so Abbrechen must never become the default button through
    // focus.
    btnCancel_->setAutoDefault(false);

    auto* felder = new QVBoxLayout;
    felder->setSpacing(2);
    for (QWidget* w :
         {static_cast<QWidget*>(lblOldPW_), static_cast<QWidget*>(edOldPW_), static_cast<QWidget*>(lblNew1),
          static_cast<QWidget*>(edNewPW1_), static_cast<QWidget*>(lblNew2), static_cast<QWidget*>(edNewPW2_)})
        felder->addWidget(w);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(btnOK_);
    knoepfe->addWidget(btnCancel_);
    knoepfe->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addLayout(felder, 0, 0);
    layout->addLayout(knoepfe, 0, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK_, &QPushButton::clicked, this, &TFrmPasswordChange::okGedrueckt);
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // focusChanged is an application-wide signal, so fokusGewechselt itself filters out focus
    // moves that do not concern this dialog.
    connect(qApp, &QApplication::focusChanged, this, &TFrmPasswordChange::fokusGewechselt);

    // The state of the fields when the dialog appears.
    const PasswordDialogStart start = validator_.start();
    edOldPW_->setEnabled(start.oldPasswordEnabled);
    lblOldPW_->setEnabled(start.oldPasswordEnabled);
    btnOK_->setEnabled(start.okEnabled);
}

TFrmPasswordChange::~TFrmPasswordChange()
{
    // Disconnecting before the QDialog base destroys the child fields keeps focus changes during
    // that teardown from reaching fokusGewechselt on a half-destroyed object.
    disconnect(qApp, &QApplication::focusChanged, this, &TFrmPasswordChange::fokusGewechselt);
}

QString TFrmPasswordChange::newPassword() const
{
    return PasswordChangeValidator::newPassword(edNewPW1_->text());
}

QLineEdit* TFrmPasswordChange::feld(PasswordField f) const
{
    switch (f) {
    case PasswordField::OldPassword:
        return edOldPW_;
    case PasswordField::NewPassword1:
        return edNewPW1_;
    case PasswordField::NewPassword2:
        return edNewPW2_;
    }
    // Reached only for a value outside the three enumerators; the first new-password field serves
    // as the fallback.
    return edNewPW1_;
}

void TFrmPasswordChange::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Initial focus is set only on the first show; a later hide and show keeps the field the user
    // was in.
    if (!gestartet_) {
        gestartet_ = true;
        feld(validator_.start().focus)->setFocus();
    }
}

void TFrmPasswordChange::reagieren(const PasswordDialogReaction& reaktion)
{
    // Every part of a reaction is optional and applied in a fixed order: beep, error box, OK
    // state, then focus. The focus therefore moves only after the error box is closed.
    if (reaktion.beep)
        QApplication::beep();
    if (!reaktion.error.isEmpty())
        dialogs_.error(reaktion.error);
    if (reaktion.okEnabled)
        btnOK_->setEnabled(*reaktion.okEnabled);
    if (reaktion.focus)
        feld(*reaktion.focus)->setFocus();
}

void TFrmPasswordChange::fokusGewechselt(QWidget* alt, QWidget* neu)
{
    // Leaving the old-password field for another field of the dialog checks
    // it; leaving it for "Abbrechen" or another window does not.
    if (alt != edOldPW_ || !neu || neu == btnCancel_ || neu->window() != this || !validator_.hasOldPassword())
        return;
    // The validator alone decides the reaction to the old password, for example an error and focus
    // back to the field.
    reagieren(validator_.leaveOldPassword(edOldPW_->text()));
}

void TFrmPasswordChange::okGedrueckt()
{
    // OK sends all three texts to the validator, and the dialog closes only when the reaction says
    // ok. Its error and focus are applied first either way.
    const PasswordDialogReaction r = validator_.accept(edOldPW_->text(), edNewPW1_->text(), edNewPW2_->text());
    reagieren(r);
    if (r.ok)
        accept();
}

void TFrmPasswordChange::keyPressEvent(QKeyEvent* event)
{
    // Enter anywhere in the dialog is OK, also while the button is still
    // disabled: the old password is checked on the way.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the event keeps QDialog from also pressing the default button, which would run
        // okGedrueckt a second time when OK is enabled.
        event->accept();
        okGedrueckt();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<QString> InputPassword(const PasswordRequest& request, UserDialogs& dialogs, QWidget* parent)
{
    // Without a parent, the active window becomes the parent so the modal dialog centres over it.
    TFrmPasswordChange dialog(request, dialogs, parent ? parent : QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The returned text is the validator's form of the first new-password field, not the raw field
    // text.
    return dialog.newPassword();
}

PasswordPrompt WindowPasswordPrompt(UserDialogs& dialogs)
{
    // The prompt captures dialogs by reference, so it must not be called after that object is
    // gone.
    return [&dialogs](const PasswordRequest& request) { return InputPassword(request, dialogs); };
}

} // namespace mivo
