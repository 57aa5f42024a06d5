// The archive reader on random files stored under a counseling file's
// name: whatever the bytes, unpacking ends with a result; a file that is
// not unpacked stays byte for byte as it was, and nothing but the
// counseling file and a handful of small entries is ever written.
#include "store/archive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace mivo;
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("K.mvd"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
    }
    const UnpackResult r = UnpackCounselingFile(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        std::abort(); // the file is never gone
    if (r.status != UnpackResult::Status::Unpacked && f.readAll() != bytes)
        std::abort(); // a file that was not unpacked is untouched
    QDir folder(dir.path());
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    if (files.size() > kArchiveMaxEntries)
        std::abort();
    qint64 total = 0;
    for (const QString& name : files) {
        total += QFileInfo(folder.filePath(name)).size();
        folder.remove(name);
    }
    if (r.status == UnpackResult::Status::Unpacked && total > qint64(kArchiveMaxTotalSize))
        std::abort();
    return 0;
}
