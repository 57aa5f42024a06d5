/*
 * Unpacks and packs a counseling file as a password-protected zip archive through libzip.
 * Unpacking first checks the whole entry list: its size, plain names, duplicates, clashes with
 * existing files, the unpacked total, the compression ratio, and that one entry carries the
 * archive's own file name. It then reads every entry into memory and closes the archive before
 * anything is written. Each entry goes to a work file; the own-name entry replaces the archive,
 * and the others are renamed into names that are still free. Packing builds the archive in a work
 * file and replaces the counseling file with it. A FileError from fileops is caught inside and
 * returned as a German message.
 */
#include "store/archive.h"

#include "store/fileops.h"
#include "store/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

namespace mivo {

namespace {

struct ZipCloser {
    // zip_discard closes without writing anything. In packing, za is released after a successful
    // zip_close, so this only runs on the failure paths.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ZipFilePtr = std::unique_ptr<zip_file_t, ZipFileCloser>;

// An entry that passed the checks, with its content.
struct Entry {
    // Position in the archive, used to open the entry again in readEntry.
    zip_uint64_t index = 0;
    QString name;
    // The uncompressed size the archive states; readEntry refuses anything longer.
    zip_uint64_t size = 0;
    QByteArray data;
};

UnpackResult result(UnpackResult::Status status, const QString& path, const QString& reason)
{
    return {status, QStringLiteral("Die Datei \"%1\" kann nicht entpackt werden: %2").arg(path, reason)};
}

// One message covers a file that is not a zip, a wrong password, and a broken entry, because
// libzip's failures here do not tell them apart.
UnpackResult notReadable(const QString& path)
{
    return {UnpackResult::Status::NotReadable,
            QStringLiteral("Die Datei \"%1\" ist kein Archiv mit einer Beratungsdatei oder das Kennwort passt nicht.")
                .arg(path)};
}

// Reads and checks the entry list; nothing is written yet.
std::optional<UnpackResult> checkEntries(zip_t* za, const QFileInfo& fi, std::vector<Entry>& entries)
{
    const QString path = fi.filePath();
    const zip_int64_t n = zip_get_num_entries(za, 0);
    // zip_get_num_entries gives -1 on error; an empty archive is treated the same way.
    if (n <= 0)
        return notReadable(path);
    if (n > kArchiveMaxEntries)
        return result(UnpackResult::Status::Refused, path,
                      QStringLiteral("Das Archiv enthält %1 Einträge; eine Beratungsdatei besteht aus höchstens %2.")
                          .arg(n)
                          .arg(kArchiveMaxEntries));
    const QDir dir = fi.absoluteDir();
    QSet<QString> names;
    zip_uint64_t total = 0;
    bool ownFile = false;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME)
            || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
            return notReadable(path);
        const QString name = QString::fromUtf8(st.name);
        // Only a bare file name can land in the archive's own folder, so names with separators or
        // "." and ".." are refused before any target path is built.
        if (!IsPlainFileName(name))
            return result(UnpackResult::Status::Refused, path,
                          QStringLiteral("Der Eintrag \"%1\" ist kein einfacher Dateiname.").arg(name));
        if (names.contains(name))
            return result(UnpackResult::Status::Refused, path,
                          QStringLiteral("Der Eintrag \"%1\" kommt mehrfach vor.").arg(name));
        names.insert(name);
        const QString target = dir.filePath(name);
        // The entry whose target is the archive path itself. Only this entry may take an existing
        // file's place.
        const bool isOwn = QFileInfo(target).absoluteFilePath() == fi.absoluteFilePath();
        ownFile = ownFile || isOwn;
        if (!isOwn && QFileInfo::exists(target))
            return result(UnpackResult::Status::Refused, path,
                          QStringLiteral("Der Eintrag \"%1\" würde eine andere Datei ersetzen.").arg(name));
        total += st.size;
        // Entries of 1 MiB or less are never refused for density. For a larger entry, the stated
        // size divided by kArchiveMaxRatio must not exceed its compressed size. For example, an
        // entry of 8 MiB is refused if it is compressed to less than 8 MiB / kArchiveMaxRatio.
        const bool tooDense = st.size > 1024 * 1024 && st.size / kArchiveMaxRatio > st.comp_size;
        if (total > kArchiveMaxTotalSize || tooDense)
            return result(UnpackResult::Status::Refused, path,
                          QStringLiteral("Das Archiv würde zu groß entpackt (mehr als %1 MiB oder stärker als %2:1 "
                                         "verdichtet).")
                              .arg(kArchiveMaxTotalSize / (1024 * 1024))
                              .arg(kArchiveMaxRatio));
        entries.push_back({zip_uint64_t(i), name, st.size, {}});
    }
    // Only an archive that holds the counseling file under its own name
    // takes the file's place.
    if (!ownFile)
        return notReadable(path);
    return std::nullopt;
}

// Reads an entry's content, never more than its stated size.
std::optional<UnpackResult> readEntry(zip_t* za, const QString& path, Entry& e)
{
    ZipFilePtr zf(zip_fopen_index(za, e.index, 0));
    if (!zf)
        return notReadable(path);
    // The buffer is one byte larger than the stated size, so an entry that delivers more is
    // noticed. With size 10, an 11th byte makes done 11, which is more than 10, and the entry is
    // refused.
    e.data.resize(qsizetype(e.size) + 1);
    zip_uint64_t done = 0;
    zip_int64_t got = 0;
    while ((got = zip_fread(zf.get(), e.data.data() + done, e.size + 1 - done)) > 0) {
        done += zip_uint64_t(got);
        if (done > e.size)
            return result(UnpackResult::Status::Refused, path,
                          QStringLiteral("Der Eintrag \"%1\" ist größer als angegeben.").arg(e.name));
    }
    if (got < 0)
        return notReadable(path); // a wrong password often shows only here
    // Shrinks the buffer to the bytes actually read; an entry shorter than stated is kept as read.
    e.data.resize(qsizetype(done));
    return std::nullopt;
}

} // namespace

// A colon is refused as well, since on Windows it can name a drive or a stream.
bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char(':'));
}

bool LooksLikeArchive(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than four bytes or one that cannot be opened gives false.
    return f.read(4) == QByteArray("PK\x03\x04", 4);
}

UnpackResult UnpackCounselingFile(const QString& path)
{
    // A file that is not an archive gives a default-constructed result with no message, which
    // TryUnzipCounselingFile does not count as Unpacked.
    if (!LooksLikeArchive(path))
        return {};
    const QFileInfo fi(path);
    int err = 0;
    ZipPtr za(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err));
    if (!za)
        return notReadable(path);
    const QByteArray password = ArchivePassword().toUtf8();
    zip_set_default_password(za.get(), password.constData());

    std::vector<Entry> entries;
    if (auto refused = checkEntries(za.get(), fi, entries))
        return *refused;
    for (Entry& e : entries)
        if (auto refused = readEntry(za.get(), path, e))
            return *refused;
    // The archive is closed before writing, because the own-name entry is about to replace the
    // file it was opened from.
    za.reset();

    // Every entry goes into a work file first; the counseling file is
    // renamed over the archive once it is complete.
    std::vector<std::pair<QString, QString>> written; // work file, target
    try {
        for (const Entry& e : entries) {
            const QString target = fi.absoluteDir().filePath(e.name);
            const QString work = fileops::CreateWorkFile(path);
            written.emplace_back(work, target);
            fileops::WriteFile(work, e.data);
            fileops::CopyPermissions(path, work);
            fileops::SyncFile(work);
        }
        for (auto& [work, target] : written) {
            // The own-name entry replaces the archive first. Its work name is cleared so that the
            // discard loops below leave it alone.
            if (QFileInfo(target).absoluteFilePath() == fi.absoluteFilePath()) {
                fileops::Replace(work, path);
                work.clear();
            }
        }
        for (auto& [work, target] : written) {
            // RenameNoReplace never overwrites. An entry whose name was taken after the check
            // keeps its work name and is discarded below.
            if (!work.isEmpty() && fileops::RenameNoReplace(work, target))
                work.clear();
        }
    } catch (const FileError& e) {
        for (const auto& w : written)
            fileops::Discard(w.first);
        return result(UnpackResult::Status::Failed, path, QString::fromUtf8(e.what()));
    }
    for (const auto& w : written)
        fileops::Discard(w.first); // another file took the name meanwhile: it stays
    return {UnpackResult::Status::Unpacked, {}};
}

bool TryUnzipCounselingFile(const QString& path)
{
    return UnpackCounselingFile(path).status == UnpackResult::Status::Unpacked;
}

QString PackCounselingFile(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return QStringLiteral("Die Datei \"%1\" ist nicht vorhanden.").arg(path);
    // A file without any write permission is read-only for everyone (the
    // folder alone would let a rename replace it).
    const QFileDevice::Permissions writable =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Both checks must pass: the process must be able to write the file, and at least one write
    // permission bit must be set.
    if (!fi.isWritable() || !(fi.permissions() & writable))
        return QStringLiteral("Die Datei \"%1\" ist schreibgeschützt.").arg(path);
    const QString zipPath = fi.absoluteDir().filePath(fi.completeBaseName() + QStringLiteral(".zip"));
    QString work;
    try {
        // A stale archive of an earlier run goes first.
        if (QFileInfo::exists(zipPath))
            fileops::Remove(zipPath);
        work = fileops::CreateWorkFile(path);
        fileops::Step(FileStep::Write, work);
        int err = 0;
        // A raw handle is held until zip_open succeeds, so a failed open leaves nothing to free.
        zip_t* raw = zip_open(QFile::encodeName(work).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        if (!raw)
            throw FileError(EIO, QStringLiteral("Die Archivdatei \"%1\" kann nicht angelegt werden.").arg(work));
        ZipPtr za(raw);
        // Offset 0 and length -1 take the whole file. libzip reads it only when zip_close writes
        // the archive, so read errors surface there.
        zip_source_t* src = zip_source_file(za.get(), QFile::encodeName(fi.absoluteFilePath()).constData(), 0, -1);
        if (!src)
            throw FileError(EIO, QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(path));
        const zip_int64_t idx =
            zip_file_add(za.get(), fi.fileName().toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            // zip_file_add does not take the source on failure, so it is freed here.
            zip_source_free(src);
            throw FileError(EIO, QStringLiteral("Die Datei \"%1\" kann nicht gepackt werden.").arg(path));
        }
        const QByteArray password = ArchivePassword().toUtf8();
        if (zip_file_set_encryption(za.get(), zip_uint64_t(idx), ZIP_EM_TRAD_PKWARE, password.constData()) != 0)
            throw FileError(EIO, QStringLiteral("Die Datei \"%1\" kann nicht verschlüsselt werden.").arg(path));
        if (zip_close(za.get()) != 0) {
            const zip_error_t* ze = zip_get_error(za.get());
            const int sys = zip_error_code_system(ze);
            throw FileError(sys ? sys : EIO,
                            QStringLiteral("Die Archivdatei kann nicht geschrieben werden: %1")
                                .arg(sys ? SystemErrorText(sys)
                                         : QString::fromUtf8(zip_error_strerror(const_cast<zip_error_t*>(ze)))));
        }
        // zip_close has already freed the archive, so ownership is dropped to keep ZipCloser from
        // discarding it a second time.
        za.release();
        fileops::CopyPermissions(path, work);
        fileops::SyncFile(work);
        // The archive replaces the file in one step, once it is complete.
        fileops::Replace(work, path);
    } catch (const FileError& e) {
        fileops::Discard(work);
        // Failures return a German message. An empty return means the packed archive has taken the
        // file's place.
        return QStringLiteral("Die Datei \"%1\" kann nicht gepackt werden: %2").arg(path, QString::fromUtf8(e.what()));
    }
    return {};
}

} // namespace mivo
