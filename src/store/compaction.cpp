#include "store/compaction.h"

#include "store/database.h"
#include "store/fileops.h"
#include "store/leftovers.h"
#include "store/sqlhelpers.h"
#include "store/userdialogs.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace mivo {

namespace {

// The students and their plan rows: a complete copy has as many of both.
QString contentCount(Database& db)
{
    return db
        .scalar(QStringLiteral("select (select count(*) from ABP_Schueler) || '/' || (select count(*) from "
                               "ABP_SchuelerFaecher)"))
        .toString();
}

} // namespace

QString BackupName(const QString& fileName)
{
    const QFileInfo fi(fileName);
    return fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".sav"));
}

QString WriteCompactedCopy(Database& source, const std::function<void(Database&)>& change,
                           const std::function<QString(Database&)>& check)
{
    // The engine attaches the copy and exports into it only outside a
    // transaction; the export opens its own.
    Q_ASSERT(!source.inTransaction());
    const QString work = fileops::CreateWorkFile(source.path());
    try {
        fileops::Step(FileStep::Write, work);
        source.exec(
            QStringLiteral("ATTACH DATABASE %1 AS compacted KEY %2").arg(QuotedStr(work), QuotedStr(source.key())));
        try {
            // One transaction: the export otherwise syncs the disk once per table.
            source.exec(QStringLiteral("BEGIN"));
            source.exec(QStringLiteral("SELECT sqlcipher_export('compacted')"));
            source.exec(QStringLiteral("COMMIT"));
        } catch (...) {
            if (source.inTransaction())
                source.exec(QStringLiteral("ROLLBACK"));
            source.exec(QStringLiteral("DETACH DATABASE compacted"));
            throw;
        }
        source.exec(QStringLiteral("DETACH DATABASE compacted"));

        Database copy;
        copy.open(work, source.key());
        if (change) {
            Transaction tx(copy);
            change(copy);
            tx.commit();
            // What the change removed leaves free pages behind: pack again.
            copy.exec(QStringLiteral("VACUUM"));
        }
        const QString integrity = copy.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
        if (integrity != QLatin1String("ok"))
            throw std::runtime_error(
                QStringLiteral("Die komprimierte Kopie ist fehlerhaft (%1).").arg(integrity).toStdString());
        if (check) {
            const QString reason = check(copy);
            if (!reason.isEmpty())
                throw std::runtime_error(reason.toStdString());
        }
        copy.close();
        fileops::SyncFile(work);
        return work;
    } catch (...) {
        fileops::Discard(work);
        throw;
    }
}

bool CompactDatabase(const QString& fileName, const QString& password, UserDialogs& dialogs)
{
    BusyCursor busy;
    try {
        // Only an existing file: a file moved away meanwhile must not be
        // replaced by an empty database.
        if (!QFileInfo::exists(fileName))
            throw FileError(ENOENT, QStringLiteral("Die Datei \"%1\" ist nicht vorhanden.").arg(fileName));
        Database source;
        // Exclusive from here until the copy is in place: no other program
        // writes into the file between the copy and the rename.
        source.open(fileName, password, Database::Share::Exclusive, false);
        RemoveStaleWorkFiles(fileName);
        const QString content = contentCount(source);
        const QString work = WriteCompactedCopy(source, {}, [&content](Database& copy) {
            return contentCount(copy) == content ? QString()
                                                 : QStringLiteral("In der komprimierten Kopie fehlen Schülerdaten.");
        });
        if (source.hasMoved()) {
            fileops::Discard(work);
            throw FileError(ENOENT,
                            QStringLiteral("Die Datei \"%1\" wurde während des Komprimierens verschoben "
                                           "oder ersetzt.")
                                .arg(fileName));
        }
        try {
            fileops::Replace(work, fileName);
        } catch (...) {
            fileops::Discard(work);
            throw;
        }
        return true;
    } catch (const std::exception& e) {
        dialogs.error(QStringLiteral("Fehler beim Komprimieren: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace mivo
