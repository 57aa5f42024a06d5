// Compaction of a closed counseling file in place, with a ".sav" backup
// that stays whenever anything goes wrong.
#pragma once

#include <QString>

namespace mivo {

class UserDialogs;

// The name of the backup: the file name with the extension ".sav".
QString BackupName(const QString& fileName);
// The work file beside the counseling file.
QString WorkFileName(const QString& fileName);

// True = the file was compacted. On failure a message has been shown and
// the file or its backup is intact.
bool CompactDatabase(const QString& fileName, const QString& password, UserDialogs& dialogs);

} // namespace mivo
