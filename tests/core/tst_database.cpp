// The database file: creation, refusal of files that are not ours, reading and writing rows.
#include "core/storage/Database.h"
#include "core/storage/Program.h"
#include "core/storage/Schema.h"
#include "support/RawSql.h"
#include "support/StoredRows.h"

#include "support/FaultVfs.h"

#include <QtTest>

#include <sqlite3.h>
#include <unistd.h>

using core::Db;

namespace {
// The result of the open is not checked: a file that cannot be opened reads as an empty array. A
// caller that needs real content has to test the size itself, as journalBesideAFile does for the
// journal.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Truncation drops whatever the file held, and the bytes are flushed when the QFile goes out of
// scope, so a Db opened after the call sees the whole content. QVERIFY returns from this helper
// alone: after a failed open the calling test is marked failed but still runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
// How many tables the file has.
QString tableCount(Db &db)
{
    // The first value(0) picks the row and the second its column. Both fall back to an empty value
    // when the list is too short, so a query without rows shows up as a failed comparison and not
    // as an access out of range.
    return testing::storedRows(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'")
        .value(0)
        .value(0);
}
} // namespace

// The tests that need a file make it in a QTemporaryDir of their own, so nothing carries over from
// one to the next and they can run in any order. Where a slot has a partner ending in _data, Qt
// runs the slot once for each row that the partner adds.
class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void createsEveryTableWithItsColumnsInOrder()
    {
        // The directory is declared ahead of the connection, so it is destroyed after it: the
        // database is closed before its folder is deleted. The other tests keep the same order.
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        Db db(path, Db::OpenMode::CreateIfMissing);
        QStringList tables;
        core::Query list(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (list.next())
            tables << list.text(0);
        // The loop further down goes through the expected names and would not notice a table too
        // many, so the total is checked here. A table missing under its right name is caught by
        // the loop.
        QCOMPARE(tables.size(), 17);
        const QMap<QString, QString> expected = {
            {"Customer", "CustomerId,Name,Address,PinCode,Phone,Mobile"},
            {"Supplier", "SupplierId,Name,Address,PinCode,Phone,Mobile"},
            {"RawMaterial", "IngredientNo,Name"},
            {"MenuCategory", "CategoryId,Category"},
            {"Menu", "MenuItemNo,ItemName,Price,CategoryId"},
            {"Worker_Type", "WorkerTypeId,WorkerType,PayPerDay"},
            {"Worker", "WorkerId,Name,Address,Phone,Mobile,WorkerTypeId,DateOfJoin"},
            {"WorkerSalary", "SalaryId,WorkerId,PayMonth,PayYear,WorkingDays,TotalPay"},
            {"CustOrder", "OrderNo,CustomerId,DeliveryAddress,CostPerPlate,MinPeople,MaxPeople,"
                          "OrderDate,DeliveryDate,InvoiceDone"},
            {"CustOrderChild", "OrderNo,MenuItemNo"},
            {"CustInvoice", "InvoiceNo,OrderNo,CustomerId,DeliveryAddress,InvoiceDate,"
                            "DeliveryDate,CostPerPlate,MinPeople,MaxPeople,MinCost,MaxCost"},
            {"CustInvOrdChild", "InvoiceNo,MenuItemNo"},
            {"SupplierOrder", "SuppOrderNo,SupplierId,OrderDate,EstimatedAmount,InvoiceDone"},
            {"SupplierOrderChild", "SuppOrderNo,Quantity,RatePerKg,IngredientNo"},
            {"SuppInvoice", "InvoiceNo,SuppOrderNo,SupplierId,InvoiceDate,EstimatedAmount"},
            {"SuppInvOrdChild", "InvoiceNo,Quantity,RatePerKg,IngredientNo"},
            {"loginmaster", "name,password"},
        };
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            core::Query info(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid", {it.key()});
            QStringList columns;
            while (info.next())
                columns << info.text(0);
            QCOMPARE(columns.join(','), it.value());
        }
        // A new order is not invoiced.
        db.execute("INSERT INTO CustOrder (OrderNo) VALUES (1)");
        // The insert gave OrderNo alone, so the 0 read here has to come from the table's own
        // default. A null would read as an empty string and fail the comparison.
        core::Query order(db, "SELECT InvoiceDone FROM CustOrder");
        QVERIFY(order.next());
        // The name is written in lower case on purpose: finding a column in a row must not depend
        // on case.
        QCOMPARE(order.text("invoicedone"), QStringLiteral("0"));
    }

    void secondOpenKeepsData()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        {
            // The inner block closes this connection before the file is opened again, so the row
            // must come back from the file and not from a connection still open.
            Db db(path, Db::OpenMode::CreateIfMissing);
            // The blanks around the name show that text is neither trimmed on the way in nor on
            // the way out.
            db.insertRow("Supplier", {{"SupplierId", 1}, {"Name", " Ravi "}});
        }
        // CreateIfMissing on a file that already has its tables must leave the rows alone. This
        // connection stays open while the next one reads, so two connections share the file.
        Db again(path, Db::OpenMode::CreateIfMissing);
        Db other(path, Db::OpenMode::ExistingOnly);
        core::Query q(other, "SELECT Name FROM Supplier");
        QVERIFY(q.next());
        QCOMPARE(q.text("NAME"), QStringLiteral(" Ravi "));
    }

    void zeroByteFileIsCreatedAnew()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        writeFile(path, QByteArray());
        // The refusal has to be tested first, because the CreateIfMissing connection below fills
        // the file and would leave nothing empty to refuse.
        QVERIFY_THROWS_EXCEPTION(core::DatabaseRefused, Db(path, Db::OpenMode::ExistingOnly));
        Db db(path, Db::OpenMode::CreateIfMissing);
        QVERIFY(QFileInfo(path).size() > 0);
    }

    void missingFileNotCreatedByLaterConnections()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        QVERIFY_THROWS_EXCEPTION(core::DatabaseRefused, Db(path, Db::OpenMode::ExistingOnly));
        // A refused open must not leave an empty file behind: as zeroByteFileIsCreatedAnew shows,
        // a later CreateIfMissing would turn such a file into a new database.
        QVERIFY(!QFile::exists(path));
    }

    void refusesFilesThatAreNotOurs_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        QByteArray jet(2048, '\0');
        // The name takes bytes 4 to 18. It replaces 15 bytes with 15, so the array keeps its 2048
        // bytes and the four zeros before the name stay in place.
        jet.replace(4, 15, "Standard Jet DB");
        QTest::newRow("Jet file") << jet << "Microsoft Access (Jet)";
        QTest::newRow("text file") << QByteArray("name,phone\nRavi,123\n") << "not an SQLite 3";
        QTest::newRow("SQLite without tables") << QByteArray() << "has no table Customer";
        QTest::newRow("SQLite lacking a column") << QByteArray("drop-column") << "has no column";
    }
    void refusesFilesThatAreNotOurs()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        // Two rows do not carry file content: "drop-column" and the empty array select a way of
        // building a real SQLite file. Only the remaining rows are written out as they stand.
        if (bytes == "drop-column") {
            { Db made(path, Db::OpenMode::CreateIfMissing); }
            // The file is made complete and then loses one column, so all table names are present
            // and the refusal must come from looking at columns.
            testing::sqlExec(path, "ALTER TABLE Menu DROP COLUMN Price");
        } else if (bytes.isEmpty()) {
            testing::sqlExec(path, "CREATE TABLE Notes (x TEXT); INSERT INTO Notes VALUES ('keep me')");
        } else {
            writeFile(path, bytes);
        }
        const QByteArray before = readAll(path);
        // Both modes get the same untouched file in turn. CreateIfMissing is the critical one,
        // since it is the mode that may write tables, and it must not do so in a file it refuses.
        for (auto mode : {Db::OpenMode::CreateIfMissing, Db::OpenMode::ExistingOnly}) {
            try {
                Db db(path, mode);
                QFAIL("the file was accepted");
            } catch (const core::DatabaseRefused &e) {
                QVERIFY2(e.text().contains(said), qPrintable(e.text()));
                QVERIFY(e.text().contains(path));
            }
        }
        // The bytes are compared, not just the rows, so even a changed header or an added empty
        // table would be noticed.
        QCOMPARE(readAll(path), before);
    }

    void readsValuesAsText()
    {
        QTemporaryDir dir;
        Db db(dir.filePath("db1.mdb"), Db::OpenMode::CreateIfMissing);
        // The values are chosen for their text form: 250.0 must lose its empty fraction, 2.5 must
        // keep its half although the column holds a number of people, and MaxPeople is left out to
        // give a null.
        db.insertRow("CustOrder", {{"OrderNo", 3},
                                   {"CostPerPlate", 250.0},
                                   {"MinPeople", 2.5},
                                   {"OrderDate", QDateTime(QDate(2008, 2, 1), QTime(9, 30))}});
        core::Query q(db, "SELECT * FROM CustOrder WHERE OrderNo = ?", {3});
        QVERIFY(q.next());
        QCOMPARE(q.text("CostPerPlate"), QStringLiteral("250"));
        QCOMPARE(q.text("MinPeople"), QStringLiteral("2.5"));
        QCOMPARE(q.text("MaxPeople"), QString()); // missing value
        QCOMPARE(q.text("orderdate"), QStringLiteral("2008-02-01 09:30:00"));
        // The same stored value is read in both ways, so the text form and the parsing in date()
        // are held to agree with each other.
        QCOMPARE(q.date("OrderDate"), QDateTime(QDate(2008, 2, 1), QTime(9, 30)));
        // An unknown column throws, whereas a null reads as an empty string. The difference keeps
        // a mistyped column name from passing as a missing value.
        QVERIFY_THROWS_EXCEPTION(core::DbError, q.text("NoSuchColumn"));
        QVERIFY(!q.next());
    }

    void failingStatementGivesTheDatabaseText()
    {
        QTemporaryDir dir;
        Db db(dir.filePath("db1.mdb"), Db::OpenMode::CreateIfMissing);
        try {
            db.execute("INSERT INTO NoSuchTable VALUES (1)");
            QFAIL("no error");
        } catch (const core::DbError &e) {
            // A table the program does not have is no damage of the file.
            QVERIFY2(e.text().contains("no such table") && !e.text().contains("damaged"),
                     qPrintable(e.text()));
        }
        // Names that are not plain identifiers never reach a statement.
        QVERIFY_THROWS_EXCEPTION(core::DbError,
                                 db.insertRow("Supplier; DROP TABLE Menu", {{"Name", "x"}}));
    }

    void transactionFailingHalfwayLeavesNoRow()
    {
        QTemporaryDir dir;
        Db db(dir.filePath("db1.mdb"), Db::OpenMode::CreateIfMissing);
        // The first two inserts succeed and the third repeats OrderNo 1, so the failure comes when
        // there is already something to undo. The exception must also get out of transaction() to
        // the caller.
        QVERIFY_THROWS_EXCEPTION(core::DbError, db.transaction([&] {
            db.insertRow("CustOrder", {{"OrderNo", 1}, {"CustomerId", 1}});
            db.insertRow("CustOrderChild", {{"OrderNo", 1}, {"MenuItemNo", 5}});
            db.insertRow("CustOrder", {{"OrderNo", 1}}); // duplicate key fails
        }));
        // Adding the counts of both tables checks header and line at once: a rollback gives 0,
        // while rows left behind would give 1 or 2.
        core::Query orders(db, "SELECT (SELECT count(*) FROM CustOrder) + "
                               "(SELECT count(*) FROM CustOrderChild)");
        QVERIFY(orders.next());
        QCOMPARE(orders.text(0), QStringLiteral("0"));

        // The same keys are used again after the failure. This works only if the failed
        // transaction has been ended and its order 1 is really gone.
        db.transaction([&] {
            db.insertRow("CustOrder", {{"OrderNo", 1}});
            db.insertRow("CustOrderChild", {{"OrderNo", 1}, {"MenuItemNo", 5}});
        });
        // The number of rows touched is part of the contract: saveOrder in the crash tests takes a
        // 0 from updateByKey to mean that the order no longer exists, and then writes no lines.
        QCOMPARE(db.updateByKey("CustOrder", "OrderNo", 1, {{"CustomerId", 9}}), 1);
        QCOMPARE(db.deleteWhere("CustOrderChild", "OrderNo", 1), 1);
    }

    // A start after a crash during the first creation of the file: SQLite rolls the hot
    // journal back (the file has no pages then), and only after that is the file judged.
    void hotJournalOfTheFirstCreation_data()
    {
        QTest::addColumn<bool>("create");
        QTest::newRow("first connection creates it") << true;
        QTest::newRow("later connection says it is empty") << false;
    }
    void hotJournalOfTheFirstCreation()
    {
        QFETCH(bool, create);
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        testing::crashWhileCreating(path);
        // Both sizes are preconditions. Without bytes in the file and a journal beside it there
        // would be nothing to roll back, and the test would pass without testing recovery.
        QVERIFY(QFileInfo(path).size() > 0);
        QVERIFY(QFileInfo(path + "-journal").size() > 0);
        if (create) {
            Db db(path, Db::OpenMode::CreateIfMissing);
            QCOMPARE(tableCount(db), QStringLiteral("17"));
            db.insertRow("Customer", {{"CustomerId", 1}, {"Name", "Ravi"}});
        } else {
            try {
                Db db(path, Db::OpenMode::ExistingOnly);
                QFAIL("an empty file was accepted");
            } catch (const core::DatabaseRefused &e) {
                // The file had bytes before the open, yet the text must call it empty: that is its
                // state once the journal has been rolled back, which shows that the judgement came
                // afterwards.
                QVERIFY2(e.text().contains("is missing or empty") && e.text().contains(path),
                         qPrintable(e.text()));
            }
        }
        // This holds for both rows. The refused connection, too, must have finished the rollback,
        // or the journal would still be there.
        QVERIFY(!QFileInfo::exists(path + "-journal"));
    }

    // A hot journal beside a file that is not the program's (another program's file put
    // in place of db1.mdb after a crash) is never rolled into it: the file is judged
    // before SQLite opens it, unless it may be a first creation cut short (shorter than
    // a header, or zeros where the header goes), which SQLite then rolls back.
    void journalBesideAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said"); // empty: accepted, and made the program's database
        QByteArray jet(3000, 'j');
        // Only four zeros precede the name, not the sixteen of a blank header, so this file must
        // be recognised as foreign and not taken for a creation cut short.
        jet.replace(0, 4, QByteArray(4, '\0'));
        jet.replace(4, 15, "Standard Jet DB");
        QTest::newRow("Jet file") << jet << "Microsoft Access (Jet)";
        QTest::newRow("text file") << QByteArray("name,phone\nRavi,123\n") << "not an SQLite 3";
        // Sixteen bytes is exactly the length of the string that opens an SQLite file, so this is
        // the shortest content that can be judged. The last row has 15 bytes, one fewer, and falls
        // on the other side of the limit.
        QTest::newRow("16 bytes of text") << QByteArray("0123456789abcdef") << "not an SQLite 3";
        QTest::newRow("zeros where the header goes")
            << QByteArray(16, '\0') + QByteArray(4080, 'z') << "";
        QTest::newRow("shorter than a header") << QByteArray(15, 'x') << "";
    }
    void journalBesideAFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        testing::crashWhileCreating(path);
        // The order matters: the crash leaves file and journal, and then only the file is
        // overwritten, which puts a foreign file beside a journal that does not belong to it.
        writeFile(path, bytes);
        const QByteArray journal = readAll(path + "-journal");
        QVERIFY(journal.size() > 0);
        if (said.isEmpty()) {
            Db db(path, Db::OpenMode::CreateIfMissing);
            QCOMPARE(tableCount(db), QStringLiteral("17"));
            QVERIFY(!QFileInfo::exists(path + "-journal"));
            return;
        }
        // The second mode meets the file and journal as the first one left them, so a first
        // refusal that used up the journal would be seen in the comparison after the loop.
        for (auto mode : {Db::OpenMode::CreateIfMissing, Db::OpenMode::ExistingOnly}) {
            try {
                Db db(path, mode);
                QFAIL("the file was accepted");
            } catch (const core::DatabaseRefused &e) {
                QVERIFY2(e.text().contains(said) && e.text().contains(path), qPrintable(e.text()));
            }
        }
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(readAll(path + "-journal"), journal);
    }

    // A file damaged before or while it is used: every failure it causes says that the
    // file is damaged, that nothing was stored and what to do, and keeps SQLite's text.
    void damagedFileSaysSo_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("when"); // "opening", "reading" or "writing"
        QTest::addColumn<QString>("own");
        using testing::Damage;
        QTest::newRow("a page, then a list read")
            << int(Damage::TablePage) << "reading" << "database disk image is malformed";
        QTest::newRow("a page, then a row written")
            << int(Damage::TablePage) << "writing" << "database disk image is malformed";
        QTest::newRow("its schema, then opened")
            << int(Damage::Schema) << "opening" << "malformed database schema (Customer)";
        // A file cut to nothing has lost its schema, so SQLite reports just a missing table. Since
        // Customer is one of the program's tables this must count as damage, unlike the unknown
        // table in failingStatementGivesTheDatabaseText.
        QTest::newRow("cut to nothing, then a list read")
            << int(Damage::CutToNothing) << "reading" << "no such table: Customer";
        QTest::newRow("cut to nothing, then a row written")
            << int(Damage::CutToNothing) << "writing" << "no such table: Customer";
        QTest::newRow("its header overwritten, then a list read")
            << int(Damage::Header) << "reading" << "file is not a database";
    }
    void damagedFileSaysSo()
    {
        QFETCH(int, damage);
        QFETCH(QString, when);
        QFETCH(QString, own);
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        {
            Db made(path, Db::OpenMode::CreateIfMissing);
            made.transaction([&] {
                // Ids 1 to 40 are taken, so the later write uses 41: it cannot fail on a duplicate
                // key, which leaves the damage as the cause.
                for (int id = 1; id <= 40; ++id)
                    made.insertRow("Customer", {{"CustomerId", id}, {"Name", QString(90, 'n')}});
            });
        }
        QString text;
        try {
            std::unique_ptr<Db> db;
            // For "reading" and "writing" the connection opens on the sound file and the damage
            // happens under it. For "opening" the pointer stays null, and the file is opened after
            // the damage.
            if (when != "opening")
                db = std::make_unique<Db>(path, Db::OpenMode::ExistingOnly);
            testing::damage(path, testing::Damage(damage));
            if (!db)
                db = std::make_unique<Db>(path, Db::OpenMode::ExistingOnly);
            if (when == "reading")
                testing::storedRows(*db, "SELECT * FROM Customer ORDER BY CustomerId");
            else
                db->insertRow("Customer", {{"CustomerId", 41}, {"Name", "Ravi"}});
            QFAIL("no failure");
        } catch (const core::DatabaseRefused &e) {
            // A refusal is caught separately, ahead of DbError, because it would tell the user
            // that the file belongs to something else when it is the program's own file in a bad
            // state.
            QFAIL(qPrintable("refused as not the program's: " + e.text()));
        } catch (const core::DbError &e) {
            text = e.text();
        }
        // The closing bracket is not part of the check, so the expected text may be just the
        // beginning of what SQLite says.
        QVERIFY2(text.startsWith("The database file " + path + " is damaged, so nothing was "
                                 "stored. Close the program and put back") &&
                     text.contains("the copy of it made as the README says") &&
                     text.contains("\n(" + own),
                 qPrintable(text));
    }

    // Each failure says in plain words what happened to which file, and keeps SQLite's
    // own text after it.
    void failureTextsNameTheFile_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("own");
        QTest::newRow("moved, then a row written")
            << "moved write" << "was moved, renamed, deleted or replaced"
            << "attempt to write a readonly database";
        // An empty last column means that SQLite's own text is not compared for this row; the
        // plain words and the path still are.
        QTest::newRow("moved, then a list read") << "moved read" << "was moved" << "";
        QTest::newRow("deleted, then a list read") << "deleted read" << "was moved" << "";
        // The copy has the same bytes at the same path, so content cannot reveal the change. The
        // open connection still holds the renamed file, and rows stored there would be missing
        // from the file the user sees.
        QTest::newRow("replaced by a copy") << "replaced read" << "was moved" << "";
        QTest::newRow("folder missing") << "no folder" << "cannot be opened or created"
                                        << "unable to open database file";
        QTest::newRow("disk full") << "full" << "is full, so nothing was stored"
                                   << "database or disk is full";
        QTest::newRow("locked after the busy wait")
            << "locked" << "stayed locked for 5 seconds" << "database is locked";
        QTest::newRow("read-only file") << "read-only" << "or its folder is read-only"
                                        << "attempt to write a readonly database";
    }
    void failureTextsNameTheFile()
    {
        QFETCH(QString, situation);
        QFETCH(QString, plain);
        QFETCH(QString, own);
        QTemporaryDir dir;
        QString path = dir.filePath("db1.mdb");
        // It is created before the connections and therefore outlives them, the same order as in
        // failingDisk.
        testing::FaultVfs vfs;
        { Db made(path, Db::OpenMode::CreateIfMissing); }
        QString text;
        try {
            if (situation == "no folder") {
                // The path variable itself is changed, so the check at the end looks for the path
                // that failed. The constructor is expected to throw, which skips the rest of the
                // block.
                path = dir.filePath("gone/db1.mdb");
                Db db(path, Db::OpenMode::CreateIfMissing);
            }
            if (situation == "read-only") {
                if (geteuid() == 0)
                    QSKIP("file permissions do not bind the superuser");
                QFile::setPermissions(path, QFile::ReadOwner);
            }
            Db db(path, Db::OpenMode::ExistingOnly);
            // It stays null except in the "locked" case. sqlite3_close accepts a null pointer and
            // does nothing, so the guard below needs no condition.
            sqlite3 *other = nullptr;
            if (situation.startsWith("moved"))
                QVERIFY(QFile::rename(path, dir.filePath("elsewhere.mdb")));
            if (situation.startsWith("deleted"))
                QVERIFY(QFile::remove(path));
            if (situation.startsWith("replaced")) {
                QVERIFY(QFile::rename(path, dir.filePath("elsewhere.mdb")));
                QVERIFY(QFile::copy(dir.filePath("elsewhere.mdb"), path));
            }
            // The fault is set after the connection is open, so it strikes the insert and not the
            // opening.
            if (situation == "full")
                vfs.failAt(testing::FaultVfs::Call::Write, 1, SQLITE_FULL);
            if (situation == "locked") {
                sqlite3_open(path.toUtf8().constData(), &other);
                // An exclusive lock held by a second connection keeps the insert out until its
                // busy wait runs out, so this row takes as long as that wait.
                QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                         SQLITE_OK);
            }
            const auto closeOther = qScopeGuard([&] { sqlite3_close(other); });
            // The end of the name decides: "moved read" runs the query, while "read-only" merely
            // begins with the word and goes to the insert, as do "moved write", "full" and
            // "locked". The query is never stepped, so its construction alone has to report the
            // failure.
            if (situation.endsWith("read"))
                core::Query list(db, "SELECT * FROM Supplier");
            else
                db.insertRow("Supplier", {{"SupplierId", 1}, {"Name", "Ravi"}});
            QFAIL("no failure");
        } catch (const core::DbError &e) {
            text = e.text();
        }
        QVERIFY2(text.contains(plain) && text.contains(path), qPrintable(text));
        QVERIFY2(text.endsWith("(" + own + ")") || own.isEmpty(), qPrintable(text));
    }

    // The codes that cannot be brought about here (the tests may run as the superuser).
    void plainTextOfEachCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("plain");
        QTest::newRow("read-only file") << SQLITE_READONLY << "or its folder is read-only";
        // This and the next two are extended codes, which carry the primary code in their low
        // byte: SQLITE_CANTOPEN_ISDIR is 526, or 2 * 256 + 14, and 14 is SQLITE_CANTOPEN. The
        // plain words must be found for such codes as well as for the primary ones.
        QTest::newRow("read-only folder") << SQLITE_READONLY_DIRECTORY << "or its folder is read-only";
        QTest::newRow("cannot open") << SQLITE_CANTOPEN_ISDIR << "cannot be opened or created";
        QTest::newRow("I/O error") << SQLITE_IOERR_READ << "could not be read or written";
        QTest::newRow("other failures: SQLite's own text only") << SQLITE_CONSTRAINT_UNIQUE << "";
    }
    void plainTextOfEachCode()
    {
        QFETCH(int, code);
        QFETCH(QString, plain);
        // The text is built from the code, the path and SQLite's message alone, so no file has to
        // exist under this path.
        const QString text = core::databaseErrorText(code, "/office/db1.mdb", "own text");
        if (plain.isEmpty()) {
            // A code without plain words gives SQLite's text unchanged, with no path and no
            // brackets added.
            QCOMPARE(text, QStringLiteral("own text"));
            return;
        }
        QVERIFY2(text.startsWith("The ") && text.contains(plain) &&
                     text.contains("/office/db1.mdb") && text.endsWith("\n(own text)"),
                 qPrintable(text));
    }

    void textEqualityIgnoresCase()
    {
        QTemporaryDir dir;
        Db db(dir.filePath("db1.mdb"), Db::OpenMode::CreateIfMissing);
        db.insertRow("WorkerSalary", {{"SalaryId", 1}, {"PayMonth", "March"}});
        // SQLite compares text byte by byte unless told otherwise, so finding "March" by "MARCH"
        // rests on what the program sets up for its database. The odd case in the table name
        // proves nothing, as SQLite ignores case in names anyway.
        core::Query q(db, "SELECT SalaryId FROM WorKerSalary WHERE PayMonth = ?", {"MARCH"});
        QVERIFY(q.next());
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
