// Compaction of a counseling file: a densely packed copy is written into a
// work file of its own beside the file, checked, flushed to the disk and
// then renamed over the file in one step. The file itself is never changed
// before that rename, so a failure or a crash at any moment leaves the old
// or the new file under its name.
#pragma once

#include <QString>

#include <functional>

namespace mivo {

class Database;
class UserDialogs;

// The name of the backup an earlier edition left beside the file: the file
// name with the extension ".sav".
QString BackupName(const QString& fileName);

// Writes a compacted copy of the database that `source` holds (and should
// hold exclusively) into a new work file beside it. `change` runs on the
// copy before it is packed; `check` then decides whether the copy is
// complete (besides the engine's integrity check) and returns the German
// reason when it is not. Returns the work file, flushed to the disk; on
// failure nothing is left behind and the error propagates.
QString WriteCompactedCopy(Database& source, const std::function<void(Database&)>& change,
                           const std::function<QString(Database&)>& check);

// Compacts a closed file in place. True = compacted. On failure the German
// message "Fehler beim Komprimieren: …" has been shown, the file is as it
// was and no work file is left.
bool CompactDatabase(const QString& fileName, const QString& password, UserDialogs& dialogs);

} // namespace mivo
