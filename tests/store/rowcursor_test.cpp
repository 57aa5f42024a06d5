// Reading rows as a query runs gives the same values as the stored result:
// NULL stays null, an empty text stays an empty (not null) text, numbers
// as text and text as numbers as a ResultSet converts them.
#include "store/database.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mivo::test {
namespace {

TEST(RowCursor, ReadsWhatAResultSetReads)
{
    TempFolder folder;
    Database db;
    db.open(folder.path(QStringLiteral("t.db")), QString(), Database::Share::DenyNone, true);
    db.exec(QStringLiteral("create table T (N, A text, B)"));
    const QVariantList werte[] = {
        {1, QVariant(), QVariant()},
        {2, QStringLiteral(""), QStringLiteral("")},
        {3, QStringLiteral("S"), QStringLiteral("ü")},
        {4, QStringLiteral("LK"), 12},
        {5, QStringLiteral("7"), 2.5},
        {6, QStringLiteral("x1"), 9'000'000'000LL},
        {7, QStringLiteral("-3"), QStringLiteral(" 4")},
    };
    for (const QVariantList& w : werte)
        db.execute(QStringLiteral("insert into T values (?, ?, ?)"), w);

    const QString sql = QStringLiteral("select * from T where N > ? order by N");
    const ResultSet rs = db.query(sql, {0});
    int i = 0;
    db.eachRow(sql, {0}, [&](const RowCursor& z) {
        for (const char* name : {"n", "A", "B", "fehlt"}) {
            const QString spalte = QString::fromLatin1(name);
            SCOPED_TRACE(testing::Message() << "row " << i << " column " << name);
            ASSERT_EQ(z.column(spalte), rs.column(spalte));
            const QString text = z.text(z.column(spalte));
            EXPECT_EQ(text, rs.text(i, spalte));
            EXPECT_EQ(text.isNull(), rs.text(i, spalte).isNull());
            EXPECT_EQ(z.integer(z.column(spalte)), rs.integer(i, spalte));
        }
        ++i;
    });
    EXPECT_EQ(i, rs.size());
}

TEST(RowCursor, AnErrorInTheReaderLeavesTheStatementReusable)
{
    TempFolder folder;
    Database db;
    db.open(folder.path(QStringLiteral("t.db")), QString(), Database::Share::DenyNone, true);
    db.exec(QStringLiteral("create table T (X); insert into T values (1); insert into T values (2)"));
    const QString sql = QStringLiteral("select X from T order by X");
    EXPECT_THROW(db.eachRow(sql, {}, [](const RowCursor&) { throw std::runtime_error("Abbruch"); }),
                 std::runtime_error);
    int summe = 0;
    db.eachRow(sql, {}, [&](const RowCursor& z) { summe += z.integer(0).value_or(0); });
    EXPECT_EQ(summe, 3);
    // The open read does not hold the file: a write goes through.
    db.execute(QStringLiteral("insert into T values (3)"));
}

} // namespace
} // namespace mivo::test
