#include "output/sendmapimail.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace mivo {

QString MapiFehlerText(int ergebnis)
{
    if (ergebnis <= 0)
        return {};
    switch (ergebnis) {
    case MAPI_USER_ABORT:
        return QStringLiteral("Abbruch durch Benutzer");
    case MAPI_E_FAILURE:
        return QStringLiteral("Ein oder mehrere nicht näher bestimmte Fehler sind aufgetreten.");
    case MAPI_E_LOGIN_FAILURE:
        return QStringLiteral("Es gab keine Standardanmeldung, und die Anmeldung im Anmeldedialog ist "
                              "fehlgeschlagen.");
    case MAPI_E_INSUFFICIENT_MEMORY:
        return QStringLiteral("Der Arbeitsspeicher reichte nicht aus.");
    case MAPI_E_TOO_MANY_FILES:
        return QStringLiteral("Es waren zu viele Dateianhänge.");
    case MAPI_E_TOO_MANY_RECIPIENTS:
        return QStringLiteral("Es waren zu viele Empfänger.");
    case MAPI_E_ATTACHMENT_NOT_FOUND:
        return QStringLiteral("Der angegebene Anhang wurde nicht gefunden.");
    case MAPI_E_ATTACHMENT_OPEN_FAILURE:
        return QStringLiteral("Der angegebene Anhang konnte nicht geöffnet werden.");
    case MAPI_E_UNKNOWN_RECIPIENT:
        return QStringLiteral("Ein Empfänger steht nicht im Adressbuch.");
    case MAPI_E_BAD_RECIPTYPE:
        return QStringLiteral("Ein Empfänger war weder als An, Cc noch Bcc angegeben.");
    case MAPI_E_TEXT_TOO_LARGE:
        return QStringLiteral("Der Text der Nachricht war zu lang zum Senden.");
    case MAPI_E_AMBIGUOUS_RECIPIENT:
        return QStringLiteral("Ein Empfänger passte auf mehrere Einträge des Adressbuchs, und das Fenster der "
                              "Nachricht war nicht angefordert.");
    default:
        return QStringLiteral("Sonstiger Fehler");
    }
}

int MapiErgebnisVonXdgEmail(bool gestartet, bool abgestuerzt, int exitCode)
{
    if (!gestartet)
        return MAPI_BIBLIOTHEK_FEHLT;
    if (abgestuerzt)
        return MAPI_E_NOT_SUPPORTED;
    switch (exitCode) {
    case 0:
        return SUCCESS_SUCCESS;
    case 1:
        return MAPI_E_FAILURE;
    case 2:
        return MAPI_E_ATTACHMENT_NOT_FOUND;
    case 3:
        // No mail client takes mail on this desktop: as without the
        // hand-off itself.
        return MAPI_BIBLIOTHEK_FEHLT;
    case 4:
        return MAPI_E_FAILURE;
    case 5:
        return MAPI_E_ATTACHMENT_OPEN_FAILURE;
    default:
        return MAPI_E_NOT_SUPPORTED;
    }
}

bool IstGueltigeMailadresse(const QString& adresse)
{
    // Local part and domain without blanks, control characters, brackets,
    // list separators or the characters of a link's query; the domain
    // with at least one dot-free label. A leading "-" would be an option.
    static const QRegularExpression muster(
        QStringLiteral(R"(^[^\s\x00-\x1f\x7f@<>()\[\],;:\\"?&=#%/-][^\s\x00-\x1f\x7f@<>()\[\],;:\\"?&=#%/]*)"
                       R"(@[^\s\x00-\x1f\x7f@<>()\[\],;:\\"?&=#%/]+$)"));
    return muster.match(adresse).hasMatch();
}

QStringList XdgEmailArgumente(const QString& betreff, const QString& text, const QString& anhang,
                              const QString& empfaengerAdresse)
{
    // Every text follows its option as one argument, so nothing in it can
    // become an option of its own; the texts are passed as UTF-8.
    QStringList args{QStringLiteral("--utf8")};
    if (!betreff.isEmpty())
        args << QStringLiteral("--subject") << betreff;
    if (!text.isEmpty())
        args << QStringLiteral("--body") << text;
    if (!anhang.isEmpty())
        args << QStringLiteral("--attach") << QFileInfo(anhang).absoluteFilePath();
    if (!empfaengerAdresse.isEmpty())
        args << empfaengerAdresse;
    return args;
}

int SendMapiMail(const QString& Betreff, const QString& Text, const QString& Anhang, const QString& AbsenderName,
                 const QString& AbsenderAdresse, const QString& EmpfaengerName, const QString& EmpfaengerAdresse,
                 bool OhneDialog, QString& FehlerMeldung)
{
    // The hand-off knows no originator and no display name, and the mail
    // client always shows the message before it is sent.
    Q_UNUSED(AbsenderName);
    Q_UNUSED(AbsenderAdresse);
    Q_UNUSED(EmpfaengerName);
    Q_UNUSED(OhneDialog);

    FehlerMeldung.clear();
    const QString adresse = EmpfaengerAdresse.trimmed();
    if (!adresse.isEmpty() && !IstGueltigeMailadresse(adresse)) {
        FehlerMeldung = MapiFehlerText(MAPI_E_UNKNOWN_RECIPIENT);
        return MAPI_E_UNKNOWN_RECIPIENT;
    }

    QProcess xdg;
    xdg.setProgram(QStringLiteral("xdg-email"));
    xdg.setArguments(XdgEmailArgumente(Betreff, Text, Anhang, adresse));
    xdg.setStandardInputFile(QProcess::nullDevice());
    xdg.setProcessChannelMode(QProcess::ForwardedChannels);
    xdg.start();
    const bool gestartet = xdg.waitForStarted(-1);
    bool abgestuerzt = false;
    int exitCode = 0;
    if (gestartet) {
        // The call blocks until the mail client has taken the message.
        xdg.waitForFinished(-1);
        abgestuerzt = xdg.exitStatus() == QProcess::CrashExit;
        exitCode = xdg.exitCode();
    }
    const int ergebnis = MapiErgebnisVonXdgEmail(gestartet, abgestuerzt, exitCode);
    FehlerMeldung = MapiFehlerText(ergebnis);
    return ergebnis;
}

} // namespace mivo
