/*
 * Binds the customer order form to the shared header-and-lines base, which runs the buttons,
 * lookups and writes. The constructor hands over the controls, table names, checks and options.
 * After that the base calls back here: fillCombo on opening, GetRecords when a header row is
 * found, headerFields and lineFields while a save is written. The item list, line prices and cost
 * figures come from the menu item helper, which has to exist before its checks are collected.
 */
#include "customer/FrmCustOrder.h"

#include "ui_FrmCustOrder.h"

#include "core/Module1.h"
#include "core/PickList.h"
#include "core/storage/Text.h"
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "customer/MenuItemLines.h"
#include "platform/KeyFilter.h"
#include "reports/engine/Layouts.h"

namespace customer {

FrmCustOrder::FrmCustOrder(QWidget *parent)
    : MenuItemWindow(parent), ui(new Ui::FrmCustOrder)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmCustOrder));

    platform::KeyFilter::install(ui->TxtOrderNo, core::ValidNum);
    // The controls go by position, in the order of MenuItemLines::Controls. Swapping the minimum
    // and maximum boxes would still compile and give each cost label the other's figure.
    setUpMenuItems({ui->CboMnuCategory, ui->LstItemName, ui->LstOrderChild,
                    ui->txtCPP, ui->txtMinPpl, ui->txtMaxPpl, ui->lblCostMin,
                    ui->lblCostMax},
                   kOrderLines, QStringLiteral("Plz first select the MenuCategory"));

    documents::HeaderLinesSetup setup;
    setup.headerTable = QStringLiteral("CustOrder");
    setup.numberColumn = QStringLiteral("OrderNo");
    setup.linesTable = QStringLiteral("CustOrderChild");
    setup.kind = QStringLiteral("Order");
    setup.numberBox = ui->TxtOrderNo;
    setup.takeButtons(*ui);
    setup.search = ui->CmdSearch;
    setup.print = ui->Command1;
    setup.addItem = ui->CmdAddItem;
    setup.deleteItem = ui->CmdDeleteItem;
    setup.items = ui->LstItemName;
    setup.lines = ui->LstOrderChild;
    setup.linesClickEnablesDelete = true;
    // This box carries the running total of the lines: with 200 in it, adding an item whose column
    // 1 (RatePerUnit) is 35 makes it 235, and deleting that line brings it back to 200.
    setup.amountBox = ui->txtCPP;
    setup.lineAmountColumn = 1;

    setup.inputs.addTextBox(ui->TxtOrderNo);
    setup.inputs.addComboBox(ui->CboCustName);
    setup.inputs.addDatePicker(ui->DTOrder);
    setup.inputs.addDatePicker(ui->DTDelivery);
    setup.inputs.addMultiLineBox(ui->TxtDeliveryAddress);
    setup.inputs.addComboBox(ui->CboMnuCategory);
    setup.inputs.addTextBox(ui->txtCPP);
    setup.inputs.addTextBox(ui->txtMinPpl);
    setup.inputs.addTextBox(ui->txtMaxPpl);

    setup.checks = {
        {ui->TxtOrderNo, QStringLiteral("Plz Enter Order No"), ui->TxtOrderNo},
        {ui->CboCustName, QStringLiteral("Plz Select Customer Name"), ui->CboCustName},
        {ui->TxtDeliveryAddress, QStringLiteral("Plz Enter Delivery Address"),
         ui->TxtDeliveryAddress},
    };
    setup.checks += items()->lineAndCostChecks();
    setup.lookUpOnChange = true;
    // Add writes a proposed number into the box, which counts as a change. Without this option
    // that change would look up a number not stored yet and report a miss.
    setup.noLookupInAdd = true;
    setup.missEmptiesLines = true;
    setup.layout = reports::DataReport6;
    setup.noNumberToPrint = QStringLiteral("First search the details");

    // Both pickers start at today's date; the default mode then sets the time of day.
    ui->DTOrder->setValue(QDateTime(QDate::currentDate(), QTime()));
    ui->DTDelivery->setValue(QDateTime(QDate::currentDate(), QTime()));
    // Calls fillCombo and DefaultMode before it returns, so the form and the menu item helper must
    // be ready by now.
    setUpDocument(std::move(setup));

    // Has to follow setUpDocument, which creates the leave checks this rule is attached to.
    requireOnLeave(ui->CboCustName, QStringLiteral("Please Select Customer Name"));
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
FrmCustOrder::~FrmCustOrder() = default;

void FrmCustOrder::ShowCustInvoice()
{
    core::UnloadForms();
    core::WindowRegistry::show(QLatin1String(core::WindowName::FrmCustIn));
}

// Reads the record again even when its number is already shown, since that shortcut applies to
// leaving the box. In Add mode it does nothing.
void FrmCustOrder::LoadOrder() { lookUp(LookupCause::Program); }

void FrmCustOrder::fillCombo()
{
    core::fillPickList(ui->CboCustName,
                       "SELECT CustomerID, Name FROM Customer ORDER BY CustomerID");
    core::fillPickList(ui->CboMnuCategory,
                       "SELECT CategoryId,Category FROM MenuCategory ORDER BY CategoryId");
}

// The order number is not listed because write() puts it in front of these fields.
core::Fields FrmCustOrder::headerFields()
{
    return {
        {QStringLiteral("CustomerId"), core::pickedKey(ui->CboCustName)},
        {QStringLiteral("DeliveryAddress"), core::typed(ui->TxtDeliveryAddress)},
        {QStringLiteral("CostPerPlate"), core::boundNumber(ui->txtCPP->text())},
        {QStringLiteral("MinPeople"), core::boundNumber(ui->txtMinPpl->text())},
        {QStringLiteral("MaxPeople"), core::boundNumber(ui->txtMaxPpl->text())},
        {QStringLiteral("OrderDate"), ui->DTOrder->value()},
        {QStringLiteral("DeliveryDate"), ui->DTDelivery->value()},
    };
}

core::Fields FrmCustOrder::lineFields(int line)
{
    // Column 2 is the hidden item number. Name and price are not stored with the line; loading
    // joins them from Menu again.
    return {{QStringLiteral("MenuItemNo"), core::boundNumber(ui->LstOrderChild->text(line, 2))}};
}

void FrmCustOrder::GetRecords(const core::Query &row)
{
    // This may fire the box's change signal, which numberChanged ignores while a document is being
    // loaded.
    platform::setBoxText(ui->TxtOrderNo, row.text(QStringLiteral("OrderNo")));
    // The entry of the order's own customer, not the first of that name.
    core::pickByKey(ui->CboCustName, row.integer(QStringLiteral("CustomerId")));
    platform::setBoxText(ui->txtCPP, row.text(QStringLiteral("CostPerPlate")));
    platform::setBoxText(ui->txtMaxPpl, row.text(QStringLiteral("MaxPeople")));
    platform::setBoxText(ui->txtMinPpl, row.text(QStringLiteral("MinPeople")));
    platform::setBoxText(ui->TxtDeliveryAddress, row.text(QStringLiteral("DeliveryAddress")));
    ui->DTOrder->setValue(row.date(QStringLiteral("OrderDate")));
    ui->DTDelivery->setValue(row.date(QStringLiteral("DeliveryDate")));
}

} // namespace customer
