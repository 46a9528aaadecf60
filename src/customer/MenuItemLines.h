#pragma once

#include "core/SaveChecks.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;

namespace platform {
class ReportList;
}

namespace customer {

// What the customer order and invoice windows share about menu items: the category
// choice that lists its items, the line an item adds with its price, and the two cost
// figures over the cost per plate and the numbers of people.
class MenuItemLines : public QObject
{
    Q_OBJECT
public:
    struct Controls {
        QComboBox *category = nullptr;
        platform::ReportList *items = nullptr; // "Menu Item Name", "Menu ID" (hidden), "Price"
        platform::ReportList *lines = nullptr; // "Menu Item Name", "RatePerUnit", "MenuItemNo" (hidden)
        QLineEdit *costPerPlate = nullptr;
        QLineEdit *minPeople = nullptr;
        QLineEdit *maxPeople = nullptr;
        QLabel *costMin = nullptr;
        QLabel *costMax = nullptr;
    };

    // Sets the lists' headings, the digits filter on the three number boxes, and the
    // handlers: a choice of category lists its items; every change of a number box
    // recomputes the cost figures.
    MenuItemLines(const Controls &controls, QObject *parent);

    // Lists the menu items of the chosen category name (of every category of that
    // name), by ItemName, then MenuItemNo.
    void listItems();
    // The cost figures: max people times cost per plate, then min people times it;
    // empty when the exact figure cannot be held.
    void calCost();
    // The line for the item at itemRow: its name, its price by name (the lowest
    // MenuItemNo of that name; when no item carries the name, the row's own item's
    // price), its item number. Throws core::DbError on a database failure.
    QStringList lineFor(int itemRow) const;
    // A joined line row (ItemName, Price, MenuItemNo) as a line.
    static QStringList lineOf(const QString &name, const QString &price, const QString &item);

    // The Save checks both windows end with, in order: at least one line, the cost per
    // plate, the minimum and the maximum number of people, each box filled and its
    // number one that can be held.
    QList<core::SaveCheck> lineAndCostChecks() const;
    // The checks that the cost figures over the minimum and the maximum number of
    // people can be held (for a window that stores them).
    QList<core::SaveCheck> costFigureChecks() const;

    // Whether Add Item is refused: the item list has no rows (the message is shown),
    // or the cost per plate, which the item's price is added to, is too large.
    bool addItemRefused(const QString &message) const;

private:
    Controls m_c;
};

// The statement of the joined lines of an order or an invoice, in the order written.
inline constexpr char kOrderLines[] =
    "SELECT Menu.ItemName, Menu.Price, CustOrderChild.MenuItemNo FROM CustOrderChild "
    "JOIN Menu ON Menu.MenuItemNo = CustOrderChild.MenuItemNo "
    "WHERE CustOrderChild.OrderNo = ? ORDER BY CustOrderChild.rowid";

} // namespace customer
