// Transactions: all of a save or none of it, failures always reported, savepoints inside.
#include "core/storage/Database.h"
#include "core/storage/DatabaseHandle.h"
#include "support/StoredRows.h"

#include <QtTest>

#include <sqlite3.h>

using core::Db;

namespace {
// The orders and their lines, as "order:customer" and "order/item".
QStringList contents(Db &db)
{
    QStringList rows;
    for (const QStringList &row :
         testing::storedRows(db, "SELECT OrderNo || ':' || ifnull(CustomerId, '') FROM CustOrder "
                                 "ORDER BY OrderNo"))
        rows << row.first();
    for (const QStringList &row : testing::storedRows(
             db, "SELECT OrderNo || '/' || MenuItemNo FROM CustOrderChild ORDER BY rowid"))
        rows << row.first();
    return rows;
}

void addOrder(Db &db, int order, int customer, const QList<int> &items)
{
    db.insertRow("CustOrder", {{"OrderNo", order}, {"CustomerId", customer}});
    core::PreparedInsert line = db.prepareInsert("CustOrderChild", {"OrderNo", "MenuItemNo"});
    for (int item : items)
        line.run({order, item});
}
} // namespace

class TestTransactions : public QObject
{
    Q_OBJECT
private slots:
    // Work that catches a failure and goes on must neither store its rows nor report a
    // commit: every later statement is refused, and the failure reaches the caller.
    void swallowedFailureStoresNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reported");
        QTest::newRow("duplicate key") << "duplicate" << "UNIQUE constraint failed";
        QTest::newRow("no such table") << "table" << "no such table";
        // The database ending the transaction by itself (as on disk full or an I/O
        // error): later statements would each commit on their own.
        QTest::newRow("transaction ended under the work") << "ended" << "ended this save";
    }
    void swallowedFailureStoresNothing()
    {
        QFETCH(QString, failure);
        QFETCH(QString, reported);
        QTemporaryDir dir;
        Db db(dir.filePath("db1.mdb"), Db::OpenMode::CreateIfMissing);
        addOrder(db, 1, 7, {4});
        int refusedLater = 0;
        try {
            db.transaction([&] {
                db.updateByKey("CustOrder", "OrderNo", 1, {{"CustomerId", 8}});
                addOrder(db, 2, 7, {1, 2});
                try {
                    if (failure == "duplicate")
                        db.insertRow("CustOrder", {{"OrderNo", 1}});
                    else if (failure == "table")
                        db.execute("DELETE FROM NoSuchTable");
                    else
                        sqlite3_exec(core::rawHandle(db), "ROLLBACK", nullptr, nullptr, nullptr);
                } catch (const core::DbError &) {
                }
                // Every statement after the failure is refused, reads included.
                for (auto statement : std::initializer_list<std::function<void()>>{
                         [&] { addOrder(db, 3, 7, {5}); },
                         [&] { db.deleteWhere("CustOrderChild", "OrderNo", 1); },
                         [&] { core::Query q(db, "SELECT * FROM CustOrder"); },
                         [&] { db.transaction([] {}); },
                     }) {
                    try {
                        statement();
                    } catch (const core::DbError &) {
                        ++refusedLater;
                    }
                }
            });
            QFAIL("the transaction reported a commit");
        } catch (const core::DbError &e) {
            QVERIFY2(e.text().contains(reported), qPrintable(e.text()));
        }
        QCOMPARE(refusedLater, 4);
        QVERIFY(!db.inTransaction());
        QCOMPARE(contents(db), QStringList({"1:7", "1/4"}));
        // The connection serves the next save as usual.
        db.transaction([&] { addOrder(db, 2, 9, {3}); });
        QCOMPARE(contents(db), QStringList({"1:7", "2:9", "1/4", "2/3"}));
    }

    // A transaction inside another is a savepoint: a failed inner one is undone alone
    // when the outer work goes on, and everything is undone when the outer one fails.
    void nestedTransactionsAreSavepoints_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("both succeed") << "ok" << "ok" << QStringList{"1:1", "2:2", "1/1", "2/2"};
        QTest::newRow("inner fails, outer goes on")
            << "throw" << "catch" << QStringList{"1:1", "1/1"};
        QTest::newRow("inner statement fails, outer goes on")
            << "statement" << "catch" << QStringList{"1:1", "1/1"};
        QTest::newRow("inner fails, outer fails with it") << "throw" << "ok" << QStringList{};
        QTest::newRow("inner succeeds, outer fails after it") << "ok" << "throw" << QStringList{};
    }
    void nestedTransactionsAreSavepoints()
    {
        QFETCH(QString, inner);
        QFETCH(QString, outer);
        QFETCH(QStringList, stored);
        QTemporaryDir dir;
        Db db(dir.filePath("db1.mdb"), Db::OpenMode::CreateIfMissing);
        const auto innerWork = [&] {
            db.transaction([&] {
                addOrder(db, 2, 2, {2});
                if (inner == "throw")
                    throw core::Failure("the inner part refuses");
                if (inner == "statement")
                    db.insertRow("CustOrder", {{"OrderNo", 1}});
            });
        };
        bool failed = false;
        try {
            db.transaction([&] {
                addOrder(db, 1, 1, {1});
                if (outer == "catch") {
                    try {
                        innerWork();
                    } catch (const core::Failure &) {
                    }
                    QVERIFY(db.inTransaction());
                } else {
                    innerWork();
                }
                if (outer == "throw")
                    throw core::Failure("the outer part refuses");
            });
        } catch (const core::Failure &) {
            failed = true;
        }
        QCOMPARE(failed, stored.isEmpty());
        QCOMPARE(contents(db), stored);
    }

    // The outermost transaction holds the write lock from its start, before it writes:
    // another connection cannot begin writing meanwhile.
    void beginsImmediate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        Db db(path, Db::OpenMode::CreateIfMissing);
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
        int otherBegin = SQLITE_OK;
        db.transaction([&] {
            core::Query read(db, "SELECT max(OrderNo) FROM CustOrder");
            QVERIFY(read.next());
            otherBegin = sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        });
        QCOMPARE(otherBegin, SQLITE_BUSY);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(other);
    }

    // A save of many lines prepares its insert once; names are checked when it is made.
    void preparedInsert()
    {
        QTemporaryDir dir;
        Db db(dir.filePath("db1.mdb"), Db::OpenMode::CreateIfMissing);
        QVERIFY_THROWS_EXCEPTION(core::DbError,
                                 db.prepareInsert("CustOrderChild", {"OrderNo", "Item No"}));
        QVERIFY_THROWS_EXCEPTION(core::DbError, db.prepareInsert("CustOrderChild;", {"OrderNo"}));
        core::PreparedInsert line = db.prepareInsert("CustOrderChild", {"OrderNo", "MenuItemNo"});
        db.transaction([&] {
            for (int item = 1; item <= 100; ++item)
                line.run({5, item});
        });
        QVERIFY_THROWS_EXCEPTION(core::DbError, line.run({5}));
        line.run({6, QVariant()}); // a missing value is stored as none
        const auto rows = testing::storedRows(
            db, "SELECT count(*), sum(MenuItemNo), count(MenuItemNo) FROM CustOrderChild");
        QCOMPARE(rows.first(), QStringList({"101", "5050", "100"}));
    }
};

QTEST_GUILESS_MAIN(TestTransactions)
#include "tst_transactions.moc"
