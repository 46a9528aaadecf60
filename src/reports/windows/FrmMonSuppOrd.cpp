/*
 * Prints a chosen month and year with DataReport15, leaving the checks and the printing to the
 * base.
 */
#include "reports/windows/FrmMonSuppOrd.h"

#include "ui_FrmMonSuppOrd.h"

#include "core/WindowNames.h"
#include "reports/engine/Layouts.h"

namespace reports {

FrmMonSuppOrd::FrmMonSuppOrd(QWidget *parent)
    : ReportSelectionWindow(parent), ui(std::make_unique<Ui::FrmMonSuppOrd>())
{
    ui->setupUi(this);
    // Month box first, year box second: swapped, the position would be taken from the years.
    setUpMonthly(QLatin1String(core::WindowName::FrmMonSuppOrd), ui->Combo1, ui->Combo2,
                 {ui->Label1, ui->Label2}, ui->Command1, DataReport15());
}

FrmMonSuppOrd::~FrmMonSuppOrd() = default;

} // namespace reports
