#include "store/leftovers.h"

#include "store/archive.h"
#include "store/compaction.h"
#include "store/database.h"
#include "store/fileops.h"
#include "store/schema.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace mivo {

namespace {

// A copy is complete when it is an archive (unpacking checks it further)
// or a database that opens with the key, passes the integrity check and
// holds the students' table.
bool isCompleteCopy(const QString& path)
{
    if (QFileInfo(path).size() == 0)
        return false;
    if (LooksLikeArchive(path))
        return true;
    try {
        Database db;
        db.open(path, DatabasePassword());
        return db.scalar(QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok")
            && db.tableExists(QStringLiteral("ABP_Schueler"));
    } catch (const DbError&) {
        return false; // not a copy of the file: it stays where it is
    }
}

} // namespace

std::optional<QString> RecoverMissingFile(const QString& path)
{
    const QFileInfo fi(path);
    if (fi.exists() || !fi.absoluteDir().exists())
        return std::nullopt;
    QStringList candidates{BackupName(path), path + QStringLiteral(".pack")};
    // Work files of this edition, the newest first.
    const QFileInfoList work = fi.absoluteDir().entryInfoList({fileops::WorkFilePrefix(path) + QLatin1Char('*')},
                                                              QDir::Files | QDir::Hidden, QDir::Time);
    for (const QFileInfo& w : work)
        if (!w.fileName().endsWith(QLatin1String("-journal")))
            candidates << w.absoluteFilePath();
    for (const QString& candidate : candidates) {
        if (!QFileInfo::exists(candidate) || !isCompleteCopy(candidate))
            continue;
        try {
            if (!fileops::RenameNoReplace(candidate, path))
                return std::nullopt; // the file came back meanwhile
        } catch (const FileError&) {
            continue; // this copy cannot be moved: try the next one
        }
        return QStringLiteral("Die Datei \"%1\" fehlte nach einem abgebrochenen Speichervorgang; sie wurde aus \"%2\" "
                              "wiederhergestellt.")
            .arg(fi.fileName(), QFileInfo(candidate).fileName());
    }
    return std::nullopt;
}

void RemoveStaleWorkFiles(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return;
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-3600);
    const QFileInfoList work =
        fi.absoluteDir().entryInfoList({fileops::WorkFilePrefix(path) + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& w : work)
        if (w.lastModified() < limit)
            fileops::Discard(w.absoluteFilePath());
}

} // namespace mivo
