#pragma once

#include "reports/windows/ReportSelectionWindow.h"

#include <memory>

namespace Ui {
class FrmCustInvReport;
}

namespace reports {

// The customer invoice report window: prints a customer invoice chosen by its number.
class FrmCustInvReport : public ReportSelectionWindow
{
    Q_OBJECT
public:
    explicit FrmCustInvReport(QWidget *parent = nullptr);
    ~FrmCustInvReport() override;

private:
    std::unique_ptr<Ui::FrmCustInvReport> ui;
};

} // namespace reports
