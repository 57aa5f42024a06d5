/*
 * Builds SQL text for five database systems and provides the text, file and cursor helpers the
 * store shares. The type mapping, the ALTER TABLE form and the date literal each branch on the
 * same dialect names; AddColumn chains the first two and runs the result. The busy cursor works
 * through one registered function pointer that every BusyCursor calls on construction and on
 * destruction.
 */
#include "store/sqlhelpers.h"

#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace mivo {

QString QuotedStr(const QString& text)
{
    QString inner = text;
    // Doubling is the SQL escape for an apostrophe: it's becomes 'it''s'.
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

QString QuotedOrNull(const QString& text)
{
    // Only a null QString gives NULL; an empty but non-null text gives ''.
    return text.isNull() ? QStringLiteral("NULL") : QuotedStr(text);
}

QString MapColumnType(const QString& dialect, const QString& genericType)
{
    // The type is uppercased first, so every branch returns uppercase and an unknown dialect gets
    // the generic type back in capitals.
    const QString t = genericType.toUpper();
    // This is the part after "CHAR": for "CHAR(20)" it is "(20)", which gives "VARCHAR(20)".
    const QString restAfterChar = t.mid(4);
    if (dialect == QLatin1String("MSACCESS")) {
        if (t.startsWith(QLatin1String("NUMERIC")))
            return QStringLiteral("FLOAT");
        if (t.startsWith(QLatin1String("CHAR")))
            return QStringLiteral("VARCHAR") + restAfterChar;
        if (t == QLatin1String("BLOB"))
            return QStringLiteral("OLEOBJECT");
        return t;
    }
    if (dialect == QLatin1String("MSSQL")) {
        if (t.startsWith(QLatin1String("NUMERIC")))
            return QStringLiteral("FLOAT");
        if (t.startsWith(QLatin1String("CHAR")))
            return QStringLiteral("VARCHAR") + restAfterChar;
        if (t == QLatin1String("DATE"))
            return QStringLiteral("SMALLDATETIME");
        if (t == QLatin1String("MEMO"))
            return QStringLiteral("NTEXT");
        if (t == QLatin1String("BLOB"))
            return QStringLiteral("IMAGE");
        return t;
    }
    if (dialect == QLatin1String("ORACLE")) {
        if (t.startsWith(QLatin1String("CHAR")))
            return QStringLiteral("VARCHAR2") + restAfterChar;
        if (t == QLatin1String("INTEGER"))
            return QStringLiteral("NUMERIC(10,0)");
        if (t == QLatin1String("MEMO"))
            return QStringLiteral("CLOB");
        return t;
    }
    if (dialect == QLatin1String("FIREBIRD")) {
        if (t.startsWith(QLatin1String("CHAR")))
            return QStringLiteral("VARCHAR") + restAfterChar;
        if (t == QLatin1String("MEMO"))
            return QStringLiteral("BLOB SUB_TYPE 1 SEGMENT SIZE 80");
        if (t == QLatin1String("BLOB"))
            return QStringLiteral("BLOB SUB_TYPE 0 SEGMENT SIZE 80");
        return t;
    }
    if (dialect == QLatin1String("MYSQL")) {
        if (t.startsWith(QLatin1String("CHAR")))
            return QStringLiteral("VARCHAR") + restAfterChar;
        if (t == QLatin1String("DATE"))
            return QStringLiteral("DATETIME");
        if (t == QLatin1String("MEMO"))
            return QStringLiteral("TEXT");
        if (t == QLatin1String("BLOB"))
            return QStringLiteral("MEDIUMBLOB");
        return t;
    }
    return t;
}

QString AddColumnStatement(const QString& dialect, const QString& table, const QString& column,
                           const QString& mappedType)
{
    if (dialect == QLatin1String("MSACCESS"))
        return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, mappedType);
    if (dialect == QLatin1String("MSSQL") || dialect == QLatin1String("FIREBIRD") || dialect == QLatin1String("MYSQL"))
        return QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(table, column, mappedType);
    if (dialect == QLatin1String("ORACLE"))
        return QStringLiteral("ALTER TABLE %1 ADD (%2 %3)").arg(table, column, mappedType);
    // For an unknown dialect the statement is empty, and AddColumn then runs nothing.
    return {};
}

bool AddColumn(Database& db, const QString& dialect, const QString& table, const QString& column,
               const QString& genericType)
{
    const QString mapped = MapColumnType(dialect, genericType);
    const QString statement = AddColumnStatement(dialect, table, column, mapped);
    // Any failure of the statement becomes false.
    try {
        if (!statement.isEmpty())
            db.exec(statement);
    } catch (const std::exception&) {
        return false; // typically: the column exists
    }
    // Access text columns of width 2 or more get SetAllowZeroLength: "VARCHAR(20)" yields "20)",
    // the bracket is dropped and 20 parsed; a width that does not parse leaves the column as
    // added.
    if (dialect == QLatin1String("MSACCESS") && mapped.contains(QLatin1String("CHAR"))) {
        const int open = mapped.indexOf(QLatin1Char('('));
        QString width = open >= 0 ? mapped.mid(open + 1) : QString();
        width.remove(QLatin1Char(')'));
        bool ok = false;
        const int n = width.toInt(&ok);
        if (!ok)
            return true;
        if (n >= 2)
            return SetAllowZeroLength(db.path(), table, column);
        return true;
    }
    return true;
}

bool SetAllowZeroLength(const QString&, const QString&, const QString&)
{
    // Changes nothing and always reports success.
    return true;
}

int NextID(Database& db, const QString& table, const QString& keyColumn)
{
    const QVariant max = db.scalar(QStringLiteral("select Max(%1) as MaxID from %2").arg(keyColumn, table));
    // Max over an empty table is NULL, so the first key is 1; with a largest key of 41 the result
    // is 42.
    return (max.isNull() ? 0 : max.toInt()) + 1;
}

QString SqlDateLiteral(const QString& dialect, const QDateTime& value)
{
    // A midnight time counts as no time, so the literal then holds the date only.
    const bool hasTime = value.time().isValid() && value.time() != QTime(0, 0);
    if (dialect == QLatin1String("MSACCESS"))
        return value.toString(hasTime ? QStringLiteral("'#'yyyy-MM-dd hh.mm.ss'#'")
                                      : QStringLiteral("'#'yyyy-MM-dd'#'"));
    QString text;
    if (dialect == QLatin1String("MSSQL"))
        text = value.toString(hasTime ? QStringLiteral("yyyyMMdd HH:mm:ss") : QStringLiteral("yyyyMMdd"));
    else if (dialect == QLatin1String("ORACLE") || dialect == QLatin1String("MYSQL")
             || dialect == QLatin1String("FIREBIRD"))
        text = value.toString(hasTime ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd"));
    else
        text = value.toString(Qt::TextDate);
    return QuotedStr(text);
}

QString DateTimeText(const QDateTime& value)
{
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool CopyFileForced(const QString& source, const QString& target)
{
    if (!QFileInfo::exists(source))
        return false;
    // The hourglass shows until the function returns or throws.
    BusyCursor busy;
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(folder).toStdString());
    if (QFileInfo::exists(target)) {
        // A copy onto itself would first delete the only copy.
        if (QFileInfo(target).canonicalFilePath() == QFileInfo(source).canonicalFilePath())
            return true;
        // QFile::copy does not overwrite an existing file, so the target is removed first.
        QFile::remove(target);
    }
    QFile in(source);
    if (!in.copy(target))
        throw std::runtime_error(QStringLiteral("Die Datei \"%1\" kann nicht nach \"%2\" kopiert werden: %3")
                                     .arg(source, target, in.errorString())
                                     .toStdString());
    return true;
}

QString GetToken(const QString& text, const QString& delimiter, int n)
{
    QString rest = text;
    QString part;
    int taken = 0;
    bool found = true;
    while (taken < n && found) {
        // An empty delimiter never splits: part 1 is the whole text and every later part is empty.
        const int pos = delimiter.isEmpty() ? -1 : rest.indexOf(delimiter);
        if (pos >= 0) {
            part = rest.left(pos);
            // The whole delimiter goes, not only its first character.
            rest = rest.mid(pos + delimiter.size());
        } else {
            part = rest;
            found = false;
        }
        ++taken;
    }
    // For example, "a;b;c" with ";" gives "b" for n=2 and "c" for n=3; for n=4 the third pass
    // finds no delimiter and stops with three parts taken, so the result is empty.
    return taken < n ? QString() : part;
}

int CountTokens(const QString& text, const QString& delimiter)
{
    if (text.isEmpty())
        return 0;
    if (delimiter.isEmpty())
        return 1;
    QString work = text;
    // The mark must not form the delimiter again, or the count never ends.
    const QChar mark = delimiter.startsWith(QLatin1Char('#')) ? QLatin1Char('*') : QLatin1Char('#');
    // The count starts at 1 because n delimiters separate n+1 parts: "a;;b" counts 3.
    int count = 1;
    int pos;
    while ((pos = work.indexOf(delimiter)) >= 0) {
        // Only the first character of the found delimiter is overwritten, which is enough to stop
        // indexOf from finding it again.
        work[pos] = mark;
        ++count;
    }
    return count;
}

namespace {
// One hook serves the whole program; it stays null until SetBusyCursorHook is called.
CursorHook cursorHook = nullptr;
}

void SetBusyCursorHook(CursorHook hook)
{
    cursorHook = hook;
}

BusyCursor::BusyCursor()
{
    // Construction shows and destruction hides the busy state, so the cursor follows the object's
    // scope, exceptions included.
    if (cursorHook)
        cursorHook(true);
}

BusyCursor::~BusyCursor()
{
    if (cursorHook)
        cursorHook(false);
}

} // namespace mivo
