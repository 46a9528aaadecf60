/*
 * Turns a chosen category into a list of menu items, and a chosen item into an order line with its
 * price. Both lists carry the item number in a hidden column, so a row leads back to its Menu
 * record. The cost labels follow the three number boxes through their change signals, whether the
 * user or the program changes the text. The save checks are built once but test the boxes when
 * they are run.
 */
#include "customer/MenuItemLines.h"

#include "core/Module1.h"
#include "core/storage/Text.h"
#include "platform/KeyFilter.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace customer {

MenuItemLines::MenuItemLines(const Controls &controls, QObject *parent)
    : QObject(parent), m_c(controls)
{
    m_c.items->setHeadings({QStringLiteral("Menu Item Name"), QStringLiteral("Menu ID"),
                            QStringLiteral("Price")});
    m_c.items->hideColumn(1);
    m_c.lines->setHeadings({QStringLiteral("Menu Item Name"), QStringLiteral("RatePerUnit"),
                            QStringLiteral("MenuItemNo")});
    m_c.lines->hideColumn(2);
    for (QLineEdit *box : {m_c.costPerPlate, m_c.minPeople, m_c.maxPeople}) {
        platform::KeyFilter::install(box, core::ValidNum);
        connect(box, &QLineEdit::textChanged, this, &MenuItemLines::calCost);
    }
    // A choice by the user only: clearing or filling the list runs nothing.
    connect(m_c.category, &QComboBox::activated, this, &MenuItemLines::listItems);
}

void MenuItemLines::listItems()
{
    // Emptied before the read, so the previous category's items do not stay beside the new choice.
    m_c.items->clear();
    QList<QStringList> rows;
    core::runDb([&] {
        core::Query query(core::Conn(),
                          "SELECT Menu.MenuItemNo, Menu.ItemName, Menu.Price FROM Menu "
                          "JOIN MenuCategory ON Menu.CategoryId = MenuCategory.CategoryId "
                          "WHERE MenuCategory.Category = ? ORDER BY Menu.ItemName, Menu.MenuItemNo",
                          {m_c.category->currentText()});
        // The query gives the number first, but the row puts the name in column 0 and the number
        // in hidden column 1, where lineFor reads it.
        while (query.next())
            rows << QStringList{query.text(1),
                                core::plainNumber(core::leadingNumber(query.text(0))),
                                core::plainNumber(core::leadingNumber(query.text(2)))};
    });
    m_c.items->setRows(rows);
}

void MenuItemLines::calCost()
{
    // A cost that cannot be held exactly shows nothing rather than a rounded figure.
    const QString perPlate = m_c.costPerPlate->text();
    // With 150 per plate, a minimum of 20 and a maximum of 50 people, the labels show 3000 and
    // 7500.
    m_c.costMax->setText(core::heldProduct(m_c.maxPeople->text(), perPlate));
    m_c.costMin->setText(core::heldProduct(m_c.minPeople->text(), perPlate));
}

// The name decides the price and the row decides the number. If items 3 and 8 are both called Tea,
// at 20 and 25, adding the row of item 8 gives the line Tea, 20, 8.
QStringList MenuItemLines::lineFor(int itemRow) const
{
    const QString name = core::trimBlanks(m_c.items->text(itemRow, 0));
    const QString item = core::plainNumber(core::leadingNumber(m_c.items->text(itemRow, 1)));
    QString priceText;
    {
        core::Query byName(core::Conn(),
                           "SELECT Price FROM Menu WHERE ItemName = ? ORDER BY MenuItemNo LIMIT 1",
                           {name});
        if (byName.next()) {
            priceText = byName.text(0);
        } else {
            // A stored name with blanks around it: the price of the row's own item.
            core::Query byNumber(core::Conn(), "SELECT Price FROM Menu WHERE MenuItemNo = ?",
                                 {qint64(core::leadingNumber(item))});
            // If neither query finds a row, the price stays empty and the line is still returned.
            if (byNumber.next())
                priceText = byNumber.text(0);
        }
    }
    return {name, core::trimBlanks(priceText), item};
}

QStringList MenuItemLines::lineOf(const QString &name, const QString &price, const QString &item)
{
    return {core::trimBlanks(name), core::trimBlanks(price), core::trimBlanks(item)};
}

// Each box has its "filled" check before its number check, so an empty box is answered with its
// own message.
QList<core::SaveCheck> MenuItemLines::lineAndCostChecks() const
{
    return {
        {m_c.lines, QStringLiteral("Please enter atleast one item in Grid to continue!!!")},
        {m_c.costPerPlate, QStringLiteral("Plz Enter CostPerPlate For An Order"), m_c.costPerPlate},
        core::numberCheck(m_c.costPerPlate),
        {m_c.minPeople, QStringLiteral("Plz Enter Minimum No Of People For an Order"),
         m_c.minPeople},
        core::numberCheck(m_c.minPeople),
        {m_c.maxPeople, QStringLiteral("Plz Enter Maximum No Of People For an Order"),
         m_c.maxPeople},
        core::numberCheck(m_c.maxPeople),
    };
}

QList<core::SaveCheck> MenuItemLines::costFigureChecks() const
{
    // Each cost sits beside its number of people.
    const auto figure = [this](QLabel *cost, QLineEdit *people) {
        return core::SaveCheck{
            cost,
            core::tooLargeMessage(QStringLiteral("cost for ") + core::labelBeside(people)),
            people,
            [this, people] {
                // True means the figure cannot be held. The product is worked out again from the
                // boxes at save time; the box pointer is captured by value because the check
                // outlives the call that builds it.
                return core::heldProduct(people->text(), m_c.costPerPlate->text()).isEmpty();
            }};
    };
    return {figure(m_c.costMin, m_c.minPeople), figure(m_c.costMax, m_c.maxPeople)};
}

// An empty item list is taken as no category chosen. A filled list with no row selected passes
// here and is dealt with by addItemClicked.
bool MenuItemLines::addItemRefused(const QString &message) const
{
    if (m_c.items->rowCount() == 0) {
        platform::msgBox(message);
        return true;
    }
    // Adding an item adds its price to the cost per plate.
    return !core::numbersHeld({m_c.costPerPlate});
}

} // namespace customer
