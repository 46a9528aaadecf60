#pragma once

#include "reports/windows/ReportSelectionWindow.h"

#include <memory>

namespace Ui {
class FrmSuppInvReport;
}

namespace reports {

// The supplier invoice report window: prints a supplier invoice picked or typed by its
// number.
class FrmSuppInvReport : public ReportSelectionWindow
{
    Q_OBJECT
public:
    explicit FrmSuppInvReport(QWidget *parent = nullptr);
    ~FrmSuppInvReport() override;

private:
    std::unique_ptr<Ui::FrmSuppInvReport> ui;
};

} // namespace reports
