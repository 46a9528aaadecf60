#pragma once

#include "supplier/IngredientLines.h"

#include <memory>

namespace Ui {
class FrmSuppInv;
}

namespace supplier {

// The supplier invoice window: an invoice against a supplier order, kept in SuppInvoice
// with its lines in SuppInvOrdChild; a new invoice marks its order invoiced. Leaving
// the order box in "ADD" copies the order's supplier, amount and lines; the invoice is
// looked up when its number box is left.
class FrmSuppInv : public IngredientLinesWindow
{
    Q_OBJECT
public:
    explicit FrmSuppInv(QWidget *parent = nullptr);
    ~FrmSuppInv() override;

    void DefaultMode() override;

protected:
    void fillCombo() override;
    core::Fields headerFields() override;
    void extraWrites(core::Db &db, const QVariant &number) override;
    QString saveRefusal(core::Db &db) override;
    void GetRecords(const core::Query &row) override;
    void recordLoaded(const core::Query &row) override;
    const char *linesStatement() const override { return kInvoiceLines; }

private:
    // Leaving the order box: copies the order typed or chosen, in "ADD" only. False
    // when a message keeps the focus in the box.
    bool chooseOrder();

    std::unique_ptr<Ui::FrmSuppInv> ui;
    // The supplier of the order copied or the invoice loaded, and its name as shown
    // then (trimmed): while the name box still shows it, Save keeps that supplier.
    QVariant m_supplierId;
    QString m_supplierName;
    // The supplier Save stores, found by saveRefusal.
    QVariant m_savedSupplierId;
};

} // namespace supplier
