#pragma once

#include "reports/windows/ReportSelectionWindow.h"

#include <memory>

namespace Ui {
class FrmMnthOrdReport;
}

namespace reports {

// The monthly customer report window: prints the customer invoices dated in a month.
class FrmMnthOrdReport : public ReportSelectionWindow
{
    Q_OBJECT
public:
    explicit FrmMnthOrdReport(QWidget *parent = nullptr);
    ~FrmMnthOrdReport() override;

private:
    std::unique_ptr<Ui::FrmMnthOrdReport> ui;
};

} // namespace reports
