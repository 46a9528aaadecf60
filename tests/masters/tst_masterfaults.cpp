// A master window's Save over a disk that fails at each point in turn: the window says so
// and stays with what was typed, the file keeps its rows, and a later Save stores them.
#include "core/storage/Lookups.h"
#include "support/FaultRun.h"
#include "support/FaultVfs.h"
#include "support/MasterWindowChecks.h"
#include "support/RawSql.h"
#include "support/StoredRows.h"
#include "support/WindowFixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>


#include <memory>

namespace {
const QStringList kMenu{QStringLiteral("&Master"), QStringLiteral("&Supplier Details")};
const testing::MasterControls kSupplierControls{
    "TxtSupplierId", {"TxtName", "TxtAddress", "TxtPinCode", "TxtPhone", "TxtMobile"},
    "LstSupplierDetails"};

// In the supplier window: Add, or a pick of the first row and Update; then other
// details in the boxes, the name given.
void editSupplier(testing::WindowFixture &f, bool adding, const QString &name)
{
    if (adding) {
        f.click("cmdAdd");
    } else {
        f.clickRow("LstSupplierDetails", 0);
        f.click("cmdUpdate");
    }
    f.setText("TxtName", name);
    f.setText("TxtAddress", "2 Road");
    f.setText("TxtPinCode", "560002");
    f.setText("TxtPhone", "0802");
}

// A master window whose second row Delete removes, with its seed (rows out of key order,
// numbers with gaps) and the statement that reads its table.
struct DeleteCase {
    const char *name;
    QStringList menu;
    QString list;
    QStringList seed;
    const char *stored;
};
const QList<DeleteCase> kDeleteCases{
    {"supplier", kMenu, "LstSupplierDetails",
     {"INSERT INTO Supplier VALUES (7, 'Bob', '2 Road', '560002', '0802', ''), "
      "(3, 'Ann', '1 Road', '560001', '0801', ''), (12, 'Cy', '3 Road', '560003', '0803', '')"},
     "SELECT * FROM Supplier ORDER BY SupplierId"},
    {"customer", {"&Master", "&Customer Details"}, "LstCustomerDetails",
     {"INSERT INTO Customer VALUES (7, 'Bob', '2 Road', '560002', '0802', ''), "
      "(3, 'Ann', '1 Road', '560001', '0801', ''), (12, 'Cy', '3 Road', '560003', '0803', '')"},
     "SELECT * FROM Customer ORDER BY CustomerId"},
    {"raw material", {"&Master", "&RawMaterial"}, "lstDetails",
     {"INSERT INTO RawMaterial VALUES (7, 'Dal'), (3, 'Rice'), (12, 'Oil')"},
     "SELECT * FROM RawMaterial ORDER BY IngredientNo"},
    {"menu category", {"&Master", "MenuCa&tegory"}, "LstMenuCategory",
     {"INSERT INTO MenuCategory VALUES (7, 'Sweets'), (3, 'Starters'), (12, 'Drinks')"},
     "SELECT * FROM MenuCategory ORDER BY CategoryId"},
    {"menu item", {"&Master", "Men&u"}, "LstMenuDetails",
     {"INSERT INTO MenuCategory VALUES (5, 'Starters')",
      "INSERT INTO Menu VALUES (7, 'Tikka', 120, 5), (3, 'Soup', 250, 5), (12, 'Vada', 80, 5)"},
     "SELECT * FROM Menu ORDER BY MenuItemNo"},
    {"kind of work", {"&Master", "WorkerType"}, "LstWorkerType",
     {"INSERT INTO Worker_Type VALUES (7, 'Helper', 200), (3, 'Cook', 350), (12, 'Driver', 250)"},
     "SELECT * FROM Worker_Type ORDER BY WorkerTypeId"},
    {"worker", {"&Master", "&Worker Details"}, "LstWorkerDetails",
     {"INSERT INTO Worker_Type VALUES (5, 'Cook', 350)",
      "INSERT INTO Worker VALUES (7, 'Bob', '2 Road', '0802', '', 5, '2024-01-02 00:00:00'), "
      "(3, 'Ann', '1 Road', '0801', '', 5, '2023-05-06 00:00:00'), "
      "(12, 'Cy', '3 Road', '0803', '', 5, '2022-07-08 00:00:00')"},
     "SELECT * FROM Worker ORDER BY WorkerId"},
};

// Whether every text box of the window is empty (a date's and a drop-down's own editors
// aside): after a Delete, the window's sign that the row is gone.
bool boxesEmpty(QWidget *window)
{
    for (const QLineEdit *box : window->findChildren<QLineEdit *>()) {
        const QWidget *parent = box->parentWidget();
        if (qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent))
            continue;
        if (!box->text().isEmpty())
            return false;
    }
    return true;
}
} // namespace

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
        testing::MasterWindowChecks c(f, kSupplierControls);
        f.folder.db().execute("INSERT INTO Supplier VALUES (1, 'Ann', '1 Road', '560001', "
                              "'0801', '')");
        QVERIFY(f.open(kMenu));
        editSupplier(f, adding, "Bob ");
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
        QCOMPARE(testing::runMismatch(outcome, wrong), QString());
        QCOMPARE(testing::storedRows(f.folder.db(), "SELECT SupplierId, Name FROM Supplier "
                                                    "ORDER BY SupplierId"),
                 adding ? QList<QStringList>({{"1", "Ann"}, {"2", "Bob "}})
                        : QList<QStringList>({{"1", "Bob "}}));
    }

    // Delete in every master window over a disk that fails at each point in turn: a
    // Delete that failed says so naming the file, keeps the row picked and shown, and the
    // file keeps every row; the Delete that gets through removes exactly the row picked.
    void deleteOverAFailingDisk_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("code");
        for (int which = 0; which < kDeleteCases.size(); ++which)
            for (const auto &[name, call, code] : testing::FaultVfs::kinds())
                QTest::addRow("%s, %s", kDeleteCases.at(which).name, name)
                    << which << int(call) << code;
    }
    void deleteOverAFailingDisk()
    {
        QFETCH(int, which);
        QFETCH(int, call);
        QFETCH(int, code);
        const DeleteCase &the = kDeleteCases.at(which);
        testing::FaultVfs vfs;
        testing::WindowFixture f;
        for (const QString &statement : the.seed)
            f.folder.db().execute(statement.toUtf8().constData());
        QList<QStringList> expected = testing::storedRows(f.folder.db(), the.stored);
        expected.removeAt(1);
        QVERIFY(f.open(the.menu));
        f.clickRow(the.list, 1);
        QVERIFY(!boxesEmpty(f.window()));
        const QList<QStringList> listed = f.rows(the.list);
        const QString path = f.folder.databasePath();
        QStringList wrong;
        const auto remove = [&] {
            const qsizetype before = f.responder.boxes().size();
            f.responder.dropPending();
            f.responder.expect(platform::MsgAnswer::Yes);
            f.responder.expect(platform::MsgAnswer::Ok);
            f.click("cmdDelete");
            if (boxesEmpty(f.window()))
                return true;
            const QList<platform::MsgRecord> shown = f.responder.boxes().mid(before);
            if (shown.isEmpty() || !shown.last().text.contains(path) ||
                shown.last().buttons != platform::MsgButtons::Ok)
                wrong << QStringLiteral("a failed Delete showed ") + f.responder.texts().join(" | ");
            if (f.rows(the.list) != listed)
                wrong << QStringLiteral("a failed Delete changed the list");
            return false;
        };
        const testing::FaultRunOutcome outcome = testing::runUnderFaults(
            vfs, path, testing::FaultVfs::Call(call), code, remove);
        QCOMPARE(testing::runMismatch(outcome, wrong), QString());
        QCOMPARE(testing::storedRows(f.folder.db(), the.stored), expected);
    }

    // A start with db1.mdb (or its folder) read-only: Save says to allow writing and try
    // again, and once writing is allowed the next Save stores the row, without a restart.
    void writableAgainAfterAReadOnlyStart_data()
    {
        QTest::addColumn<int>("readOnly");
        QTest::addColumn<bool>("adding");
        using R = testing::FaultVfs::ReadOnly;
        QTest::newRow("file, new row") << int(R::File) << true;
        QTest::newRow("file, row changed") << int(R::File) << false;
        QTest::newRow("folder, new row") << int(R::Folder) << true;
        QTest::newRow("folder, row changed") << int(R::Folder) << false;
    }
    void writableAgainAfterAReadOnlyStart()
    {
        QFETCH(int, readOnly);
        QFETCH(bool, adding);
        testing::FaultVfs vfs;
        testing::WindowFixture f;
        testing::MasterWindowChecks c(f, kSupplierControls);
        f.folder.db().execute("INSERT INTO Supplier VALUES (4, 'Ann', '1 Road', '560001', "
                              "'0801', '')");
        // The program's connection opened as at a start with the file read-only.
        vfs.setReadOnly(testing::FaultVfs::ReadOnly(readOnly));
        core::CloseConnection();
        core::OpenConnection();
        QVERIFY(f.open(kMenu));
        editSupplier(f, adding, "Bob");
        const QStringList typed = c.boxTexts();
        f.responder.expect(platform::MsgAnswer::Ok);
        f.click("CmdSave");
        QCOMPARE(f.responder.boxes().size(), 1);
        QVERIFY2(f.responder.last().text.contains("or its folder is read-only, so nothing can be "
                                                  "stored in it. Allow writing to the file and "
                                                  "to its folder, then try again."),
                 qPrintable(f.responder.last().text));
        QCOMPARE(c.mode(), adding ? QStringLiteral("ADD") : QStringLiteral("UPDATE"));
        QCOMPARE(c.boxTexts(), typed);

        vfs.setReadOnly(testing::FaultVfs::ReadOnly::Nothing);
        f.click("CmdSave");
        QCOMPARE(f.responder.texts().size(), 1);
        QCOMPARE(c.mode(), QString());
        QCOMPARE(testing::storedRows(f.folder.db(), "SELECT SupplierId, Name, Phone FROM "
                                                    "Supplier ORDER BY SupplierId"),
                 adding ? QList<QStringList>({{"4", "Ann", "0801"}, {"5", "Bob", "0802"}})
                        : QList<QStringList>({{"4", "Bob", "0802"}}));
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
        testing::MasterWindowChecks c(f, kSupplierControls);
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
