/*
 * Prints a chosen month and year with DataReport9; setUpMonthly() fills the year list and wires
 * the button.
 */
#include "reports/windows/FrmMnthOrdReport.h"

#include "ui_FrmMnthOrdReport.h"

#include "core/WindowNames.h"
#include "reports/engine/Layouts.h"

namespace reports {

FrmMnthOrdReport::FrmMnthOrdReport(QWidget *parent)
    : ReportSelectionWindow(parent), ui(std::make_unique<Ui::FrmMnthOrdReport>())
{
    ui->setupUi(this);
    // The month is sent as its position in Combo1, so entries stay in calendar order.
    setUpMonthly(QLatin1String(core::WindowName::FrmMnthOrdReport), ui->Combo1, ui->Combo2,
                 {ui->Label1, ui->Label2}, ui->Command1, DataReport9());
}

FrmMnthOrdReport::~FrmMnthOrdReport() = default;

} // namespace reports
