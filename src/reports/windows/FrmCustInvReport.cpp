/*
 * Sets up a selection window with a single pick, CboCI, which is filled with the InvoiceNo values
 * of CustInvoice, and gives it the layout from DataReport7().
 */
#include "reports/windows/FrmCustInvReport.h"

#include "ui_FrmCustInvReport.h"

#include "core/WindowNames.h"
#include "reports/engine/Layouts.h"

namespace reports {

FrmCustInvReport::FrmCustInvReport(QWidget *parent)
    : ReportSelectionWindow(parent), ui(std::make_unique<Ui::FrmCustInvReport>())
{
    // Creates the widgets, so it must run before the setup below takes pointers to them.
    ui->setupUi(this);
    SelectionSetup setup;
    setup.name = QLatin1String(core::WindowName::FrmCustInvReport);
    setup.picks = {ui->CboCI};
    setup.labels = {ui->Label1};
    setup.Command1 = ui->Command1;
    setup.message = QStringLiteral("Please Select Customer InvoiceNo ");
    setup.layout = DataReport7();
    setUpSelection(std::move(setup));
    fillCombo(ui->CboCI, QStringLiteral("Select InvoiceNo From CustInvoice"),
              QStringLiteral("InvoiceNo"));
}

FrmCustInvReport::~FrmCustInvReport() = default;

} // namespace reports
