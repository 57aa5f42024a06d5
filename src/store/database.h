// The one connection to a counseling file: an SQLCipher database keyed
// with the database password. A small RAII wrapper over sqlite3*.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace mivo {

// A failure of the database engine: code() is the engine's result code,
// what() and text() its error text (the window shows both).
class DbError : public std::runtime_error {
public:
    DbError(int code, const QString& text);
    int code() const { return code_; }
    QString text() const { return QString::fromUtf8(what()); }

private:
    int code_;
};

// Rows of a query; column access by name as the datasets do.
class ResultSet {
public:
    QStringList columns;
    std::vector<QVariantList> rows;

    int size() const { return static_cast<int>(rows.size()); }
    bool empty() const { return rows.empty(); }
    int column(const QString& name) const; // -1 when missing (case-insensitive, as Jet)
    bool hasColumn(const QString& name) const { return column(name) >= 0; }
    QVariant value(int row, const QString& name) const;
    QString text(int row, const QString& name) const { return value(row, name).toString(); }
    std::optional<int> integer(int row, const QString& name) const;
    // The same by column index (column() once, then per row); a missing
    // column (-1) gives NULL.
    QVariant value(int row, int column) const;
    QString text(int row, int column) const { return value(row, column).toString(); }
    std::optional<int> integer(int row, int column) const;
};

// The current row of a query read while it runs (Database::eachRow): the
// values come straight from the engine and no row is kept; the same
// values as a ResultSet gives for that row.
class RowCursor {
public:
    int column(const QString& name) const; // -1 when missing (case-insensitive, as Jet)
    // A NULL (or a missing column, -1) gives a null QString.
    QString text(int column) const;
    std::optional<int> integer(int column) const;

private:
    friend class Statement;
    RowCursor(sqlite3_stmt* stmt, const QStringList& columns) : stmt_(stmt), columns_(columns) {}
    sqlite3_stmt* stmt_;
    const QStringList& columns_;
};

// A prepared statement; one parameter list per run.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const QVariantList& params);
    int execute(const QVariantList& params = {}); // returns changed rows
    ResultSet query(const QVariantList& params = {});
    // Runs the query and hands each row to FN as it comes.
    void eachRow(const QVariantList& params, const std::function<void(const RowCursor&)>& fn);

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// One connection to a counseling file. It belongs to one thread at a time:
// the engine does not lock it around each call.
class Database {
public:
    enum class Share { DenyNone, Exclusive };

    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file (create=false) or creates it. Throws DbError when
    // the file cannot be opened, is no database, or the key does not fit.
    void open(const QString& path, const QString& key, Share share = Share::DenyNone, bool create = false);
    void close();
    // Changes the share mode of the open connection: exclusive takes the
    // write lock at once and holds it; deny none releases it. Throws DbError
    // (the connection stays open and shared) when another program holds the
    // file.
    void setShare(Share share);
    bool isOpen() const { return db_ != nullptr; }
    const QString& path() const { return path_; }
    const QString& key() const { return key_; }
    Share share() const { return share_; }

    // Runs one or several statements separated by ";". Throws DbError.
    void exec(const QString& sql);
    // Runs one statement; returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    ResultSet query(const QString& sql, const QVariantList& params = {});
    // The same without keeping the rows: FN reads each row as it comes (a
    // plan of many rows is read without a copy of every value).
    void eachRow(const QString& sql, const QVariantList& params, const std::function<void(const RowCursor&)>& fn);
    // Runs every statement of a script; the rows of each, in order.
    std::vector<ResultSet> queryAll(const QString& script);
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    bool tableExists(const QString& table);
    // A transaction is open on the connection.
    bool inTransaction() const;
    // The file under the connection's path is no longer the one opened
    // (renamed, replaced or removed meanwhile).
    bool hasMoved() const;
    QStringList tableColumns(const QString& table);

    sqlite3* handle() const { return db_; }

private:
    // The statements run so far, kept prepared: a check run repeats the
    // same few statements many times.
    Statement& prepared(const QString& sql);
    std::unordered_map<QString, std::unique_ptr<Statement>> statements_;

    sqlite3* db_ = nullptr;
    QString path_;
    QString key_;
    Share share_ = Share::DenyNone;
};

// The one write guard of the store: everything in one transaction, so one
// commit (one flush of the disk) for many writes.
// - Verwerfen (the default): rolled back unless commit() is called; opened
//   while a transaction runs, it becomes a savepoint inside it, so that its
//   writes reach the file with the outer commit or are undone alone.
// - Behalten (a gesture of the plan editing): what was written before a
//   failure is kept, as it would be without the guard, so the end of the
//   scope commits also on an error; opened while a transaction runs, it
//   joins it and the owner of that transaction commits.
class Transaction {
public:
    enum class BeiFehler { Verwerfen, Behalten };
    explicit Transaction(Database& db, BeiFehler beiFehler = BeiFehler::Verwerfen);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    BeiFehler beiFehler_;
    QString savepoint_; // empty: the outermost transaction
    bool beigetreten_ = false; // Behalten inside a running transaction
    bool done_ = false;
};

} // namespace mivo
