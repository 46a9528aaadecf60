#pragma once

#include "reports/windows/ReportSelectionWindow.h"

#include <memory>

namespace Ui {
class FrmMonSuppOrd;
}

namespace reports {

// The monthly supplier order report window: prints the supplier orders dated in a month.
class FrmMonSuppOrd : public ReportSelectionWindow
{
    Q_OBJECT
public:
    explicit FrmMonSuppOrd(QWidget *parent = nullptr);
    ~FrmMonSuppOrd() override;

private:
    std::unique_ptr<Ui::FrmMonSuppOrd> ui;
};

} // namespace reports
