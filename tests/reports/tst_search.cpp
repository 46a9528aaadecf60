// The search window, opened through the main window's menu against a fresh database, with
// small windows standing in for the windows it hands rows back to.
#include "core/HandBack.h"
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "platform/LeaveChecks.h"
#include "platform/ReportList.h"
#include "platform/WindowTracker.h"
#include "support/WindowFixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {
namespace WindowName = core::WindowName;

// Menu path that openSearch() hands to the fixture, so tests reach the window as a user would, not
// by constructing it.
const QStringList kMenu{QStringLiteral("&Transaction"), QStringLiteral("Searc&h")};
// Fixed once at program start. seed() and the expected values share this text, so a run that
// crosses New Year still compares like with like.
const QString kThisYear = QString::number(QDate::currentDate().year());
const QString kLastYear = QString::number(QDate::currentDate().year() - 1);
// In calendar order, which load() checks exactly. One seeded salary is stored as "february", and
// the expected list still has twelve entries.
const QStringList kMonths{"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};

// Each search tab: its page, filter boxes in order, buttons, list and target window.
struct Tab {
    // Position in SSTab1, not in kTabs: the supplier tab is 4 here but the fourth element of the
    // array.
    int index;
    // search() matches its texts to these names by position. The number box comes first on the
    // order, invoice and supplier tabs, while the salary tab has worker, month, year.
    QStringList filters;
    QString search;
    QString back;
    QString list;
    // Registry name of the window that Back opens or reuses, and also the key of its entries in
    // g_received and g_opened.
    QString target;
};
// Index 3 has no entry because that page holds just a hint label, with no filters, list or buttons
// to drive.
const Tab kTabs[] = {
    {0,
     {"CboWorkerName", "CboMonth", "CboYear"},
     "CmdSearch",
     "CmdBack",
     "LstSearch",
     WindowName::FrmWorkerSalary},
    {1,
     {"CboOrderNo", "CboCName"},
     "CmdCOSearch",
     "CmdCoBack",
     "LstCustSearch",
     WindowName::FrmCustOrder},
    {2,
     {"CboCInvoiceNo", "CboCInvName"},
     "CmdCISearch",
     "CmdCIBack",
     "LstCInv",
     WindowName::FrmCustIn},
    {4,
     {"CboSOrderNo", "CboSName"},
     "CmdSOSearch",
     "CmdSOBack",
     "LstSOrd",
     WindowName::FrmSuppOrder},
};
// Looks a tab up by its SSTab1 index, so that test data can name tabs by number; subscripting
// kTabs with 4 would run past its end.
const Tab &tabAt(int index)
{
    for (const Tab &tab : kTabs)
        if (tab.index == index)
            return tab;
    // An index without an entry, such as 3, ends up on the salary tab, so data rows have to use 0,
    // 1, 2 or 4.
    return kTabs[0];
}

// What the stand-ins received, by window name.
QHash<QString, QStringList> g_received;
// Counts constructions, not showings. back() expects 1 even when the target was open beforehand,
// which proves that the open window was reused and no second one built.
QHash<QString, int> g_opened;

// Stands in for an order or invoice window: does with a number what those windows do
// (the number in its box, Cancel on, the box enabled with the focus) and records the
// number, and notes when the focus leaves the box as their lookups do.
class NumberTarget : public QWidget, public core::RecordNumberReceiver
{
public:
    // The caller's name becomes the object name, so one class can stand in for three windows and
    // its records stay apart by name.
    explicit NumberTarget(const QString &name)
    {
        setObjectName(name);
        // Closing the window also deletes it, so a pointer kept across a close should be a
        // QPointer.
        setAttribute(Qt::WA_DeleteOnClose);
        auto *layout = new QVBoxLayout(this);
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TxtNumber"));
        // Starts disabled, so the box can hold the focus only after a number has been received.
        box->setEnabled(false);
        other = new QLineEdit(this);
        // A second field gives the focus somewhere to go; invoiceLoadsWhenItsBoxIsLeft() clicks it
        // to make the number box lose the focus.
        other->setObjectName(QStringLiteral("TxtOther"));
        cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
        cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
        // Tests read this button as a flag: it stays disabled until something has been handed
        // over.
        cmdCancel->setEnabled(false);
        layout->addWidget(box);
        layout->addWidget(other);
        layout->addWidget(cmdCancel);
        auto *checks = new platform::LeaveChecks(this);
        // Records under a key of its own, such as "FrmCustIn left", so that leaving the box is not
        // mistaken for receiving a number. The check returns true whatever the text is.
        checks->attach(box, [this](QWidget *) {
            g_received[objectName() + QStringLiteral(" left")] << box->text();
            return true;
        });
        // The tests fetch this window through WindowTracker::find(), so it has to be tracked as
        // soon as it exists.
        platform::WindowTracker::track(this);
        ++g_opened[name];
    }
    void receiveRecordNumber(const QString &number) override
    {
        // Appended, not replaced: a number handed over twice would give a list of two and fail the
        // comparison with a single entry.
        g_received[objectName()] << number;
        box->setText(number);
        cmdCancel->setEnabled(true);
        // Has to come before setFocus(), because Qt ignores a focus request for a disabled widget.
        box->setEnabled(true);
        box->setFocus(Qt::OtherFocusReason);
    }
    // These three widgets are owned by the window as Qt children, so the pointers are good for as
    // long as the window lives.
    QLineEdit *box;
    QLineEdit *other;
    QPushButton *cmdCancel;
};

// Stands in for the salary window: records the salary and has a Search button.
class SalaryTarget : public QWidget, public core::SalaryReceiver
{
public:
    // Takes no name, since it stands in for a single window. Its Search button is the second way
    // into the search window, beside the main window's menu.
    SalaryTarget()
    {
        setObjectName(QLatin1String(WindowName::FrmWorkerSalary));
        setAttribute(Qt::WA_DeleteOnClose);
        auto *layout = new QVBoxLayout(this);
        auto *search = new QPushButton(QStringLiteral("&Search"), this);
        // The search window's salary tab has a button of the same name, so tests look this one up
        // among the salary window's own children.
        search->setObjectName(QStringLiteral("CmdSearch"));
        cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
        cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
        cmdCancel->setEnabled(false);
        layout->addWidget(search);
        layout->addWidget(cmdCancel);
        // Brings an open search window forward with its contents kept. The menu command differs:
        // it replaces the open window with a newly loaded one.
        connect(search, &QPushButton::clicked, this,
                [] { core::WindowRegistry::bringForwardOrOpen(WindowName::FrmSearch); });
        platform::WindowTracker::track(this);
        ++g_opened[objectName()];
    }
    // Flattens the record to one text so a single comparison covers the seven fields, for example
    // "1|Ravi|20|3000|February|" followed by the year and "|4".
    void receiveSalary(const core::SalaryRecord &r) override
    {
        // Days and pay come before month and year here, while the list's columns have month and
        // year first. Expected texts must follow this order.
        g_received[objectName()] << QStringList{r.salaryId, r.workerName, r.workingDays,
                                                r.totalPay, r.month,      r.year,
                                                r.workerId}
                                        .join(QLatin1Char('|'));
        // No widget is given the focus here, which is why back() leaves out its focus checks for
        // tab 0.
        cmdCancel->setEnabled(true);
    }
    QPushButton *cmdCancel;
};

void registerTargets()
{
    using core::WindowRegistry;
    // Placed as a child, the window sits in the main window's MDI area, where activeChild() can
    // find it.
    WindowRegistry::registerWindow(WindowName::FrmWorkerSalary, WindowRegistry::Placement::Child,
                                   [] { return new SalaryTarget; });
    // The factories run long after this loop has ended, so each lambda holds its own copy of the
    // name pointer.
    for (const char *name :
         {WindowName::FrmCustOrder, WindowName::FrmCustIn, WindowName::FrmSuppOrder})
        WindowRegistry::registerWindow(name, WindowRegistry::Placement::Child,
                                       [name] { return new NumberTarget(QLatin1String(name)); });
}

// Reduces rows to their record numbers, the first column on each tab, including the salary tab
// where that column has no width. A row without cells gives an empty text instead of an assertion.
QStringList firstColumn(const QList<QStringList> &rows)
{
    QStringList keys;
    for (const QStringList &row : rows)
        keys << row.value(0);
    return keys;
}

} // namespace

// Each test gets a new fixture and database from init(). The usual path is openSearch(), then
// search() to fill a tab's list, then a click on the tab's Back button, after which g_received
// shows what reached the target window. WindowFixture supplies the clicks, typing and row reading,
// and its responder answers message boxes; cleanup() checks that the boxes shown were the ones
// expected.
class TestSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::WindowFixture> f;

    // Names with an apostrophe, with "_" beside one that "_" as a wildcard would match,
    // two differing in letter case and one stored with blanks; on every tab a row whose
    // worker, customer or supplier is gone (number 99), and rows of two years.
    void seed()
    {
        core::Db &db = f->folder.db();
        // The id is the position plus one: O'Brien 1, Ann_Lee 2, AnnXLee 3, Ravi 4, RAVI 5 and Sam
        // 6. The salaries and orders below refer to these ids.
        const QStringList names{"O'Brien", "Ann_Lee", "AnnXLee", "Ravi", "RAVI", "  Sam  "};
        for (int i = 0; i < names.size(); ++i) {
            const QVariantList row{i + 1, names.at(i)};
            // The same id and name go into three tables, so one set of order rows yields the same
            // names on the order, invoice and supplier tabs.
            db.execute("INSERT INTO Worker (WorkerId, Name, WorkerTypeId) VALUES (?, ?, 1)", row);
            db.execute("INSERT INTO Customer (CustomerId, Name) VALUES (?, ?)", row);
            db.execute("INSERT INTO Supplier (SupplierId, Name) VALUES (?, ?)", row);
        }
        // SalaryId, WorkerId, month, year, days, pay.
        const QList<QVariantList> salaries{
            {7, 3, "February", kThisYear, 5, 750.0},  {1, 4, "February", kThisYear, 20, 3000.0},
            {2, 1, "January", kLastYear, 25, 3750.5}, {3, 2, "February", kLastYear, 22, 3300.0},
            {4, 99, "February", kThisYear, 10, 1500}, {5, 5, "february", kThisYear, 26, 3900},
            {6, 6, "March", kThisYear, 31, 250.0}};
        // The statement names no columns, so the six values must stay in the table's own column
        // order. Salary 7 is inserted first although the searches expect ascending ids, so
        // insertion order cannot pass for sorting.
        for (const QVariantList &s : salaries)
            db.execute("INSERT INTO WorkerSalary VALUES (?, ?, ?, ?, ?, ?)", s);
        // Number, customer or supplier, date, address, amount.
        const QList<QVariantList> orders{{12, 3, "2026-04-01 10:00:00", "12 Hill", 90.0},
                                         {7, 1, "2026-02-05 14:30:05", "  1 Road  ", 250.0},
                                         {8, 4, "2026-03-01 00:00:00", "2 Lane", 120.5},
                                         {9, 99, "2026-03-02 00:00:00", "Gone", 100.0},
                                         {10, 5, "2026-03-03 08:00:00", QVariant(), 75.0},
                                         {11, 2, "2026-03-04 00:00:00", "11 Park", 80.0}};
        // Number 12 goes in first, and 7, 8, 10, 11, 12 is the expected order: neither insertion
        // order nor text order, which would put "10" before "7".
        for (const QVariantList &o : orders) {
            // Order 10 has a null address, which is stored as NULL; shownValues() expects an empty
            // cell for it.
            db.execute("INSERT INTO CustOrder (OrderNo, CustomerId, OrderDate, DeliveryAddress,"
                       " CostPerPlate) VALUES (?, ?, ?, ?, ?)",
                       o);
            // Invoices repeat the orders' values, so number 7 belongs to O'Brien on both tabs and
            // the expected keys can be shared.
            db.execute("INSERT INTO CustInvoice (InvoiceNo, CustomerId, InvoiceDate,"
                       " DeliveryAddress, CostPerPlate) VALUES (?, ?, ?, ?, ?)",
                       o);
            // The address at position 3 is skipped, and the fifth value, a cost per plate above,
            // serves as the estimated amount: 90 for order 12.
            db.execute("INSERT INTO SupplierOrder (SuppOrderNo, SupplierId, OrderDate,"
                       " EstimatedAmount) VALUES (?, ?, ?, ?)",
                       {o.at(0), o.at(1), o.at(2), o.at(4)});
        }
    }

    // Gives nullptr both when the menu opens nothing and when the window does not become active in
    // time, so one QVERIFY in the test covers both. Focus and key tests depend on the window being
    // active.
    QWidget *openSearch()
    {
        QWidget *window = f->open(kMenu);
        if (window && !QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }
    QComboBox *combo(const QString &name) const { return f->control<QComboBox>(name); }
    platform::ReportList *list(const QString &name) const
    {
        return f->control<platform::ReportList>(name);
    }
    // The index counts the hint page too, so the supplier tab is 4.
    void showTab(int index) { f->control<QTabWidget>("SSTab1")->setCurrentIndex(index); }
    // Types the filter texts into the tab's boxes (an empty text leaves a box empty) and
    // clicks its Search button.
    void search(const Tab &tab, const QStringList &texts = {})
    {
        showTab(tab.index);
        // Fewer texts than boxes are fine: {"ravi"} fills just the worker box. More texts than the
        // tab has filters would index past the list. An empty text is skipped, not typed, so it
        // does not clear a box that already holds something.
        for (int i = 0; i < texts.size(); ++i)
            if (!texts.at(i).isEmpty())
                f->type(tab.filters.at(i), texts.at(i));
        f->click(tab.search);
    }
    // Returns the texts in the order of Tab::filters, so the result compares directly with a list
    // like the one given to search().
    QStringList filterTexts(const Tab &tab) const
    {
        QStringList texts;
        for (const QString &box : tab.filters)
            texts << f->text(box);
        return texts;
    }
    // Opens the salary stand-in and presses its Search button; the search window, which
    // the fixture's helpers then act on, or nullptr.
    QWidget *searchFromSalaryWindow(QPointer<QWidget> &salary)
    {
        // The main window has to be active first, because the salary window opens as a child
        // inside it.
        if (!f->main.window() || !QTest::qWaitForWindowActive(f->main.window()))
            return nullptr;
        // Assigned before the later steps that can fail, so the caller may hold a salary window
        // even when the result is nullptr.
        salary = core::WindowRegistry::show(WindowName::FrmWorkerSalary);
        if (!salary)
            return nullptr;
        QTest::mouseClick(salary->findChild<QPushButton *>("CmdSearch"), Qt::LeftButton);
        QWidget *window = platform::WindowTracker::find(WindowName::FrmSearch);
        if (!window || !QTest::qWaitForWindowActive(window))
            return nullptr;
        // This window was not opened through f->open(), so the fixture has to be pointed at it
        // before its helpers can find the controls.
        f->adopt(window);
        return window;
    }
    // Gives nullptr when there is no MDI area or no active child. The main window itself must
    // still exist, so this cannot be used once a test has closed it.
    QMdiSubWindow *activeChild() const
    {
        auto *area = f->main.window()->findChild<QMdiArea *>();
        return area ? area->activeSubWindow() : nullptr;
    }

private slots:
    void init()
    {
        // The records are globals that outlive each test; without clearing, one test's hand-backs
        // would be counted in the next.
        g_received.clear();
        g_opened.clear();
        f = std::make_unique<testing::WindowFixture>();
        registerTargets();
        // Needs the fixture's database, and must come before a window opens because the filter
        // lists are read at opening.
        seed();
    }
    void cleanup()
    {
        // Both counts are read before the reset destroys the responder. The comparisons wait until
        // after it, because a failing QCOMPARE returns at once and would skip the teardown.
        const int unexpected = f->responder.unexpected();
        const int pending = f->responder.pending();
        f.reset();
        QCOMPARE(unexpected, 0);
        QCOMPARE(pending, 0);
    }

    void layout()
    {
        QWidget *window = openSearch();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("FrmSearch"));
        QCOMPARE(window->windowTitle(), QStringLiteral(" Search Details"));
        // A window of its own, not a dialog, fixed in size, with a close button only.
        QVERIFY(window->isWindow());
        QVERIFY(!window->inherits("QDialog"));
        // Without a parent the window is not deleted along with the main window, which
        // outlivesTheMainWindow() depends on.
        QVERIFY(window->parentWidget() == nullptr);
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        auto *tabs = f->control<QTabWidget>("SSTab1");
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions, (QStringList{"Worker Salary Details", "Customer Order",
                                        "Customer Invoice", "  ", "Supplier Order"}));
        QCOMPARE(tabs->currentIndex(), 0);
        // The 12 pt caption font is the tab bar's only; the pages' labels keep theirs.
        QCOMPARE(tabs->tabBar()->font().pointSizeF(), 12.0);
        QVERIFY(tabs->tabBar()->font().bold());
        QCOMPARE(f->control<QLabel>("lblName")->font().pointSizeF(), 9.75);
        QCOMPARE(f->control<QPushButton>("CmdSearch")->font().pointSizeF(), 9.75);
        // The fourth tab holds its hint alone.
        const QList<QWidget *> onHint =
            tabs->widget(3)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Only direct children were collected, so a single entry means that nothing else was
        // placed on the page.
        QCOMPARE(onHint.size(), 1);
        auto *hint = qobject_cast<QLabel *>(onHint.first());
        QVERIFY(hint);
        QCOMPARE(hint->text(), QStringLiteral("Please select the Appropriate Tab for Search"));

        // Filters: editable, typed texts add no entry.
        for (const Tab &tab : kTabs)
            for (const QString &name : tab.filters) {
                QVERIFY2(combo(name)->isEditable(), qPrintable(name));
                // With NoInsert, pressing Enter in the box does not add the typed text to its
                // entries.
                QCOMPARE(combo(name)->insertPolicy(), QComboBox::NoInsert);
                // Qt gives an editable combo box an inline completer by default, which could
                // extend or replace a typed filter, so the window must have none.
                QVERIFY(!combo(name)->completer());
            }

        // The column orders differ: invoices show the date before the name, customer orders the
        // name before the date. The rows in shownValues() follow these headings.
        const QHash<QString, QStringList> headings{
            {"LstSearch",
             {"SalaryId", "WorkerName", "Paymonth", "PayYear", "WorkingDays", "TotalPay",
              "WorkerId"}},
            {"LstCustSearch",
             {"OrderNo", "Customer Name", "Order Date", "Delivery Address", "Cost Per Plate"}},
            {"LstCInv", {"Invoice no", "Invoice Date", "Name"}},
            {"LstSOrd", {"Supplier OrderNo", "Order Date", "Supplier Name", "Estimated Amount"}}};
        for (auto it = headings.cbegin(); it != headings.cend(); ++it) {
            platform::ReportList *view = list(it.key());
            QStringList shown;
            for (int c = 0; c < view->columnCount(); ++c)
                shown << view->model()->headerData(c, Qt::Horizontal).toString();
            QCOMPARE(shown, it.value());
        }
        // The salary and worker numbers' columns have no width; the visible columns share
        // the width.
        for (int index : {0, 1}) {
            // The page must be showing and its pending layout events handled before the column
            // widths mean anything.
            showTab(index);
            platform::ReportList *view = list(tabAt(index).list);
            QApplication::processEvents();
            // On the salary tab the visible columns are 1 to 5, between the two of zero width; on
            // the order tab they run from 0 to 4.
            const int first = index == 0 ? 1 : 0;
            const int last = index == 0 ? 5 : view->columnCount() - 1;
            if (index == 0) {
                QCOMPARE(view->columnWidth(0), 0);
                QCOMPARE(view->columnWidth(6), 0);
            }
            for (int c = first + 1; c <= last; ++c)
                QCOMPARE(view->columnWidth(c), view->columnWidth(first));
            // Equal widths alone would also hold if the columns had collapsed to nothing, so a
            // real width is required too.
            QVERIFY(view->columnWidth(first) > 50);
        }
    }

    void load()
    {
        // A worker added with a name stored with blanks shows them in the list.
        QVERIFY(openSearch());
        // The names are expected in id order, with "Ravi" and "RAVI" as separate entries and Sam's
        // blanks kept.
        const QStringList names{"O'Brien", "Ann_Lee", "AnnXLee", "Ravi", "RAVI", "  Sam  "};
        for (const char *box : {"CboWorkerName", "CboCName", "CboCInvName", "CboSName"})
            QCOMPARE(f->entries(box), names);
        // Sorted as numbers. The orphan 9 is offered as a filter although a search for it finds no
        // row.
        const QStringList numbers{"7", "8", "9", "10", "11", "12"};
        for (const char *box : {"CboOrderNo", "CboCInvoiceNo", "CboSOrderNo"})
            QCOMPARE(f->entries(box), numbers);
        // Seven salaries share two years, so each year has to be listed once, the earlier first.
        QCOMPARE(f->entries("CboYear"), (QStringList{kLastYear, kThisYear}));
        QCOMPARE(f->entries("CboMonth"), kMonths);
        for (const Tab &tab : kTabs)
            for (const QString &box : tab.filters)
                QVERIFY2(f->text(box).isEmpty(), qPrintable(box));
    }

    // Each row gives a tab index, the texts for its filters in order, and the record numbers
    // expected in the first column.
    void search_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QStringList>("keys");
        // Serves the order, invoice and supplier tabs alike, since they are seeded with the same
        // numbers; 9 is left out because its customer or supplier does not exist.
        const QStringList all{"7", "8", "10", "11", "12"};
        QTest::newRow("salary all, orphan left out")
            << 0 << QStringList{} << QStringList{"1", "2", "3", "5", "6", "7"};
        // Salary 5, stored as "february", must match as well. Salary 3 is from last year and
        // salary 4 has no worker, which leaves 1, 5 and 7.
        QTest::newRow("salary February this year")
            << 0 << QStringList{"", "February", kThisYear} << QStringList{"1", "5", "7"};
        QTest::newRow("salary last year")
            << 0 << QStringList{"", "", kLastYear} << QStringList{"2", "3"};
        QTest::newRow("salary other letter case")
            << 0 << QStringList{"ravi"} << QStringList{"1", "5"};
        QTest::newRow("salary apostrophe") << 0 << QStringList{"O'Brien"} << QStringList{"2"};
        // If "_" acted as a wildcard, AnnXLee would match too and salary 7 would join salary 3.
        QTest::newRow("salary underscore no wildcard")
            << 0 << QStringList{"Ann_Lee"} << QStringList{"3"};
        QTest::newRow("salary percent no wildcard") << 0 << QStringList{"%"} << QStringList{};
        // Three blanks count as a name to look for and find nothing, whereas an empty box sets no
        // condition at all.
        QTest::newRow("salary blanks-only name") << 0 << QStringList{"   "} << QStringList{};
        QTest::newRow("salary all three")
            << 0 << QStringList{"AnnXLee", "february", kThisYear} << QStringList{"7"};
        QTest::newRow("salary no match") << 0 << QStringList{"Nobody"} << QStringList{};
        QTest::newRow("order all, orphan left out") << 1 << QStringList{} << all;
        QTest::newRow("order number") << 1 << QStringList{"8"} << QStringList{"8"};
        // The text is compared as a number, so "007" finds order 7.
        QTest::newRow("order leading zeros") << 1 << QStringList{"007"} << QStringList{"7"};
        QTest::newRow("order number with blanks") << 1 << QStringList{" 11 "} << QStringList{"11"};
        QTest::newRow("order orphan by number") << 1 << QStringList{"9"} << QStringList{};
        QTest::newRow("order name") << 1 << QStringList{"", "RAVI"} << QStringList{"8", "10"};
        QTest::newRow("order both") << 1 << QStringList{"7", "O'Brien"} << QStringList{"7"};
        // The two filters must both hold: order 7 exists and Ravi has an order, but order 7 is
        // O'Brien's.
        QTest::newRow("order both, other customer")
            << 1 << QStringList{"7", "Ravi"} << QStringList{};
        QTest::newRow("invoice all") << 2 << QStringList{} << all;
        QTest::newRow("invoice leading zeros") << 2 << QStringList{"0012"} << QStringList{"12"};
        QTest::newRow("invoice apostrophe") << 2 << QStringList{"", "O'Brien"} << QStringList{"7"};
        QTest::newRow("invoice underscore") << 2 << QStringList{"", "Ann_Lee"} << QStringList{"11"};
        QTest::newRow("supplier all") << 4 << QStringList{} << all;
        QTest::newRow("supplier number") << 4 << QStringList{"008"} << QStringList{"8"};
        QTest::newRow("supplier name case")
            << 4 << QStringList{"", "ravi"} << QStringList{"8", "10"};
        // 13 is a valid number that no order has, so the list is empty and no message box appears.
        QTest::newRow("supplier no match") << 4 << QStringList{"13"} << QStringList{};
    }
    // Shares its name with the helper above; the calls with a Tab argument go to the helper.
    void search()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, filters);
        QFETCH(QStringList, keys);
        QVERIFY(openSearch());
        const Tab &t = tabAt(tab);
        search(t, filters);
        QCOMPARE(firstColumn(f->rows(t.list)), keys);
        // The first row is selected after a search with results, so Back works without a click. An
        // empty list reports -1.
        QCOMPARE(list(t.list)->selectedRow(), keys.isEmpty() ? -1 : 0);
        // A search without matches empties a list that had rows.
        if (keys.isEmpty()) {
            // The list was empty before the first search, so that alone proves nothing about
            // clearing. It is filled with an unfiltered search, then the search without matches is
            // repeated.
            search(t);
            QVERIFY(list(t.list)->rowCount() > 0);
            search(t, filters);
            QCOMPARE(list(t.list)->rowCount(), 0);
        }
    }

    void numberFilterNotANumber_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("order letters") << 1 << "abc"
                                       << "The Order No \"abc\" is not a whole number.";
        QTest::newRow("order decimal") << 1 << "12.5"
                                       << "The Order No \"12.5\" is not a whole number.";
        // On the number filter, blanks alone are refused with a message instead of being taken as
        // an empty box.
        QTest::newRow("invoice blanks") << 2 << "   "
                                        << "The Invoice No \"   \" is not a whole number.";
        QTest::newRow("supplier trailing letter") << 4 << "8a"
                                                  << "The Order No \"8a\" is not a whole number.";
    }
    void numberFilterNotANumber()
    {
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QVERIFY(openSearch());
        const Tab &t = tabAt(tab);
        // A successful name search first puts orders 8 and 10 in the list, so there is something
        // that the refused search could wrongly change.
        search(t, {"", "RAVI"});
        const QList<QStringList> before = f->rows(t.list);
        QCOMPARE(before.size(), 2);
        f->type(t.filters.at(0), text);
        // O'Brien would match row 7 if the bad number were merely ignored, and that would show up
        // as a changed list.
        f->type(t.filters.at(1), QStringLiteral("O'Brien"));
        // The answer is queued before the click, because the message box is raised while the click
        // is being handled.
        f->responder.expect(platform::MsgAnswer::Ok);
        f->click(t.search);
        QCOMPARE(f->responder.texts(), QStringList{message});
        QCOMPARE(f->rows(t.list), before);
        QCOMPARE(filterTexts(t), (QStringList{text, "O'Brien"}));
    }

    void databaseFailureKeepsListAndFilters()
    {
        QVERIFY(openSearch());
        const Tab &orders = tabAt(1);
        search(orders, {"", "Ravi"});
        const QList<QStringList> before = f->rows(orders.list);
        // Renaming the table makes the next query fail while the window, its filter entries and
        // its rows are already loaded.
        f->folder.db().execute("ALTER TABLE Customer RENAME TO Gone");
        // Typed again because the successful search before it emptied the box.
        f->type(orders.filters.at(1), QStringLiteral("Ravi"));
        f->responder.expect(platform::MsgAnswer::Ok);
        f->click(orders.search);
        QCOMPARE(f->responder.boxes().size(), 1);
        QVERIFY2(f->responder.last().text.contains("Customer"),
                 qPrintable(f->responder.last().text));
        QCOMPARE(f->responder.last().icon, platform::MsgIcon::Critical);
        QCOMPARE(f->rows(orders.list), before);
        QCOMPARE(filterTexts(orders), (QStringList{"", "Ravi"}));
    }

    void filtersAfterSearch()
    {
        QVERIFY(openSearch());
        const Tab &orders = tabAt(1);
        const Tab &suppliers = tabAt(4);
        // Filled before the order tab is searched, so the later check can show that a search
        // clears just its own tab's boxes.
        showTab(suppliers.index);
        f->type(suppliers.filters.at(1), QStringLiteral("Ravi"));
        search(orders, {"8", "Ravi"});
        QCOMPARE(firstColumn(f->rows(orders.list)), QStringList{"8"});
        // Its own filters are empty with their entries kept; the other tab's untouched.
        QCOMPARE(filterTexts(orders), (QStringList{"", ""}));
        QCOMPARE(f->entries("CboOrderNo").size(), 6);
        QCOMPARE(f->entries("CboCName").size(), 6);
        QCOMPARE(filterTexts(suppliers), (QStringList{"", "Ravi"}));
        // Search again at once lists every row.
        f->click(orders.search);
        QCOMPARE(firstColumn(f->rows(orders.list)), (QStringList{"7", "8", "10", "11", "12"}));
        // The salary tab's month and year are emptied as well.
        search(tabAt(0), {"", "March", kThisYear});
        QCOMPARE(firstColumn(f->rows("LstSearch")), QStringList{"6"});
        QCOMPARE(filterTexts(tabAt(0)), (QStringList{"", "", ""}));
        QCOMPARE(f->entries("CboMonth"), kMonths);
    }

    void shownValues()
    {
        QVERIFY(openSearch());
        // The filter needs the blanks as stored to match Sam, yet the row shows the name trimmed.
        // The pay 250.0 appears as "250".
        search(tabAt(0), {"  Sam  "});
        QCOMPARE(f->rows("LstSearch"),
                 (QList<QStringList>{{"6", "Sam", "March", kThisYear, "31", "250", "6"}}));
        search(tabAt(0), {"O'Brien"});
        QCOMPARE(f->rows("LstSearch"),
                 (QList<QStringList>{{"2", "O'Brien", "January", kLastYear, "25", "3750.5", "1"}}));
        search(tabAt(1));
        const QList<QStringList> orders = f->rows("LstCustSearch");
        QCOMPARE(orders.value(0),
                 (QStringList{"7", "O'Brien", "05/02/2026 14:30:05", "1 Road", "250"}));
        // Order 8 is dated exactly midnight, so its date is shown without a time, unlike order 7
        // with 14:30:05.
        QCOMPARE(orders.value(1), (QStringList{"8", "Ravi", "01/03/2026", "2 Lane", "120.5"}));
        QCOMPARE(orders.value(2), (QStringList{"10", "RAVI", "03/03/2026 08:00:00", "", "75"}));
        search(tabAt(2));
        QCOMPARE(f->rows("LstCInv").value(0), (QStringList{"7", "05/02/2026 14:30:05", "O'Brien"}));
        // Supplier Sam exists but has no order, so the list must be empty.
        search(tabAt(4), {"", "  Sam  "});
        QCOMPARE(f->rows("LstSOrd"), QList<QStringList>{});
        search(tabAt(4), {"12"});
        QCOMPARE(f->rows("LstSOrd"),
                 (QList<QStringList>{{"12", "01/04/2026 10:00:00", "AnnXLee", "90"}}));
    }

    void back_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("targetOpen");
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QString>("handed");
        // Salary 1 is the first row of an unfiltered search: worker 4 is Ravi, with 20 days and a
        // pay of 3000. The order tabs hand back 7, their lowest number.
        const QString salary = QStringLiteral("1|Ravi|20|3000|February|") + kThisYear + "|4";
        // Two states of the target times two of the list, on four tabs, give 16 cases. The handed
        // text is not used in the cases with an empty list.
        for (bool open : {false, true})
            for (bool rows : {false, true}) {
                const QByteArray how = QByteArray(open ? "target open" : "target closed") +
                                       (rows ? ", rows" : ", empty list");
                QTest::newRow("salary, " + how) << 0 << open << rows << salary;
                QTest::newRow("order, " + how) << 1 << open << rows << "7";
                QTest::newRow("invoice, " + how) << 2 << open << rows << "7";
                QTest::newRow("supplier order, " + how) << 4 << open << rows << "7";
            }
    }
    void back()
    {
        QFETCH(int, tab);
        QFETCH(bool, targetOpen);
        QFETCH(bool, withRows);
        QFETCH(QString, handed);
        // A QPointer turns null when the window is deleted, which is how the test sees that Back
        // closed it.
        QPointer<QWidget> window = openSearch();
        QVERIFY(window);
        const Tab &t = tabAt(tab);
        QPointer<QWidget> target;
        if (targetOpen) {
            target = core::WindowRegistry::show(t.target);
            QVERIFY(target);
            // Opening the target takes the user away from the search window, so that window is
            // made active again before its button is clicked.
            core::WindowRegistry::activate(window);
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        if (withRows)
            search(t);
        else
            showTab(t.index);
        f->click(t.back);
        // deleteLater() destroys an object only when its deferred-delete event is handled, so
        // those events are run here before the pointers are checked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The target is open once, the active window of the active main window.
        QWidget *shown = platform::WindowTracker::find(t.target);
        QVERIFY(shown);
        if (targetOpen)
            QCOMPARE(shown, target.data());
        QCOMPARE(g_opened.value(t.target), 1);
        QVERIFY(activeChild());
        QCOMPARE(activeChild()->widget(), shown);
        auto *cancel = shown->findChild<QPushButton *>("cmdCancel");
        // With an empty list Back still opens the target or brings it forward, but it hands
        // nothing over and the search window stays open.
        if (!withRows) {
            QVERIFY(window);
            QVERIFY(window->isVisible());
            QCOMPARE(g_received.value(t.target), QStringList{});
            QVERIFY(!cancel->isEnabled());
            return;
        }
        QVERIFY(!window);
        QCOMPARE(g_received.value(t.target), QStringList{handed});
        QVERIFY(cancel->isEnabled());
        // Window activation arrives through the event loop, so this is retried until it holds or
        // times out.
        QTRY_COMPARE(QApplication::activeWindow(), f->main.window());
        if (tab != 0) {
            // The number box has the focus in the active window.
            QCOMPARE(f->main.window()->focusWidget(), shown->findChild<QLineEdit *>("TxtNumber"));
            // The main window remembers a focus widget even when inactive; the application reports
            // one only for the active window, so this check is the stronger of the two.
            QCOMPARE(QApplication::focusWidget(), shown->findChild<QLineEdit *>("TxtNumber"));
        }
    }

    void backHandsTheClickedRow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("handed");
        // Row 2 of the unfiltered salaries is salary 3: worker 2, Ann_Lee, with 22 days in
        // February of last year. On the other tabs row 2 of 7, 8, 10 is order 10.
        QTest::newRow("salary") << 0
                                << QStringLiteral("3|Ann_Lee|22|3300|February|") + kLastYear + "|2";
        QTest::newRow("order") << 1 << "10";
        QTest::newRow("invoice") << 2 << "10";
        QTest::newRow("supplier order") << 4 << "10";
    }
    void backHandsTheClickedRow()
    {
        QFETCH(int, tab);
        QFETCH(QString, handed);
        QVERIFY(openSearch());
        const Tab &t = tabAt(tab);
        search(t);
        // Rows count from zero. Row 2 differs from the row that a search selects by itself, so
        // handing it back proves that the click was followed.
        f->clickRow(t.list, 2);
        QCOMPARE(list(t.list)->selectedRow(), 2);
        f->click(t.back);
        QCOMPARE(g_received.value(t.target), QStringList{handed});
    }

    void accessKeysRunTheShownTab()
    {
        QPointer<QWidget> window = openSearch();
        QVERIFY(window);
        showTab(2);
        f->control("CboCInvName")->setFocus(Qt::OtherFocusReason);
        // Keys are sent to whichever widget has the focus, as real typing would be, so a misplaced
        // focus makes the test fail.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ravi"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(firstColumn(f->rows("LstCInv")), (QStringList{"8", "10"}));
        // The order tab's list is still empty, so Alt+S pressed the Search button of the shown tab
        // and not its neighbour's.
        QCOMPARE(list("LstCustSearch")->rowCount(), 0);
        // Down moves to the second row; Alt+B hands it back.
        list("LstCInv")->setFocus(Qt::OtherFocusReason);
        // The search left row 0, invoice 8, selected, so one step down reaches invoice 10.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(g_received.value(WindowName::FrmCustIn), QStringList{"10"});
        QTRY_VERIFY(!window);
        // Enter on a filter presses no button; Escape does not close the window.
        window = openSearch();
        f->control("CboWorkerName")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(window);
        // An unfiltered search would have listed six salaries, so an empty list means that Enter
        // started none.
        QCOMPARE(list("LstSearch")->rowCount(), 0);
    }

    void orderFromTheSalaryWindow()
    {
        QPointer<QWidget> salary;
        QPointer<QWidget> window = searchFromSalaryWindow(salary);
        QVERIFY(window);
        search(tabAt(1), {"11"});
        QTest::mouseClick(window->findChild<QPushButton *>("CmdCoBack"), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The tab decides who gets the number, not the window that opened the search: an order
        // goes to the order window even when started from the salary window.
        QCOMPARE(g_received.value(WindowName::FrmCustOrder), QStringList{"11"});
        QVERIFY(!window);
        // The salary window is still open and got nothing.
        QVERIFY(salary);
        QCOMPARE(g_received.value(WindowName::FrmWorkerSalary), QStringList{});
        QVERIFY(!salary->findChild<QPushButton *>("cmdCancel")->isEnabled());
    }

    void invoiceLoadsWhenItsBoxIsLeft()
    {
        QVERIFY(openSearch());
        search(tabAt(2), {"8"});
        f->click("CmdCIBack");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The cast holds because registerTargets() builds a NumberTarget for this name.
        auto *invoice =
            static_cast<NumberTarget *>(platform::WindowTracker::find(WindowName::FrmCustIn));
        QVERIFY(invoice);
        // The main window must be active before the click, since moving the focus is what triggers
        // the leave check.
        QTRY_COMPARE(QApplication::activeWindow(), f->main.window());
        // A click elsewhere in the invoice window leaves its number box.
        QTest::mouseClick(invoice->other, Qt::LeftButton, {}, invoice->other->rect().center());
        // A single entry means that the box was left once, and that it still held the number
        // handed over.
        QCOMPARE(g_received.value(QStringLiteral("FrmCustIn left")), QStringList{"8"});
    }

    void searchButtonsBringTheOpenWindowForward()
    {
        QPointer<QWidget> salary;
        QPointer<QWidget> window = searchFromSalaryWindow(salary);
        QVERIFY(window);
        // The rows here, the text on another tab and the worker added next are three marks that a
        // reloaded or replaced window would not preserve.
        search(tabAt(0), {"Ravi"});
        f->type("CboCName", QStringLiteral("O'Brien"));
        f->folder.db().execute("INSERT INTO Worker (WorkerId, Name) VALUES (50, 'Latecomer')");
        core::WindowRegistry::activate(salary);
        QTest::mouseClick(salary->findChild<QPushButton *>("CmdSearch"), Qt::LeftButton);
        QApplication::processEvents();
        // The same window, come forward, with its lists, rows and texts as they were.
        int searches = 0;
        for (QWidget *open : platform::WindowTracker::openWindows())
            searches += open->objectName() == QLatin1String(WindowName::FrmSearch);
        QCOMPARE(searches, 1);
        QCOMPARE(platform::WindowTracker::find(WindowName::FrmSearch), window.data());
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        // The filter lists are read when the window opens, so a worker added since then must not
        // appear.
        QVERIFY(!f->entries("CboWorkerName").contains("Latecomer"));
        QCOMPARE(firstColumn(f->rows("LstSearch")), (QStringList{"1", "5"}));
        QCOMPARE(f->text("CboCName"), QStringLiteral("O'Brien"));
    }

    void menuCommandsLoadAnewAndClose()
    {
        QPointer<QWidget> first = openSearch();
        QVERIFY(first);
        // Added while the first window is open, so the name can appear only in a window that loads
        // its lists afterwards.
        f->folder.db().execute("INSERT INTO Worker (WorkerId, Name) VALUES (50, 'Latecomer')");
        // The user goes back to the main window's menu.
        core::WindowRegistry::activate(f->main.window());
        QPointer<QWidget> second = openSearch();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The menu closes the old window and opens a new one, unlike the salary window's Search
        // button, which keeps the open one.
        QVERIFY(!first);
        QVERIFY(second);
        QVERIFY(f->entries("CboWorkerName").contains("Latecomer"));
        // Any other menu command closes it.
        core::WindowRegistry::activate(f->main.window());
        QVERIFY(f->open({"&Master", "&Customer Details"}));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
    }

    void outlivesTheMainWindow()
    {
        QPointer<QWidget> window = openSearch();
        QVERIFY(window);
        // Fills the list, so that Back would have a row to hand over if a main window were there.
        search(tabAt(1));
        f->main.window()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // From here on, helpers that go through the main window, such as activeChild(), must not
        // be called.
        QVERIFY(!f->main.window());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // Back hands nothing back and the window stays.
        f->click("CmdCoBack");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window);
        QCOMPARE(g_received.value(WindowName::FrmCustOrder), QStringList{});
        // Back left the window open and it has no parent to close it, so the test closes it itself
        // before cleanup().
        window->close();
    }
};

// Supplies main() with the application object that the widgets need. The .moc file is included
// below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
