#pragma once

#include "documents/HeaderLinesWindow.h"

#include <memory>

namespace Ui {
class FrmCustOrder;
}

namespace customer {

class MenuItemLines;

// The customer order window: an order header in CustOrder with its menu items as
// lines in CustOrderChild. The order is looked up on every change of the number box
// and on leaving it.
class FrmCustOrder : public documents::HeaderLinesWindow
{
    Q_OBJECT
public:
    explicit FrmCustOrder(QWidget *parent = nullptr);
    ~FrmCustOrder() override;

    void calCost();
    // Closes every other window and shows the customer invoice window.
    static void ShowCustInvoice();
    // The order lookup by the number box's text.
    void LoadOrder();

protected:
    void fillCombo() override;
    core::Fields headerFields() override;
    core::Fields lineFields(int line) override;
    void GetRecords(const core::Query &row) override;
    const char *linesStatement() const override;
    QStringList lineOf(const core::Query &row) const override;
    bool addItemRefused() override;
    QStringList lineToAdd(int itemRow, double &amount) override;

private:
    std::unique_ptr<Ui::FrmCustOrder> ui;
    MenuItemLines *m_items = nullptr;
};

} // namespace customer
