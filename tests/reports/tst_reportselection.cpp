// The report selection windows, opened through the main window's menu over orders,
// invoices, supplier orders and salaries: their lists at load, the check of
// "Show Report", the prints and the closing afterwards.
#include "core/storage/Program.h"
#include "platform/MessageBox.h"
#include "platform/WindowTracker.h"
#include "reports/ReportFixture.h"
#include "reports/engine/ReportPreview.h"
#include "support/Previews.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using platform::MsgAnswer;

namespace {

// The salary window's month list is compared with these names at load, and the seeded salary rows
// spell their months the same way, such as "March".
const QStringList kFullMonths{"January",   "February", "March",    "April",
                              "May",       "June",     "July",     "August",
                              "September", "October",  "November", "December"};
// The spellings are mixed: "April" and "July" stand in full, the other long names are cut. A data
// row for a monthly window has to use these exact texts, so December is asked for as "Dec";
// "December" would not be found in the list.
const QStringList kShortMonths{"Jan",  "Feb", "Mar", "April", "May", "Jun",
                               "July", "Aug", "Sep", "Oct",   "Nov", "Dec"};

// The menu command of each window.
QStringList menuOf(const QString &window)
{
    static const QHash<QString, QStringList> menus = {
        {"FrmCustOrdReport", {"&Report", "Customer Order"}},
        {"FrmCustInvReport", {"&Report", "Customer Invoice"}},
        {"FrmWorkerSalaryRpt", {"&Report", "WorkerSalary"}},
        {"FrmMnthOrdReport", {"&Report", "Monthly Customer Order Report"}},
        {"FrmMonSuppOrd", {"&Report", "Monthly supplier Order report"}},
        {"SuppOrdReport", {"&Report", "Supplier Order Report"}},
        {"FrmSuppInvReport", {"&Report", "Supplier Invoice Report"}},
    };
    // A window without an entry here yields an empty path.
    return menus.value(window);
}

// The pick lists of each window, in order.
QStringList picksOf(const QString &window)
{
    // The order counts. chooseAll() pairs its values with these names by position, pickTexts()
    // returns the texts in the same order, and closingAfterThePreview() starts its Tab from the
    // last one. The same name can hold different things: Combo1 is the second list of the salary
    // window but the first of the monthly ones.
    static const QHash<QString, QStringList> picks = {
        {"FrmCustOrdReport", {"CboCO"}},
        {"FrmCustInvReport", {"CboCI"}},
        {"FrmWorkerSalaryRpt", {"CboId", "Combo1"}},
        {"FrmMnthOrdReport", {"Combo1", "Combo2"}},
        {"FrmMonSuppOrd", {"Combo1", "Combo2"}},
        {"SuppOrdReport", {"CboSO"}},
        {"FrmSuppInvReport", {"CboSI"}},
    };
    // A window missing from the table gives an empty list, and chooseAll() would then return true
    // without having chosen anything, so a new window needs its entry here first.
    return picks.value(window);
}

// The years expected in the monthly windows follow the machine's clock: with a current year of
// 2010 the result is 2007, 2008, 2009, 2010.
QStringList yearsOffered()
{
    QStringList years;
    // The lower limit of 2008 keeps that year in the list even when the clock stands earlier,
    // giving 2007 and 2008; the monthly print rows choose 2008.
    for (int year = 2007; year <= std::max(2008, QDate::currentDate().year()); ++year)
        years << QString::number(year);
    return years;
}

// Callers vary just the number and the invoice date. The delivery date is the same June day in
// every row added here, so a monthly report that selected by it instead of by InvoiceDate would
// miss the April rows that print() expects.
void addCustomerInvoice(core::Db &db, int invoiceNo, const QString &date)
{
    db.insertRow("CustInvoice", {{"InvoiceNo", invoiceNo},
                                 {"OrderNo", 1},
                                 {"CustomerId", 1},
                                 {"DeliveryAddress", "Hall 9"},
                                 {"InvoiceDate", date},
                                 {"DeliveryDate", "2008-06-01 00:00:00"},
                                 {"CostPerPlate", 100.0},
                                 {"MinPeople", 10.0},
                                 {"MaxPeople", 20.0},
                                 {"MinCost", 1000.0},
                                 {"MaxCost", 2000.0}});
}

// Writes the order row alone, without lines. The date is the value that matters to the monthly
// supplier report; supplier and amount are the same for every order added here.
void addSupplierOrder(core::Db &db, int orderNo, const QString &date)
{
    db.insertRow("SupplierOrder", {{"SuppOrderNo", orderNo},
                                   {"SupplierId", 8},
                                   {"OrderDate", date},
                                   {"EstimatedAmount", 500.0}});
}

// Customer orders 1 (three lines) and 2 (none) with their invoices, customer invoices
// of April 2008 at several times of day beside March and May 2008 and April 2007;
// supplier orders 1 (three lines) and 2 (none) with their invoices, and supplier
// orders of December 2008, December 2007, November 2008 and July 2008; worker 1 paid
// for "March" in 2007 and 2008 and for "April" 2008, worker 2 for "March" 2008.
void seed(core::Db &db)
{
    // This comes first and takes the numbers 1 and 2 for the documents, which is why the rows
    // added below start at 3. The entry lists in windowAtLoadAndNothingChosen_data() depend on
    // these totals: eight customer invoices and six supplier orders.
    testing::addDocuments(db);
    // Invoices 3 to 5 lie on the first second, in the middle and on the last second of April 2008.
    // Invoices 6 and 7 lie one second outside on either side, and 8 has the right month in the
    // wrong year. A month range that is off at an end, or that ignores the time of day, therefore
    // changes the print.
    addCustomerInvoice(db, 3, "2008-04-01 00:00:00");
    addCustomerInvoice(db, 4, "2008-04-15 13:45:00");
    addCustomerInvoice(db, 5, "2008-04-30 23:59:59");
    addCustomerInvoice(db, 6, "2008-03-31 23:59:59");
    addCustomerInvoice(db, 7, "2008-05-01 00:00:00");
    addCustomerInvoice(db, 8, "2007-04-15 13:45:00");
    // December is the month whose end falls in the next year. Order 3 is the one to be found; 4
    // has the right month a year too early, and 5 misses the start of the month by one second.
    addSupplierOrder(db, 3, "2008-12-03 08:00:00");
    addSupplierOrder(db, 4, "2007-12-20 10:00:00");
    addSupplierOrder(db, 5, "2008-11-30 23:59:59");
    addSupplierOrder(db, 6, "2008-07-14 12:00:00");
    testing::addWorker(db, 1, 1, "Ravi");
    testing::addWorker(db, 2, 1, "Mohan");
    // Every salary row has its own pair of figures, from 21 and 2100 to 24 and 3600, so the print
    // rows can tell from the figures alone which salaries were printed.
    testing::addSalary(db, 1, 1, "March", "2007", 21, 2100);
    testing::addSalary(db, 2, 1, "March", "2008", 22, 2200);
    testing::addSalary(db, 3, 1, "April", "2008", 23, 2300);
    testing::addSalary(db, 4, 2, "March", "2008", 24, 3600);
}

// The main window over the seeded rows, with the previews closed when the case ends.
struct ReportWindows {
    // Declared before f, so it is constructed first and destroyed last, after the fixture with the
    // main window has gone. Swapping the two members would reverse that order.
    testing::ClosePreviews closePreviews;
    testing::WindowFixture f;

    // The rows go in once the fixture is built and before a report window is opened, so that the
    // lists find them at load.
    ReportWindows() { seed(f.folder.db()); }

    // Returns null both when the command opened nothing and when the window did not become active
    // in time. Callers check the result with QVERIFY, which cannot be used here because it returns
    // without a value.
    QWidget *open(const QString &window)
    {
        // An earlier report window may still be the active one, as in the cases that open two, so
        // the main window is brought forward before its menu is used.
        f.main.window()->activateWindow();
        QWidget *opened = f.open(menuOf(window));
        // The wait matters for the keyboard: choose() and the Tab and Space presses send keys to
        // the application's focus widget, which exists only while a window of the application is
        // active.
        return opened && QTest::qWaitForWindowActive(opened) ? opened : nullptr;
    }
};

// Gives null for a null window as well as for an unknown name, so choose() can report both as
// false.
QComboBox *combo(QWidget *window, const QString &name)
{
    return window ? window->findChild<QComboBox *>(name) : nullptr;
}

// Gives a pick list its value as the user does: typed, key by key, into an editable
// list; chosen from a drop-down list. False when the list has no such entry.
bool choose(QWidget *window, const QString &name, const QString &value)
{
    QComboBox *list = combo(window, name);
    if (!list)
        return false;
    // An editable list takes text that is not among its entries. That is how the print rows get
    // "99", "abc" and "  1 " into the supplier windows.
    if (list->isEditable()) {
        // The keys below go to whatever widget has the focus, so the list must get it first.
        list->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), value);
        // The text is compared untrimmed, which proves that leading and trailing blanks arrived as
        // typed.
        return list->currentText() == value;
    }
    // findText() matches the whole text and its case by default, so "Mar" is found in a monthly
    // window's list and "March" is not.
    const int index = list->findText(value);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}

// Gives each of the window's pick lists, in order, its value.
bool chooseAll(QWidget *window, const QStringList &values)
{
    // The window must not be null, and its object name has to be a key of the table in picksOf().
    const QStringList picks = picksOf(window->objectName());
    // Stops at the first list that refuses its value. values.value(i) yields an empty string when
    // there are fewer values than lists, and surplus values are ignored.
    for (int i = 0; i < picks.size(); ++i)
        if (!choose(window, picks[i], values.value(i)))
            return false;
    return true;
}

// The texts of the window's pick lists, in order.
QStringList pickTexts(QWidget *window)
{
    // Used after a refused or failed print to show that the choices are still there. Every list
    // named in picksOf() must exist in the window, as the result of combo() is not checked.
    QStringList texts;
    for (const QString &pick : picksOf(window->objectName()))
        texts << combo(window, pick)->currentText();
    return texts;
}

// Clicks the button and then lets the closing finish. The window may be deleted when this returns,
// so callers keep it in a QPointer and test that afterwards.
void clickShowReport(QWidget *window)
{
    auto *button = window->findChild<QAbstractButton *>("Command1");
    // A failure here leaves just this helper: the case is marked as failed, but its next
    // statements still run.
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QApplication::processEvents();
    // A window with WA_DeleteOnClose is deleted through a posted DeferredDelete event, which
    // processEvents() may leave waiting. Sending such events explicitly makes the QPointer null
    // before the caller looks at it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How often each text stands on the preview's pages.
int occurrences(const reports::ReportPreview *preview, const QString &text)
{
    // Whole texts are counted, not parts of them: "21" is expected once in the salary print
    // although "2100" stands there too. The sum runs over all pages, so a row that moves to a
    // later page still counts.
    int count = 0;
    for (int page = 0; page < preview->pageCount(); ++page)
        count += int(preview->document().page(page).texts().count(text));
    return count;
}

// Serves the failure messages of print(), which show everything the preview holds next to the text
// that was missing or too many.
QStringList allTexts(const reports::ReportPreview *preview)
{
    QStringList texts;
    for (int page = 0; page < preview->pageCount(); ++page)
        texts << preview->document().page(page).texts();
    return texts;
}

} // namespace

// Qt Test runs a slot once for each row of the function with the same name and "_data". Every run
// builds and seeds its own ReportWindows, so no case relies on windows or choices left by another.
class TestReportSelection : public QObject
{
    Q_OBJECT
private slots:
    // Each window at load: caption, border, fonts and colours, its lists' entries in
    // order with none chosen; "Show Report" with nothing chosen gives the window's
    // message and leaves the window as it was, with no preview.
    void windowAtLoadAndNothingChosen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        // True for a window that cannot be resized and has neither a minimize nor a maximize
        // button.
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("labelFont");
        // Selects between the two window backgrounds, and with it whether the button is orange.
        QTest::addColumn<bool>("peach");
        // One inner list for each pick list, in the order of picksOf().
        QTest::addColumn<QList<QStringList>>("entries");
        // Names the pick lists that accept typing; those not named are plain drop-down lists.
        QTest::addColumn<QStringList>("editable");
        QTest::addColumn<QString>("message");
        QTest::newRow("customer order")
            << "FrmCustOrdReport"
            << "CustomerOrder Report" << true << "Century Gothic" << false
            << QList<QStringList>{{"1", "2"}} << QStringList{} << "Please Select Order No.";
        QTest::newRow("supplier order")
            << "SuppOrdReport"
            << "Supplier Order Report" << true << "Century Gothic" << true
            << QList<QStringList>{{"1", "2", "3", "4", "5", "6"}} << QStringList{"CboSO"}
            << "Please Enter Supplier Order No.";
        // The blank at the end of the message belongs to the expected text, since messages are
        // compared exactly. The same holds for the blank that starts the salary window's caption
        // below.
        QTest::newRow("customer invoice")
            << "FrmCustInvReport"
            << "Customer Invoice Report" << true << "Century Gothic" << false
            << QList<QStringList>{{"1", "2", "3", "4", "5", "6", "7", "8"}} << QStringList{}
            << "Please Select Customer InvoiceNo ";
        QTest::newRow("supplier invoice")
            << "FrmSuppInvReport"
            << "Supplier Invoice Report" << true << "Century Gothic" << true
            << QList<QStringList>{{"1", "2"}} << QStringList{"CboSI"}
            << "Plz Select SupplierInvoiceNo.";
        QTest::newRow("worker salary") << "FrmWorkerSalaryRpt"
                                       << " Worker Salary Report" << true << "Century Gothic"
                                       << false << QList<QStringList>{{"1", "2"}, kFullMonths}
                                       << QStringList{} << "Please Fill both Month And WorkerId";
        QTest::newRow("monthly customer")
            << "FrmMnthOrdReport"
            << "Monthly Customer Order Report" << false << "Verdana" << false
            << QList<QStringList>{kShortMonths, yearsOffered()} << QStringList{}
            << "Select year and Month";
        QTest::newRow("monthly supplier") << "FrmMonSuppOrd"
                                          << "Monthly SupplierOrder" << false << "Verdana" << false
                                          << QList<QStringList>{kShortMonths, yearsOffered()}
                                          << QStringList{} << "Select year and Month";
    }
    void windowAtLoadAndNothingChosen()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(bool, fixed);
        QFETCH(QString, labelFont);
        QFETCH(bool, peach);
        QFETCH(QList<QStringList>, entries);
        QFETCH(QStringList, editable);
        QFETCH(QString, message);
        ReportWindows r;
        // The window deletes itself on closing, and a QPointer then turns null where a plain
        // pointer would dangle.
        QPointer<QWidget> w = r.open(window);
        QVERIFY(w);
        QCOMPARE(w->objectName(), window);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->isWindow() && !w->parentWidget() && w->isVisible());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(platform::WindowTracker::find(window), w.data());
        QVERIFY(!qobject_cast<QDialog *>(w.data()));
        const Qt::WindowFlags minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        // Equal minimum and maximum sizes are what makes a window fixed.
        QCOMPARE(w->minimumSize() == w->maximumSize(), fixed);
        // The two checks together demand both buttons or none. With a single button, a resizable
        // window fails here because the mask is incomplete, and a fixed one fails on the next line
        // because the mask is not empty.
        QCOMPARE((w->windowFlags() & minMax) == minMax, !fixed);
        QCOMPARE(bool(w->windowFlags() & minMax), !fixed);

        QCOMPARE(w->palette().color(QPalette::Window),
                 peach ? QColor(255, 224, 192) : QColor(224, 224, 224));
        auto *button = w->findChild<QAbstractButton *>("Command1");
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Show Report"));
        QCOMPARE(button->font().family(), QString("Century Gothic"));
        QVERIFY(button->font().bold());
        // Comparing the match with the flag checks both ways: the peach windows must have this
        // button colour and the others must not.
        QCOMPARE(button->palette().color(QPalette::Button) == QColor(255, 128, 0), peach);
        const QList<QLabel *> labels = w->findChildren<QLabel *>();
        // There is one label for each pick list, and none besides.
        QCOMPARE(labels.size(), entries.size());
        for (const QLabel *label : labels) {
            QCOMPARE(label->font().family(), labelFont);
            QCOMPARE(label->font().pointSizeF(), 9.75);
            QVERIFY(label->font().bold());
        }

        const QStringList picks = picksOf(window);
        QCOMPARE(picks.size(), entries.size());
        for (int i = 0; i < picks.size(); ++i) {
            QComboBox *list = combo(w, picks[i]);
            QVERIFY(list);
            QCOMPARE(r.f.entries(picks[i]), entries[i]);
            // An index of -1 means that no entry is chosen. It has to be checked because a combo
            // box filled in the usual way selects its first entry by itself.
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->currentText(), QString());
            QCOMPARE(list->isEditable(), editable.contains(picks[i]));
            if (list->isEditable()) {
                // NoInsert keeps Enter from adding typed text to the entries. A default completer
                // would complete the text while it is typed, so the window could receive something
                // other than what the user entered.
                QCOMPARE(list->insertPolicy(), QComboBox::NoInsert);
                QVERIFY(!list->completer());
            }
        }

        // The answer is arranged before the click, because the message comes up while the click is
        // being handled.
        r.f.responder.expect(MsgAnswer::Ok);
        clickShowReport(w);
        QCOMPARE(r.f.responder.texts(), QStringList{message});
        QCOMPARE(r.f.responder.last().buttons, platform::MsgButtons::Ok);
        QCOMPARE(r.f.responder.last().icon, platform::MsgIcon::None);
        QCOMPARE(r.f.responder.last().title, core::programTitle());
        // The first half tests that the window has not been deleted, and must come before the
        // pointer is used.
        QVERIFY(w && w->isVisible());
        for (const QString &pick : picks) {
            QCOMPARE(combo(w, pick)->currentIndex(), -1);
            QCOMPARE(r.f.entries(pick).size(), entries[picks.indexOf(pick)].size());
        }
        QVERIFY(testing::shownPreviews().isEmpty());
        QCOMPARE(r.f.responder.unexpected(), 0);
    }

    // The windows of two lists ask for both: one chosen alone gives the message.
    void oneOfTwoChoicesGivesTheMessage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("value");
        // The salary window is tried with either list alone; the two monthly windows share the
        // halves, the month in one and the year in the other.
        QTest::newRow("worker only") << "FrmWorkerSalaryRpt"
                                     << "CboId"
                                     << "1";
        QTest::newRow("pay month only") << "FrmWorkerSalaryRpt"
                                        << "Combo1"
                                        << "March";
        QTest::newRow("month only") << "FrmMnthOrdReport"
                                    << "Combo1"
                                    << "April";
        QTest::newRow("year only") << "FrmMonSuppOrd"
                                   << "Combo2"
                                   << "2008";
    }
    void oneOfTwoChoicesGivesTheMessage()
    {
        QFETCH(QString, window);
        QFETCH(QString, pick);
        QFETCH(QString, value);
        ReportWindows r;
        QPointer<QWidget> w = r.open(window);
        QVERIFY(w);
        QVERIFY(choose(w, pick, value));
        r.f.responder.expect(MsgAnswer::Ok);
        clickShowReport(w);
        // The count is enough here, as the wording is compared in windowAtLoadAndNothingChosen().
        QCOMPARE(r.f.responder.boxes().size(), 1);
        QVERIFY(w && w->isVisible());
        QCOMPARE(combo(w, pick)->currentText(), value);
        QVERIFY(testing::shownPreviews().isEmpty());
    }

    // The prints: with its choices a window shows its layout in a preview with the rows
    // chosen and is gone; a choice the report cannot take gives a message, no preview,
    // and the window stays with the text as typed.
    void print_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("layout"); // "": no preview
        // Empty when a preview is expected. Exactly one of layout and message is filled in each
        // row, and print() picks its branch by the layout.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("shown"); // each text as often as it is listed
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("order 1 with its three lines")
            << "FrmCustOrdReport" << QStringList{"1"} << "DataReport6"
            << "" << QStringList{"10/02/2008 14:30:00", "Kheer", "Tomato Soup", "Samosa", "115"}
            << QStringList{"11/02/2008 09:00:00"};
        // An order without lines must still print its head: the date and 90.5 appear, and no dish
        // does.
        QTest::newRow("order 2 without lines")
            << "FrmCustOrdReport" << QStringList{"2"} << "DataReport6"
            << "" << QStringList{"11/02/2008 09:00:00", "90.5"}
            << QStringList{"10/02/2008 14:30:00", "Kheer", "Tomato Soup", "Samosa"};
        QTest::newRow("customer invoice 1 with its three lines")
            << "FrmCustInvReport" << QStringList{"1"} << "DataReport7"
            << "" << QStringList{"12/02/2008 10:05:00", "Kheer", "Tomato Soup", "Samosa"}
            << QStringList{"01/04/2008"};
        // Both customer invoices of the documents print the same date and time, so it is the
        // missing dishes that tell this one from invoice 1.
        QTest::newRow("customer invoice 2 without lines")
            << "FrmCustInvReport" << QStringList{"2"} << "DataReport7"
            << "" << QStringList{"12/02/2008 10:05:00"}
            << QStringList{"Kheer", "Tomato Soup", "Samosa"};
        // The blanks around the number are ignored, and order 1 is printed. "Rice" is listed twice
        // because it has to stand on the pages exactly twice.
        QTest::newRow("supplier order typed with blanks around")
            << "SuppOrdReport" << QStringList{"  1 "} << "DataReport5"
            << "" << QStringList{"Rice", "Oil", "Rice", "05/02/2008 09:15:00"} << QStringList{};
        QTest::newRow("supplier order 2 without lines")
            << "SuppOrdReport" << QStringList{"2"} << "DataReport5"
            << "" << QStringList{"05/02/2008 09:15:00"} << QStringList{"Rice", "Oil"};
        // A whole number that no order has is not refused: the preview opens without the rows of
        // any order.
        QTest::newRow("supplier order no order has")
            << "SuppOrdReport" << QStringList{"99"} << "DataReport5"
            << "" << QStringList{} << QStringList{"Rice", "Oil", "05/02/2008 09:15:00"};
        QTest::newRow("supplier order not a number")
            << "SuppOrdReport" << QStringList{"abc"} << ""
            << "The supplier order number \"abc\" is not a whole number." << QStringList{}
            << QStringList{};
        QTest::newRow("supplier order not whole")
            << "SuppOrdReport" << QStringList{"1.5"} << ""
            << "The supplier order number \"1.5\" is not a whole number." << QStringList{}
            << QStringList{};
        // Blanks alone count as nothing entered, so the message is the one for an empty list and
        // not the one about whole numbers.
        QTest::newRow("supplier order blanks only")
            << "SuppOrdReport" << QStringList{"   "} << ""
            << "Please Enter Supplier Order No." << QStringList{} << QStringList{};
        QTest::newRow("supplier invoice 1 typed")
            << "FrmSuppInvReport" << QStringList{"1"} << "DataReport1"
            << "" << QStringList{"Rice", "Oil", "Rice", "06/02/2008 16:45:10"} << QStringList{};
        QTest::newRow("supplier invoice no invoice has")
            << "FrmSuppInvReport" << QStringList{"7"} << "DataReport1"
            << "" << QStringList{} << QStringList{"Rice", "Oil", "06/02/2008 16:45:10"};
        QTest::newRow("supplier invoice not a number")
            << "FrmSuppInvReport" << QStringList{"abc"} << ""
            << "The supplier invoice number \"abc\" is not a whole number." << QStringList{}
            << QStringList{};
        QTest::newRow("supplier invoice blanks only")
            << "FrmSuppInvReport" << QStringList{" "} << ""
            << "Plz Select SupplierInvoiceNo." << QStringList{} << QStringList{};
        // The salary window asks for no year, so March of 2007 and of 2008 both belong in the
        // print, while the worker's April and the other worker's March stay out.
        QTest::newRow("a worker's March of both years")
            << "FrmWorkerSalaryRpt" << QStringList{"1", "March"} << "DataReport4"
            << "" << QStringList{"21", "2100", "2007", "22", "2200", "2008"}
            << QStringList{"23", "2300", "24", "3600", "April"};
        // An invoice dated at midnight prints its date alone, "01/04/2008", while the others print
        // the time as well. The absent texts are the neighbours a second outside the month, the
        // same month of 2007 and the February invoices.
        QTest::newRow("April 2008 customer invoices")
            << "FrmMnthOrdReport" << QStringList{"April", "2008"} << "DataReport9"
            << "" << QStringList{"01/04/2008", "15/04/2008 13:45:00", "30/04/2008 23:59:59"}
            << QStringList{"31/03/2008 23:59:59", "01/05/2008", "15/04/2007 13:45:00",
                           "12/02/2008 10:05:00"};
        QTest::newRow("December 2008 supplier orders")
            << "FrmMonSuppOrd" << QStringList{"Dec", "2008"} << "DataReport15"
            << "" << QStringList{"03/12/2008 08:00:00"}
            << QStringList{"20/12/2007 10:00:00", "30/11/2008 23:59:59", "14/07/2008 12:00:00"};
        QTest::newRow("July 2008 supplier orders")
            << "FrmMonSuppOrd" << QStringList{"July", "2008"} << "DataReport15"
            << "" << QStringList{"14/07/2008 12:00:00"}
            << QStringList{"03/12/2008 08:00:00", "05/02/2008 09:15:00"};
    }
    void print()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, values);
        QFETCH(QString, layout);
        QFETCH(QString, message);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        ReportWindows r;
        QPointer<QWidget> w = r.open(window);
        QVERIFY(w);
        QVERIFY(chooseAll(w, values));
        // An answer is arranged just for the rows that expect a message; in the others the check
        // for no boxes below must hold.
        if (!message.isEmpty())
            r.f.responder.expect(MsgAnswer::Ok);
        clickShowReport(w);

        const QList<reports::ReportPreview *> previews = testing::shownPreviews();
        if (layout.isEmpty()) {
            QCOMPARE(r.f.responder.texts(), QStringList{message});
            QVERIFY(previews.isEmpty());
            QVERIFY(w && w->isVisible());
            QCOMPARE(pickTexts(w), values);
            return;
        }
        QVERIFY(r.f.responder.boxes().isEmpty());
        // Null here means that the window was really deleted and not merely hidden.
        QVERIFY(w.isNull());
        QVERIFY(!platform::WindowTracker::find(window));
        QCOMPARE(previews.size(), 1);
        const reports::ReportPreview *preview = previews.first();
        // The preview carries the layout's name as its title, which identifies the report that was
        // run.
        QCOMPARE(preview->windowTitle(), layout);
        const QString texts = allTexts(preview).join(" | ");
        // A text listed twice is visited twice with the same comparison: for "Rice" both visits
        // demand two occurrences. Listing it once would demand exactly one.
        for (const QString &text : shown)
            QVERIFY2(occurrences(preview, text) == shown.count(text),
                     qPrintable(text + " in " + texts));
        for (const QString &text : absent)
            QVERIFY2(occurrences(preview, text) == 0, qPrintable(text + " in " + texts));
        QVERIFY(r.f.main.window() && r.f.main.window()->isVisible());
    }

    // A number window closes only itself; a monthly window closes every window but the
    // main window, the supplier report window beside it too, and leaves its preview.
    // The print is asked for from the keyboard: Tab from the last list, then Space.
    void closingAfterThePreview_data()
    {
        QTest::addColumn<QString>("first");
        // Opened second, and a supplier window in every row, as the supplier commands leave the
        // window opened before them in place.
        QTest::addColumn<QString>("beside");
        // Repeats either first or beside and names the window whose report is printed.
        QTest::addColumn<QString>("printing");
        QTest::addColumn<QStringList>("values");
        // Object names of the report windows that must still be open after the print.
        QTest::addColumn<QStringList>("staying");
        QTest::newRow("monthly customer beside supplier order")
            << "FrmMnthOrdReport"
            << "SuppOrdReport"
            << "FrmMnthOrdReport" << QStringList{"April", "2008"} << QStringList{};
        QTest::newRow("monthly supplier beside supplier invoice")
            << "FrmMonSuppOrd"
            << "FrmSuppInvReport"
            << "FrmMonSuppOrd" << QStringList{"Dec", "2008"} << QStringList{};
        QTest::newRow("supplier order beside monthly customer")
            << "FrmMnthOrdReport"
            << "SuppOrdReport"
            << "SuppOrdReport" << QStringList{"1"} << QStringList{"FrmMnthOrdReport"};
        QTest::newRow("customer order beside supplier invoice")
            << "FrmCustOrdReport"
            << "FrmSuppInvReport"
            << "FrmCustOrdReport" << QStringList{"1"} << QStringList{"FrmSuppInvReport"};
    }
    void closingAfterThePreview()
    {
        QFETCH(QString, first);
        QFETCH(QString, beside);
        QFETCH(QString, printing);
        QFETCH(QStringList, values);
        QFETCH(QStringList, staying);
        ReportWindows r;
        QPointer<QWidget> firstWindow = r.open(first);
        QPointer<QWidget> besideWindow = r.open(beside);
        QVERIFY(firstWindow && besideWindow);
        // Opening the second window must have left the first one open, or the checks on closing
        // below would prove nothing.
        QCOMPARE(platform::WindowTracker::find(first), firstWindow.data());

        // This plain pointer is good until the print, which may delete the window; the checks
        // after it use the two QPointers.
        QWidget *w = printing == first ? firstWindow.data() : besideWindow.data();
        // The window opened last is the active one, so the printing window has to be brought
        // forward before it can take keys.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(chooseAll(w, values));
        combo(w, picksOf(printing).last())->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Checks the tab order: the button must directly follow the last pick list.
        QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget *>("Command1"));
        // Space triggers the button that has the focus, so this takes the same path as a click.
        // The two lines after it finish the closing as clickShowReport() does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(r.f.responder.boxes().isEmpty());
        QCOMPARE(testing::shownPreviews().size(), 1);
        QVERIFY(r.f.main.window() && r.f.main.window()->isVisible());
        // Gathers what the tracker still lists besides the main window, so that a window neither
        // opened nor expected by the row would show up too.
        QStringList open;
        for (QWidget *window : platform::WindowTracker::openWindows())
            if (window != r.f.main.window())
                open << window->objectName();
        // The preview is not one of the windows that are closed.
        open.removeAll(testing::shownPreviews().first()->objectName());
        QCOMPARE(open, staying);
        // A QPointer must be null exactly when its window is not among those staying, which
        // confirms by deletion what the tracker said by name.
        QCOMPARE(firstWindow.isNull(), !staying.contains(first));
        QCOMPARE(besideWindow.isNull(), !staying.contains(beside));
    }

    // A print that fails in the database leaves the window, and every other, open.
    void failedPrintKeepsTheWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("values");
        // The table that is dropped before the print, one the report of that window reads.
        QTest::addColumn<QString>("table");
        QTest::newRow("customer order") << "FrmCustOrdReport" << QStringList{"1"} << "CustOrder";
        QTest::newRow("monthly customer")
            << "FrmMnthOrdReport" << QStringList{"April", "2008"} << "CustInvoice";
        QTest::newRow("monthly supplier")
            << "FrmMonSuppOrd" << QStringList{"Dec", "2008"} << "SupplierOrder";
    }
    void failedPrintKeepsTheWindows()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, values);
        QFETCH(QString, table);
        ReportWindows r;
        QPointer<QWidget> w = r.open(window);
        // A second window stands open to show that a failed monthly print, which would otherwise
        // close the other windows, leaves them alone.
        QPointer<QWidget> beside = r.open("SuppOrdReport");
        QVERIFY(w && beside);
        QVERIFY(chooseAll(w, values));
        // Dropped after the windows are open and the choices made, so the lists have loaded
        // normally and the print is the first step to fail.
        r.f.folder.db().execute(qPrintable("DROP TABLE " + table));
        r.f.responder.expect(MsgAnswer::Ok);
        clickShowReport(w);
        QCOMPARE(r.f.responder.boxes().size(), 1);
        // The critical icon tells a database failure from the message for a missing choice, which
        // has no icon.
        QCOMPARE(r.f.responder.last().icon, platform::MsgIcon::Critical);
        QVERIFY(testing::shownPreviews().isEmpty());
        QVERIFY(w && w->isVisible());
        QVERIFY(beside && beside->isVisible());
        QCOMPARE(pickTexts(w), values);
    }

    // The supplier report commands close nothing: chosen again they bring their open
    // window forward, with its typed text, and open no second one.
    void supplierCommandTwiceLeavesOneWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("supplier order") << "SuppOrdReport";
        QTest::newRow("supplier invoice") << "FrmSuppInvReport";
    }
    void supplierCommandTwiceLeavesOneWindow()
    {
        QFETCH(QString, window);
        ReportWindows r;
        QPointer<QWidget> w = r.open(window);
        QVERIFY(w);
        const QString pick = picksOf(window).first();
        // "12" is not among the entries of either window, so finding it again later shows that the
        // typed text survived and was not reloaded from the list.
        QVERIFY(choose(w, pick, "12"));
        // open() activates the main window first, so the report window has lost its place in front
        // when the command is chosen again. The same pointer must come back.
        QCOMPARE(r.open(window), w.data());
        int named = 0;
        // Each match adds one to the count, which would reveal a second window of the same name
        // even though open() returned the first.
        for (QWidget *open : platform::WindowTracker::openWindows())
            named += open->objectName() == window;
        QCOMPARE(named, 1);
        QVERIFY(w->isVisible() && w->isActiveWindow());
        QCOMPARE(combo(w, pick)->currentText(), QString("12"));
    }
};

// Supplies main() with a QApplication and runs the class. The moc file is included below because a
// class with Q_OBJECT defined in a .cpp file needs its generated code in the same translation
// unit.
QTEST_MAIN(TestReportSelection)
#include "tst_reportselection.moc"
