#pragma once

#include "core/HandBack.h"
#include "platform/ControlSet.h"
#include "platform/LeaveChecks.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class FrmWorkerSalary;
}

namespace payroll {

// The salary window: records what a worker is paid for one month, one WorkerSalary
// row per worker, month text and year text. It adds rows and deletes them, never
// changes one. Mode is "" (default), "ADD" or "Delete", compared exactly.
//
//   Load           DefaultMode, then fillCombo
//   Add            a new salary under the next free number (kept in the hidden box)
//   Delete         the salary to delete is handed back by the search window, or found
//                  by its worker, month and year when the focus leaves the year box
//   Save           the checks, then adds (refusing a second salary of that worker,
//                  month and year) or deletes after asking
//   Print PaysSlip the pay slip of the salary shown, in a preview; the window closes
//
// The search window hands a stored salary back through core::SalaryReceiver.
class FrmWorkerSalary : public QWidget, public core::SalaryReceiver
{
    Q_OBJECT
public:
    explicit FrmWorkerSalary(QWidget *parent = nullptr);
    ~FrmWorkerSalary() override;

    const QString &mode() const { return Mode; }

    // Enters the default mode: the boxes emptied and disabled.
    void DefaultMode();
    // Sets the total pay to the chosen worker's daily wage times the days typed; empty
    // when no worker is chosen or the worker has no wage.
    void CalPay();
    // Runs the four salary checks, each failing one with its message; 1 when all passed.
    int Validch();

    // Writes a stored salary into the boxes, choosing the worker entry by the salary's
    // WorkerId, and enables Cancel; the mode stays.
    void receiveSalary(const core::SalaryRecord &record) override;

private:
    // Fills the worker list and the year list (at load only).
    void fillCombo();

    void addClicked();
    void saveClicked();
    void deleteClicked();
    void cancelClicked();
    void searchClicked();
    void printClicked();
    // The check when the focus leaves the year box.
    platform::LeaveChecks::Result yearLeft();
    // In delete mode, the user's own choice of worker, month or year forgets the
    // salary found before, until the next lookup.
    void userChangedKey();
    // The worker entry, month text and year text shown.
    QStringList shownKey() const;

    // Save in add mode and in delete mode; false when the mode stays.
    bool addSalary();
    bool deleteSalary();
    // The stored salary of the chosen worker, month and year: its SalaryId, days and
    // total, or an empty id when there is none. Throws core::DbError.
    struct Found {
        QString salaryId;
        QString workingDays;
        QString totalPay;
    };
    Found storedSalary() const;
    QString duplicateMessage() const;

    // Enables the buttons as a mode's table row says.
    void setButtons(bool add, bool save, bool cancel, bool search, bool print);
    void moveFocus(QWidget *box);

    std::unique_ptr<Ui::FrmWorkerSalary> ui;
    platform::ControlSet m_inputs;
    platform::LeaveChecks *m_leaveChecks = nullptr;
    bool m_searchAvailable = false;
    // What shownKey() was when the lookup or the hand-back wrote the salary shown.
    QStringList m_shownKey;
    QString Mode;
};

} // namespace payroll
