// What an interrupted run may have left beside a counseling file, and
// bringing the file back from it.
#pragma once

#include <QString>

#include <optional>

namespace mivo {

// When the file is missing but a complete copy of it is left beside it -
// the ".sav" backup or the ".pack" file of an earlier edition, or a
// finished work file of this one - that copy takes the file's name again.
// Returns the German sentence that tells the student, or nothing when the
// file is there or nothing could be recovered.
std::optional<QString> RecoverMissingFile(const QString& path);

// Removes the work files beside an existing file that a killed run left
// behind (older than an hour: no run takes that long). The caller holds
// the file exclusively, so none of them belongs to a run of the file.
void RemoveStaleWorkFiles(const QString& path);

} // namespace mivo
