/*
 * Lets the user choose one customer order and prints it with DataReport6. The constructor builds
 * the form, describes it in a SelectionSetup and passes that to the base, which checks the choice,
 * prints and closes the window.
 */
#include "reports/windows/FrmCustOrdReport.h"

#include "ui_FrmCustOrdReport.h"

#include "core/WindowNames.h"
#include "reports/engine/Layouts.h"

namespace reports {

FrmCustOrdReport::FrmCustOrdReport(QWidget *parent)
    : ReportSelectionWindow(parent), ui(std::make_unique<Ui::FrmCustOrdReport>())
{
    ui->setupUi(this);
    SelectionSetup setup;
    setup.name = QLatin1String(core::WindowName::FrmCustOrdReport);
    setup.picks = {ui->CboCO};
    setup.labels = {ui->Label1};
    setup.Command1 = ui->Command1;
    setup.message = QStringLiteral("Please Select Order No.");
    // With no values function set, the text of CboCO goes to this layout untrimmed.
    setup.layout = DataReport6();
    setUpSelection(std::move(setup));
    fillCombo(ui->CboCO, QStringLiteral("Select OrderNo From CustOrder"),
              QStringLiteral("OrderNo"));
}

FrmCustOrdReport::~FrmCustOrdReport() = default;

} // namespace reports
