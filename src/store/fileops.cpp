/*
 * Wraps the POSIX calls that create, write, flush, rename and remove files. Each call first runs
 * fileops::Step, which consults one process-wide fault hook. Failures become FileError, whose text
 * joins a German sentence from SystemErrorText with the path. A durable replacement follows the
 * order CreateWorkFile, WriteFile, SyncFile, then Replace or RenameNoReplace, both of which flush
 * the folder after renaming; Discard cleans up after a failure without asking the hook.
 */
#include "store/fileops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mivo {

namespace {

// A function-local static exists before its first use, whatever order static objects are
// initialised in.
FileFaultHook& hook()
{
    static FileFaultHook h;
    return h;
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

[[noreturn]] void fail(int error, const QString& path)
{
    throw FileError(error, QStringLiteral("%1 (%2)").arg(SystemErrorText(error), path));
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result (a delayed write error shows here).
    int close()
    {
        // Marks the descriptor closed even when ::close fails, so the destructor never closes it a
        // second time.
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

void syncPath(const QString& path, int flags)
{
    Descriptor fd(::open(native(path).constData(), flags | O_CLOEXEC));
    if (fd.get() < 0)
        fail(errno, path);
    // EINVAL is tolerated because some file systems refuse fsync on a folder; every other error is
    // reported.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) // some file systems cannot flush a folder
        fail(errno, path);
}

} // namespace

const char* FileStepName(FileStep step)
{
    switch (step) {
    case FileStep::Create:
        return "create";
    case FileStep::Write:
        return "write";
    case FileStep::Sync:
        return "sync";
    case FileStep::SyncFolder:
        return "sync-folder";
    case FileStep::Rename:
        return "rename";
    case FileStep::Remove:
        return "remove";
    }
    return "?";
}

FileFaultHook SetFileFaultHook(FileFaultHook h)
{
    // Moves the active hook out before installing the new one, so the caller gets back exactly
    // what was in force.
    FileFaultHook old = std::move(hook());
    hook() = std::move(h);
    return old;
}

FileError::FileError(int error, const QString& text) : std::runtime_error(text.toStdString()), error_(error)
{}

QString SystemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Der Datenträger ist voll.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung für den Zugriff auf die Datei.");
    case ENOENT:
        return QStringLiteral("Die Datei ist nicht vorhanden.");
    case EEXIST:
        return QStringLiteral("Eine Datei dieses Namens ist bereits vorhanden.");
    case EIO:
        return QStringLiteral("Fehler beim Lesen oder Schreiben der Datei.");
    default:
        return QStringLiteral("Die Datei kann nicht geschrieben werden (Systemfehler %1).").arg(error);
    }
}

namespace fileops {

void Step(FileStep step, const QString& path)
{
    // Without a hook every step proceeds.
    if (!hook())
        return;
    const FileFault f = hook()(step, path);
    switch (f.action) {
    case FileFault::Action::Proceed:
        return;
    case FileFault::Action::Fail:
        // A Fail fault with error 0 reports EIO, so FileError always carries a nonzero code.
        fail(f.error ? f.error : EIO, path);
    case FileFault::Action::Stop:
        // Stdio buffers are flushed so output written so far survives; _Exit then skips
        // destructors and atexit handlers, as a killed process would.
        std::fflush(nullptr);
        std::_Exit(kStoppedAtStepExitCode);
    }
}

QString WorkFilePrefix(const QString& beside)
{
    // For "plan.db" the prefix is "plan.db.mivo-"; the folder part is dropped.
    return QFileInfo(beside).fileName() + QStringLiteral(".mivo-");
}

QString CreateWorkFile(const QString& beside)
{
    const QFileInfo fi(beside);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Six characters from 62 letters per name; a clash retries, up to 100 attempts, and each
    // attempt asks the hook again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        const QString path = fi.dir().filePath(WorkFilePrefix(beside) + suffix);
        Step(FileStep::Create, path);
        // O_EXCL makes creation fail on an existing name instead of opening it; the descriptor
        // closes at once, leaving an empty file with owner-only permissions.
        Descriptor fd(::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd.get() >= 0)
            return path;
        if (errno != EEXIST)
            fail(errno, path);
    }
    // After 100 clashes the error is reported against `beside`, not the last name tried.
    fail(EEXIST, beside);
}

void WriteFile(const QString& path, const QByteArray& data)
{
    Step(FileStep::Write, path);
    // O_TRUNC drops earlier content; without O_CREAT the file must already exist.
    Descriptor fd(::open(native(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (fd.get() < 0)
        fail(errno, path);
    qint64 done = 0;
    while (done < data.size()) {
        // write may take fewer bytes than asked, so the loop resumes at the offset reached; EINTR
        // retries without advancing.
        const ssize_t n = ::write(fd.get(), data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, path);
        }
        done += n;
    }
    // The close result is checked because some file systems report a write error only when the
    // file is closed.
    if (fd.close() != 0)
        fail(errno, path);
}

void SyncFile(const QString& path)
{
    Step(FileStep::Sync, path);
    // fsync needs no write access, so read-only is enough.
    syncPath(path, O_RDONLY);
}

void SyncFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    Step(FileStep::SyncFolder, folder);
    syncPath(folder, O_RDONLY | O_DIRECTORY);
}

void Replace(const QString& from, const QString& to)
{
    Step(FileStep::Rename, to);
    if (::rename(native(from).constData(), native(to).constData()) != 0)
        fail(errno, to);
    // Without flushing the folder a crash could lose the rename even though the file's data was
    // synced.
    SyncFolderOf(to);
}

bool RenameNoReplace(const QString& from, const QString& to)
{
    Step(FileStep::Rename, to);
    // With RENAME_NOREPLACE the kernel refuses with EEXIST when `to` exists; EINVAL or ENOSYS mean
    // the flag is unsupported, and the fallbacks follow.
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST)
            return false;
        if (errno != EINVAL && errno != ENOSYS)
            fail(errno, to);
        // A file system without the flag: a hard link is just as exclusive.
        if (::link(native(from).constData(), native(to).constData()) != 0) {
            if (errno == EEXIST)
                return false;
            // EPERM or ENOTSUP mean the file system has no hard links.
            if (errno != EPERM && errno != ENOTSUP)
                fail(errno, to);
            // Neither (FAT media): test, then rename.
            if (QFileInfo::exists(to))
                return false;
            if (::rename(native(from).constData(), native(to).constData()) != 0)
                fail(errno, to);
        } else {
            ::unlink(native(from).constData());
        }
    }
    // Reached on all three successful paths; after a hard link the old name was unlinked with its
    // result ignored, so only `to` remains.
    SyncFolderOf(to);
    return true;
}

void Remove(const QString& path)
{
    Step(FileStep::Remove, path);
    // A file that is already gone counts as removed.
    if (::unlink(native(path).constData()) != 0 && errno != ENOENT)
        fail(errno, path);
}

void Discard(const QString& path) noexcept
{
    // An empty path means no work file exists; returning here keeps the bare "-journal" name from
    // being unlinked.
    if (path.isEmpty())
        return;
    ::unlink(native(path).constData());
    ::unlink(native(path + QStringLiteral("-journal")).constData());
}

void CopyPermissions(const QString& model, const QString& path)
{
    struct stat st {};
    if (::stat(native(model).constData(), &st) != 0)
        fail(errno, model);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits of st_mode.
    if (::chmod(native(path).constData(), st.st_mode & 07777) != 0)
        fail(errno, path);
}

} // namespace fileops
} // namespace mivo
