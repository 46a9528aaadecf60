#include "reports/windows/FrmMonSuppOrd.h"

#include "ui_FrmMonSuppOrd.h"

#include "core/WindowNames.h"
#include "reports/engine/Layouts.h"

namespace reports {

FrmMonSuppOrd::FrmMonSuppOrd(QWidget *parent)
    : ReportSelectionWindow(parent), ui(std::make_unique<Ui::FrmMonSuppOrd>())
{
    ui->setupUi(this);
    fillYears(ui->Combo2);
    SelectionSetup setup;
    setup.kind = SelectionSetup::Kind::Monthly;
    setup.name = QLatin1String(core::WindowName::FrmMonSuppOrd);
    setup.picks = {ui->Combo1, ui->Combo2};
    setup.labels = {ui->Label1, ui->Label2};
    setup.Command1 = ui->Command1;
    setup.message = QStringLiteral("Select year and Month");
    setup.layout = DataReport15();
    setup.values = [this] { return monthAndYear(ui->Combo1, ui->Combo2); };
    setUpSelection(std::move(setup));
}

FrmMonSuppOrd::~FrmMonSuppOrd() = default;

} // namespace reports
