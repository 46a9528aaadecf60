#pragma once

#include "masters/MasterWindow.h"

#include <memory>

namespace Ui {
class FrmSupplier;
}

namespace masters {

// The supplier window: keeps the Supplier table.
class FrmSupplier : public MasterWindow
{
    Q_OBJECT
public:
    explicit FrmSupplier(QWidget *parent = nullptr);
    ~FrmSupplier() override;

private:
    std::unique_ptr<Ui::FrmSupplier> ui;
};

} // namespace masters
