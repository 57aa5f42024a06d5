/*
 * Answers the core's UserDialogs questions with modal Qt message boxes titled in German, and with
 * the student list dialog for choosing a student. Each box or dialog is parented to the active
 * window, unless that window is minimised, in which case it stands on its own.
 */
#include "app/qtuserdialogs.h"

#include "app/studentpicker.h"

#include <QApplication>
#include <QMessageBox>

namespace mivo {

QWidget* QtUserDialogs::owner()
{
    // A box that belongs to a minimised window (the send step minimises
    // it) could stay hidden with it: such a box stands on its own.
    QWidget* fenster = QApplication::activeWindow();
    return fenster && fenster->isMinimized() ? nullptr : fenster;
}

void QtUserDialogs::error(const QString& text)
{
    QMessageBox::critical(owner(), QStringLiteral("Fehler"), text, QMessageBox::Ok);
}

void QtUserDialogs::warning(const QString& text)
{
    QMessageBox::warning(owner(), QStringLiteral("Warnung"), text, QMessageBox::Ok);
}

void QtUserDialogs::information(const QString& text)
{
    QMessageBox::information(owner(), QStringLiteral("Information"), text, QMessageBox::Ok);
}

bool QtUserDialogs::confirm(const QString& text)
{
    // No is the default button, so pressing Enter without choosing answers false; only an explicit
    // Yes returns true.
    return QMessageBox::question(owner(), QStringLiteral("Bestätigung"), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
        == QMessageBox::Yes;
}

UserDialogs::Answer QtUserDialogs::confirmYesNoCancel(const QString& text)
{
    // Here Yes is the default button; every result other than Yes or No, including Cancel, maps to
    // Cancel.
    switch (QMessageBox::question(owner(), QStringLiteral("Bestätigung"), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<int> QtUserDialogs::chooseStudent(const std::vector<StudentChoice>& students)
{
    TSchuelerAuswahl dialog(students, owner());
    // A rejected or closed dialog yields no choice; otherwise the row the picker reports as chosen
    // is returned.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.gewaehlteZeile();
}

} // namespace mivo
