/*
 * Turns a raw material, a rate and a quantity into a line, and converts lines between the window
 * and the database. For a new line addItemRefused tests the boxes, lineToAdd builds the texts and
 * lineAdded empties the boxes. For a stored line lineOf builds the same five columns from a joined
 * row. lineFields reads the cells back for saving and leaves out the total, which is worked out
 * again from rate and quantity.
 */
#include "supplier/IngredientLines.h"

#include "core/Module1.h"
#include "core/SaveChecks.h"
#include "core/storage/Text.h"
#include "platform/KeyFilter.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"

#include <QLineEdit>

namespace supplier {

namespace {
// Positions in the lines list. The headings and the texts from lineOf and lineToAdd must keep this
// order, because lineFields picks cells by these values.
enum LineColumn { Name, Rate, Quantity, Total, Ingredient };
}

IngredientLinesWindow::IngredientLinesWindow(QWidget *parent) : HeaderLinesWindow(parent) {}

void IngredientLinesWindow::setUpIngredients(const Ingredients &ingredients,
                                             documents::HeaderLinesSetup &setup)
{
    // Kept before anything else, since the calls below and fillList work on m_i.
    m_i = ingredients;
    m_i.list->setHeadings({QStringLiteral("Ingrdients"), QStringLiteral("Ingredient No")});
    m_i.list->hideColumn(1);
    m_i.lines->setHeadings({QStringLiteral("Ingredient Name"), QStringLiteral("Rate  Per Kg"),
                            QStringLiteral("Quantity"), QStringLiteral("Total Cost"),
                            QStringLiteral("Ingredient No")});
    // Hidden from the user but still needed: lineFields takes the IngredientNo to store from this
    // column.
    m_i.lines->hideColumn(Ingredient);
    for (QLineEdit *box : {m_i.quantity, m_i.rate, m_i.amount})
        platform::KeyFilter::install(box, core::ValidNum);

    setup.inputs.addTextBox(m_i.quantity);
    setup.inputs.addTextBox(m_i.rate);
    setup.inputs.addTextBox(m_i.amount);
    setup.addItem = m_i.addLine;
    setup.deleteItem = m_i.deleteLine;
    setup.items = m_i.list;
    setup.lines = m_i.lines;
    setup.amountBox = m_i.amount;
    setup.lineAmountColumn = Total;
    setup.defaultModeEmptiesItems = false;
    setup.deleteEmptiesLines = true;
    setup.cancelEnablesInputs = true;
    setup.lookUpOnChange = false;
    setup.noLookupInAdd = false;
    fillList();
}

void IngredientLinesWindow::fillList()
{
    m_i.list->clear();
    QList<QStringList> rows;
    core::runDb([&] {
        core::Query query(core::Conn(),
                          "SELECT Name, IngredientNo FROM RawMaterial ORDER BY IngredientNo");
        while (query.next())
            rows << QStringList{core::trimBlanks(query.text(0)), query.text(1)};
    });
    m_i.list->setRows(rows);
}

QString IngredientLinesWindow::shown(const QString &stored)
{
    return core::plainNumber(core::leadingNumber(core::trimBlanks(stored)));
}

core::Fields IngredientLinesWindow::lineFields(int line)
{
    return {
        {QStringLiteral("Quantity"), core::boundNumber(m_i.lines->text(line, Quantity))},
        {QStringLiteral("RatePerKg"), core::boundNumber(m_i.lines->text(line, Rate))},
        {QStringLiteral("IngredientNo"), core::boundNumber(m_i.lines->text(line, Ingredient))},
    };
}

QStringList IngredientLinesWindow::lineOf(const core::Query &row) const
{
    const QString rate = shown(row.text(1));
    const QString quantity = shown(row.text(2));
    // A total that cannot be held exactly shows nothing rather than a rounded figure.
    return {core::trimBlanks(row.text(0)), rate, quantity, core::heldProduct(rate, quantity),
            shown(row.text(3))};
}

bool IngredientLinesWindow::addItemRefused()
{
    if (core::trimBlanks(m_i.quantity->text()).isEmpty() ||
        core::trimBlanks(m_i.rate->text()).isEmpty()) {
        platform::msgBox(m_i.missingMessage);
        return true;
    }
    // The line is made of the quantity and the rate, and its total goes into the
    // estimated amount.
    return !core::numbersHeld({m_i.quantity, m_i.rate, m_i.amount});
}

QStringList IngredientLinesWindow::lineToAdd(int itemRow)
{
    const QString rate = core::trimBlanks(m_i.rate->text());
    const QString quantity = core::trimBlanks(m_i.quantity->text());
    // The line's total goes into the estimated amount.
    const QString total = core::heldProduct(quantity, rate);
    // An empty product means the total cannot be held exactly; the empty list returned then stands
    // for no line.
    if (total.isEmpty()) {
        refuseTooLargeTotal();
        return {};
    }
    // The number comes from the item list's hidden second column and goes through shown, as in
    // lineOf, so new and loaded lines look alike.
    return {core::trimBlanks(m_i.list->text(itemRow, 0)), rate, quantity, total,
            shown(m_i.list->text(itemRow, 1))};
}

// The estimated amount is not emptied, because it carries the sum over the lines added so far.
void IngredientLinesWindow::lineAdded()
{
    platform::setBoxText(m_i.quantity, QString());
    platform::setBoxText(m_i.rate, QString());
}

} // namespace supplier
