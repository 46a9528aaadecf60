/*
 * Sets up the window that keeps the workers and converts the kind of work between its name, which
 * the user sees, and its number, which the Worker row stores. The list statement joins the name
 * in, a pick puts it in the drop-down list, and rowFields looks the number up again at each save.
 * The constructor calls setUpMaster last, because that call fills the list and the drop-down list
 * from the finished MasterSetup.
 */
#include "masters/FrmWorkerDetails.h"

#include "ui_FrmWorkerDetails.h"

#include "core/Module1.h"
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "platform/KeyFilter.h"

namespace masters {

namespace {
const QString kSalaryWindow = QLatin1String(core::WindowName::FrmWorkerSalary);
}

FrmWorkerDetails::FrmWorkerDetails(QWidget *parent)
    : MasterWindow(parent), ui(new Ui::FrmWorkerDetails)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmWorkerDetails));

    platform::KeyFilter::install(ui->TxtName, core::ValidAlpha);
    platform::KeyFilter::install(ui->TxtPhone, core::ValidNum);
    platform::KeyFilter::install(ui->TxtMobile, core::ValidNum);

    MasterSetup setup;
    setup.table = QStringLiteral("Worker");
    setup.keyColumn = QStringLiteral("WorkerId");
    setup.keyBox = ui->TxtWorkerId;
    // Only workers whose kind of work exists are listed.
    setup.listStatement =
        "Select WorkerId,Name,Address,Phone,Mobile,DateOfJoin,WorkerType from worker,Worker_Type "
        "where worker.WorkerTypeId=Worker_Type.WorkerTypeId order by worker.WorkerId";
    using Shown = ListColumn::Shown;
    // Columns are matched to the statement by name, so their order may differ: WorkerType stands
    // before DateOfJoin here but after it in the statement. The date goes into the list as text
    // and is parsed back into the picker on a pick.
    setup.listColumns = {
        {QStringLiteral("WorkerId"), QStringLiteral("WorkerId"), ui->TxtWorkerId},
        {QStringLiteral("Name"), QStringLiteral("Name"), ui->TxtName},
        {QStringLiteral("Address"), QStringLiteral("Address"), ui->TxtAddress},
        {QStringLiteral("Phone"), QStringLiteral("Phone"), ui->TxtPhone},
        {QStringLiteral("Mobile"), QStringLiteral("Mobile"), ui->TxtMobile},
        {QStringLiteral("WorkerType"), QStringLiteral("WorkerType"), ui->CboWorkerType},
        {QStringLiteral("DateOfJoin"), QStringLiteral("DateOfJoin"), ui->DTPDateOfJoin,
         Shown::GeneralDate},
    };
    setup.list = ui->LstWorkerDetails;
    setup.takeButtons(*ui);

    setup.inputs.addTextBox(ui->TxtWorkerId);
    setup.inputs.addTextBox(ui->TxtName);
    setup.inputs.addMultiLineBox(ui->TxtAddress);
    setup.inputs.addComboBox(ui->CboWorkerType);
    setup.inputs.addTextBox(ui->TxtPhone);
    setup.inputs.addTextBox(ui->TxtMobile);
    setup.inputs.addDatePicker(ui->DTPDateOfJoin);
    setup.editModeOnly = {ui->DTPDateOfJoin};

    // "&Salary" brings the salary window forward (or opens it), in the default mode only;
    // a program without the salary window keeps it disabled in every mode.
    ui->CmdSalary->setEnabled(false);
    if (core::WindowRegistry::isRegistered(kSalaryWindow))
        setup.defaultModeOnly = {ui->CmdSalary};
    connect(ui->CmdSalary, &QAbstractButton::clicked, this,
            [] { core::WindowRegistry::bringForwardOrOpen(kSalaryWindow); });

    setup.addFocus = ui->TxtName;
    setup.updateFocus = ui->TxtName;
    setup.selectMessage = QStringLiteral("Plz Select a WorKer From The List");
    // These run before Save reaches rowFields, so an empty kind of work gets the message below and
    // not the one about a type that no longer exists.
    setup.checks = {
        {ui->TxtWorkerId, setup.selectMessage},
        {ui->TxtName, QStringLiteral("Plz Enter Name"), ui->TxtName},
        {ui->TxtAddress, QStringLiteral("Plz Enter Address"), ui->TxtAddress},
        {ui->CboWorkerType, QStringLiteral("Plz Select Worker Type"), ui->CboWorkerType},
        {ui->TxtPhone, QStringLiteral("Plz Enter One ContactNo."), ui->TxtPhone},
    };
    setup.noRowToDeleteMessage = QStringLiteral("No Records to delete");
    // A worker for whom a WorkerSalary row exists can't be deleted.
    setup.guards = {{QStringLiteral("WorkerSalary"), QStringLiteral("WorkerId")}};
    setup.leaveChecks = {
        {ui->TxtName, QStringLiteral("Plz Enter Name")},
        {ui->TxtAddress, QStringLiteral("Please enter Address")},
        {ui->CboWorkerType, QStringLiteral("Please Select Worker Type From DropDown")},
    };
    setUpMaster(std::move(setup));
}

FrmWorkerDetails::~FrmWorkerDetails() = default;

void FrmWorkerDetails::fillCombo()
{
    // A kind of work added while the window is open is missing here. If the box can't be typed in,
    // picking a worker of that kind leaves it without a choice.
    fillNames(ui->CboWorkerType, "Select WorkerType from Worker_Type order by WorkerTypeId");
}

// The base version would write WorkerType, which the list takes from Worker_Type and not from
// Worker, so the number is written in its place. This runs inside writeRow's database call, and
// keyOfName throws before a row is inserted or updated.
core::Fields FrmWorkerDetails::rowFields()
{
    // The kind of work by its name as listed: the first row of that name. The list is
    // filled at load only; a kind of work removed since then is not stored.
    const QVariant typeId = keyOfName(
        QStringLiteral("Worker_Type"), QStringLiteral("WorkerType"), QStringLiteral("WorkerTypeId"),
        ui->CboWorkerType->currentText(),
        QStringLiteral("The Worker Type chosen no longer exists, so nothing was saved."));
    return {
        {QStringLiteral("Name"), typed(ui->TxtName)},
        {QStringLiteral("Address"), typed(ui->TxtAddress)},
        {QStringLiteral("Phone"), typed(ui->TxtPhone)},
        {QStringLiteral("Mobile"), typed(ui->TxtMobile)},
        {QStringLiteral("WorkerTypeId"), typeId},
        {QStringLiteral("DateOfJoin"), ui->DTPDateOfJoin->value()},
    };
}

} // namespace masters
