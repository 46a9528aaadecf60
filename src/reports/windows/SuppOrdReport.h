#pragma once

#include "reports/windows/ReportSelectionWindow.h"

#include <memory>

namespace Ui {
class SuppOrdReport;
}

namespace reports {

// The supplier order report window: prints a supplier order picked or typed by its number.
class SuppOrdReport : public ReportSelectionWindow
{
    Q_OBJECT
public:
    explicit SuppOrdReport(QWidget *parent = nullptr);
    ~SuppOrdReport() override;

private:
    std::unique_ptr<Ui::SuppOrdReport> ui;
};

} // namespace reports
