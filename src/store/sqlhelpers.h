// SQL helpers that depend on the database system, and the text helpers
// that the store, the checker and the plan editing share.
#pragma once

#include <QDateTime>
#include <QString>

namespace mivo {

class Database;

// A text value for a statement: enclosed in apostrophes, inner ones doubled.
QString QuotedStr(const QString& text);
// QuotedStr, or the keyword NULL for a null text.
QString QuotedOrNull(const QString& text);

// Dialects: "MSACCESS", "MSSQL", "ORACLE", "FIREBIRD", "MYSQL".
QString MapColumnType(const QString& dialect, const QString& genericType);
// The ALTER TABLE statement AddColumn runs; empty for an unknown dialect.
QString AddColumnStatement(const QString& dialect, const QString& table, const QString& column,
                           const QString& mappedType);
// True = the column was added. Never throws.
bool AddColumn(Database& db, const QString& dialect, const QString& table, const QString& column,
               const QString& genericType);
// The engine's text columns always accept the empty text: nothing to set.
bool SetAllowZeroLength(const QString& connection, const QString& table, const QString& column);
// Largest key plus one; 1 for an empty table. Throws DbError.
int NextID(Database& db, const QString& table, const QString& keyColumn);
QString SqlDateLiteral(const QString& dialect, const QDateTime& value);
// The text a Date/Time column of the counseling file holds (ISO 8601).
QString DateTimeText(const QDateTime& value);

// Copies source to target, creating the target's folder; false when the
// source does not exist. Throws std::runtime_error when the copy fails.
bool CopyFileForced(const QString& source, const QString& target);

// Part n (from 1) of a delimited text; empty when there are fewer parts.
QString GetToken(const QString& text, const QString& delimiter, int n);
// 0 for the empty text, else 1 plus the number of delimiters.
int CountTokens(const QString& text, const QString& delimiter);

// The hourglass while long work runs. The window registers how to show it;
// without a window nothing happens.
using CursorHook = void (*)(bool busy);
void SetBusyCursorHook(CursorHook hook);
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace mivo
