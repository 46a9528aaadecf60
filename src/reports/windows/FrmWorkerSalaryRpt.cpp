/*
 * Prints salary rows for one worker and one month with DataReport4. The constructor builds the
 * form and gives the base its controls, message and values; the base checks both boxes before it
 * prints.
 */
#include "reports/windows/FrmWorkerSalaryRpt.h"

#include "ui_FrmWorkerSalaryRpt.h"

#include "core/storage/Text.h"
#include "core/WindowNames.h"
#include "reports/engine/Layouts.h"

namespace reports {

FrmWorkerSalaryRpt::FrmWorkerSalaryRpt(QWidget *parent)
    : ReportSelectionWindow(parent), ui(std::make_unique<Ui::FrmWorkerSalaryRpt>())
{
    ui->setupUi(this);
    SelectionSetup setup;
    setup.name = QLatin1String(core::WindowName::FrmWorkerSalaryRpt);
    // Only CboId is filled from the database below; Combo1 keeps the entries of its form.
    setup.picks = {ui->CboId, ui->Combo1};
    setup.labels = {ui->Label1, ui->Label2};
    setup.Command1 = ui->Command1;
    setup.message = QStringLiteral("Please Fill both Month And WorkerId");
    setup.layout = DataReport4();
    // The worker number and the month name go trimmed.
    setup.values = [this] {
        // Runs at each print, so it reads the choices of that moment; worker first, then month.
        return QStringList{core::trimBlanks(ui->CboId->currentText()),
                           core::trimBlanks(ui->Combo1->currentText())};
    };
    setUpSelection(std::move(setup));
    fillCombo(ui->CboId, QStringLiteral("Select WorkerId From worker"), QStringLiteral("WorkerId"));
}

FrmWorkerSalaryRpt::~FrmWorkerSalaryRpt() = default;

} // namespace reports
