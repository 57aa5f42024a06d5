/*
 * Derives the send button's label and the visibility of the compress option from the counsellor's
 * address, and carries out the send-and-quit step. That step reads the teacher's address from the
 * open school data, closes the data module's connection, optionally packs the file, and hands it
 * to a MAPI mail with a fixed subject and text. Every problem that stops the send is shown through
 * UserDialogs and stored in the result's message, and it tells the student where the unchanged
 * file lies.
 */
#include "app/sheet/versand.h"

#include "app/sheet/sendmapimail.h"
#include "store/archive.h"
#include "store/datamodule.h"
#include "store/queries.h"
#include "store/userdialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace mivo {

namespace {

const char* const kSenden = "An Beratungslehrer senden und beenden";
const char* const kBeenden = "Beenden";

// The file stays where it is: what the student is told with every
// problem that stops the send.
QString nichtVersendet(const QString& pfad)
{
    return QStringLiteral("Die Datei wurde nicht versendet; sie liegt unverändert unter \"%1\".")
        .arg(QDir::toNativeSeparators(pfad));
}

// Tests writability by creating a uniquely named temporary file in the folder; QTemporaryFile
// removes it again when the probe goes out of scope.
bool ordnerBeschreibbar(const QString& ordner)
{
    QTemporaryFile probe(QDir(ordner).filePath(QStringLiteral("mivo-probe-XXXXXX")));
    return probe.open();
}

} // namespace

QString SendeKnopfText(const QString& beratungslehrerEMail)
{
    return QString::fromUtf8(beratungslehrerEMail.trimmed().isEmpty() ? kBeenden : kSenden);
}

bool KomprimierenSichtbar(const QString& beratungslehrerEMail)
{
    return !beratungslehrerEMail.trimmed().isEmpty();
}

// Compares against the exact label SendeKnopfText gives for an empty address, so the two texts
// have to stay in step.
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

TVersandErgebnis SendenUndBeenden(TDM& dm, const TVersandAuftrag& auftrag, UserDialogs& dialogs)
{
    TVersandErgebnis ergebnis;
    // The attachment defaults to the file path of the data module's connection.
    const QString pfad = dm.connectionPath();
    ergebnis.Anhang = pfad;

    // The teacher's address and name, read while the file is still open.
    QString adresse;
    QString lehrer;
    // The address can only be read while the connection is open, and it is closed further down;
    // with a closed connection or no school row, the address stays empty.
    if (dm.conABP().isOpen()) {
        const ResultSet schule = dm.conABP().query(QString::fromLatin1(qry::Schuldaten));
        if (!schule.empty()) {
            adresse = schule.text(0, QStringLiteral("BeratungslehrerEMail")).trimmed();
            lehrer = schule.text(0, QStringLiteral("Beratungslehrer")).trimmed();
        }
    }
    if (adresse.isEmpty())
        return ergebnis; // "Beenden": the normal end closes the file
    if (!IstGueltigeMailadresse(adresse)) {
        ergebnis.Meldung = QStringLiteral("Die E-Mail-Adresse des Beratungslehrers \"%1\" ist ungültig.\n%2")
                               .arg(adresse, nichtVersendet(pfad));
        dialogs.error(ergebnis.Meldung);
        return ergebnis;
    }

    // From here on the connection is closed. Verbindung records this for the caller on every later
    // return, whether the send succeeds or fails.
    dm.Disconnect();
    ergebnis.Verbindung = false;
    if (auftrag.Minimieren)
        auftrag.Minimieren();

    // The checks run in this order: a missing file, then a folder that cannot take a temporary
    // file, then the packer's own error text; the first non-empty message stops the send.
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
        if (!fehler.isEmpty()) {
            ergebnis.Meldung = QStringLiteral("Die Datei kann nicht für den Versand gepackt werden.\n%1\n%2")
                                   .arg(fehler, nichtVersendet(pfad));
            dialogs.error(ergebnis.Meldung);
            return ergebnis;
        }
    }

    QString fehlerMeldung;
    const int rc = SendMapiMail(VersandBetreff(auftrag.Vorname, auftrag.Name, auftrag.Klasse), VersandText(),
                                ergebnis.Anhang, QString(), QString(), lehrer, adresse, false, fehlerMeldung);
    // Uebergeben depends only on the return code. Whether an error box is shown depends only on
    // whether an error text came back.
    ergebnis.Uebergeben = rc == SUCCESS_SUCCESS;
    if (!fehlerMeldung.isEmpty()) {
        ergebnis.Meldung = QStringLiteral("Fehler beim E-Mail-Versand: ") + fehlerMeldung;
        dialogs.error(ergebnis.Meldung);
    }
    return ergebnis;
}

} // namespace mivo
