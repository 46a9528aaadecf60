#pragma once

#include "masters/MasterWindow.h"

#include <memory>

namespace Ui {
class FrmWorkType;
}

namespace masters {

// The kinds-of-work window: keeps the Worker_Type table. It has no key box: the
// number of the kind of work picked is looked up by its name and kept in TypeId,
// and a new kind of work gets its number when it is saved.
class FrmWorkType : public MasterWindow
{
    Q_OBJECT
public:
    explicit FrmWorkType(QWidget *parent = nullptr);
    ~FrmWorkType() override;

    // The WorkerTypeId of the row last picked: "" until the first pick, and "" after a
    // pick whose name matches no row (a name stored with blanks around it), so that
    // Update and Delete never act on a row other than the one shown. Save, Cancel and
    // Delete keep it.
    const QString &typeId() const { return TypeId; }

protected:
    core::Fields rowFields() override;
    QString keyText() const override { return TypeId; }
    void rowPicked() override;

private:
    std::unique_ptr<Ui::FrmWorkType> ui;
    QString TypeId;
};

} // namespace masters
