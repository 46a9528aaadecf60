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
const char *const kInvoiceLines =
    "SELECT Menu.ItemName, Menu.Price, CustInvOrdChild.MenuItemNo FROM CustInvOrdChild "
    "JOIN Menu ON Menu.MenuItemNo = CustInvOrdChild.MenuItemNo "
    "WHERE CustInvOrdChild.InvoiceNo = ? ORDER BY CustInvOrdChild.rowid";
const QString kNotPicked =
    QStringLiteral("Order %1 is not the order shown; pick it from the list. Nothing was saved.");
const QString kOrderGone =
    QStringLiteral("Order %1 no longer exists, so nothing was saved.");
} // namespace

FrmCustIn::FrmCustIn(QWidget *parent) : MenuItemWindow(parent), ui(new Ui::FrmCustIn)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmCustIn));

    setUpMenuItems({ui->CboMenuCategory, ui->LstItemName, ui->LstOrderChild,
                    ui->txtCPP, ui->txtMinPpl, ui->txtMaxPpl, ui->lblCostMin,
                    ui->lblCostMax},
                   kInvoiceLines, QStringLiteral("Plz  First select Menu Category"));

    // Only an entry taken from the open list or by the arrow keys picks an order:
    // typed text is neither completed nor inserted.
    ui->CboOrderNo->setCompleter(nullptr);
    ui->CboOrderNo->setInsertPolicy(QComboBox::NoInsert);
    ui->CboOrderNo->installEventFilter(this);
    ui->CboOrderNo->lineEdit()->installEventFilter(this);
    ui->CboOrderNo->view()->installEventFilter(this);
    ui->CboOrderNo->view()->viewport()->installEventFilter(this);
    connect(ui->CboOrderNo, &QComboBox::activated, this, [this] {
        if (m_fromList)
            orderPicked();
    });

    documents::HeaderLinesSetup setup;
    setup.headerTable = QStringLiteral("CustInvoice");
    setup.numberColumn = QStringLiteral("InvoiceNo");
    setup.linesTable = QStringLiteral("CustInvOrdChild");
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
    setup.missKeepsFocus = true;
    setup.defaultModeEmptiesLines = true;
    setup.cancelEnablesInputs = true;
    setup.layout = reports::DataReport7;
    setup.noNumberToPrint = QStringLiteral("First search the detalils ");

    ui->DTPicker1->setValue(QDateTime(QDate::currentDate(), QTime()));
    ui->DTDelivery->setValue(QDateTime(QDate::currentDate(), QTime()));
    setUpDocument(std::move(setup));
}

FrmCustIn::~FrmCustIn() = default;

void FrmCustIn::DefaultMode()
{
    HeaderLinesWindow::DefaultMode();
    m_pickedOrder = 0;
    m_loadedOrder = 0;
}

bool FrmCustIn::eventFilter(QObject *watched, QEvent *event)
{
    bool picks = false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        picks = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                key == Qt::Key_PageDown ||
                (watched == ui->CboOrderNo->view() &&
                 (key == Qt::Key_Return || key == Qt::Key_Enter));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        picks = watched == ui->CboOrderNo->view()->viewport();
    }
    if (picks && !m_fromList) {
        // The pick is signalled while this event is handled; the flag ends with it.
        m_fromList = true;
        QTimer::singleShot(0, this, [this] { m_fromList = false; });
    }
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

void FrmCustIn::orderPicked()
{
    m_fromList = false;
    const QVariant number = core::boundNumber(ui->CboOrderNo->currentText());
    if (number.toDouble() == 0)
        return;
    bool found = false;
    QList<QStringList> lines;
    core::runDb([&] {
        core::Query row(core::Conn(), "SELECT * FROM CustOrder WHERE OrderNo = ?", {number});
        if (!row.next())
            return;
        found = true;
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
    m_pickedOrder = number.toLongLong();
    ui->LstOrderChild->setRows(lines);
}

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

core::Fields FrmCustIn::lineFields(int line)
{
    return {{QStringLiteral("MenuItemNo"), core::boundNumber(ui->LstOrderChild->text(line, 2))}};
}

void FrmCustIn::extraWrites(core::Db &db, const QVariant &)
{
    if (mode() == QLatin1String("ADD"))
        db.execute("UPDATE CustOrder SET InvoiceDone = 1 WHERE OrderNo = ?",
                   {core::boundNumber(ui->CboOrderNo->currentText())});
}

QString FrmCustIn::saveRefusal(core::Db &db)
{
    // The invoice must name the order whose customer and lines it shows.
    const QVariant order = core::boundNumber(ui->CboOrderNo->currentText());
    const qint64 named = order.toLongLong();
    const bool updating = mode() == QLatin1String("Update");
    if (named != m_pickedOrder && !(updating && named == m_loadedOrder))
        return kNotPicked.arg(ui->CboOrderNo->currentText());
    if (!updating) {
        core::Query row(db, "SELECT 1 FROM CustOrder WHERE OrderNo = ?", {order});
        if (!row.next())
            return kOrderGone.arg(named);
    }
    return QString();
}

void FrmCustIn::GetRecords(const core::Query &row)
{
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
    ui->DTPicker1->setValue(row.date(QStringLiteral("InvoiceDate")));
    m_loadedOrder = row.integer(QStringLiteral("OrderNo"));
    m_pickedOrder = 0;
}

} // namespace customer
