/*
 * Runs four filtered searches, each on its own tab, and hands a found row to the window that edits
 * it. A search button describes its search as a Search value; runSearch() turns the filled filters
 * into bound conditions, and fillGrid() reads the rows into the tab's list. A back button goes
 * through handBack(), which opens the target window, passes it the row through a receiver
 * interface and then closes this window. The controls kept per tab in m_tabControls drive both the
 * starting focus and the Tab order.
 */
#include "reports/windows/FrmSearch.h"
#include "ui_FrmSearch.h"

#include "core/HandBack.h"
#include "core/Module1.h"
#include "core/storage/Text.h"
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowTracker.h"

#include <QApplication>
#include <QDate>
#include <QTabBar>

namespace reports {

namespace {

// Every statement reads its rows in key order, so that lists and the first row are stable.
const char *const kWorkers = "Select WorkerId,Name From Worker Order By WorkerId";
const char *const kCustomers = "Select CustomerId,Name From Customer Order By CustomerId";
const char *const kInvoices = "Select InvoiceNo From CustInvoice Order By InvoiceNo";
const char *const kSuppliers = "Select SupplierId,Name From Supplier Order By SupplierId";
const char *const kSuppOrders = "Select SuppOrderNo From SupplierOrder Order By SuppOrderNo";
const char *const kCustOrders = "Select OrderNo From CustOrder Order By OrderNo";

// The searches: inner joins, so a row whose worker, customer or supplier is gone is not
// listed. Names, months and years are text columns that compare ignoring letter case.
// A salary's worker number comes last, in a hidden column, for the hand-back.
const char *const kSalaries =
    "SELECT WorkerSalary.SalaryId, Worker.Name, WorkerSalary.PayMonth, WorkerSalary.PayYear,"
    " WorkerSalary.WorkingDays, WorkerSalary.TotalPay, WorkerSalary.WorkerId"
    " FROM WorkerSalary INNER JOIN Worker ON WorkerSalary.WorkerId = Worker.WorkerId";
// The columns must stay in the order of the headings of LstCustSearch; OrderDate, at index 2
// counted from 0, is the one CmdCOSearch_Click() names as a date.
const char *const kOrders =
    "SELECT CustOrder.OrderNo, Customer.Name, CustOrder.OrderDate, CustOrder.DeliveryAddress,"
    " CustOrder.CostPerPlate"
    " FROM CustOrder INNER JOIN Customer ON CustOrder.CustomerId = Customer.CustomerId";
// The number must stay first, since the hand-back reads column 0; InvoiceDate at index 1 is shown
// as a date.
const char *const kCustInvoices =
    "SELECT CustInvoice.InvoiceNo, CustInvoice.InvoiceDate, Customer.Name"
    " FROM CustInvoice INNER JOIN Customer ON CustInvoice.CustomerId = Customer.CustomerId";
// The number comes first for the hand-back here too, and OrderDate at index 1 is the date column.
const char *const kSupplierOrders =
    "SELECT SupplierOrder.SuppOrderNo, SupplierOrder.OrderDate, Supplier.Name,"
    " SupplierOrder.EstimatedAmount"
    " FROM SupplierOrder INNER JOIN Supplier ON SupplierOrder.SupplierId = Supplier.SupplierId";

const QColor kBackColour(224, 224, 224);
const QColor kHintColour(128, 64, 0);

QFont boldFont(const char *family, double points)
{
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Empties a filter's text; its entries stay.
void emptyText(QComboBox *box)
{
    // Index -1 drops the chosen entry; the edit text is cleared as well because typed text need
    // not belong to an entry. On a box that is not editable the second call does nothing.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// Appends one column of the result, counted from 0: kWorkers with column 1 gives the names. Equal
// names are not merged, so two workers of one name give two entries. The box is changed only after
// the reading loop has ended.
void addTexts(QComboBox *box, const char *statement, int column)
{
    QStringList texts;
    core::Query query(core::Conn(), statement);
    while (query.next())
        texts << query.text(column);
    box->addItems(texts);
}

} // namespace

FrmSearch::FrmSearch(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::FrmSearch>())
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmSearch));
    // Closing destroys the window, so nothing may use it once close() has been handled.
    setAttribute(Qt::WA_DeleteOnClose);
    // A plain window, not a dialog: Enter presses no default button, Escape closes nothing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Freezes the size that the form gave, so this has to come after setupUi().
    setFixedSize(size());
    setUpLooks();
    // The hint tab's caption is two blanks, which the form file cannot keep.
    ui->SSTab1->setTabText(ui->SSTab1->indexOf(ui->tabHint), QStringLiteral("  "));

    // These seven headings match the seven columns of kSalaries one for one; fillGrid() takes its
    // column count from the list, not from the statement.
    ui->LstSearch->setHeadings({QStringLiteral("SalaryId"), QStringLiteral("WorkerName"),
                                QStringLiteral("Paymonth"), QStringLiteral("PayYear"),
                                QStringLiteral("WorkingDays"), QStringLiteral("TotalPay"),
                                QStringLiteral("WorkerId")});
    // Hidden columns keep their texts: CmdBack_Click() still reads the salary number from column 0
    // and the worker number from column 6.
    ui->LstSearch->hideColumn(0);
    ui->LstSearch->hideColumn(6);
    ui->LstCustSearch->setHeadings(
        {QStringLiteral("OrderNo"), QStringLiteral("Customer Name"), QStringLiteral("Order Date"),
         QStringLiteral("Delivery Address"), QStringLiteral("Cost Per Plate")});
    ui->LstCInv->setHeadings(
        {QStringLiteral("Invoice no"), QStringLiteral("Invoice Date"), QStringLiteral("Name")});
    ui->LstSOrd->setHeadings({QStringLiteral("Supplier OrderNo"), QStringLiteral("Order Date"),
                              QStringLiteral("Supplier Name"), QStringLiteral("Estimated Amount")});
    for (platform::ReportList *list : {ui->LstSearch, ui->LstCustSearch, ui->LstCInv, ui->LstSOrd})
        list->setEqualColumnWidths(true);

    // Typed filters stay typed: no entry is added and none is completed.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
    }

    connect(ui->CmdSearch, &QPushButton::clicked, this, &FrmSearch::CmdSearch_Click);
    connect(ui->CmdCOSearch, &QPushButton::clicked, this, &FrmSearch::CmdCOSearch_Click);
    connect(ui->CmdCISearch, &QPushButton::clicked, this, &FrmSearch::CmdCISearch_Click);
    connect(ui->CmdSOSearch, &QPushButton::clicked, this, &FrmSearch::CmdSOSearch_Click);
    connect(ui->CmdBack, &QPushButton::clicked, this, &FrmSearch::CmdBack_Click);
    connect(ui->CmdCoBack, &QPushButton::clicked, this, &FrmSearch::CmdCoBack_Click);
    connect(ui->CmdCIBack, &QPushButton::clicked, this, &FrmSearch::CmdCIBack_Click);
    connect(ui->CmdSOBack, &QPushButton::clicked, this, &FrmSearch::CmdSOBack_Click);

    // Indexed by tab position, so the entries must follow the order of the form's pages; the empty
    // fourth one, index 3, is the hint tab. The first control of an entry is the one that gets the
    // focus.
    m_tabControls = {
        {ui->CboWorkerName, ui->CboMonth, ui->CboYear, ui->CmdSearch, ui->CmdBack, ui->LstSearch},
        {ui->CboOrderNo, ui->CboCName, ui->CmdCOSearch, ui->CmdCoBack, ui->LstCustSearch},
        {ui->CboCInvoiceNo, ui->CboCInvName, ui->CmdCISearch, ui->CmdCIBack, ui->LstCInv},
        {},
        {ui->CboSOrderNo, ui->CboSName, ui->CmdSOSearch, ui->CmdSOBack, ui->LstSOrd}};
    // Connected once m_tabControls is filled, because the slot looks the current tab up in it.
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &FrmSearch::focusFirstFilter);

    platform::WindowTracker::track(this);
    ui->SSTab1->setCurrentIndex(0);
    fillCombo();
    platform::centreOnScreen(this);
    // Called directly because currentChanged is not emitted when tab 0 was already the current
    // one.
    focusFirstFilter();
}

FrmSearch::~FrmSearch() = default;

// The result is never empty, since the tab strip is appended whatever the tab, so callers may take
// constFirst() unchecked. An index of -1 (no current tab) or one past the table gives the strip
// alone.
QList<QWidget *> FrmSearch::tabRing() const
{
    const int tab = ui->SSTab1->currentIndex();
    QList<QWidget *> ring =
        tab >= 0 && tab < m_tabControls.size() ? m_tabControls.at(tab) : QList<QWidget *>();
    ring << ui->SSTab1->tabBar();
    return ring;
}

void FrmSearch::focusFirstFilter() { tabRing().constFirst()->setFocus(Qt::OtherFocusReason); }

QWidget *FrmSearch::focusWhenBroughtForward() { return tabRing().constFirst(); }

// Replaces Qt's own focus chain with the ring of the current tab. It finds the focused control's
// place, then steps round the ring to the next control that is enabled and visible; false means
// that no control in the ring can take the focus.
bool FrmSearch::focusNextPrevChild(bool next)
{
    const QList<QWidget *> ring = tabRing();
    QWidget *focus = QApplication::focusWidget();
    qsizetype at = -1;
    // A control also counts as focused when a child widget inside it holds the focus.
    for (qsizetype i = 0; i < ring.size() && at < 0; ++i)
        if (focus && (ring.at(i) == focus || ring.at(i)->isAncestorOf(focus)))
            at = i;
    // From outside the ring (nothing focused yet) Tab starts at its beginning.
    if (at < 0)
        at = next ? ring.size() - 1 : 0;
    // The last step, equal to the ring's size, comes back to the starting control, so each one is
    // tried once.
    for (qsizetype step = 1; step <= ring.size(); ++step) {
        // Adding the size keeps the left side of % from going negative. In a ring of 6, Shift+Tab
        // from place 0 gives (0 - 1 + 6) % 6 = 5, the tab strip; Tab from outside starts at 5 and
        // gives (5 + 1 + 6) % 6 = 0.
        QWidget *candidate = ring.at((at + (next ? step : -step) + ring.size()) % ring.size());
        if (candidate->isEnabled() && candidate->isVisible()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void FrmSearch::setUpLooks()
{
    QPalette back = palette();
    back.setColor(QPalette::Window, kBackColour);
    setPalette(back);
    setAutoFillBackground(true);

    // The tab captions only: a font set on the tab control would reach every page.
    ui->SSTab1->tabBar()->setFont(boldFont("Century Gothic", 12));
    // Labels that show a picture are left out of the loop below.
    const QFont labels = boldFont("Century Gothic", 9.75);
    for (QLabel *label : findChildren<QLabel *>())
        if (label->pixmap().isNull())
            label->setFont(labels);
    // Must follow the loop, which sets the font of labels anywhere in the window and would
    // overwrite this one.
    ui->lblHint->setFont(boldFont("MS Sans Serif", 9.75));
    QPalette hint = ui->lblHint->palette();
    hint.setColor(QPalette::WindowText, kHintColour);
    ui->lblHint->setPalette(hint);
    const QFont buttons = boldFont("Verdana", 9.75);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setFont(buttons);
}

void FrmSearch::fillCombo()
{
    // CboMonth is missing on purpose of this function: nothing below refills it, so clearing it
    // would leave it without entries.
    for (QComboBox *box : {ui->CboWorkerName, ui->CboOrderNo, ui->CboCInvName, ui->CboCInvoiceNo,
                           ui->CboCName, ui->CboYear, ui->CboSName, ui->CboSOrderNo})
        box->clear();
    core::runDb([&] {
        addTexts(ui->CboWorkerName, kWorkers, 1);
        // The year filter is compared as text, so the entries are padded to four digits. In 2025
        // the box offers "2024" and "2025".
        const int year = QDate::currentDate().year();
        ui->CboYear->addItems({QStringLiteral("%1").arg(year - 1, 4, 10, QLatin1Char('0')),
                               QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'))});
        addTexts(ui->CboCName, kCustomers, 1);
        addTexts(ui->CboCInvName, kCustomers, 1);
        addTexts(ui->CboCInvoiceNo, kInvoices, 0);
        addTexts(ui->CboSName, kSuppliers, 1);
        addTexts(ui->CboSOrderNo, kSuppOrders, 0);
        addTexts(ui->CboOrderNo, kCustOrders, 0);
    });
    // A filled editable combo shows its first entry: every filter starts empty.
    for (QComboBox *box : findChildren<QComboBox *>())
        emptyText(box);
}

bool FrmSearch::fillGrid(const QString &statement, const QVariantList &values,
                         platform::ReportList *list, const QList<int> &dateColumns)
{
    // The list decides how many cells a row has; columns that the statement returns beyond that
    // are ignored.
    const int columns = list->columnCount();
    platform::ReportRows rows(columns);
    const bool read = core::runDb([&] {
        core::Query query(core::Conn(), statement, values);
        const int given = query.columnCount();
        while (query.next())
            for (int c = 0; c < columns; ++c) {
                // Pads a row when the statement gives fewer columns than the list has: with 7 and
                // 5, the last two cells are empty.
                if (c >= given)
                    rows.add(QString());
                else if (dateColumns.contains(c))
                    query.addGeneralDate(rows, c);
                else
                    query.addText(rows, c);
            }
    });
    // The rows were gathered aside and reach the list only after a complete read, which is how a
    // failure leaves the old rows in place.
    if (read)
        list->setRows(std::move(rows));
    return read;
}

// Adds each condition together with its value, so the first "?" takes the first value and so on.
// Order number 12 with an empty name gives " WHERE CustOrder.OrderNo = ?" with 12 bound; both
// filled are joined by AND. With no filter filled there is no WHERE and the whole join is listed.
void FrmSearch::runSearch(const Search &search)
{
    QString statement = QLatin1String(search.statement);
    QVariantList values;
    QStringList conditions;
    for (const Filter &filter : search.filters) {
        const QString text = filter.box->currentText();
        if (text.isEmpty())
            continue;
        if (filter.number) {
            // A text that gives no whole number ends the search before any statement runs: the
            // list and the filters stay as they are, and the focus goes to the box to correct.
            const std::optional<qint64> number = core::wholeNumber(text);
            if (!number) {
                // The two-argument arg() replaces both markers in one pass, so a typed "%1" or
                // "%2" appears in the message as it is.
                platform::msgBox(QStringLiteral("The %1 \"%2\" is not a whole number.")
                                     .arg(filter.caption, text),
                                 platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
                filter.box->setFocus(Qt::OtherFocusReason);
                return;
            }
            values << QVariant(*number);
        } else {
            values << QVariant(text);
        }
        conditions << QLatin1String(filter.condition);
    }
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    statement += QLatin1String(search.order);
    // After a failed read the filters keep their texts, so the same search can be run again; they
    // are emptied only on success.
    if (!fillGrid(statement, values, search.list, search.dateColumns))
        return;
    for (const Filter &filter : search.filters)
        emptyText(filter.box);
}

void FrmSearch::CmdSearch_Click()
{
    // The year is a text filter like the others, because PayYear is a text column; no column needs
    // a date format.
    runSearch({kSalaries,
               " ORDER BY WorkerSalary.SalaryId",
               {{ui->CboWorkerName, "Worker.Name = ?", false, QStringLiteral("Name")},
                {ui->CboYear, "WorkerSalary.PayYear = ?", false, QStringLiteral("Year")},
                {ui->CboMonth, "WorkerSalary.PayMonth = ?", false, QStringLiteral("Month")}},
               ui->LstSearch,
               {}});
}

void FrmSearch::CmdCOSearch_Click()
{
    // The order number is bound as a number and the name as text. The final 2 is the index of
    // OrderDate in kOrders.
    runSearch({kOrders,
               " ORDER BY CustOrder.OrderNo",
               {{ui->CboOrderNo, "CustOrder.OrderNo = ?", true, QStringLiteral("Order No")},
                {ui->CboCName, "Customer.Name = ?", false, QStringLiteral("Name")}},
               ui->LstCustSearch,
               {2}});
}

void FrmSearch::CmdCISearch_Click()
{
    // Index 1 is InvoiceDate in kCustInvoices.
    runSearch(
        {kCustInvoices,
         " ORDER BY CustInvoice.InvoiceNo",
         {{ui->CboCInvoiceNo, "CustInvoice.InvoiceNo = ?", true, QStringLiteral("Invoice No")},
          {ui->CboCInvName, "Customer.Name = ?", false, QStringLiteral("Name")}},
         ui->LstCInv,
         {1}});
}

void FrmSearch::CmdSOSearch_Click()
{
    // Index 1 is OrderDate in kSupplierOrders.
    runSearch(
        {kSupplierOrders,
         " ORDER BY SupplierOrder.SuppOrderNo",
         {{ui->CboSOrderNo, "SupplierOrder.SuppOrderNo = ?", true, QStringLiteral("Order No")},
          {ui->CboSName, "Supplier.Name = ?", false, QStringLiteral("Name")}},
         ui->LstSOrd,
         {1}});
}

// The target is opened before the list is looked at, so with an empty list it still comes forward
// while this window stays open. The give callback does the actual transfer and reports whether the
// target could take the row.
void FrmSearch::handBack(const char *target, platform::ReportList *list,
                         const std::function<bool(QWidget *, int)> &give)
{
    // Without the main window no data window can be shown: nothing is handed back.
    const core::WindowRegistry::Shown shown =
        core::WindowRegistry::bringForwardOrOpen(QLatin1String(target));
    if (!shown.window || list->rowCount() == 0)
        return;
    // A negative selected row, meaning no selection, becomes row 0.
    const int row = qMax(0, list->selectedRow());
    // The target is active in an active main window, so the focus its hand-back sets
    // counts; this window is closed last and not touched after.
    core::WindowRegistry::activate(shown.window);
    // When the target does not implement the expected receiver, give returns false and this window
    // stays open.
    if (give(shown.window, row))
        close();
}

void FrmSearch::CmdBack_Click()
{
    platform::ReportList *list = ui->LstSearch;
    // The values are passed in the receiver's order, not the list's: columns 0, 1, 4, 5, 2, 3, 6.
    // A row of salary 7 for "May" "2024" with 26 days and total 5200 thus sends the days and total
    // ahead of the month and year.
    handBack(core::WindowName::FrmWorkerSalary, list, [list](QWidget *target, int row) {
        auto *receiver = dynamic_cast<core::SalaryReceiver *>(target);
        if (!receiver)
            return false;
        // List columns: SalaryId, name, month, year, days, total, WorkerId.
        receiver->receiveSalary({list->text(row, 0), list->text(row, 1), list->text(row, 4),
                                 list->text(row, 5), list->text(row, 2), list->text(row, 3),
                                 list->text(row, 6)});
        return true;
    });
}

namespace {
// Serves the three hand-backs that need only a record number, which each of their lists holds in
// column 0. The callback keeps a plain pointer to the list; that holds because handBack() calls it
// before closing the window that owns the list.
std::function<bool(QWidget *, int)> handNumber(platform::ReportList *list)
{
    return [list](QWidget *target, int row) {
        auto *receiver = dynamic_cast<core::RecordNumberReceiver *>(target);
        if (!receiver)
            return false;
        receiver->receiveRecordNumber(list->text(row, 0));
        return true;
    };
}
} // namespace

void FrmSearch::CmdCoBack_Click()
{
    // Both arguments must name the same list: handBack() takes the row index from the first, and
    // the callback reads its text from the second.
    handBack(core::WindowName::FrmCustOrder, ui->LstCustSearch, handNumber(ui->LstCustSearch));
}

void FrmSearch::CmdCIBack_Click()
{
    handBack(core::WindowName::FrmCustIn, ui->LstCInv, handNumber(ui->LstCInv));
}

void FrmSearch::CmdSOBack_Click()
{
    handBack(core::WindowName::FrmSuppOrder, ui->LstSOrd, handNumber(ui->LstSOrd));
}

} // namespace reports
