#pragma once

#include "masters/MasterWindow.h"

#include <memory>

namespace Ui {
class FrmWorkerDetails;
}

namespace masters {

// The worker window: keeps the Worker table. Each worker is filed under a kind of
// work chosen by name from a drop-down list, and has a date of joining.
class FrmWorkerDetails : public MasterWindow
{
    Q_OBJECT
public:
    explicit FrmWorkerDetails(QWidget *parent = nullptr);
    ~FrmWorkerDetails() override;

protected:
    core::Fields rowFields() override;
    // Fills CboWorkerType with the kinds of work, at load only.
    void fillCombo() override;

private:
    std::unique_ptr<Ui::FrmWorkerDetails> ui;
};

} // namespace masters
