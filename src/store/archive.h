// The password-protected ZIP archive a counseling file travels in.
#pragma once

#include <QString>

#include <cstdint>

namespace mivo {

// A counseling file is small: an archive beyond these limits is no
// counseling file and is refused before anything is written.
inline constexpr int kArchiveMaxEntries = 8;
inline constexpr std::uint64_t kArchiveMaxTotalSize = 64ull * 1024 * 1024;
inline constexpr std::uint64_t kArchiveMaxRatio = 100;

// An archive entry name that stays in the file's own folder: no folder
// part, not "." or "..", no drive letter.
bool IsPlainFileName(const QString& name);

// Whether the file begins like a ZIP archive ("PK\x03\x04").
bool LooksLikeArchive(const QString& path);

struct UnpackResult {
    enum class Status {
        NotAnArchive, // the file does not begin like an archive: it stays as it is
        Unpacked, // the counseling file is in place, unpacked
        NotReadable, // an archive that cannot be read, or the password does not fit
        Refused, // an archive beyond the limits or with unsafe entries
        Failed, // the unpacked file could not be written (full disk, no permission)
    };
    Status status = Status::NotAnArchive;
    QString message; // the German reason for everything but NotAnArchive and Unpacked
};

// Unpacks the file in place when it is an archive holding the counseling
// file under its own name. The archive is read where it is (never renamed);
// the unpacked file is written to a work file beside it and renamed over
// the archive in one step, with the archive's permissions. Only plain file
// names are extracted, into the file's own folder; an entry that names a
// folder, appears twice, would replace another existing file or breaks a
// limit refuses the whole archive, which then stays untouched.
UnpackResult UnpackCounselingFile(const QString& path);
// The same, true when unpacked.
bool TryUnzipCounselingFile(const QString& path);

// Packs the (closed) file into an archive under its own name, protected by
// the archive password. The archive's one entry is the file under its own
// name; it is written beside the file and renamed over it in one step,
// with the file's permissions. On failure the original file stays in place
// and the German reason is returned; an empty result means success. A
// read-only file is left alone.
QString PackCounselingFile(const QString& path);

} // namespace mivo
