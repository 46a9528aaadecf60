/*
 * Sets up the window that keeps the suppliers: the constructor fills a MasterSetup and passes it
 * to setUpMaster. Saving, picking and deleting are done by the base class from the lists given
 * here, so a new field has to be entered in listColumns, in inputs and, if it must be filled, in
 * checks.
 */
#include "masters/FrmSupplier.h"

#include "ui_FrmSupplier.h"

#include "core/Module1.h"
#include "core/WindowNames.h"
#include "platform/KeyFilter.h"

namespace masters {

FrmSupplier::FrmSupplier(QWidget *parent) : MasterWindow(parent), ui(new Ui::FrmSupplier)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmSupplier));

    platform::KeyFilter::install(ui->TxtName, core::ValidAlpha);
    platform::KeyFilter::install(ui->TxtPinCode, core::ValidNum);
    platform::KeyFilter::install(ui->TxtPhone, core::ValidNum);
    platform::KeyFilter::install(ui->TxtMobile, core::ValidNum);

    MasterSetup setup;
    setup.table = QStringLiteral("Supplier");
    setup.keyColumn = QStringLiteral("SupplierId");
    setup.keyBox = ui->TxtSupplierId;
    setup.listStatement = "Select * from Supplier order by SupplierId";
    // The second text is the column's name in the table, used both to find it in the statement's
    // result and to write it back. The first is only the heading: what is shown under "Phone No."
    // is stored in Phone.
    setup.listColumns = {
        {QStringLiteral("Supplier Id"), QStringLiteral("SupplierId"), ui->TxtSupplierId},
        {QStringLiteral("Name"), QStringLiteral("Name"), ui->TxtName},
        {QStringLiteral("Address"), QStringLiteral("Address"), ui->TxtAddress},
        {QStringLiteral("Pincode"), QStringLiteral("PinCode"), ui->TxtPinCode},
        {QStringLiteral("Phone No."), QStringLiteral("Phone"), ui->TxtPhone},
        {QStringLiteral("Mobile No."), QStringLiteral("Mobile"), ui->TxtMobile},
    };
    setup.list = ui->LstSupplierDetails;
    setup.takeButtons(*ui);

    setup.inputs.addTextBox(ui->TxtSupplierId);
    setup.inputs.addTextBox(ui->TxtName);
    setup.inputs.addMultiLineBox(ui->TxtAddress);
    setup.inputs.addTextBox(ui->TxtPinCode);
    setup.inputs.addTextBox(ui->TxtPhone);
    setup.inputs.addTextBox(ui->TxtMobile);

    setup.addFocus = ui->TxtName;
    setup.updateFocus = ui->TxtName;
    setup.selectMessage = QStringLiteral("Plz select Supplier From The List");
    // Mobile has no entry, so a supplier can be saved with a phone number alone but not with a
    // mobile number alone.
    setup.checks = {
        {ui->TxtSupplierId, setup.selectMessage},
        {ui->TxtName, QStringLiteral("Please enter Supplier Name"), ui->TxtName},
        {ui->TxtAddress, QStringLiteral("Plz Enter Address"), ui->TxtAddress},
        {ui->TxtPinCode, QStringLiteral("Plz Enter Pincode"), ui->TxtPinCode},
        {ui->TxtPhone, QStringLiteral("Plz Enter One ContactNo."), ui->TxtPhone},
    };
    setup.noRowToDeleteMessage = QStringLiteral("No Records to delete");
    setup.guards = {{QStringLiteral("SupplierOrder"), QStringLiteral("SupplierId")}};
    // The phone number is asked for only at Save, not on leaving its box.
    setup.leaveChecks = {
        {ui->TxtName, QStringLiteral("Please enter Supplier Name")},
        {ui->TxtAddress, QStringLiteral("Please enter Address")},
        {ui->TxtPinCode, QStringLiteral("Please enter PinCode")},
    };
    setUpMaster(std::move(setup));
}

FrmSupplier::~FrmSupplier() = default;

} // namespace masters
