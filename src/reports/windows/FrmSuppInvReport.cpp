/*
 * Lets the user pick or type a supplier invoice number and prints that invoice with DataReport1.
 * The constructor only describes the form to the base, which handles the button.
 */
#include "reports/windows/FrmSuppInvReport.h"

#include "ui_FrmSuppInvReport.h"

#include "core/WindowNames.h"
#include "reports/engine/Layouts.h"

namespace reports {

FrmSuppInvReport::FrmSuppInvReport(QWidget *parent)
    : ReportSelectionWindow(parent), ui(std::make_unique<Ui::FrmSuppInvReport>())
{
    ui->setupUi(this);
    SelectionSetup setup;
    setup.peach = true;
    setup.name = QLatin1String(core::WindowName::FrmSuppInvReport);
    setup.picks = {ui->CboSI};
    setup.labels = {ui->Label1};
    setup.Command1 = ui->Command1;
    setup.message = QStringLiteral("Plz Select SupplierInvoiceNo.");
    setup.layout = DataReport1();
    setUpSelection(std::move(setup));
    // The base appends " order by InvoiceNo" to this statement, so it must not carry an order of
    // its own.
    fillCombo(ui->CboSI, QStringLiteral("Select InvoiceNo From  SuppInvoice"),
              QStringLiteral("InvoiceNo"));
}

FrmSuppInvReport::~FrmSuppInvReport() = default;

} // namespace reports
