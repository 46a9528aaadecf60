#pragma once

#include "customer/MenuItemWindow.h"

#include <memory>

namespace Ui {
class FrmCustIn;
}

namespace customer {

// The customer invoice window: an invoice raised from an open customer order, kept in
// CustInvoice with its menu items in CustInvOrdChild; a new invoice marks its order
// invoiced. The invoice is looked up when the number box is left.
class FrmCustIn : public MenuItemWindow
{
    Q_OBJECT
public:
    explicit FrmCustIn(QWidget *parent = nullptr);
    ~FrmCustIn() override;

    void DefaultMode() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    void fillCombo() override;
    core::Fields headerFields() override;
    core::Fields lineFields(int line) override;
    void extraWrites(core::Db &db, const QVariant &number) override;
    QString saveRefusal(core::Db &db) override;
    void GetRecords(const core::Query &row) override;
    void recordLoaded(const core::Query &row) override;

private:
    // Picking an order from the open-order list.
    void orderPicked();

    std::unique_ptr<Ui::FrmCustIn> ui;
    // The customer of the order picked or of the invoice loaded.
    qint64 CustNo = 0;
    // The order last picked from the list, and the loaded invoice's own order (0: none).
    qint64 m_pickedOrder = 0;
    qint64 m_loadedOrder = 0;
    // Set while the order box's typed text ends (Return, the focus leaving).
    bool m_typedTextEnds = false;
};

} // namespace customer
