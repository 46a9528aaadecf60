#include "masters/FrmRawMaterialDet.h"

#include "ui_FrmRawMaterialDet.h"

#include "core/Module1.h"
#include "core/WindowNames.h"
#include "platform/KeyFilter.h"

namespace masters {

FrmRawMaterialDet::FrmRawMaterialDet(QWidget *parent)
    : MasterWindow(parent), ui(new Ui::FrmRawMaterialDet)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmRawMaterialDet));

    platform::KeyFilter::install(ui->txtRWName, core::ValidAlpha);

    MasterSetup setup;
    setup.table = QStringLiteral("RawMaterial");
    setup.keyColumn = QStringLiteral("IngredientNo");
    setup.keyBox = ui->txtRWNo;
    setup.listStatement = "SELECT  * FROM RawMaterial order by IngredientNo";
    setup.listColumns = {
        {QStringLiteral("INGREDIENT NO."), QStringLiteral("IngredientNo"), ui->txtRWNo},
        {QStringLiteral("NAME"), QStringLiteral("Name"), ui->txtRWName},
    };
    setup.list = ui->lstDetails;
    setup.takeButtons(*ui);

    setup.inputs.addTextBox(ui->txtRWNo);
    setup.inputs.addTextBox(ui->txtRWName);

    // Add leaves the focus where it is; Update puts it in the name.
    setup.updateFocus = ui->txtRWName;
    setup.selectMessage = QStringLiteral("Plz Select an Item From the List");
    setup.checks = {
        {ui->txtRWNo, setup.selectMessage},
        {ui->txtRWName, QStringLiteral("Plz Enter Ingredient Name"), ui->txtRWName},
    };
    setup.noRowToDeleteMessage = QStringLiteral("No Selected Records to delete");
    // Lines store only the raw material's number: an order line or an invoice line
    // that holds it keeps it.
    setup.guards = {
        {QStringLiteral("SupplierOrderChild"), QStringLiteral("IngredientNo")},
        {QStringLiteral("SuppInvOrdChild"), QStringLiteral("IngredientNo")},
    };
    // No leave checks.
    setUpMaster(std::move(setup));
}

FrmRawMaterialDet::~FrmRawMaterialDet() = default;

} // namespace masters
