// The store's one write guard: undone on an error (alone, when nested), or
// kept up to the error for a gesture of the plan editing.
#include "store/database.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mivo::test {
namespace {

using BeiFehler = Transaction::BeiFehler;

// Counts the rows of table T, which each case creates fresh.
int zeilen(Database& db)
{
    return db.scalar(QStringLiteral("select count(*) from T")).toInt();
}

// The guard is still open when the exception leaves the function, so its destructor runs during
// unwinding with no commit made.
void schreibenUndScheitern(Database& db, BeiFehler beiFehler)
{
    Transaction t(db, beiFehler);
    db.exec(QStringLiteral("insert into T values (1)"));
    throw std::runtime_error("Abbruch");
}

// Alone, a discarding guard leaves 0 rows. Nested, it undoes only its own insert, so the outer row
// 0 survives and gives 1. A keeping guard alone keeps its row (1). Nested, a keeping guard joins
// the outer transaction, and the outer commit keeps both rows (2).
TEST(Transaction, AnErrorUndoesOrKeepsTheWritesByItsMode)
{
    const struct {
        const char* what;
        BeiFehler beiFehler;
        bool aussen; // inside a running transaction that commits
        int erwartet;
    } cases[] = {
        {"discard", BeiFehler::Verwerfen, false, 0},
        {"discard inside: only its own writes", BeiFehler::Verwerfen, true, 1},
        {"keep", BeiFehler::Behalten, false, 1},
        {"keep inside: joins, the owner commits", BeiFehler::Behalten, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Database db;
        db.open(folder.path(QStringLiteral("t.db")), QString(), Database::Share::DenyNone, true);
        db.exec(QStringLiteral("create table T (X integer)"));
        if (c.aussen) {
            Transaction aussen(db);
            db.exec(QStringLiteral("insert into T values (0)"));
            EXPECT_THROW(schreibenUndScheitern(db, c.beiFehler), std::runtime_error);
            // In both nested modes, the inner failure leaves the outer transaction running, so the
            // outer commit still has something to commit.
            EXPECT_TRUE(db.inTransaction());
            aussen.commit();
        } else {
            EXPECT_THROW(schreibenUndScheitern(db, c.beiFehler), std::runtime_error);
        }
        // In every case no transaction is left open once the guards are gone.
        EXPECT_FALSE(db.inTransaction());
        EXPECT_EQ(zeilen(db), c.erwartet);
    }
}

// Row 1 is committed by a keeping guard that owns its transaction. Row 2's guard only joined the
// outer one, so its commit leaves the transaction open, and the outer guard, leaving scope
// uncommitted, undoes row 2. That leaves 1 row.
TEST(Transaction, AKeepingGuardCommitsOnceAndAJoinedOneLeavesTheCommitToTheOwner)
{
    TempFolder folder;
    Database db;
    db.open(folder.path(QStringLiteral("t.db")), QString(), Database::Share::DenyNone, true);
    db.exec(QStringLiteral("create table T (X integer)"));
    {
        Transaction t(db, BeiFehler::Behalten);
        db.exec(QStringLiteral("insert into T values (1)"));
        t.commit();
        EXPECT_FALSE(db.inTransaction());
    }
    {
        Transaction aussen(db);
        {
            Transaction t(db, BeiFehler::Behalten);
            db.exec(QStringLiteral("insert into T values (2)"));
            t.commit();
            EXPECT_TRUE(db.inTransaction());
        }
        // Not committed: the outer guard undoes the joined writes too.
    }
    EXPECT_EQ(zeilen(db), 1);
}

} // namespace
} // namespace mivo::test
