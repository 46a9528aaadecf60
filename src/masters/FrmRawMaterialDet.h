#pragma once

#include "masters/MasterWindow.h"

#include <memory>

namespace Ui {
class FrmRawMaterialDet;
}

namespace masters {

// The raw material window: keeps the RawMaterial table (the ingredients that the
// supplier orders and invoices buy).
class FrmRawMaterialDet : public MasterWindow
{
    Q_OBJECT
public:
    explicit FrmRawMaterialDet(QWidget *parent = nullptr);
    ~FrmRawMaterialDet() override;

private:
    std::unique_ptr<Ui::FrmRawMaterialDet> ui;
};

} // namespace masters
