// The dialect helpers, the key helper, the forced file copy and the token
// helpers.
#include "store/database.h"
#include "store/sqlhelpers.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace mivo::test {
namespace {

// One row of the mapping table: the dialect name, the generic type as written, and the type the
// dialect should receive.
struct TypeCase {
    const char* dialect;
    const char* generic;
    const char* mapped;
};

// Case of the input type does not matter ("Integer", "NUMERIC"). Access and MSSQL turn any numeric
// into FLOAT, while Oracle keeps NUMERIC(8,2) and makes INTEGER into NUMERIC(10,0). char(n)
// becomes VARCHAR(n), or VARCHAR2(n) on Oracle.
TEST(MapColumnType, MapsEveryDialectsTypes)
{
    const TypeCase cases[] = {
        {"MSACCESS", "char(2)", "VARCHAR(2)"},
        {"MSACCESS", "memo", "MEMO"},
        {"MSACCESS", "numeric(10,2)", "FLOAT"},
        {"MSACCESS", "blob", "OLEOBJECT"},
        {"MSACCESS", "date", "DATE"},
        {"MSACCESS", "Integer", "INTEGER"},
        {"MSSQL", "NUMERIC", "FLOAT"},
        {"MSSQL", "char(20)", "VARCHAR(20)"},
        {"MSSQL", "date", "SMALLDATETIME"},
        {"MSSQL", "memo", "NTEXT"},
        {"MSSQL", "blob", "IMAGE"},
        {"MSSQL", "integer", "INTEGER"},
        {"ORACLE", "char(5)", "VARCHAR2(5)"},
        {"ORACLE", "INTEGER", "NUMERIC(10,0)"},
        {"ORACLE", "memo", "CLOB"},
        {"ORACLE", "numeric(8,2)", "NUMERIC(8,2)"},
        {"ORACLE", "blob", "BLOB"},
        {"ORACLE", "date", "DATE"},
        {"FIREBIRD", "char(3)", "VARCHAR(3)"},
        {"FIREBIRD", "memo", "BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
        {"FIREBIRD", "blob", "BLOB SUB_TYPE 0 SEGMENT SIZE 80"},
        {"FIREBIRD", "numeric", "NUMERIC"},
        {"MYSQL", "char(1)", "VARCHAR(1)"},
        {"MYSQL", "date", "DATETIME"},
        {"MYSQL", "memo", "TEXT"},
        {"MYSQL", "blob", "MEDIUMBLOB"},
        {"MYSQL", "numeric", "NUMERIC"},
        // Dialect names are exact; anything else only upper-cases the type.
        {"DB2", "char(2)", "CHAR(2)"},
        {"", "memo", "MEMO"},
    };
    for (const TypeCase& c : cases) {
        // The trace names the dialect and the generic type, so a failing row of the table can be
        // identified.
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.dialect), QLatin1String(c.generic)).toStdString());
        EXPECT_EQ(MapColumnType(QString::fromLatin1(c.dialect), QString::fromLatin1(c.generic)),
                  QString::fromLatin1(c.mapped));
    }
}

// Only Access writes ADD COLUMN and only Oracle puts the column in parentheses. MSSQL, Firebird
// and MySQL share the plain ADD form, and an unknown dialect gets an empty statement.
TEST(AddColumnStatement, HasEachDialectsForm)
{
    const auto stmt = [](const char* dialect) {
        return AddColumnStatement(QString::fromLatin1(dialect), QStringLiteral("T"), QStringLiteral("C"),
                                  QStringLiteral("VARCHAR(5)"));
    };
    EXPECT_EQ(stmt("MSACCESS"), QStringLiteral("ALTER TABLE T ADD COLUMN C VARCHAR(5)"));
    EXPECT_EQ(stmt("MSSQL"), QStringLiteral("ALTER TABLE T ADD C VARCHAR(5)"));
    EXPECT_EQ(stmt("FIREBIRD"), QStringLiteral("ALTER TABLE T ADD C VARCHAR(5)"));
    EXPECT_EQ(stmt("MYSQL"), QStringLiteral("ALTER TABLE T ADD C VARCHAR(5)"));
    EXPECT_EQ(stmt("ORACLE"), QStringLiteral("ALTER TABLE T ADD (C VARCHAR(5))"));
    EXPECT_TRUE(stmt("DB2").isEmpty());
}

// Each test opens a fresh t.db in its own temporary folder, with an empty password text and share
// mode DenyNone.
class PlainDatabase : public ::testing::Test {
protected:
    void SetUp() override { db.open(folder.path(QStringLiteral("t.db")), QString(), Database::Share::DenyNone, true); }
    QString columnType(const QString& table, const QString& column)
    {
        const ResultSet rs = db.query(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        for (int i = 0; i < rs.size(); ++i)
            if (rs.text(i, QStringLiteral("name")) == column)
                return rs.text(i, QStringLiteral("type"));
        return {};
    }

    TempFolder folder;
    Database db;
};

using AddColumnTest = PlainDatabase;

// The Access mapping turns char(1) into VARCHAR(1) and CHAR(40) into VARCHAR(40). The MySQL
// mapping gives date the declared type DATETIME.
TEST_F(AddColumnTest, AddsNarrowAndWideTextColumnsAndRefusesAnExistingOne)
{
    db.exec(QStringLiteral("create table T (ID integer)"));

    EXPECT_TRUE(AddColumn(db, QStringLiteral("MSACCESS"), QStringLiteral("T"), QStringLiteral("Flag"),
                          QStringLiteral("char(1)")));
    EXPECT_EQ(columnType(QStringLiteral("T"), QStringLiteral("Flag")), QStringLiteral("VARCHAR(1)"));

    // A wider text column must also accept the empty text.
    EXPECT_TRUE(AddColumn(db, QStringLiteral("MSACCESS"), QStringLiteral("T"), QStringLiteral("Name"),
                          QStringLiteral("CHAR(40)")));
    EXPECT_EQ(columnType(QStringLiteral("T"), QStringLiteral("Name")), QStringLiteral("VARCHAR(40)"));
    db.execute(QStringLiteral("insert into T (ID, Name) values (1, ?)"), {QStringLiteral("")});
    const QVariant stored = db.scalar(QStringLiteral("select Name from T where ID=1"));
    // isNull separates a stored empty text from SQL null; the next check alone could not tell them
    // apart.
    EXPECT_FALSE(stored.isNull());
    EXPECT_EQ(stored.toString(), QString());

    EXPECT_TRUE(
        AddColumn(db, QStringLiteral("MSACCESS"), QStringLiteral("T"), QStringLiteral("Text"), QStringLiteral("memo")));
    EXPECT_TRUE(
        AddColumn(db, QStringLiteral("MYSQL"), QStringLiteral("T"), QStringLiteral("Seit"), QStringLiteral("date")));
    EXPECT_EQ(columnType(QStringLiteral("T"), QStringLiteral("Seit")), QStringLiteral("DATETIME"));

    // The column count is taken before the two refused attempts, so the last check proves that
    // neither attempt added anything.
    const int columns = db.tableColumns(QStringLiteral("T")).size();
    bool added = true;
    EXPECT_NO_THROW(added = AddColumn(db, QStringLiteral("MSACCESS"), QStringLiteral("T"), QStringLiteral("Flag"),
                                      QStringLiteral("char(1)")));
    EXPECT_FALSE(added);
    // The engine compares column names without regard to case, as Jet does.
    EXPECT_FALSE(AddColumn(db, QStringLiteral("MSACCESS"), QStringLiteral("T"), QStringLiteral("NAME"),
                           QStringLiteral("char(10)")));
    EXPECT_EQ(db.tableColumns(QStringLiteral("T")).size(), columns);
}

// A Database that was never opened makes AddColumn report false rather than throw.
TEST(AddColumn, NeverThrowsOnAClosedConnection)
{
    Database closed;
    bool added = true;
    EXPECT_NO_THROW(added = AddColumn(closed, QStringLiteral("MSACCESS"), QStringLiteral("T"), QStringLiteral("C"),
                                      QStringLiteral("char(5)")));
    EXPECT_FALSE(added);
}

using NextIDTest = PlainDatabase;

// An empty table gives 1. After rows 3, 41, 7 and a null key, the largest key is 41, so the result
// is 42 and the null row is not counted. A table that does not exist raises DbError.
TEST_F(NextIDTest, IsLargestKeyPlusOne)
{
    db.exec(QStringLiteral("create table T (ID integer, Name text)"));
    EXPECT_EQ(NextID(db, QStringLiteral("T"), QStringLiteral("ID")), 1);
    db.exec(QStringLiteral("insert into T values (3, 'a'); insert into T values (41, 'b'); "
                           "insert into T values (7, 'c'); insert into T values (NULL, 'd')"));
    EXPECT_EQ(NextID(db, QStringLiteral("T"), QStringLiteral("ID")), 42);
    EXPECT_THROW(NextID(db, QStringLiteral("Missing"), QStringLiteral("ID")), DbError);
}

// Midnight values drop the time part. Access wraps the literal in # and separates the time fields
// with dots, and MSSQL writes the date without dashes. The morning case checks zero padding, for
// example 09.03.07.
TEST(SqlDateLiteral, FormatsEachDialectWithAndWithoutTime)
{
    const QDateTime midnight(QDate(2010, 7, 2), QTime(0, 0));
    const QDateTime afternoon(QDate(2010, 7, 2), QTime(14, 5, 30));
    const QDateTime morning(QDate(2009, 1, 5), QTime(9, 3, 7));
    struct Case {
        const char* dialect;
        QDateTime value;
        const char* literal;
    };
    const Case cases[] = {
        {"MSACCESS", midnight, "#2010-07-02#"},           {"MSACCESS", afternoon, "#2010-07-02 14.05.30#"},
        {"MSACCESS", morning, "#2009-01-05 09.03.07#"},   {"MSSQL", midnight, "'20100702'"},
        {"MSSQL", afternoon, "'20100702 14:05:30'"},      {"ORACLE", midnight, "'2010-07-02'"},
        {"ORACLE", afternoon, "'2010-07-02 14:05:30'"},   {"MYSQL", midnight, "'2010-07-02'"},
        {"MYSQL", morning, "'2009-01-05 09:03:07'"},      {"FIREBIRD", midnight, "'2010-07-02'"},
        {"FIREBIRD", afternoon, "'2010-07-02 14:05:30'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(QLatin1String(c.dialect), c.value.toString(Qt::ISODate)).toStdString());
        EXPECT_EQ(SqlDateLiteral(QString::fromLatin1(c.dialect), c.value), QString::fromLatin1(c.literal));
    }
    // Any other dialect gets the default format, quoted.
    const QString other = SqlDateLiteral(QStringLiteral("DB2"), afternoon);
    EXPECT_TRUE(other.startsWith(QLatin1Char('\'')) && other.endsWith(QLatin1Char('\''))) << other.toStdString();
    EXPECT_TRUE(other.contains(QLatin1String("2010"))) << other.toStdString();
}

// In a void helper, a failed ASSERT returns from the helper only; the calling test goes on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A file that cannot be opened reads as empty, so a missing target and an empty target look the
// same here.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Holds every value the busy-cursor hook receives, in call order: true when the cursor is set busy
// and false when it is set back.
std::vector<bool> busyCalls;
void recordBusy(bool busy)
{
    busyCalls.push_back(busy);
}

// The hook is installed before each test and removed afterwards, so calls from other tests never
// reach busyCalls.
class CopyFileForcedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        busyCalls.clear();
        SetBusyCursorHook(recordBusy);
    }
    void TearDown() override { SetBusyCursorHook(nullptr); }
    TempFolder folder;
};

// The empty log shows that a missing source is rejected before the busy cursor is ever set.
TEST_F(CopyFileForcedTest, MissingSourceCopiesNothing)
{
    EXPECT_FALSE(CopyFileForced(folder.path(QStringLiteral("none.mvd")), folder.path(QStringLiteral("b.mvd"))));
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("b.mvd"))));
    EXPECT_TRUE(busyCalls.empty());
}

// The target lies in folders x/y that do not exist yet. The second, longer content replaces the
// first completely, and the source is left as it was. Each copy sets the cursor busy and back,
// which gives two true/false pairs.
TEST_F(CopyFileForcedTest, CreatesTheFolderAndOverwritesTheTarget)
{
    const QString source = folder.path(QStringLiteral("a.mvd"));
    const QString target = folder.path(QStringLiteral("x/y/a.sav"));
    writeFile(source, "first");
    ASSERT_TRUE(CopyFileForced(source, target));
    EXPECT_EQ(readFile(target), QByteArray("first"));

    writeFile(source, "second, longer");
    ASSERT_TRUE(CopyFileForced(source, target));
    EXPECT_EQ(readFile(target), QByteArray("second, longer"));
    EXPECT_EQ(readFile(source), QByteArray("second, longer"));
    EXPECT_EQ(busyCalls, (std::vector<bool>{true, false, true, false}));
}

// The target is an existing folder that holds a subfolder, so the copy raises. The hook still
// receives false after true, so the cursor is restored on the error path, and the source keeps its
// data.
TEST_F(CopyFileForcedTest, AFailedCopyRaisesAndRestoresTheCursor)
{
    const QString source = folder.path(QStringLiteral("a.mvd"));
    writeFile(source, "data");
    const QString target = folder.path(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("folder/inner"))));
    EXPECT_THROW(CopyFileForced(source, target), std::runtime_error);
    EXPECT_EQ(busyCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(readFile(source), QByteArray("data"));
}

// Copying a file onto itself must not lose it (the copy may succeed or
// fail, but the file stays).
TEST_F(CopyFileForcedTest, CopyOntoItselfKeepsTheFile)
{
    const QString source = folder.path(QStringLiteral("a.mvd"));
    ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("sub"))));
    // The second target names the same file through "sub/../", which a plain comparison of path
    // texts would not recognise as the source.
    for (const QString& target : {source, folder.path(QStringLiteral("sub/../a.mvd"))}) {
        SCOPED_TRACE(target.toStdString());
        writeFile(source, "data");
        // Either outcome of the copy is allowed here; only the source's content afterwards is
        // checked.
        try {
            CopyFileForced(source, target);
        } catch (const std::exception&) {}
        EXPECT_EQ(readFile(source), QByteArray("data"));
    }
}

// Parts are counted from 1. Asking past the last part gives an empty text. Two adjacent delimiters
// enclose an empty part, and a trailing delimiter leaves an empty last part.
TEST(GetToken, TakesTheNthPart)
{
    struct Case {
        const char* text;
        const char* delimiter;
        int n;
        const char* token;
    };
    const Case cases[] = {
        {"1;1. Fremdsprache", ";", 1, "1"},
        {"1;1. Fremdsprache", ";", 2, "1. Fremdsprache"},
        {"1;1. Fremdsprache", ";", 3, ""},
        {"", ";", 1, ""},
        {"abc", ";", 1, "abc"},
        {"a;;c", ";", 2, ""},
        {"a;;c", ";", 3, "c"},
        {"a;b;", ";", 3, ""},
        {"a;b;", ";", 4, ""},
        {"E#F#I", "#", 2, "F"},
        {"E#F#I", "#", 3, "I"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2 / %3")
                         .arg(QString::fromUtf8(c.text), QString::fromUtf8(c.delimiter), QString::number(c.n))
                         .toStdString());
        EXPECT_EQ(GetToken(QString::fromUtf8(c.text), QString::fromUtf8(c.delimiter), c.n), QString::fromUtf8(c.token));
    }
}

// A delimiter of several characters separates the parts as a whole: no part
// begins with the rest of the delimiter.
TEST(GetToken, SkipsTheWholeMultiCharacterDelimiter)
{
    EXPECT_EQ(GetToken(QStringLiteral("a::b::c"), QStringLiteral("::"), 1), QStringLiteral("a"));
    EXPECT_EQ(GetToken(QStringLiteral("a::b::c"), QStringLiteral("::"), 2), QStringLiteral("b"));
    EXPECT_EQ(GetToken(QStringLiteral("a::b::c"), QStringLiteral("::"), 3), QStringLiteral("c"));
    // "a::b::c" has only three parts, so the fourth is empty.
    EXPECT_EQ(GetToken(QStringLiteral("a::b::c"), QStringLiteral("::"), 4), QString());
}

// An empty text has no parts at all, but a lone ";" has two empty ones. A trailing delimiter
// likewise counts a final empty part, which is why "a;b;" gives 3.
TEST(CountTokens, CountsPartsOfSingleCharacterDelimiters)
{
    EXPECT_EQ(CountTokens(QString(), QStringLiteral(";")), 0);
    EXPECT_EQ(CountTokens(QStringLiteral("abc"), QStringLiteral(";")), 1);
    EXPECT_EQ(CountTokens(QStringLiteral("a;b;c"), QStringLiteral(";")), 3);
    EXPECT_EQ(CountTokens(QStringLiteral("a;b;"), QStringLiteral(";")), 3);
    EXPECT_EQ(CountTokens(QStringLiteral(";"), QStringLiteral(";")), 2);
    EXPECT_EQ(CountTokens(QStringLiteral("E#F#I"), QStringLiteral("#")), 3);
    EXPECT_EQ(CountTokens(QStringLiteral("a::b::c"), QStringLiteral("::")), 3);
}

// Delimiters of several characters that begin with "#" must be counted
// too; counting runs in a child process with a time limit so that a hang
// shows as a failure.
TEST(CountTokensDeathTest, CountsDelimitersBeginningWithHash)
{
    // EXPECT_EXIT runs the block in a child process, and alarm(3) ends that child by signal after
    // three seconds, which can never match exit code 0. _Exit leaves at once with 0 only when the
    // count is right.
    EXPECT_EXIT(
        {
            alarm(3);
            std::_Exit(CountTokens(QStringLiteral("a##b##c"), QStringLiteral("##")) == 3 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            alarm(3);
            std::_Exit(CountTokens(QStringLiteral("1#;2"), QStringLiteral("#;")) == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace mivo::test
