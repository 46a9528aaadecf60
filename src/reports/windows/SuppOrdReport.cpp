/*
 * Describes a one-box selection window to its base class and then lists the stored supplier order
 * numbers in that box.
 */
#include "reports/windows/SuppOrdReport.h"

#include "ui_SuppOrdReport.h"

#include "core/WindowNames.h"
#include "reports/engine/Layouts.h"

namespace reports {

SuppOrdReport::SuppOrdReport(QWidget *parent)
    : ReportSelectionWindow(parent), ui(std::make_unique<Ui::SuppOrdReport>())
{
    ui->setupUi(this);
    SelectionSetup setup;
    setup.peach = true;
    setup.name = QLatin1String(core::WindowName::SuppOrdReport);
    setup.picks = {ui->CboSO};
    setup.labels = {ui->Label1};
    setup.Command1 = ui->Command1;
    setup.message = QStringLiteral("Please Enter Supplier Order No.");
    setup.layout = DataReport5();
    // The setup is moved away here, so its fields must be filled in before this call; the combo
    // box can still be filled afterwards.
    setUpSelection(std::move(setup));
    fillCombo(ui->CboSO, QStringLiteral("Select SuppOrderNo From SupplierOrder"),
              QStringLiteral("SuppOrderNo"));
}

SuppOrdReport::~SuppOrdReport() = default;

} // namespace reports
