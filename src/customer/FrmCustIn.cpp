/*
 * Runs the customer invoice window. Picking an order copies its customer, delivery details, costs
 * and menu items into the form; saving stores them as an invoice with lines, and a new invoice
 * also marks its order as invoiced. The constructor describes the tables, controls and checks to
 * the base window, and the overrides supply the fields, the extra write and the reasons to refuse.
 * Because the order box can be typed into, two members remember whose data the form shows, the
 * order picked last and the loaded invoice's own, and the save check compares the box with them.
 */
#include "customer/FrmCustIn.h"

#include "ui_FrmCustIn.h"

#include "core/WindowNames.h"
#include "core/Module1.h"
#include "core/PickList.h"
#include "core/storage/Text.h"
#include "customer/MenuItemLines.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"
#include "reports/engine/Layouts.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace customer {

namespace {
// The column order matters: Price is column 1, as lineAmountColumn says, and MenuItemNo is column
// 2, where lineFields() reads it. Sorting by rowid keeps the lines in the order they were
// inserted. The inner join leaves out a line whose menu item is gone from Menu.
const char *const kInvoiceLines =
    "SELECT Menu.ItemName, Menu.Price, CustInvOrdChild.MenuItemNo FROM CustInvOrdChild "
    "JOIN Menu ON Menu.MenuItemNo = CustInvOrdChild.MenuItemNo "
    "WHERE CustInvOrdChild.InvoiceNo = ? ORDER BY CustInvOrdChild.rowid";
const QString kNotPicked =
    QStringLiteral("Order %1 is not the order shown; pick it from the list. Nothing was saved.");
// For an Update where another order was picked and the box then went back to the loaded invoice's
// own number.
const QString kNotShownAnyMore = QStringLiteral(
    "Order %1 is not the order shown; Cancel and load the invoice again. Nothing was saved.");
const QString kOrderGone =
    QStringLiteral("Order %1 no longer exists, so nothing was saved.");
const QString kInvoicedAlready =
    QStringLiteral("Order %1 is invoiced already, so nothing was saved.");
} // namespace

FrmCustIn::FrmCustIn(QWidget *parent) : MenuItemWindow(parent), ui(new Ui::FrmCustIn)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmCustIn));

    setUpMenuItems({ui->CboMenuCategory, ui->LstItemName, ui->LstOrderChild,
                    ui->txtCPP, ui->txtMinPpl, ui->txtMaxPpl, ui->lblCostMin,
                    ui->lblCostMax},
                   kInvoiceLines, QStringLiteral("Plz  First select Menu Category"));

    // Every choice of an entry picks an order (from the open list, by the arrow keys or
    // the mouse wheel). Typed text is neither completed nor inserted, and picks nothing:
    // the combo box reports a typed text equal to an entry as a choice when Return ends
    // it or the focus leaves the box.
    ui->CboOrderNo->setCompleter(nullptr);
    ui->CboOrderNo->setInsertPolicy(QComboBox::NoInsert);
    // The filter sees the box's key and focus events before the box does, which eventFilter()
    // relies on to raise its flag in time.
    ui->CboOrderNo->installEventFilter(this);
    connect(ui->CboOrderNo, &QComboBox::activated, this, [this] {
        if (!m_typedTextEnds)
            orderPicked();
    });

    documents::HeaderLinesSetup setup;
    setup.headerTable = QStringLiteral("CustInvoice");
    setup.numberColumn = QStringLiteral("InvoiceNo");
    setup.linesTable = QStringLiteral("CustInvOrdChild");
    setup.kind = QStringLiteral("Invoice");
    setup.numberBox = ui->TxtInvoiceNo;
    setup.takeButtons(*ui);
    setup.search = ui->CmdSearch;
    setup.print = ui->Command1;
    setup.addItem = ui->CmdAddItem;
    setup.deleteItem = ui->CmdDeleteItem;
    setup.items = ui->LstItemName;
    setup.lines = ui->LstOrderChild;
    setup.amountBox = ui->txtCPP;
    setup.lineAmountColumn = 1;

    setup.inputs.addTextBox(ui->TxtInvoiceNo);
    setup.inputs.addComboBox(ui->CboOrderNo);
    setup.inputs.addTextBox(ui->TxtCustName);
    setup.inputs.addDatePicker(ui->DTPicker1);
    setup.inputs.addDatePicker(ui->DTDelivery);
    setup.inputs.addMultiLineBox(ui->TxtDeliveryAddress);
    setup.inputs.addComboBox(ui->CboMenuCategory);
    setup.inputs.addTextBox(ui->txtCPP);
    setup.inputs.addTextBox(ui->txtMinPpl);
    setup.inputs.addTextBox(ui->txtMaxPpl);
    // The name is looked up from the customer's number. Typing another name would not change
    // CustNo, which is what gets saved.
    setup.neverEnabled = {ui->TxtCustName};
    setup.addFocus = ui->CboOrderNo;

    setup.checks = {
        {ui->TxtInvoiceNo, QStringLiteral("Plz Enter InvoiceNo"), ui->TxtInvoiceNo},
        {ui->CboOrderNo, QStringLiteral("Plz Select OrderNo."), ui->CboOrderNo},
        {ui->TxtCustName, QStringLiteral("Plz Enter Customer Name")},
        {ui->TxtDeliveryAddress, QStringLiteral("Plz Enter Delivery Address"),
         ui->TxtDeliveryAddress},
    };
    setup.checks += items()->lineAndCostChecks();
    setup.checks += items()->costFigureChecks();
    setup.lookUpOnChange = false;
    setup.noLookupInAdd = false;
    setup.missEmptiesLines = false;
    setup.defaultModeEmptiesLines = true;
    setup.cancelEnablesInputs = true;
    setup.layout = reports::DataReport7;
    setup.noNumberToPrint = QStringLiteral("First search the detalils ");

    // A null QTime gives midnight, so both dates start without a time of day.
    ui->DTPicker1->setValue(QDateTime(QDate::currentDate(), QTime()));
    ui->DTDelivery->setValue(QDateTime(QDate::currentDate(), QTime()));
    // The setup is moved away here, so everything must be filled in before this call.
    setUpDocument(std::move(setup));
}

FrmCustIn::~FrmCustIn() = default;

// 0 stands for no order. Forgetting both numbers keeps an order from an earlier invoice from
// passing saveRefusal() later.
void FrmCustIn::DefaultMode()
{
    HeaderLinesWindow::DefaultMode();
    m_pickedOrder = 0;
    m_loadedOrder = 0;
}

bool FrmCustIn::eventFilter(QObject *watched, QEvent *event)
{
    // While the flag is up its timer is already pending, so a second ending event need not start
    // another.
    if (watched == ui->CboOrderNo && !m_typedTextEnds) {
        bool ends = event->type() == QEvent::FocusOut;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            ends = key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        if (ends) {
            // The combo box reports the typed text while this event is handled; the
            // flag ends with it.
            m_typedTextEnds = true;
            // A zero timer fires once control is back in the event loop, after the box has handled
            // this event and reported the text. Lowering the flag directly here would be too
            // early, as the filter runs before the box.
            QTimer::singleShot(0, this, [this] { m_typedTextEnds = false; });
        }
    }
    // The event still goes on to the box; the flag only keeps its report from counting as a pick.
    return HeaderLinesWindow::eventFilter(watched, event);
}

void FrmCustIn::fillCombo()
{
    core::fillNames(ui->CboMenuCategory,
                    "SELECT Category FROM MenuCategory ORDER BY CategoryId");
    // Read once: an order invoiced while the window is open stays listed.
    core::fillNames(ui->CboOrderNo,
                    "SELECT OrderNo FROM CustOrder WHERE InvoiceDone = 0 ORDER BY OrderNo");
}

// Reads the order and its lines in one database block and shows the lines afterwards. When no such
// order exists, the form, its lines and m_pickedOrder stay as they were.
void FrmCustIn::orderPicked()
{
    const QVariant number = core::boundNumber(ui->CboOrderNo->currentText());
    // A number that converts to 0, a null one included, picks nothing and shows no message.
    if (number.toDouble() == 0)
        return;
    bool found = false;
    QList<QStringList> lines;
    core::runDb([&] {
        core::Query row(core::Conn(), "SELECT * FROM CustOrder WHERE OrderNo = ?", {number});
        if (!row.next())
            return;
        found = true;
        // Emptied only once the order is found, so a miss does not wipe the lines on show.
        emptyLines();
        CustNo = row.integer(QStringLiteral("CustomerId"));
        GetRecords(row);
        core::Query joined(core::Conn(), kOrderLines, {number});
        while (joined.next())
            lines << lineOf(joined);
    });
    if (!found) {
        platform::msgBox(QStringLiteral("No Record found!!!"), platform::MsgButtons::Ok,
                         platform::MsgIcon::Information);
        ui->CboOrderNo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // From here on saveRefusal() accepts this number, because the form now shows this order's
    // data.
    m_pickedOrder = number.toLongLong();
    ui->LstOrderChild->setRows(lines);
}

// The customer comes from CustNo, not from the name box, and the two cost totals are saved as the
// labels show them. The invoice number is not among these fields; the setup names its column and
// box.
core::Fields FrmCustIn::headerFields()
{
    return {
        {QStringLiteral("OrderNo"), core::boundNumber(ui->CboOrderNo->currentText())},
        {QStringLiteral("CustomerId"), CustNo},
        {QStringLiteral("DeliveryAddress"), core::typed(ui->TxtDeliveryAddress)},
        {QStringLiteral("InvoiceDate"), ui->DTPicker1->value()},
        {QStringLiteral("DeliveryDate"), ui->DTDelivery->value()},
        {QStringLiteral("CostPerPlate"), core::boundNumber(ui->txtCPP->text())},
        {QStringLiteral("MinPeople"), core::boundNumber(ui->txtMinPpl->text())},
        {QStringLiteral("MaxPeople"), core::boundNumber(ui->txtMaxPpl->text())},
        {QStringLiteral("MinCost"), core::boundNumber(ui->lblCostMin->text())},
        {QStringLiteral("MaxCost"), core::boundNumber(ui->lblCostMax->text())},
    };
}

// Only the item's number is stored. Its name and price are joined from Menu whenever the lines are
// read.
core::Fields FrmCustIn::lineFields(int line)
{
    return {{QStringLiteral("MenuItemNo"), core::boundNumber(ui->LstOrderChild->text(line, 2))}};
}

void FrmCustIn::extraWrites(core::Db &db, const QVariant &)
{
    // Marking the order leaves it out the next time fillCombo() reads the list, and makes
    // saveRefusal() turn down a second new invoice for it.
    if (mode() == QLatin1String("ADD"))
        db.execute("UPDATE CustOrder SET InvoiceDone = 1 WHERE OrderNo = ?",
                   {core::boundNumber(ui->CboOrderNo->currentText())});
}

// Gives the message to refuse with, or an empty text when nothing stands in the way of saving.
QString FrmCustIn::saveRefusal(core::Db &db)
{
    // The invoice must name the order whose customer and lines it shows: the order
    // picked last, or in Update the loaded invoice's own while no other was picked.
    const QVariant order = core::boundNumber(ui->CboOrderNo->currentText());
    const qint64 named = order.toLongLong();
    const bool updating = mode() == QLatin1String("Update");
    // Say an invoice of order 12 is loaded for Update. With nothing picked, 12 passes and 13 gets
    // kNotPicked. After 15 is picked, 15 passes at once, while typing 12 again gets
    // kNotShownAnyMore, since the form now holds the data of 15. In other modes the picked order
    // alone will do.
    if (named != m_pickedOrder) {
        if (!updating || named != m_loadedOrder)
            return kNotPicked.arg(ui->CboOrderNo->currentText());
        if (m_pickedOrder != 0) {
            // The loaded invoice's customer and lines were replaced by the pick.
            const QString refusal = kNotShownAnyMore.arg(ui->CboOrderNo->currentText());
            askToLookUpAgain(refusal);
            return refusal;
        }
    }
    // Asked again at save time because the combo box's list is read once and may still offer an
    // order that was invoiced or deleted since.
    if (!updating) {
        // A new invoice for an order no other invoice has marked.
        core::Query row(db, "SELECT InvoiceDone FROM CustOrder WHERE OrderNo = ?", {order});
        if (!row.next())
            return kOrderGone.arg(named);
        if (row.number(QStringLiteral("InvoiceDone")) != 0)
            return kInvoicedAlready.arg(named);
    }
    return QString();
}

// Reads only columns that CustOrder and CustInvoice share, so a row of either table will do. What
// an invoice has beyond that is read in recordLoaded().
void FrmCustIn::GetRecords(const core::Query &row)
{
    // Setting the edit text does not emit activated, so this does not start another pick. It also
    // works for an order that is no longer in the list, as an invoiced one may be.
    ui->CboOrderNo->setEditText(row.text(QStringLiteral("OrderNo")));
    ui->TxtCustName->setText(core::GetFieldValue(
        QStringLiteral("CUSTOMER"), QStringLiteral("CUSTOMERID"), QStringLiteral("NAME"),
        row.text(QStringLiteral("CustomerId")), QStringLiteral("N")));
    platform::setBoxText(ui->txtCPP, row.text(QStringLiteral("CostPerPlate")));
    platform::setBoxText(ui->txtMaxPpl, row.text(QStringLiteral("MaxPeople")));
    platform::setBoxText(ui->txtMinPpl, row.text(QStringLiteral("MinPeople")));
    platform::setBoxText(ui->TxtDeliveryAddress, row.text(QStringLiteral("DeliveryAddress")));
    ui->DTDelivery->setValue(row.date(QStringLiteral("DeliveryDate")));
}

void FrmCustIn::recordLoaded(const core::Query &row)
{
    CustNo = row.integer(QStringLiteral("CustomerId"));
    // CustOrder has no InvoiceDate, so this is set here and picking an order leaves the invoice's
    // date alone.
    ui->DTPicker1->setValue(row.date(QStringLiteral("InvoiceDate")));
    m_loadedOrder = row.integer(QStringLiteral("OrderNo"));
    // The form now shows the invoice's own data, so an earlier pick must not count: left in place,
    // it would make saveRefusal() reject the loaded order's number.
    m_pickedOrder = 0;
}

} // namespace customer
