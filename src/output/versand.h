// Sending the counseling file back to the counseling teacher, and ending
// the program: the logic behind the send button of the main window.
#pragma once

#include <QString>

#include <functional>

namespace mivo {

class TDM;
class UserDialogs;

// The two captions of the send button, by the teacher's address.
QString SendeKnopfText(const QString& beratungslehrerEMail);
// "Datei komprimieren" is offered exactly when there is an address.
bool KomprimierenSichtbar(const QString& beratungslehrerEMail);
// The send button reads "Beenden": a click only ends the program.
bool NurBeenden(const QString& knopfText);

// "Fächerbelegung von <Vorname> <Name>, <Klasse>".
QString VersandBetreff(const QString& vorname, const QString& name, const QString& klasse);
// "Anbei meine Fächerbelegung".
QString VersandText();
// What the student reads when the mail client did not take the file:
// the reason (`grund`, a first paragraph), where the file lies and how to
// send it by hand.
QString VonHandSendenText(const QString& grund, const QString& anhang, bool gepackt, const QString& lehrer,
                          const QString& adresse);

struct TVersandAuftrag {
    // The identified student, as the window keeps them.
    QString Name;
    QString Vorname;
    QString Klasse;
    // "Datei komprimieren".
    bool Komprimieren = true;
    // Called after the connection has been closed, before packing and
    // mailing: the window minimises itself.
    std::function<void()> Minimieren;
    // Opens a folder in the desktop's file manager; false when that
    // failed. When the mail client cannot take the file, the student is
    // offered its folder, so that it can be attached by hand.
    std::function<bool(const QString& ordner)> OrdnerOeffnen;
};

struct TVersandErgebnis {
    // The program ends now, whatever happened: the window closes itself
    // (the connection is already closed when Verbindung is false).
    bool ProgrammBeenden = true;
    // False after the send closed the connection to the file.
    bool Verbindung = true;
    // The message went to the mail client.
    bool Uebergeben = false;
    // The file that was (or would have been) attached.
    QString Anhang;
    // What the student was told in an error box; empty when nothing.
    QString Meldung;
    // The student asked for the folder of the file to be opened.
    bool OrdnerGeoeffnet = false;
};

// The click on the send button after the window has hidden the student
// area: reads the teacher's address from the file, closes the connection,
// packs the file under its own name with the archive password when asked
// to, and hands the message to the mail client. Without an address the
// program only ends (the connection stays open for the normal end).
// Problems are told through `dialogs` as error boxes; the student's file
// always stays in its folder: when it cannot be packed it stays as it was
// and is not mailed. When no mail client takes the message, or the mail
// client fails, the student is told where the file to send lies (full
// path, and that it is a packed archive) and is offered its folder.
TVersandErgebnis SendenUndBeenden(TDM& dm, const TVersandAuftrag& auftrag, UserDialogs& dialogs);

} // namespace mivo
