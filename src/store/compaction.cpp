#include "store/compaction.h"

#include "store/database.h"
#include "store/sqlhelpers.h"
#include "store/userdialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mivo {

QString BackupName(const QString& fileName)
{
    const QFileInfo fi(fileName);
    return fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".sav"));
}

QString WorkFileName(const QString& fileName)
{
    return QFileInfo(fileName).dir().filePath(QStringLiteral("TMP.mdb"));
}

bool CompactDatabase(const QString& fileName, const QString& password, UserDialogs& dialogs)
{
    BusyCursor busy;
    const QString backup = BackupName(fileName);
    const QString work = WorkFileName(fileName);
    try {
        if (QFileInfo::exists(backup))
            QFile::remove(backup);
        CopyFileForced(fileName, backup);
        if (!QFileInfo::exists(backup))
            return false;

        if (QFileInfo::exists(work) && !QFile::remove(work))
            throw std::runtime_error(
                QStringLiteral("Die Arbeitsdatei \"%1\" kann nicht gelöscht werden.").arg(work).toStdString());
        {
            // The engine writes a fresh, densely packed copy with the same key.
            Database source;
            // The work file is created by the attachment: open with creation allowed.
            source.open(fileName, password, Database::Share::DenyNone, true);
            source.exec(QStringLiteral("ATTACH DATABASE %1 AS compacted KEY %2")
                            .arg(QuotedStr(work), QuotedStr(password)));
            // One transaction: the export otherwise syncs the disk once per table.
            source.exec(QStringLiteral("BEGIN"));
            source.exec(QStringLiteral("SELECT sqlcipher_export('compacted')"));
            source.exec(QStringLiteral("COMMIT"));
            source.exec(QStringLiteral("DETACH DATABASE compacted"));
        }

        bool result = false;
        if (QFileInfo::exists(work) && QFile::remove(fileName)) {
            if (QFile::rename(work, fileName)) {
                result = true;
                if (QFileInfo::exists(fileName) && QFileInfo::exists(backup))
                    QFile::remove(backup);
            } else {
                // Never leave the student without a file under its own name.
                QFile::copy(backup, fileName);
            }
        }
        return result;
    } catch (const std::exception& e) {
        dialogs.error(QStringLiteral("Fehler beim Komprimieren: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace mivo
