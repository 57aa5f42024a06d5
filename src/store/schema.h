// The tables of a counseling file as the counseling teacher's edition
// delivers them, before this edition's upgrade adds its columns.
#pragma once

#include <QString>
#include <QStringList>

namespace mivo {

// The schema version this program writes and expects.
inline constexpr const char* kSchemaVersion = "20100702";

// The fixed password of every counseling-file database.
QString DatabasePassword();
// The fixed password of the ZIP archive a counseling file is packed into.
QString ArchivePassword();

// CREATE TABLE statements of the base tables (no ABP_Version).
QStringList BaseSchemaStatements();

} // namespace mivo
