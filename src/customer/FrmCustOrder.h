#pragma once

#include "customer/MenuItemWindow.h"

#include <memory>

namespace Ui {
class FrmCustOrder;
}

namespace customer {

// The customer order window: an order header in CustOrder with its menu items as
// lines in CustOrderChild. The order is looked up on every change of the number box
// and on leaving it.
class FrmCustOrder : public MenuItemWindow
{
    Q_OBJECT
public:
    explicit FrmCustOrder(QWidget *parent = nullptr);
    ~FrmCustOrder() override;

    // Closes every other window and shows the customer invoice window.
    static void ShowCustInvoice();
    // The order lookup by the number box's text.
    void LoadOrder();

protected:
    void fillCombo() override;
    core::Fields headerFields() override;
    core::Fields lineFields(int line) override;
    void GetRecords(const core::Query &row) override;

private:
    std::unique_ptr<Ui::FrmCustOrder> ui;
};

} // namespace customer
