// Handing a prepared e-mail with one attachment to the system's mail
// client. On this platform the hand-off is `xdg-email`: it opens the mail
// client's composer with recipient, subject, body and attachment filled
// in; the student sends from there. Nothing is sent silently.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace mivo {

// The mail library's result codes that the program tells apart.
enum TMapiErgebnis : int {
    MAPI_BIBLIOTHEK_FEHLT = -1, // no mail hand-off installed: not reported
    SUCCESS_SUCCESS = 0,
    MAPI_USER_ABORT = 1,
    MAPI_E_FAILURE = 2,
    MAPI_E_LOGIN_FAILURE = 3,
    MAPI_E_INSUFFICIENT_MEMORY = 5,
    MAPI_E_TOO_MANY_FILES = 9,
    MAPI_E_TOO_MANY_RECIPIENTS = 10,
    MAPI_E_ATTACHMENT_NOT_FOUND = 11,
    MAPI_E_ATTACHMENT_OPEN_FAILURE = 12,
    MAPI_E_UNKNOWN_RECIPIENT = 14,
    MAPI_E_BAD_RECIPTYPE = 15,
    MAPI_E_TEXT_TOO_LARGE = 18,
    MAPI_E_AMBIGUOUS_RECIPIENT = 21,
    MAPI_E_NOT_SUPPORTED = 26,
};

// The German text for a result: empty for 0 and below, the table's text
// for a known code, "Sonstiger Fehler" for any other.
QString MapiFehlerText(int ergebnis);

// How xdg-email ended, as a result code: not started (the program is
// missing) and 3 (no mail client available) = the mail library is missing;
// exit 0 = handed over; 1 (bad option or address) = unspecified error; 2
// (attachment missing) = attachment not found; 4 (the mail client failed)
// = unspecified error; 5 (attachment not readable) = attachment could not
// be opened; a crash or any other code = "Sonstiger Fehler".
int MapiErgebnisVonXdgEmail(bool gestartet, bool abgestuerzt, int exitCode);

// True when the address can be handed over as it stands: one plain
// address "name@domain" with nothing a mail link or the hand-off could
// read as an option, a second recipient or a query.
bool IstGueltigeMailadresse(const QString& adresse);

// The command line of xdg-email for the message (without the program).
QStringList XdgEmailArgumente(const QString& betreff, const QString& text, const QString& anhang,
                              const QString& empfaengerAdresse);

// Sends one message through the mail client. Empty Betreff/Text leave
// subject/body unset, an empty EmpfaengerAdresse sets no recipient, an
// empty Anhang no attachment. The hand-off carries neither an originator
// nor a recipient's display name, and always shows the composer, whatever
// OhneDialog says. Returns the result code; FehlerMeldung is empty on
// success (and when no mail hand-off is installed) and otherwise holds the
// text for the result.
int SendMapiMail(const QString& Betreff, const QString& Text, const QString& Anhang, const QString& AbsenderName,
                 const QString& AbsenderAdresse, const QString& EmpfaengerName, const QString& EmpfaengerAdresse,
                 bool OhneDialog, QString& FehlerMeldung);

} // namespace mivo
