#pragma once

#include "reports/windows/ReportSelectionWindow.h"

#include <memory>

namespace Ui {
class FrmWorkerSalaryRpt;
}

namespace reports {

// The salary report window: prints a worker's salary rows for a month name, of every year.
class FrmWorkerSalaryRpt : public ReportSelectionWindow
{
    Q_OBJECT
public:
    explicit FrmWorkerSalaryRpt(QWidget *parent = nullptr);
    ~FrmWorkerSalaryRpt() override;

private:
    std::unique_ptr<Ui::FrmWorkerSalaryRpt> ui;
};

} // namespace reports
