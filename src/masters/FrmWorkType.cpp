#include "masters/FrmWorkType.h"

#include "ui_FrmWorkType.h"

#include "core/Module1.h"
#include "core/WindowNames.h"
#include "platform/KeyFilter.h"

namespace masters {

FrmWorkType::FrmWorkType(QWidget *parent) : MasterWindow(parent), ui(new Ui::FrmWorkType)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmWorkType));

    // The name box takes every key.
    platform::KeyFilter::install(ui->TxtPayPerHr, core::ValidNum);
    platform::KeyFilter::install(ui->LstWorkerType, core::ValidAlpha);

    MasterSetup setup;
    setup.table = QStringLiteral("Worker_Type");
    setup.keyColumn = QStringLiteral("WorkerTypeId");
    setup.listStatement = "SELECT * FROM Worker_Type order by WorkerTypeId";
    setup.listColumns = {
        {QStringLiteral("Type Of Work"), QStringLiteral("WorkerType"), ui->TxtWorkType},
        {QStringLiteral("Pay Per Hr"), QStringLiteral("PayPerDay"), ui->TxtPayPerHr},
    };
    setup.list = ui->LstWorkerType;
    setup.takeButtons(*ui);

    setup.inputs.addTextBox(ui->TxtWorkType);
    setup.inputs.addTextBox(ui->TxtPayPerHr);

    setup.addFocus = ui->TxtWorkType;
    setup.updateFocus = ui->TxtWorkType;
    setup.selectMessage = QStringLiteral("Plz Select an Item From the List");
    setup.pickedBox = ui->TxtWorkType;
    setup.checks = {
        {ui->TxtWorkType, QStringLiteral("Plz Enter WorkerType"), ui->TxtWorkType},
        {ui->TxtPayPerHr, QStringLiteral("Plz Enter Daily Wages"), ui->TxtPayPerHr},
    };
    setup.numberAtSave = true;
    // Delete before any pick does nothing and says nothing.
    setup.guards = {{QStringLiteral("Worker"), QStringLiteral("WorkerTypeId")}};
    // No leave checks.
    setUpMaster(std::move(setup));
}

FrmWorkType::~FrmWorkType() = default;

void FrmWorkType::rowPicked()
{
    // The first row, by key, whose name trimmed of blanks is the list's (trimmed) name,
    // so that a name stored with blanks around it is found too; none found leaves no
    // number at all. trim() drops the column's case-free comparison, so the statement
    // names it again: "cleaner" finds a "Cleaner" stored before it.
    QString found;
    core::runDb([&] {
        core::Query query(core::Conn(),
                          "SELECT WorkerTypeId FROM Worker_Type WHERE trim(WorkerType) = ? "
                          "COLLATE NOCASE ORDER BY WorkerTypeId LIMIT 1",
                          {ui->TxtWorkType->text()});
        if (query.next())
            found = query.text(0);
    });
    TypeId = found;
}

core::Fields FrmWorkType::rowFields()
{
    return {
        {QStringLiteral("WorkerType"), typed(ui->TxtWorkType)},
        {QStringLiteral("PayPerDay"), storedNumber(ui->TxtPayPerHr->text())},
    };
}

} // namespace masters
