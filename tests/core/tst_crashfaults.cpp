// Saves of a header with its lines (an order, an invoice with the mark on its order, a
// master row) run over a disk that fails: the file stays sound, and every header has its
// whole set of lines or is absent.
#include "core/storage/Database.h"
#include "support/FaultRun.h"
#include "support/LineSets.h"
#include "support/StoredRows.h"

#include <QtTest>


using core::Db;

namespace {

int largest(Db &db, const char *sql)
{
    core::Query query(db, sql);
    return query.next() ? int(query.integer(query.columnName(0))) : 0;
}

// An order of `lines` lines: added, or rewritten in place with its lines written anew.
void saveOrder(Db &db, int order, int lines, bool adding)
{
    db.transaction([&] {
        const core::Fields header{{"CustomerId", 1},
                                  {"DeliveryAddress", QStringLiteral("Hall %1\nMG Road").arg(order)},
                                  {"CostPerPlate", 120.5},
                                  {"MinPeople", lines},
                                  {"MaxPeople", lines},
                                  {"OrderDate", QDateTime(QDate(2008, 2, 1), QTime(9, 30))}};
        if (adding) {
            db.insertRow("CustOrder", core::Fields{{"OrderNo", order}} + header);
        } else {
            // An order removed meanwhile gets no lines.
            if (db.updateByKey("CustOrder", "OrderNo", order, header) == 0)
                return;
            db.deleteWhere("CustOrderChild", "OrderNo", order);
        }
        core::PreparedInsert line = db.prepareInsert("CustOrderChild", {"OrderNo", "MenuItemNo"});
        for (int item = 1; item <= lines; ++item)
            line.run({order, item});
    });
}

void deleteOrder(Db &db, int order)
{
    db.transaction([&] {
        // An invoiced order stays: its number, given again to a new order, would leave
        // the invoice naming an order that is not marked.
        core::Query invoiced(db, "SELECT 1 FROM CustInvoice WHERE OrderNo = ?", {order});
        if (invoiced.next())
            return;
        db.deleteWhere("CustOrderChild", "OrderNo", order);
        db.deleteWhere("CustOrder", "OrderNo", order);
    });
}

// The mark on an order, a piece of its own that asks for a transaction.
void markInvoiced(Db &db, int order)
{
    db.transaction([&] { db.updateByKey("CustOrder", "OrderNo", order, {{"InvoiceDone", true}}); });
}

// An invoice of an order with the order's lines, and the mark on the order.
void saveInvoice(Db &db, int invoice, int order)
{
    db.transaction([&] {
        QVariantList items;
        core::Query lines(db, "SELECT MenuItemNo FROM CustOrderChild WHERE OrderNo = ? "
                              "ORDER BY rowid",
                          {order});
        while (lines.next())
            items << lines.integer("MenuItemNo");
        db.insertRow("CustInvoice", {{"InvoiceNo", invoice},
                                     {"OrderNo", order},
                                     {"CustomerId", 1},
                                     {"MinPeople", items.size()},
                                     {"MaxPeople", items.size()}});
        core::PreparedInsert line = db.prepareInsert("CustInvOrdChild", {"InvoiceNo", "MenuItemNo"});
        for (const QVariant &item : items)
            line.run({invoice, item});
        markInvoiced(db, order);
    });
}

// A master window's save of a new row: the number checked free and the row added together.
void addSupplier(Db &db, const QString &name)
{
    db.transaction([&] {
        const int number = largest(db, "SELECT max(SupplierId) FROM Supplier") + 1;
        db.insertRow("Supplier", {{"SupplierId", number}, {"Name", name}, {"Mobile", ""}});
    });
}

// What must hold after any failed save.
QString soundness(Db &db)
{
    QString wrong = testing::wholeLineSets(db, "CustOrder", "OrderNo", "MaxPeople",
                                           "CustOrderChild", "OrderNo");
    if (wrong.isEmpty())
        wrong = testing::wholeLineSets(db, "CustInvoice", "InvoiceNo", "MaxPeople",
                                       "CustInvOrdChild", "InvoiceNo");
    if (wrong.isEmpty() &&
        largest(db, "SELECT count(*) FROM CustInvoice i JOIN CustOrder o "
                    "ON o.OrderNo = i.OrderNo WHERE o.InvoiceDone = 0") > 0)
        wrong = QStringLiteral("an invoice whose order is not marked invoiced");
    // Lines are stored in the order they were written.
    if (wrong.isEmpty() &&
        largest(db, "SELECT count(*) FROM CustOrderChild a JOIN CustOrderChild b "
                    "ON a.OrderNo = b.OrderNo AND a.rowid < b.rowid "
                    "AND a.MenuItemNo >= b.MenuItemNo") > 0)
        wrong = QStringLiteral("lines out of order");
    return wrong;
}

void seed(const QString &path)
{
    Db db(path, Db::OpenMode::CreateIfMissing);
    addSupplier(db, "First");
    for (int order = 1; order <= 4; ++order)
        saveOrder(db, order, 10 + order, true);
    saveInvoice(db, 1, 2);
}

} // namespace

class TestCrashFaults : public QObject
{
    Q_OBJECT
private slots:
    void soundnessCatchesBrokenSets_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("a line missing") << "DELETE FROM CustOrderChild WHERE rowid = "
                                           "(SELECT max(rowid) FROM CustOrderChild)";
        QTest::newRow("a line without header") << "DELETE FROM CustOrder WHERE OrderNo = 3";
        QTest::newRow("invoice lines missing") << "DELETE FROM CustInvOrdChild";
        QTest::newRow("order mark missing") << "UPDATE CustOrder SET InvoiceDone = 0";
        QTest::newRow("lines out of order") << "UPDATE CustOrderChild SET MenuItemNo = 99 "
                                               "WHERE OrderNo = 1 AND MenuItemNo = 2";
    }
    void soundnessCatchesBrokenSets()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        seed(path);
        Db db(path, Db::OpenMode::ExistingOnly);
        QCOMPARE(soundness(db), QString());
        db.execute(damage.toUtf8().constData());
        QVERIFY(!soundness(db).isEmpty());
    }

    // Every failure point of a save over a disk that fails: the failure reaches the
    // caller naming the file, and the file keeps exactly its rows before the save.
    void failingDisk_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("save");
        for (const auto &[name, call, code] : testing::FaultVfs::kinds())
            for (const char *save : {"new order of 100 lines", "order rewritten with 100 lines",
                                     "new order of 100 lines, failures caught inside",
                                     "invoice with its order mark", "order deleted"})
                QTest::addRow("%s, %s", name, save) << int(call) << code << QString(save);
    }
    void failingDisk()
    {
        QFETCH(int, call);
        QFETCH(int, code);
        QFETCH(QString, save);
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        testing::FaultVfs vfs;
        seed(path);
        Db db(path, Db::OpenMode::ExistingOnly);
        QStringList texts;
        const auto run = [&] {
            try {
                if (save.endsWith("caught inside"))
                    db.transaction([&] {
                        // Work that catches each failure and goes on with the next line.
                        const auto tolerant = [](const std::function<void()> &write) {
                            try {
                                write();
                            } catch (const core::DbError &) {
                            }
                        };
                        tolerant([&] { db.insertRow("CustOrder", {{"OrderNo", 5}, {"MaxPeople", 100}}); });
                        for (int item = 1; item <= 100; ++item)
                            tolerant([&] {
                                db.insertRow("CustOrderChild", {{"OrderNo", 5}, {"MenuItemNo", item}});
                            });
                    });
                else if (save.startsWith("new"))
                    saveOrder(db, 5, 100, true);
                else if (save.startsWith("order rewritten"))
                    saveOrder(db, 4, 100, false);
                else if (save.startsWith("invoice"))
                    saveInvoice(db, 2, 4);
                else
                    deleteOrder(db, 3);
                return true;
            } catch (const core::DbError &e) {
                texts << e.text();
                return false;
            }
        };
        const testing::FaultRunOutcome outcome =
            testing::runUnderFaults(vfs, path, testing::FaultVfs::Call(call), code, run);
        qInfo("%d failure points", outcome.failurePoints);
        QVERIFY2(outcome.faults.isEmpty(), qPrintable(outcome.faults.join('\n')));
        QVERIFY(outcome.stored);
        QVERIFY(outcome.failurePoints > 0);
        for (const QString &text : texts)
            QVERIFY2(text.contains(path), qPrintable(text));
        QCOMPARE(soundness(db), QString());
        const auto stored = testing::storedRows(
            db, "SELECT (SELECT count(*) FROM CustOrderChild WHERE OrderNo = 5) || ' ' || "
                "(SELECT count(*) FROM CustOrderChild WHERE OrderNo = 4) || ' ' || "
                "(SELECT count(*) FROM CustInvOrdChild WHERE InvoiceNo = 2) || ' ' || "
                "(SELECT count(*) FROM CustOrder WHERE OrderNo = 3)");
        const QMap<QString, QString> expected = {{"new order of 100 lines", "100 14 0 1"},
                                                 {"new order of 100 lines, failures caught inside",
                                                  "100 14 0 1"},
                                                 {"order rewritten with 100 lines", "0 100 0 1"},
                                                 {"invoice with its order mark", "0 14 14 1"},
                                                 {"order deleted", "0 14 0 0"}};
        QCOMPARE(stored.value(0).value(0), expected.value(save));
    }
};

QTEST_GUILESS_MAIN(TestCrashFaults)
#include "tst_crashfaults.moc"
