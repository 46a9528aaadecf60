// A master window's Save over a disk that fails at each point in turn: the window says so
// and stays with what was typed, the file keeps its rows, and a later Save stores them.
#include "support/FaultRun.h"
#include "support/FaultVfs.h"
#include "support/MasterWindowChecks.h"
#include "support/RawSql.h"
#include "support/StoredRows.h"
#include "support/WindowFixture.h"

#include <QtTest>


#include <memory>

namespace {
const QStringList kMenu{QStringLiteral("&Master"), QStringLiteral("&Supplier Details")};
}

class TestMasterFaults : public QObject
{
    Q_OBJECT
private slots:
    void saveOverAFailingDisk_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("adding");
        for (const auto &[name, call, code] : testing::FaultVfs::kinds()) {
            QTest::addRow("%s, new row", name) << int(call) << code << true;
            QTest::addRow("%s, row changed", name) << int(call) << code << false;
        }
    }
    void saveOverAFailingDisk()
    {
        QFETCH(int, call);
        QFETCH(int, code);
        QFETCH(bool, adding);
        // Made before the fixture, so that every connection of the program goes through it.
        testing::FaultVfs vfs;
        testing::WindowFixture f;
        testing::MasterWindowChecks c(
            f, {"TxtSupplierId",
                {"TxtName", "TxtAddress", "TxtPinCode", "TxtPhone", "TxtMobile"},
                "LstSupplierDetails"});
        f.folder.db().execute("INSERT INTO Supplier VALUES (1, 'Ann', '1 Road', '560001', "
                              "'0801', '')");
        QVERIFY(f.open(kMenu));
        if (adding) {
            f.click("cmdAdd");
        } else {
            f.clickRow("LstSupplierDetails", 0);
            f.click("cmdUpdate");
        }
        f.setText("TxtName", "Bob ");
        f.setText("TxtAddress", "2 Road");
        f.setText("TxtPinCode", "560002");
        f.type("TxtPhone", "0802");
        const QString path = f.folder.databasePath();
        const QString mode = adding ? "ADD" : "UPDATE";
        const QStringList typed = c.boxTexts();
        QStringList wrong;
        // A Save that failed says so and leaves the window editing what was typed; one
        // that succeeded returns to the default mode (its list refill may still meet a
        // failure of its own, and says so).
        const auto save = [&] {
            const qsizetype before = f.responder.boxes().size();
            f.click("CmdSave");
            const bool shown = f.responder.boxes().size() > before;
            if (shown && !f.responder.last().text.contains(path))
                wrong << "a message without the file: " + f.responder.last().text;
            if (c.mode().isEmpty())
                return true;
            if (!shown || c.mode() != mode || c.boxTexts() != typed)
                wrong << QStringLiteral("after a failed Save: mode %1, boxes %2")
                             .arg(c.mode(), c.boxTexts().join('|'));
            return false;
        };
        const testing::FaultRunOutcome outcome = testing::runUnderFaults(
            vfs, path, testing::FaultVfs::Call(call), code, save);
        qInfo("%d failure points", outcome.failurePoints);
        QVERIFY2(outcome.faults.isEmpty(), qPrintable(outcome.faults.join('\n')));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QVERIFY(outcome.stored);
        QVERIFY(outcome.failurePoints > 0);
        QCOMPARE(testing::storedRows(f.folder.db(), "SELECT SupplierId, Name FROM Supplier "
                                                    "ORDER BY SupplierId"),
                 adding ? QList<QStringList>({{"1", "Ann"}, {"2", "Bob "}})
                        : QList<QStringList>({{"1", "Bob "}}));
    }

    // db1.mdb damaged while the window is open: the window's next statement says that
    // the file is damaged and what to do, in an OK box, and the window stays as it was.
    void damagedWhileOpen_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("own");
        QTest::newRow("cut to nothing") << int(testing::Damage::CutToNothing)
                                        << "no such table: Supplier";
        QTest::newRow("a page of its rows") << int(testing::Damage::TablePage)
                                            << "database disk image is malformed";
    }
    void damagedWhileOpen()
    {
        QFETCH(int, damage);
        QFETCH(QString, own);
        testing::WindowFixture f;
        testing::MasterWindowChecks c(
            f, {"TxtSupplierId",
                {"TxtName", "TxtAddress", "TxtPinCode", "TxtPhone", "TxtMobile"},
                "LstSupplierDetails"});
        f.folder.db().transaction([&] {
            for (int id = 3; id <= 90; id += 3)
                f.folder.db().execute("INSERT INTO Supplier VALUES (?, ?, '1 Road', '560001', "
                                      "'0801', '')",
                                      {id, QStringLiteral("Supplier %1").arg(id)});
        });
        QVERIFY(f.open(kMenu));
        f.clickRow("LstSupplierDetails", 1);
        f.click("cmdUpdate");
        f.setText("TxtName", "Bob");
        const QStringList typed = c.boxTexts();
        const QString path = f.folder.databasePath();
        testing::damage(path, testing::Damage(damage), "Supplier");
        f.responder.expect(platform::MsgAnswer::Ok);
        f.click("CmdSave");
        QCOMPARE(f.responder.boxes().size(), 1);
        const platform::MsgRecord box = f.responder.last();
        QVERIFY2(box.text.startsWith("The database file " + path + " is damaged, so nothing "
                                     "was stored. Close the program and put back") &&
                     box.text.endsWith("\n(" + own + ")"),
                 qPrintable(box.text));
        QCOMPARE(box.buttons, platform::MsgButtons::Ok);
        QCOMPARE(c.mode(), QStringLiteral("UPDATE"));
        QCOMPARE(c.boxTexts(), typed);
    }
};

QTEST_MAIN(TestMasterFaults)
#include "tst_masterfaults.moc"
