#pragma once

#include "documents/HeaderLinesWindow.h"

class QAbstractButton;
class QLineEdit;

namespace supplier {

// The joined lines of a supplier order or invoice, in the order written: the raw
// material's name, the rate, the quantity and the raw material's number.
inline constexpr char kOrderLines[] =
    "SELECT RawMaterial.Name, SupplierOrderChild.RatePerKg, SupplierOrderChild.Quantity, "
    "RawMaterial.IngredientNo FROM SupplierOrderChild "
    "JOIN RawMaterial ON RawMaterial.IngredientNo = SupplierOrderChild.IngredientNo "
    "WHERE SupplierOrderChild.SuppOrderNo = ? ORDER BY SupplierOrderChild.rowid";
inline constexpr char kInvoiceLines[] =
    "SELECT RawMaterial.Name, SuppInvOrdChild.RatePerKg, SuppInvOrdChild.Quantity, "
    "RawMaterial.IngredientNo FROM SuppInvOrdChild "
    "JOIN RawMaterial ON RawMaterial.IngredientNo = SuppInvOrdChild.IngredientNo "
    "WHERE SuppInvOrdChild.InvoiceNo = ? ORDER BY SuppInvOrdChild.rowid";

// What the supplier order and invoice windows share: raw materials picked from a list
// and added as lines of rate and quantity with their total (shown, never stored), the
// estimated amount moved by adding and deleting lines only, and the raw-material list
// filled at opening and after every Save.
class IngredientLinesWindow : public documents::HeaderLinesWindow
{
    Q_OBJECT
public:
    // Refills the raw-material list: trimmed names with their hidden IngredientNo.
    void fillList();

protected:
    struct Ingredients {
        platform::ReportList *list = nullptr;  // "Ingrdients", "Ingredient No" (hidden)
        platform::ReportList *lines = nullptr; // name, rate, quantity, total, number (hidden)
        QLineEdit *quantity = nullptr;
        QLineEdit *rate = nullptr;
        QLineEdit *amount = nullptr;
        QAbstractButton *addLine = nullptr;
        QAbstractButton *deleteLine = nullptr;
        // Shown when the quantity or the rate is blank.
        QString missingMessage;
    };

    explicit IngredientLinesWindow(QWidget *parent = nullptr);

    // Headings, the digits filter on the quantity, rate and amount boxes, the setup's
    // item part (the three boxes added to its inputs, after the header's), and the raw
    // materials read.
    void setUpIngredients(const Ingredients &ingredients, documents::HeaderLinesSetup &setup);
    // The same for a generated form, which names the controls alike; it also takes the
    // form's buttons of the cycle and its Search button.
    template <typename Form>
    void setUpIngredients(const Form &ui, const QString &missingMessage,
                          documents::HeaderLinesSetup &setup)
    {
        setup.takeButtons(ui);
        setup.search = ui.CmdSearch;
        setUpIngredients({ui.LstIngredientName, ui.LstOrderChild, ui.TxtQuantityOrdered,
                          ui.TxtRate, ui.TxtEstimatedAmount, ui.CmdAddIgr, ui.CmdDeleteIgr,
                          missingMessage},
                         setup);
    }

    core::Fields lineFields(int line) override;
    QStringList lineOf(const core::Query &row) const override;
    bool addItemRefused() override;
    QStringList lineToAdd(int itemRow) override;
    void lineAdded() override;
    void savedRefill() override { fillList(); }

    // A stored number as the window shows it (35.0 as 35, 9999000 without exponent).
    static QString shown(const QString &stored);

private:
    Ingredients m_i;
};

} // namespace supplier
