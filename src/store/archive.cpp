#include "store/archive.h"

#include "store/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <zip.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace mivo {

namespace {

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ZipFilePtr = std::unique_ptr<zip_file_t, ZipFileCloser>;

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char(':'));
}

struct Extracted {
    QString target;
    QString temp;
};

// Extracts every entry into temporary files beside the targets; true when
// every entry was read completely.
bool extractAll(const QString& zipPath, const QString& folder, const QString& allowedExisting,
                std::vector<Extracted>& out)
{
    int err = 0;
    ZipPtr za(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &err));
    if (!za)
        return false;
    const QByteArray password = ArchivePassword().toUtf8();
    zip_set_default_password(za.get(), password.constData());
    const zip_int64_t n = zip_get_num_entries(za.get(), 0);
    if (n <= 0)
        return false;
    QDir dir(folder);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* rawName = zip_get_name(za.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        if (!isPlainFileName(name))
            return false;
        const QString target = dir.filePath(name);
        if (QFileInfo::exists(target) && QFileInfo(target).absoluteFilePath() != allowedExisting)
            return false; // never replace another file of the folder
        ZipFilePtr zf(zip_fopen_index(za.get(), static_cast<zip_uint64_t>(i), 0));
        if (!zf)
            return false;
        QTemporaryFile temp(dir.filePath(QStringLiteral("mivo-unpack-XXXXXX")));
        temp.setAutoRemove(false);
        if (!temp.open())
            return false;
        out.push_back({target, temp.fileName()});
        char buffer[65536];
        zip_int64_t got;
        while ((got = zip_fread(zf.get(), buffer, sizeof buffer)) > 0) {
            if (temp.write(buffer, got) != got)
                return false;
        }
        if (got < 0)
            return false; // a wrong password often shows only here
        temp.close();
    }
    return true;
}

} // namespace

bool TryUnzipCounselingFile(const QString& path)
{
    const QFileInfo fi(path);
    const QString folder = fi.absolutePath();
    const QString zipPath = QDir(folder).filePath(fi.completeBaseName() + QStringLiteral(".zip"));
    if (QFileInfo::exists(zipPath) || !QFile::rename(path, zipPath))
        return false;

    std::vector<Extracted> extracted;
    bool ok = extractAll(zipPath, folder, fi.absoluteFilePath(), extracted);
    // Only an archive that holds the counseling file under its own name
    // takes the file's place.
    ok = ok && std::any_of(extracted.begin(), extracted.end(), [&](const Extracted& e) {
        return QFileInfo(e.target).absoluteFilePath() == fi.absoluteFilePath();
    });
    if (ok) {
        bool moved = true;
        for (const Extracted& e : extracted) {
            if (QFileInfo::exists(e.target))
                QFile::remove(e.target);
            moved = QFile::rename(e.temp, e.target) && moved;
        }
        if (moved && QFileInfo::exists(path)) {
            QFile::remove(zipPath);
            return true;
        }
    }
    for (const Extracted& e : extracted)
        QFile::remove(e.temp);
    if (!QFileInfo::exists(path))
        QFile::rename(zipPath, path);
    return false;
}

QString PackCounselingFile(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return QStringLiteral("Die Datei \"%1\" ist nicht vorhanden.").arg(path);
    const QString folder = fi.absolutePath();
    const QString zipPath = QDir(folder).filePath(fi.completeBaseName() + QStringLiteral(".zip"));
    if (QFileInfo::exists(zipPath) && !QFile::remove(zipPath))
        return QStringLiteral("Die alte Archivdatei \"%1\" kann nicht entfernt werden.").arg(zipPath);

    {
        int err = 0;
        zip_t* raw = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_EXCL, &err);
        if (!raw)
            return QStringLiteral("Die Archivdatei \"%1\" kann nicht angelegt werden.").arg(zipPath);
        ZipPtr za(raw);
        zip_source_t* src = zip_source_file(za.get(), QFile::encodeName(fi.absoluteFilePath()).constData(), 0, -1);
        if (!src)
            return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(path);
        const zip_int64_t idx =
            zip_file_add(za.get(), fi.fileName().toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            zip_source_free(src);
            return QStringLiteral("Die Datei \"%1\" kann nicht gepackt werden.").arg(path);
        }
        const QByteArray password = ArchivePassword().toUtf8();
        if (zip_file_set_encryption(za.get(), static_cast<zip_uint64_t>(idx), ZIP_EM_TRAD_PKWARE,
                                    password.constData())
            != 0) {
            return QStringLiteral("Die Datei \"%1\" kann nicht verschlüsselt werden.").arg(path);
        }
        if (zip_close(za.get()) != 0) {
            QFile::remove(zipPath);
            return QStringLiteral("Die Archivdatei \"%1\" kann nicht geschrieben werden.").arg(zipPath);
        }
        za.release();
    }
    // The archive replaces the file only once it is complete.
    const QString backup = path + QStringLiteral(".pack");
    QFile::remove(backup);
    if (!QFile::rename(path, backup)) {
        QFile::remove(zipPath);
        return QStringLiteral("Die Datei \"%1\" kann nicht ersetzt werden.").arg(path);
    }
    if (!QFile::rename(zipPath, path)) {
        QFile::rename(backup, path);
        QFile::remove(zipPath);
        return QStringLiteral("Die Datei \"%1\" kann nicht ersetzt werden.").arg(path);
    }
    QFile::remove(backup);
    return {};
}

} // namespace mivo
