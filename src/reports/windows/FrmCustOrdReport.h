#pragma once

#include "reports/windows/ReportSelectionWindow.h"

#include <memory>

namespace Ui {
class FrmCustOrdReport;
}

namespace reports {

// The customer order report window: prints a customer order chosen by its number.
class FrmCustOrdReport : public ReportSelectionWindow
{
    Q_OBJECT
public:
    explicit FrmCustOrdReport(QWidget *parent = nullptr);
    ~FrmCustOrdReport() override;

private:
    std::unique_ptr<Ui::FrmCustOrdReport> ui;
};

} // namespace reports
