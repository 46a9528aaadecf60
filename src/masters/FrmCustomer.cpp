#include "masters/FrmCustomer.h"

#include "ui_FrmCustomer.h"

#include "core/Module1.h"
#include "core/WindowNames.h"
#include "platform/KeyFilter.h"

#include <QEvent>

namespace masters {

FrmCustomer::FrmCustomer(QWidget *parent) : MasterWindow(parent), ui(new Ui::FrmCustomer)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmCustomer));

    platform::KeyFilter::install(ui->TxtCustomerName, core::ValidAlpha);
    platform::KeyFilter::install(ui->TxtPinCode, core::ValidNum);
    platform::KeyFilter::install(ui->TxtPhone, core::ValidNum);
    platform::KeyFilter::install(ui->TxtMobile, core::ValidNum);
    ui->TxtPhone->installEventFilter(this);

    MasterSetup setup;
    setup.table = QStringLiteral("Customer");
    setup.keyColumn = QStringLiteral("CustomerId");
    setup.keyBox = ui->TxtCustomerId;
    setup.listStatement = "Select * from Customer order by CustomerId";
    setup.listColumns = {
        {QStringLiteral("Customer ID"), QStringLiteral("CustomerId"), ui->TxtCustomerId},
        {QStringLiteral("Name"), QStringLiteral("Name"), ui->TxtCustomerName},
        {QStringLiteral("Address"), QStringLiteral("Address"), ui->TxtAddress},
        {QStringLiteral("PinCode"), QStringLiteral("PinCode"), ui->TxtPinCode},
        {QStringLiteral("Phone No"), QStringLiteral("Phone"), ui->TxtPhone},
        {QStringLiteral("Mobile No"), QStringLiteral("Mobile"), ui->TxtMobile},
    };
    setup.list = ui->LstCustomerDetails;
    setup.takeButtons(*ui);

    setup.inputs.addTextBox(ui->TxtCustomerId);
    setup.inputs.addTextBox(ui->TxtCustomerName);
    setup.inputs.addMultiLineBox(ui->TxtAddress);
    setup.inputs.addTextBox(ui->TxtPinCode);
    setup.inputs.addTextBox(ui->TxtPhone);
    setup.inputs.addTextBox(ui->TxtMobile);

    // Add leaves the focus where it is; Update puts it in the name.
    setup.updateFocus = ui->TxtCustomerName;
    setup.selectMessage = QStringLiteral("Plz Select a Customer From the List");
    setup.checks = {
        {ui->TxtCustomerId, setup.selectMessage},
        {ui->TxtCustomerName, QStringLiteral("Plz Enter Customer Name"), ui->TxtCustomerName},
        {ui->TxtAddress, QStringLiteral("Plz Enter Address"), ui->TxtAddress},
        {ui->TxtPinCode, QStringLiteral("Plz Enter Pincode"), ui->TxtPinCode},
        {ui->TxtPhone, QStringLiteral("Plz Enter One  ContactNo"), ui->TxtPhone},
    };
    setup.noRowToDeleteMessage = QStringLiteral("No Records to delete");
    setup.guards = {
        {QStringLiteral("CustOrder"), QStringLiteral("CustomerId")},
        {QStringLiteral("CustInvoice"), QStringLiteral("CustomerId")},
    };
    // No leave checks: any box may be left empty; only Save tests for empty boxes.
    setUpMaster(std::move(setup));
}

FrmCustomer::~FrmCustomer() { ui->TxtPhone->removeEventFilter(this); }

bool FrmCustomer::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the phone box enables Save. The box is left while it is enabled only in
    // adding or editing; when the default mode disables it under the focus, Save stays
    // as the default mode set it.
    if (watched == ui->TxtPhone && event->type() == QEvent::FocusOut && ui->TxtPhone->isEnabled())
        ui->CmdSave->setEnabled(true);
    return MasterWindow::eventFilter(watched, event);
}

} // namespace masters
