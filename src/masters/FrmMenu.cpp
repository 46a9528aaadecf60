/*
 * Maintains the rows of the Menu table through a form that the constructor describes in a
 * MasterSetup (list query, inputs, checks, guard tables) and hands to the MasterWindow base. A
 * category is a name on screen but an id in the table: the list query joins MenuCategory to show
 * the name, fillCombo offers the names, and rowFields turns the chosen name back into a
 * CategoryId. A separate button shows a printed report and closes the window once that succeeds.
 */
#include "masters/FrmMenu.h"

#include "ui_FrmMenu.h"

#include "core/Module1.h"
#include "core/WindowNames.h"
#include "platform/KeyFilter.h"
#include "platform/WindowTracker.h"
#include "reports/engine/Layouts.h"
#include "reports/engine/Print.h"

namespace masters {

FrmMenu::FrmMenu(QWidget *parent) : MasterWindow(parent), ui(new Ui::FrmMenu)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmMenu));

    platform::KeyFilter::install(ui->TxtItemName, core::ValidAlpha);
    platform::KeyFilter::install(ui->TxtPrice, core::ValidNum);

    MasterSetup setup;
    setup.table = QStringLiteral("Menu");
    setup.keyColumn = QStringLiteral("MenuItemNo");
    setup.keyBox = ui->TxtMenuItemNo;
    // Only items whose category exists are listed.
    setup.listStatement = "SELECT MenuItemNo,ItemName,Price,Category FROM Menu,MenuCategory "
                          "WHERE Menu.CategoryId=MenuCategory.CategoryId ORDER BY Menu.MenuItemNo";
    // The second string of each entry has to match a column the statement above selects, so a
    // column renamed there must be renamed here. Category comes from the joined table, not from
    // Menu.
    setup.listColumns = {
        {QStringLiteral("Menu Item No."), QStringLiteral("MenuItemNo"), ui->TxtMenuItemNo},
        {QStringLiteral("Item Name"), QStringLiteral("ItemName"), ui->TxtItemName},
        {QStringLiteral("Pate Per Quantity"), QStringLiteral("Price"), ui->TxtPrice},
        {QStringLiteral("Category Type"), QStringLiteral("Category"), ui->CboCategoryType},
    };
    setup.list = ui->LstMenuDetails;
    setup.takeButtons(*ui);
    setup.defaultModeOnly = {ui->Command1};

    setup.inputs.addTextBox(ui->TxtMenuItemNo);
    setup.inputs.addTextBox(ui->TxtItemName);
    setup.inputs.addTextBox(ui->TxtPrice);
    setup.inputs.addComboBox(ui->CboCategoryType);

    setup.addFocus = ui->TxtItemName;
    setup.updateFocus = ui->TxtItemName;
    setup.selectMessage = QStringLiteral("Plz Select an Item From the List");
    // The first check copies selectMessage, so that text must be assigned before this list is
    // built.
    setup.checks = {
        {ui->TxtMenuItemNo, setup.selectMessage},
        {ui->TxtItemName, QStringLiteral("Plz Enter Item Name"), ui->TxtItemName},
        {ui->TxtPrice, QStringLiteral("Plz Enter Price For Item"), ui->TxtPrice},
        {ui->CboCategoryType, QStringLiteral("Plz Select Category Type"), ui->CboCategoryType},
    };
    setup.noRowToDeleteMessage = QStringLiteral("No Records to delete");
    // Order lines are consulted before invoice lines.
    setup.guards = {
        {QStringLiteral("CustOrderChild"), QStringLiteral("MenuItemNo")},
        {QStringLiteral("CustInvOrdChild"), QStringLiteral("MenuItemNo")},
    };
    // No leave checks.

    connect(ui->Command1, &QAbstractButton::clicked, this, &FrmMenu::printMenuCard);
    // Comes last because setup is moved from here; a field set after this call would not reach the
    // base.
    setUpMaster(std::move(setup));
}

FrmMenu::~FrmMenu() = default;

void FrmMenu::fillCombo()
{
    // Only names are fetched, so the id has to be looked up again when a row is written.
    fillNames(ui->CboCategoryType, "Select Category from MenuCategory order by CategoryId");
}

core::Fields FrmMenu::rowFields()
{
    // The category by its name as offered: the first row of that name.
    const QVariant categoryId = keyOfName(
        QStringLiteral("MenuCategory"), QStringLiteral("Category"), QStringLiteral("CategoryId"),
        ui->CboCategoryType->currentText(),
        QStringLiteral("The Category Type chosen no longer exists, so nothing was saved."));
    // These are Menu's own columns: the id is written in place of the category's name, and
    // MenuItemNo is not among them.
    return {
        {QStringLiteral("ItemName"), typed(ui->TxtItemName)},
        {QStringLiteral("Price"), storedNumber(ui->TxtPrice->text())},
        {QStringLiteral("CategoryId"), categoryId},
    };
}

void FrmMenu::printMenuCard()
{
    // The window closes once the card is shown; after a failure (already shown to the
    // user) it stays open.
    if (reports::printReport(reports::DataReport14()))
        platform::WindowTracker::closeWindow(this);
}

} // namespace masters
