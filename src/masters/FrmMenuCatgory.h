#pragma once

#include "masters/MasterWindow.h"

#include <memory>

namespace Ui {
class FrmMenuCatgory;
}

namespace masters {

// The menu category window: keeps the MenuCategory table, under which the menu
// items are filed.
class FrmMenuCatgory : public MasterWindow
{
    Q_OBJECT
public:
    explicit FrmMenuCatgory(QWidget *parent = nullptr);
    ~FrmMenuCatgory() override;

private:
    std::unique_ptr<Ui::FrmMenuCatgory> ui;
};

} // namespace masters
