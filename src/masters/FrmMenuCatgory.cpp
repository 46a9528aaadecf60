/*
 * Sets up the window that keeps the menu categories: the constructor describes the table,
 * controls, checks and messages in one MasterSetup and hands it to setUpMaster, which wires the
 * buttons and fills the list. It does not override rowFields, so a save writes the typed category
 * name beside the number in the key box.
 */
#include "masters/FrmMenuCatgory.h"

#include "ui_FrmMenuCatgory.h"

#include "core/Module1.h"
#include "core/WindowNames.h"
#include "platform/KeyFilter.h"

namespace masters {

FrmMenuCatgory::FrmMenuCatgory(QWidget *parent) : MasterWindow(parent), ui(new Ui::FrmMenuCatgory)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmMenuCatgory));

    platform::KeyFilter::install(ui->TxtCategoryType, core::ValidAlpha);

    MasterSetup setup;
    setup.table = QStringLiteral("MenuCategory");
    setup.keyColumn = QStringLiteral("CategoryId");
    setup.keyBox = ui->TxtCategoryId;
    setup.listStatement = "Select * from MenuCategory order by CategoryId";
    setup.listColumns = {
        {QStringLiteral("Category Id"), QStringLiteral("CategoryId"), ui->TxtCategoryId},
        {QStringLiteral("Category Type"), QStringLiteral("Category"), ui->TxtCategoryType},
    };
    setup.list = ui->LstMenuCategory;
    setup.takeButtons(*ui);

    setup.inputs.addTextBox(ui->TxtCategoryId);
    setup.inputs.addTextBox(ui->TxtCategoryType);

    setup.addFocus = ui->TxtCategoryType;
    setup.updateFocus = ui->TxtCategoryType;
    setup.selectMessage = QStringLiteral("Plz Select Category From the List");
    setup.checks = {
        {ui->TxtCategoryId, setup.selectMessage},
        {ui->TxtCategoryType, QStringLiteral("Plz Enter Category type"), ui->TxtCategoryType},
    };
    setup.noRowToDeleteMessage = QStringLiteral("No Records to delete");
    // Delete is refused while a Menu row still holds the category's number, since that item would
    // be left without its category.
    setup.guards = {{QStringLiteral("Menu"), QStringLiteral("CategoryId")}};
    setup.leaveChecks = {
        {ui->TxtCategoryType, QStringLiteral("Please enter the Name Of Category Type")},
    };
    setUpMaster(std::move(setup));
}

FrmMenuCatgory::~FrmMenuCatgory() = default;

} // namespace masters
