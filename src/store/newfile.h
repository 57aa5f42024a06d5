// Making counseling files from readable SQL: the demo, the fixtures of the
// tests and `mivo-cli new` build their files through these.
#pragma once

#include <QString>

namespace mivo {

// A file as the counseling teacher's edition delivers it: the base tables
// (no ABP_Version) and the rows of the script. Throws on any failure; an
// existing file is refused.
void CreateDeliveredFile(const QString& path, const QString& sqlScript);

// An empty counseling file at the current schema version, with one
// ABP_Schuldaten row that carries the student-file marker.
void CreateCounselingFile(const QString& path);

} // namespace mivo
