#pragma once

#include "masters/MasterWindow.h"

#include <memory>

namespace Ui {
class FrmCustomer;
}

namespace masters {

// The customer window: keeps the Customer table.
class FrmCustomer : public MasterWindow
{
    Q_OBJECT
public:
    explicit FrmCustomer(QWidget *parent = nullptr);
    ~FrmCustomer() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::FrmCustomer> ui;
};

} // namespace masters
