// Every step that changes the files of a counseling file's folder while a
// file is opened, compacted, reduced, packed or unpacked goes through this
// small layer: creating a work file, writing it, flushing it to the disk,
// renaming and removing. Each step first asks an optional fault hook, so
// that a test can make any single step fail (as a full disk would) or stop
// the process right there (as a dying battery would), and then check that
// the student's plan is whole in a file the next opening finds.
#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace mivo {

enum class FileStep {
    Create, // a new work file, created exclusively
    Write, // data written into a work file (by this program or the database engine)
    Sync, // a file flushed to the disk
    SyncFolder, // a folder's entries flushed to the disk
    Rename, // a file renamed (over an existing one, or never over one)
    Remove, // a file removed
};
const char* FileStepName(FileStep step);

// What a fault hook lets happen at a step.
struct FileFault {
    enum class Action { Proceed, Fail, Stop };
    Action action = Action::Proceed;
    int error = 0; // the system error a failing step reports (errno)

    static FileFault proceed() { return {}; }
    static FileFault fail(int error) { return {Action::Fail, error}; }
    static FileFault stop() { return {Action::Stop, 0}; }
};

// The exit code of a process stopped at a step.
inline constexpr int kStoppedAtStepExitCode = 86;

using FileFaultHook = std::function<FileFault(FileStep step, const QString& path)>;
// Installs a hook (an empty one removes it); returns the one it replaces.
// Stop ends the process at once, without unwinding: nothing after the
// step happens, exactly as when the process is killed there.
FileFaultHook SetFileFaultHook(FileFaultHook hook);

// A failed file step; what() is a German sentence.
class FileError : public std::runtime_error {
public:
    FileError(int error, const QString& text);
    int error() const { return error_; }

private:
    int error_;
};

// The German words for a system error (ENOSPC: "Der Datenträger ist voll.").
QString SystemErrorText(int error);

namespace fileops {

// Runs the hook for a step that the caller performs itself (such as the
// database engine writing a work file): throws FileError for Fail, ends the
// process for Stop.
void Step(FileStep step, const QString& path);

// Creates a new, empty file beside `beside`, named after it with a unique
// ending, exclusively (never an existing file). Returns its path.
QString CreateWorkFile(const QString& beside);
// The pattern of the work files beside a file (for finding leftovers).
QString WorkFilePrefix(const QString& beside);
// Writes the whole data into an existing (work) file, replacing its content.
void WriteFile(const QString& path, const QByteArray& data);
// Flushes a file's content to the disk.
void SyncFile(const QString& path);
// Flushes the entries of the folder of `path` to the disk.
void SyncFolderOf(const QString& path);
// Renames `from` to `to` in one atomic step, replacing `to` when it exists,
// and flushes the folder: a crash leaves the old or the new file under the
// name, never none.
void Replace(const QString& from, const QString& to);
// Renames `from` to `to` only when `to` does not exist; false (nothing
// changed) when it does. Flushes the folder.
bool RenameNoReplace(const QString& from, const QString& to);
// Removes a file; a missing file is no error.
void Remove(const QString& path);
// Removes the leftovers of a failed step (a work file and the database
// engine's journal beside it); never throws and asks no hook.
void Discard(const QString& path) noexcept;
// Gives `path` the permission bits of `model`.
void CopyPermissions(const QString& model, const QString& path);

} // namespace fileops
} // namespace mivo
