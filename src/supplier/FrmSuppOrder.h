#pragma once

#include "supplier/IngredientLines.h"

#include <memory>

namespace Ui {
class FrmSuppOrder;
}

namespace supplier {

// The supplier order window: an order header in SupplierOrder with its raw materials
// as lines of rate and quantity in SupplierOrderChild. The order is looked up when the
// number box is left; the search window can hand an order number back.
class FrmSuppOrder : public IngredientLinesWindow
{
    Q_OBJECT
public:
    explicit FrmSuppOrder(QWidget *parent = nullptr);
    ~FrmSuppOrder() override;

    // Closes every other window and shows the supplier invoice window.
    static void ShowSuppInvoice();

protected:
    void fillCombo() override;
    core::Fields headerFields() override;
    void GetRecords(const core::Query &row) override;
    const char *linesStatement() const override { return kOrderLines; }

private:
    std::unique_ptr<Ui::FrmSuppOrder> ui;
};

} // namespace supplier
