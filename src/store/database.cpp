#include "store/database.h"

#include <sqlcipher/sqlite3.h>

#include <array>
#include <limits>
#include <memory>

namespace mivo {

namespace {

// The engine's errors in words a student understands; SQL errors keep the
// engine's own text behind a German lead-in.
QString germanText(int code, const QString& engineText)
{
    if (code == SQLITE_READONLY_DBMOVED)
        return QStringLiteral("Die Datei wurde während der Arbeit verschoben, ersetzt oder gelöscht; die Änderung "
                              "wurde nicht gespeichert.");
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return QStringLiteral("Die Datei ist keine Beratungsdatei, sie ist beschädigt oder das Kennwort passt nicht.");
    case SQLITE_CORRUPT:
        return QStringLiteral("Die Datei ist beschädigt.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Die Datei kann nicht geöffnet werden (nicht vorhanden oder kein Zugriff).");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Die Datei wird gerade von einem anderen Programm verwendet.");
    case SQLITE_READONLY:
        return QStringLiteral("Die Datei ist schreibgeschützt.");
    case SQLITE_FULL:
        return QStringLiteral("Der Datenträger ist voll.");
    case SQLITE_IOERR:
        return QStringLiteral("Fehler beim Lesen oder Schreiben der Datei.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Keine Berechtigung für den Zugriff auf die Datei.");
    default:
        return QStringLiteral("Datenbankfehler: %1").arg(engineText);
    }
}

QString escapeKey(const QString& key)
{
    QString k = key;
    k.replace(QLatin1Char('\''), QLatin1String("''"));
    return k;
}

void check(sqlite3* db, int rc)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw DbError(rc, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

QVariant columnValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return QString::fromUtf8(text, sqlite3_column_bytes(stmt, i));
    }
    }
}

// The texts of the one-byte ASCII values, made once.
const std::array<QString, 128> kBuchstaben = [] {
    std::array<QString, 128> a;
    for (int i = 0; i < 128; ++i) {
        const char c = static_cast<char>(i);
        a[i] = QString::fromUtf8(&c, 1);
    }
    return a;
}();

// The index of a column by name, -1 when missing; case-insensitive, as Jet.
int spaltenIndex(const QStringList& columns, const QString& name)
{
    // Names of another length never match; the name as the file spells it
    // is the common case and the cheapest comparison.
    for (int i = 0; i < columns.size(); ++i) {
        const QString& c = columns[i];
        if (c.size() == name.size() && (c == name || c.compare(name, Qt::CaseInsensitive) == 0))
            return i;
    }
    return -1;
}

} // namespace

DbError::DbError(int code, const QString& text) : std::runtime_error(germanText(code, text).toStdString()), code_(code)
{}

int ResultSet::column(const QString& name) const
{
    return spaltenIndex(columns, name);
}

QVariant ResultSet::value(int row, const QString& name) const
{
    return value(row, column(name));
}

QVariant ResultSet::value(int row, int c) const
{
    if (c < 0 || c >= columns.size() || row < 0 || row >= size())
        return {};
    return rows[row][c];
}

std::optional<int> ResultSet::integer(int row, const QString& name) const
{
    return integer(row, column(name));
}

std::optional<int> ResultSet::integer(int row, int c) const
{
    const QVariant v = value(row, c);
    if (v.isNull())
        return std::nullopt;
    // A number beyond int is no value of ours (the conversion would cut it).
    if (v.typeId() == QMetaType::LongLong
        && (v.toLongLong() < std::numeric_limits<int>::min() || v.toLongLong() > std::numeric_limits<int>::max()))
        return std::nullopt;
    bool ok = false;
    const int i = v.toInt(&ok);
    return ok ? std::optional<int>(i) : std::nullopt;
}

Statement::Statement(sqlite3* db, const QString& sql) : db_(db)
{
    const QByteArray utf8 = sql.toUtf8();
    check(db_, sqlite3_prepare_v2(db_, utf8.constData(), utf8.size(), &stmt_, nullptr));
    if (!stmt_)
        throw DbError(SQLITE_MISUSE, QStringLiteral("leere Anweisung"));
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

void Statement::bind(const QVariantList& params)
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        const int n = i + 1;
        int rc;
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(stmt_, n);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt
                   || v.typeId() == QMetaType::Bool) {
            rc = sqlite3_bind_int64(stmt_, n, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(stmt_, n, v.toDouble());
        } else {
            const QByteArray utf8 = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt_, n, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
        }
        check(db_, rc);
    }
}

int Statement::execute(const QVariantList& params)
{
    bind(params);
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {}
    sqlite3_reset(stmt_);
    check(db_, rc);
    return sqlite3_changes(db_);
}

void Statement::eachRow(const QVariantList& params, const std::function<void(const RowCursor&)>& fn)
{
    bind(params);
    QStringList columns;
    const int n = sqlite3_column_count(stmt_);
    for (int i = 0; i < n; ++i)
        columns << QString::fromUtf8(sqlite3_column_name(stmt_, i));
    // The statement is reset also when FN throws, so that it can run again.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> zuruecksetzen(stmt_, sqlite3_reset);
    const RowCursor cursor(stmt_, columns);
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW)
        fn(cursor);
    check(db_, rc);
}

int RowCursor::column(const QString& name) const
{
    return spaltenIndex(columns_, name);
}

QString RowCursor::text(int c) const
{
    if (c < 0)
        return {};
    switch (sqlite3_column_type(stmt_, c)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(stmt_, c));
    case SQLITE_FLOAT:
        return columnValue(stmt_, c).toString();
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
        const int bytes = sqlite3_column_bytes(stmt_, c);
        // A plan holds mostly one-letter codes ("S", "N", "J"): they share
        // one text each instead of a new one per value.
        if (bytes == 1 && static_cast<unsigned char>(text[0]) < kBuchstaben.size())
            return kBuchstaben[static_cast<unsigned char>(text[0])];
        return QString::fromUtf8(text, bytes);
    }
    }
}

std::optional<int> RowCursor::integer(int c) const
{
    if (c < 0)
        return std::nullopt;
    switch (sqlite3_column_type(stmt_, c)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt_, c);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(v);
    }
    default: {
        // As a ResultSet reads it: the value's text as a number.
        bool ok = false;
        const int i = columnValue(stmt_, c).toInt(&ok);
        return ok ? std::optional<int>(i) : std::nullopt;
    }
    }
}

ResultSet Statement::query(const QVariantList& params)
{
    bind(params);
    ResultSet result;
    const int n = sqlite3_column_count(stmt_);
    for (int i = 0; i < n; ++i)
        result.columns << QString::fromUtf8(sqlite3_column_name(stmt_, i));
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << columnValue(stmt_, i);
        result.rows.push_back(std::move(row));
    }
    sqlite3_reset(stmt_);
    check(db_, rc);
    return result;
}

Database::~Database()
{
    close();
}

void Database::open(const QString& path, const QString& key, Share share, bool create)
{
    close();
    sqlite3* db = nullptr;
    // A connection belongs to the thread that opened it (a thread that
    // reads files of its own opens its own connections), so the engine
    // need not lock it around every call.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw DbError(rc, text);
    }
    // Extended codes tell a file moved away meanwhile from a read-only one.
    sqlite3_extended_result_codes(db, 1);
    db_ = db;
    path_ = path;
    key_ = key;
    share_ = share;
    try {
        if (!key.isEmpty())
            exec(QStringLiteral("PRAGMA key='%1'").arg(escapeKey(key)));
        // A wrong key or a file that is no database shows at the first read.
        scalar(QStringLiteral("select count(*) from sqlite_master"));
        // A class file's plan is a few megabytes: keep it in memory.
        exec(QStringLiteral("PRAGMA cache_size=-16000"));
        share_ = Share::DenyNone;
        sqlite3_busy_timeout(db_, 2000);
        if (share == Share::Exclusive)
            setShare(Share::Exclusive);
    } catch (...) {
        close();
        throw;
    }
}

void Database::setShare(Share share)
{
    if (!db_)
        throw DbError(SQLITE_MISUSE, QStringLiteral("keine Datei geöffnet"));
    if (share == share_)
        return;
    if (share == Share::Exclusive) {
        // Keep every other process out while the structure changes: take
        // the write lock at once and hold it until the mode changes back.
        sqlite3_busy_timeout(db_, 0);
        exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        try {
            exec(QStringLiteral("BEGIN EXCLUSIVE"));
            exec(QStringLiteral("COMMIT"));
        } catch (const DbError&) {
            // Back to normal; the next read lets go of what the attempt held.
            // The lock's own error is the one reported.
            exec(QStringLiteral("PRAGMA locking_mode=NORMAL"));
            try {
                scalar(QStringLiteral("select count(*) from sqlite_master"));
            } catch (const DbError&) {
                // The other program holds the file: the attempt holds nothing.
            }
            sqlite3_busy_timeout(db_, 2000);
            throw;
        }
    } else {
        // The lock is released by the next access in normal mode.
        exec(QStringLiteral("PRAGMA locking_mode=NORMAL"));
        scalar(QStringLiteral("select count(*) from sqlite_master"));
        sqlite3_busy_timeout(db_, 2000);
    }
    share_ = share;
}

void Database::close()
{
    statements_.clear(); // finalised before the connection goes
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void Database::exec(const QString& sql)
{
    if (!db_)
        throw DbError(SQLITE_MISUSE, QStringLiteral("keine Datei geöffnet"));
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(err ? err : sqlite3_errmsg(db_));
        sqlite3_free(err);
        throw DbError(rc, text);
    }
}

Statement& Database::prepared(const QString& sql)
{
    if (!db_)
        throw DbError(SQLITE_MISUSE, QStringLiteral("keine Datei geöffnet"));
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        // A statement becomes invalid when the structure changes; the
        // engine prepares it again by itself (prepare_v2).
        if (statements_.size() > 200)
            statements_.clear();
        it = statements_.emplace(sql, std::make_unique<Statement>(db_, sql)).first;
    }
    return *it->second;
}

int Database::execute(const QString& sql, const QVariantList& params)
{
    return prepared(sql).execute(params);
}

ResultSet Database::query(const QString& sql, const QVariantList& params)
{
    return prepared(sql).query(params);
}

void Database::eachRow(const QString& sql, const QVariantList& params, const std::function<void(const RowCursor&)>& fn)
{
    prepared(sql).eachRow(params, fn);
}

std::vector<ResultSet> Database::queryAll(const QString& script)
{
    if (!db_)
        throw DbError(SQLITE_MISUSE, QStringLiteral("keine Datei geöffnet"));
    std::vector<ResultSet> results;
    const QByteArray utf8 = script.toUtf8();
    const char* tail = utf8.constData();
    const char* end = tail + utf8.size();
    while (tail < end) {
        sqlite3_stmt* raw = nullptr;
        const char* next = nullptr;
        check(db_, sqlite3_prepare_v2(db_, tail, static_cast<int>(end - tail), &raw, &next));
        tail = next;
        if (!raw)
            continue; // only white space or a comment was left
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
        ResultSet result;
        const int n = sqlite3_column_count(raw);
        for (int i = 0; i < n; ++i)
            result.columns << QString::fromUtf8(sqlite3_column_name(raw, i));
        int rc;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            QVariantList row;
            for (int i = 0; i < n; ++i)
                row << columnValue(raw, i);
            result.rows.push_back(std::move(row));
        }
        check(db_, rc);
        results.push_back(std::move(result));
    }
    return results;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    const ResultSet rs = query(sql, params);
    if (rs.empty() || rs.columns.isEmpty())
        return {};
    return rs.rows.front().front();
}

bool Database::tableExists(const QString& table)
{
    return scalar(QStringLiteral("select count(*) from sqlite_master where type='table' and name=? collate nocase"),
                  {table})
               .toInt()
        > 0;
}

QStringList Database::tableColumns(const QString& table)
{
    QStringList names;
    const ResultSet rs = query(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    for (int i = 0; i < rs.size(); ++i)
        names << rs.text(i, QStringLiteral("name"));
    return names;
}

bool Database::hasMoved() const
{
    int moved = 0;
    if (!db_ || sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return false;
    return moved != 0;
}

bool Database::inTransaction() const
{
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

Transaction::Transaction(Database& db, BeiFehler beiFehler) : db_(db), beiFehler_(beiFehler)
{
    if (db_.inTransaction() && beiFehler_ == BeiFehler::Behalten) {
        beigetreten_ = true;
    } else if (db_.inTransaction()) {
        static int counter = 0;
        savepoint_ = QStringLiteral("mivo_%1").arg(++counter);
        db_.exec(QStringLiteral("SAVEPOINT ") + savepoint_);
    } else {
        db_.exec(QStringLiteral("BEGIN"));
    }
}

Transaction::~Transaction()
{
    if (done_ || beigetreten_)
        return;
    if (beiFehler_ == BeiFehler::Behalten) {
        try {
            db_.exec(QStringLiteral("COMMIT"));
        } catch (const DbError&) {
            try {
                db_.exec(QStringLiteral("ROLLBACK"));
            } catch (const DbError&) {
                // The commit's own failure is the one that counts; a
                // destructor cannot report it.
            }
        }
        return;
    }
    try {
        if (savepoint_.isEmpty())
            db_.exec(QStringLiteral("ROLLBACK"));
        else
            db_.exec(QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(savepoint_));
    } catch (...) {
        // A destructor must not throw: the error that ended the transaction
        // early is on its way and is the one reported.
    }
}

void Transaction::commit()
{
    if (beigetreten_) {
        done_ = true;
        return;
    }
    db_.exec(savepoint_.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint_);
    done_ = true;
}

} // namespace mivo
