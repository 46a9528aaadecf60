#pragma once

#include "masters/MasterWindow.h"

#include <memory>

namespace Ui {
class FrmMenu;
}

namespace masters {

// The menu item window: keeps the Menu table. Each item is filed under a menu category
// chosen by name from a drop-down list; "Print MenuCard" shows the menu card.
class FrmMenu : public MasterWindow
{
    Q_OBJECT
public:
    explicit FrmMenu(QWidget *parent = nullptr);
    ~FrmMenu() override;

protected:
    core::Fields rowFields() override;
    // Fills CboCategoryType with the category names, at opening only.
    void fillCombo() override;

private:
    // Shows the menu card in a preview and closes this window.
    void printMenuCard();

    std::unique_ptr<Ui::FrmMenu> ui;
};

} // namespace masters
