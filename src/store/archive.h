// The password-protected ZIP archive a counseling file travels in.
#pragma once

#include <QString>

namespace mivo {

// Unpacks the file in place when it is an archive made of counseling files;
// silent otherwise (the file stays as it is). Only plain file names are
// extracted, into the file's own folder; an entry that names a folder, or
// would replace another existing file, makes the whole archive count as
// not unpackable. True = the archive was unpacked.
bool TryUnzipCounselingFile(const QString& path);

// Packs the (closed) file into an archive under its own name, protected by
// the archive password. The archive's one entry is the file under its own
// name. On failure the original file stays in place and the German reason
// is returned; an empty result means success.
QString PackCounselingFile(const QString& path);

} // namespace mivo
