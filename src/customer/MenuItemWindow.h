#pragma once

#include "customer/MenuItemLines.h"
#include "documents/HeaderLinesWindow.h"

namespace customer {

// What the customer order and invoice windows add to the header-and-lines base: their
// lines are menu items (MenuItemLines), listed from a joined statement, added by the
// category's item list and priced by name; each window gives its controls, its lines
// statement and its message for Add Item with no category chosen.
class MenuItemWindow : public documents::HeaderLinesWindow
{
    Q_OBJECT
public:
    // The two cost figures over the cost per plate and the numbers of people.
    void calCost();

protected:
    using HeaderLinesWindow::HeaderLinesWindow;

    // Called once by the window's constructor, after its form is set up.
    void setUpMenuItems(const MenuItemLines::Controls &controls, const char *linesStatement,
                        const QString &noItemsMessage);
    MenuItemLines *items() const { return m_items; }

    const char *linesStatement() const override;
    QStringList lineOf(const core::Query &row) const override;
    bool addItemRefused() override;
    QStringList lineToAdd(int itemRow) override;

private:
    MenuItemLines *m_items = nullptr;
    const char *m_linesStatement = nullptr;
    QString m_noItemsMessage;
};

} // namespace customer
