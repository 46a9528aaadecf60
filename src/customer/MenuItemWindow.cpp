/*
 * Passes the base window's questions about lines on to a MenuItemLines helper, which
 * setUpMenuItems must create before they are asked.
 */
#include "customer/MenuItemWindow.h"

#include "core/storage/Database.h"

namespace customer {

void MenuItemWindow::setUpMenuItems(const MenuItemLines::Controls &controls,
                                    const char *linesStatement, const QString &noItemsMessage)
{
    m_items = new MenuItemLines(controls, this);
    m_linesStatement = linesStatement;
    m_noItemsMessage = noItemsMessage;
}

void MenuItemWindow::calCost() { m_items->calCost(); }

const char *MenuItemWindow::linesStatement() const { return m_linesStatement; }

QStringList MenuItemWindow::lineOf(const core::Query &row) const
{
    // Columns are read by position, so a lines statement must select name, price and item number
    // in that order.
    return MenuItemLines::lineOf(row.text(0), row.text(1), row.text(2));
}

bool MenuItemWindow::addItemRefused() { return m_items->addItemRefused(m_noItemsMessage); }

QStringList MenuItemWindow::lineToAdd(int itemRow) { return m_items->lineFor(itemRow); }

} // namespace customer
