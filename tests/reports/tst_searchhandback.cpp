// The search window hands the chosen row to the real windows that edit it (salary, the
// customer order and invoice, the supplier order): each window opens the search from its
// own Search button, and Back writes the row into its boxes.
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "platform/ReportList.h"
#include "platform/WindowTracker.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace WindowName = core::WindowName;

namespace {

// One case of handBack: how to reach the window, which controls of the search window to press, and
// what must stand in the window afterwards. The table below fills it by position, so a new field
// has to go into its entries at the same place.
struct Target {
    const char *name;
    QStringList menu;
    int tab;
    const char *searchButton; // the search window's button of that tab
    const char *list;
    const char *back;
    // The boxes the hand-back writes and what they show afterwards.
    QList<QPair<QString, QString>> boxes;
    const char *focus; // the box that has the focus afterwards ("" when none is set)
};

// The seeded salary and the expected CboYear both take their year from here, so they agree
// whenever the test runs. It must stay above kTargets, which copies it during start-up: objects of
// one source file are built in the order they are written.
const QString kYear = QString::number(QDate::currentDate().year());

// The expected numbers are those handBack stores: salary 5, and number 7 for the orders and the
// invoice. The salary entry has an empty focus name, so the focus check is skipped for it.
const Target kTargets[] = {
    {WindowName::FrmWorkerSalary,
     {"&Transaction", "Worker Sa&lary"},
     0,
     "CmdSearch",
     "LstSearch",
     "CmdBack",
     {{"txtSalaryId", "5"},
      {"CboWorkerName", "Ravi"},
      {"TxtWorkDays", "20"},
      {"TxtTotalPay", "3000"},
      {"CboMonth", "March"},
      {"CboYear", kYear}},
     ""},
    {WindowName::FrmCustOrder,
     {"&Transaction", "Cus&tomer", "O&rder"},
     1,
     "CmdCOSearch",
     "LstCustSearch",
     "CmdCoBack",
     {{"TxtOrderNo", "7"}},
     "TxtOrderNo"},
    {WindowName::FrmCustIn,
     {"&Transaction", "Cus&tomer", "&Invoice"},
     2,
     "CmdCISearch",
     "LstCInv",
     "CmdCIBack",
     {{"TxtInvoiceNo", "7"}},
     "TxtInvoiceNo"},
    {WindowName::FrmSuppOrder,
     {"&Transaction", "Supplier &Order"},
     4,
     "CmdSOSearch",
     "LstSOrd",
     "CmdSOBack",
     {{"TxtOrderNo", "7"}},
     "TxtOrderNo"},
};

} // namespace

class TestSearchHandBack : public QObject
{
    Q_OBJECT

private slots:
    void handBack_data()
    {
        QTest::addColumn<int>("target");
        for (int i = 0; i < int(std::size(kTargets)); ++i)
            QTest::newRow(kTargets[i].name) << i;
    }
    void handBack()
    {
        QFETCH(int, target);
        const Target &t = kTargets[target];
        testing::WindowFixture f;
        core::Db &db = f.folder.db();
        // One row goes into each searched table, so a search with no filter set must find exactly
        // one. The worker, customer and supplier have key 1 while the documents have 5 and 7, so a
        // wrong key handed back would show.
        db.execute("INSERT INTO Worker_Type VALUES (1, 'Cook', 150)");
        db.execute("INSERT INTO Worker (WorkerId, Name, WorkerTypeId) VALUES (1, 'Ravi', 1)");
        db.execute("INSERT INTO WorkerSalary VALUES (5, 1, 'March', ?, 20, 3000)", {kYear});
        db.execute("INSERT INTO Customer (CustomerId, Name) VALUES (1, 'Asha')");
        db.execute("INSERT INTO CustOrder (OrderNo, CustomerId, OrderDate, DeliveryAddress,"
                   " CostPerPlate, MinPeople, MaxPeople) VALUES (7, 1, '2026-02-05 00:00:00',"
                   " '1 Road', 250, 10, 20)");
        db.execute("INSERT INTO CustInvoice (InvoiceNo, OrderNo, CustomerId, InvoiceDate,"
                   " DeliveryAddress, CostPerPlate) VALUES (7, 7, 1, '2026-02-06 00:00:00',"
                   " '1 Road', 250)");
        db.execute("INSERT INTO Supplier (SupplierId, Name) VALUES (1, 'Oils')");
        db.execute("INSERT INTO SupplierOrder (SuppOrderNo, SupplierId, OrderDate,"
                   " EstimatedAmount) VALUES (7, 1, '2026-02-05 00:00:00', 500)");

        // A QPointer turns null when its widget is deleted, so the checks after Back can tell a
        // living window from a deleted one without touching freed memory.
        QPointer<QWidget> window = f.open(t.menu);
        QVERIFY(window);
        auto *search = window->findChild<QPushButton *>("CmdSearch");
        QVERIFY(search);
        QVERIFY(search->isEnabled());
        QTest::mouseClick(search, Qt::LeftButton);
        QPointer<QWidget> searchWindow = platform::WindowTracker::find(WindowName::FrmSearch);
        QVERIFY(searchWindow);
        QVERIFY(QTest::qWaitForWindowActive(searchWindow));
        searchWindow->findChild<QTabWidget *>("SSTab1")->setCurrentIndex(t.tab);
        QTest::mouseClick(searchWindow->findChild<QPushButton *>(t.searchButton), Qt::LeftButton);
        QCOMPARE(searchWindow->findChild<platform::ReportList *>(t.list)->rowCount(), 1);
        QTest::mouseClick(searchWindow->findChild<QPushButton *>(t.back), Qt::LeftButton);
        // deleteLater() takes effect when its DeferredDelete event is delivered, which a test
        // running outside an event loop has to ask for; without this, searchWindow could still be
        // set at the next check.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!searchWindow);
        QVERIFY(window);
        QCOMPARE(platform::WindowTracker::find(t.name), window.data());
        for (const auto &[box, text] : t.boxes) {
            QWidget *control = window->findChild<QWidget *>(box);
            QVERIFY2(control, qPrintable(box));
            // A control that is no combo box is cast to QLineEdit unchecked, so the boxes named in
            // kTargets have to be one or the other.
            const QString shown = qobject_cast<QComboBox *>(control)
                                      ? static_cast<QComboBox *>(control)->currentText()
                                      : static_cast<QLineEdit *>(control)->text();
            QCOMPARE(shown, text);
        }
        QVERIFY(window->findChild<QPushButton *>("cmdCancel")->isEnabled());
        if (*t.focus) {
            auto *box = window->findChild<QLineEdit *>(t.focus);
            QVERIFY(box->isEnabled());
            QTRY_COMPARE(QApplication::focusWidget(), box);
        }
        QVERIFY(f.responder.boxes().isEmpty());
    }

    // "Searc&h" of an order window shares its access key with the menu bar's "&Help":
    // Alt+H from the window opens the search window.
    void searchByAccessKey()
    {
        testing::WindowFixture f;
        QPointer<QWidget> window = f.open({"&Transaction", "Cus&tomer", "O&rder"});
        QVERIFY(window);
        QVERIFY(QApplication::focusWidget());
        // The key goes to the focused widget, as from a real keyboard, which is why a missing
        // focus fails the test just before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(platform::WindowTracker::find(WindowName::FrmSearch));
        QVERIFY(QTest::qWaitForWindowActive(platform::WindowTracker::find(WindowName::FrmSearch)));
    }
};

QTEST_MAIN(TestSearchHandBack)
#include "tst_searchhandback.moc"
