/*
 * Decides the send button's caption and whether packing is offered, builds the mail's subject and
 * body, and runs the send-and-end sequence behind that button. SendenUndBeenden reads the
 * teacher's address and name while the connection is still open, and ends at once with the
 * connection left open when there is no address. With a valid address it closes the connection,
 * lets the window minimise itself, optionally checks and packs the file in its folder, and then
 * hands it to SendMapiMail. Each problem is shown through the dialogs and kept in the result's
 * Meldung. When the mail client does not take the file, the student is told its path and, if a
 * folder callback is set, is asked whether to open its folder.
 */
#include "output/versand.h"

#include "output/sendmapimail.h"
#include "store/archive.h"
#include "store/datamodule.h"
#include "store/queries.h"
#include "store/userdialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace mivo {

namespace {

// NurBeenden compares the caption against kBeenden word for word, so the two captions and that
// check must stay in step.
const char* const kSenden = "An Beratungslehrer senden und beenden";
const char* const kBeenden = "Beenden";

// The file stays where it is: what the student is told with every
// problem that stops the send.
QString nichtVersendet(const QString& pfad)
{
    return QStringLiteral("Die Datei wurde nicht versendet; sie liegt unverändert unter \"%1\".")
        .arg(QDir::toNativeSeparators(pfad));
}

// A uniquely named temporary file is created in the folder as a probe. QTemporaryFile removes it
// when the probe goes out of scope, so success only shows that new files can be written there.
bool ordnerBeschreibbar(const QString& ordner)
{
    QTemporaryFile probe(QDir(ordner).filePath(QStringLiteral("mivo-probe-XXXXXX")));
    return probe.open();
}

} // namespace

QString SendeKnopfText(const QString& beratungslehrerEMail)
{
    // A blank-only address counts as none after trimming and gives "Beenden", the same rule
    // KomprimierenSichtbar applies.
    return QString::fromUtf8(beratungslehrerEMail.trimmed().isEmpty() ? kBeenden : kSenden);
}

bool KomprimierenSichtbar(const QString& beratungslehrerEMail)
{
    return !beratungslehrerEMail.trimmed().isEmpty();
}

bool NurBeenden(const QString& knopfText)
{
    return knopfText == QLatin1String(kBeenden);
}

QString VersandBetreff(const QString& vorname, const QString& name, const QString& klasse)
{
    return QStringLiteral("Fächerbelegung von %1 %2, %3").arg(vorname, name, klasse);
}

QString VersandText()
{
    return QStringLiteral("Anbei meine Fächerbelegung");
}

QString VonHandSendenText(const QString& grund, const QString& anhang, bool gepackt, const QString& lehrer,
                          const QString& adresse)
{
    const QString datei = gepackt
        ? QStringLiteral("Ihre Datei wurde für den Versand gepackt (ein ZIP-Archiv mit Kennwort, das den Namen der "
                         "Beratungsdatei behält) und liegt hier:")
        : QStringLiteral("Ihre Datei liegt hier:");
    // Without a teacher name the bare address is shown, otherwise "Name <address>".
    const QString empfaenger = lehrer.isEmpty() ? adresse : QStringLiteral("%1 <%2>").arg(lehrer, adresse);
    return QStringLiteral("%1\n\n%2\n%3\n\nBitte hängen Sie diese Datei selbst an eine E-Mail an %4 an, zum "
                          "Beispiel im E-Mail-Programm Ihres Browsers.")
        .arg(grund, datei, QDir::toNativeSeparators(QFileInfo(anhang).absoluteFilePath()), empfaenger);
}

TVersandErgebnis SendenUndBeenden(TDM& dm, const TVersandAuftrag& auftrag, UserDialogs& dialogs)
{
    TVersandErgebnis ergebnis;
    // Anhang is set before any early return, so every result carries the file's path, even when
    // nothing was sent.
    const QString pfad = dm.connectionPath();
    ergebnis.Anhang = pfad;

    // The teacher's address and name, read while the file is still open.
    QString adresse;
    QString lehrer;
    // On a closed connection the address stays empty, so the call only ends the program.
    if (dm.conABP().isOpen()) {
        const ResultSet schule = dm.conABP().query(QString::fromLatin1(qry::Schuldaten));
        if (!schule.empty()) {
            adresse = schule.text(0, QStringLiteral("BeratungslehrerEMail")).trimmed();
            lehrer = schule.text(0, QStringLiteral("Beratungslehrer")).trimmed();
        }
    }
    // The default result is returned: ProgrammBeenden true, Verbindung still true, no Meldung.
    if (adresse.isEmpty())
        return ergebnis; // "Beenden": the normal end closes the file
    if (!IstGueltigeMailadresse(adresse)) {
        ergebnis.Meldung = QStringLiteral("Die E-Mail-Adresse des Beratungslehrers \"%1\" ist ungültig.\n%2")
                               .arg(adresse, nichtVersendet(pfad));
        dialogs.error(ergebnis.Meldung);
        return ergebnis;
    }

    // The connection is closed before the file is packed or handed to the mail client. Verbindung
    // tells the caller that the normal end need not close it again.
    dm.Disconnect();
    ergebnis.Verbindung = false;
    if (auftrag.Minimieren)
        auftrag.Minimieren();

    // The checks run in order (file exists, folder writable, then packing), and the first one that
    // fails stops the send.
    if (auftrag.Komprimieren) {
        const QString ordner = QFileInfo(pfad).absolutePath();
        QString fehler;
        if (!QFileInfo::exists(pfad))
            fehler = QStringLiteral("Die Datei \"%1\" ist nicht vorhanden.").arg(QDir::toNativeSeparators(pfad));
        else if (!ordnerBeschreibbar(ordner))
            fehler = QStringLiteral("Im Ordner \"%1\" kann nicht geschrieben werden, die Datei kann nicht gepackt "
                                    "werden.")
                         .arg(QDir::toNativeSeparators(ordner));
        else
            fehler = PackCounselingFile(pfad); // removes a stale archive first; keeps the file on failure
        // The send stops here without mailing, but the connection stays closed, as Verbindung
        // already records.
        if (!fehler.isEmpty()) {
            ergebnis.Meldung = QStringLiteral("Die Datei kann nicht für den Versand gepackt werden.\n%1\n%2")
                                   .arg(fehler, nichtVersendet(pfad));
            dialogs.error(ergebnis.Meldung);
            return ergebnis;
        }
    }

    QString fehlerMeldung;
    // The attachment is still the original path, because packing keeps the file's name.
    const int rc = SendMapiMail(VersandBetreff(auftrag.Vorname, auftrag.Name, auftrag.Klasse), VersandText(),
                                ergebnis.Anhang, QString(), QString(), lehrer, adresse, false, fehlerMeldung);
    ergebnis.Uebergeben = rc == SUCCESS_SUCCESS;
    if (ergebnis.Uebergeben)
        return ergebnis;

    // The mail client did not take the file (or there is none, as on a
    // desktop whose mail goes through a web mailer): the student learns
    // where the file lies and can attach it by hand.
    const QString grund = fehlerMeldung.isEmpty()
        ? QStringLiteral("Es wurde kein E-Mail-Programm gefunden, das die Datei als Anhang übernehmen kann.")
        : QStringLiteral("Fehler beim E-Mail-Versand: ") + fehlerMeldung;
    // gepackt follows the request; this line is only reached after packing succeeded when it was
    // requested.
    const QString text = VonHandSendenText(grund, ergebnis.Anhang, auftrag.Komprimieren, lehrer, adresse);
    const QString ordner = QFileInfo(ergebnis.Anhang).absolutePath();
    ergebnis.Meldung = text;
    // Without a folder callback the text is shown as a plain error box.
    if (!auftrag.OrdnerOeffnen) {
        dialogs.error(text);
        return ergebnis;
    }
    if (dialogs.confirm(text
                        + QStringLiteral("\n\nSoll der Ordner mit der Datei jetzt im Dateimanager geöffnet "
                                         "werden?"))) {
        // Only a failure to open the folder gets a second error box; declining the question leaves
        // OrdnerGeoeffnet false.
        ergebnis.OrdnerGeoeffnet = auftrag.OrdnerOeffnen(ordner);
        if (!ergebnis.OrdnerGeoeffnet)
            dialogs.error(QStringLiteral("Der Ordner \"%1\" konnte nicht geöffnet werden.")
                              .arg(QDir::toNativeSeparators(ordner)));
    }
    return ergebnis;
}

} // namespace mivo
