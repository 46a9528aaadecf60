/*
 * Enters, shows and changes supplier orders. The constructor describes the order's tables, inputs
 * and checks to the shared document window, and the overrides supply the rest: fillCombo lists the
 * suppliers, headerFields turns the boxes into stored values, and GetRecords puts a stored row
 * back into the boxes. The supplier goes by its key in both directions, so two suppliers of the
 * same name stay apart.
 */
#include "supplier/FrmSuppOrder.h"

#include "ui_FrmSuppOrder.h"

#include "core/Module1.h"
#include "core/PickList.h"
#include "core/SaveChecks.h"
#include "core/storage/Text.h"
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "platform/ControlSet.h"
#include "platform/KeyFilter.h"

namespace supplier {

FrmSuppOrder::FrmSuppOrder(QWidget *parent)
    : IngredientLinesWindow(parent), ui(new Ui::FrmSuppOrder)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmSuppOrder));
    platform::KeyFilter::install(ui->TxtOrderNo, core::ValidNum);

    documents::HeaderLinesSetup setup;
    setup.headerTable = QStringLiteral("SupplierOrder");
    setup.numberColumn = QStringLiteral("SuppOrderNo");
    setup.linesTable = QStringLiteral("SupplierOrderChild");
    setup.kind = QStringLiteral("Supplier order");
    setup.numberBox = ui->TxtOrderNo;
    setup.inputs.addTextBox(ui->TxtOrderNo);
    setup.inputs.addComboBox(ui->CboSuppName);
    setup.inputs.addDatePicker(ui->DTPicker1);
    setUpIngredients(*ui, QStringLiteral("Insufficient Data!!! Plz Enter Quantity And Rate"), setup);

    setup.checks = {
        {ui->TxtOrderNo, QStringLiteral("Plz Enter OrderNo."), ui->TxtOrderNo},
        {ui->CboSuppName, QStringLiteral("Plz Select SupplierName"), ui->CboSuppName},
        {ui->LstOrderChild,
         QStringLiteral("Please enter atleast one item in Grid to continue!!!")},
        {ui->TxtEstimatedAmount, QStringLiteral("Plz Enter Estimated Amount"),
         ui->TxtEstimatedAmount},
        core::numberCheck(ui->TxtEstimatedAmount),
    };
    // A number that finds no order clears the lines, so those of an order shown earlier do not
    // stay under it. The supplier invoice window chooses the opposite.
    setup.missEmptiesLines = true;

    ui->DTPicker1->setValue(QDateTime(QDate::currentDate(), QTime()));
    setUpDocument(std::move(setup));
    requireOnLeave(ui->CboSuppName, QStringLiteral("Please Select SuppLier Name"));
}

FrmSuppOrder::~FrmSuppOrder() = default;

void FrmSuppOrder::ShowSuppInvoice()
{
    // Unloading comes first, so that the invoice window opened next is not among the windows
    // closed.
    core::UnloadForms();
    core::WindowRegistry::show(QLatin1String(core::WindowName::FrmSuppInv));
}

void FrmSuppOrder::fillCombo()
{
    core::fillPickList(ui->CboSuppName,
                       "SELECT SupplierId, Name FROM Supplier ORDER BY SupplierId");
}

core::Fields FrmSuppOrder::headerFields()
{
    return {
        {QStringLiteral("SupplierId"), core::pickedKey(ui->CboSuppName)},
        {QStringLiteral("OrderDate"), ui->DTPicker1->value()},
        {QStringLiteral("EstimatedAmount"),
         core::leadingNumber(ui->TxtEstimatedAmount->text())},
    };
}

void FrmSuppOrder::GetRecords(const core::Query &row)
{
    // The number is written back from the row, so the box shows the stored order's own number
    // however the lookup was started.
    platform::setBoxText(ui->TxtOrderNo, row.text(QStringLiteral("SuppOrderNo")));
    // The entry of the order's own supplier, not the first of that name.
    core::pickByKey(ui->CboSuppName, row.integer(QStringLiteral("SupplierId")));
    platform::setBoxText(ui->TxtEstimatedAmount, shown(row.text(QStringLiteral("EstimatedAmount"))));
    ui->DTPicker1->setValue(row.date(QStringLiteral("OrderDate")));
}

} // namespace supplier
