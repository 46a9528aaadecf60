/*
 * Takes a salary from the boxes to one WorkerSalary row, or removes such a row. Add and Delete
 * only set Mode and the enabled controls; Save then does the work for that Mode. The hidden id box
 * names the row in question: Add puts a proposed number there, and the year box lookup or a
 * hand-back puts a stored one. m_shownKey remembers which worker, month and year that stored id
 * belongs to, so that a different choice in delete mode drops it. Stored totals must be written
 * after the days, because a change of the days recalculates the total.
 */
#include "payroll/FrmWorkerSalary.h"

#include "ui_FrmWorkerSalary.h"

#include "core/Module1.h"
#include "core/PickList.h"
#include "core/SaveChecks.h"
#include "core/storage/Text.h"
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "platform/MessageBox.h"
#include "platform/WindowTracker.h"
#include "reports/engine/Layouts.h"
#include "reports/engine/Print.h"

#include <QDate>
#include <QLineEdit>
#include <QRegularExpression>

namespace payroll {

namespace {
const QString kAdd = QStringLiteral("ADD");
const QString kDelete = QStringLiteral("Delete");
const QString kTable = QStringLiteral("WorkerSalary");
const QString kKey = QStringLiteral("SalaryId");

const char *const kWorkers = "SELECT WorkerId,Name FROM Worker ORDER BY WorkerId";
// The inner join gives no row for a worker without a matching Worker_Type row, and CalPay then
// shows an empty total.
const char *const kWage =
    "SELECT Worker_Type.PayPerDay AS PayPerDay FROM Worker INNER JOIN Worker_Type"
    " ON Worker.WorkerTypeId = Worker_Type.WorkerTypeId WHERE Worker.WorkerId = ?"
    " ORDER BY Worker.WorkerId";
// Month and year compared as text, letter case ignored (the columns' own collation).
const char *const kStoredSalary =
    "SELECT SalaryId, WorkingDays, TotalPay FROM WorkerSalary WHERE WorkerId = ?"
    " AND CAST(PayMonth AS TEXT) = ? AND CAST(PayYear AS TEXT) = ? ORDER BY SalaryId";

// Whether the text, blanks around it set aside, is wholly one number.
bool isNumber(const QString &text)
{
    // Accepts "26", "26.", ".5", "-3" and "1e2"; refuses an empty text, a lone "." and "26 days".
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return number.match(core::trimBlanks(text)).hasMatch();
}

void showMessage(const QString &text)
{
    platform::msgBox(text);
}
} // namespace

FrmWorkerSalary::FrmWorkerSalary(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::FrmWorkerSalary>())
{
    // Creates the controls, so it has to run before anything below that uses ui.
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmWorkerSalary));
    setWindowTitle(QString());

    // Typed months and years are never added as entries, nor completed from them.
    for (QComboBox *combo : {ui->CboMonth, ui->CboYear}) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }

    m_inputs.addTextBox(ui->txtSalaryId);
    m_inputs.addComboBox(ui->CboWorkerName);
    m_inputs.addComboBox(ui->CboMonth);
    m_inputs.addComboBox(ui->CboYear);
    m_inputs.addTextBox(ui->TxtWorkDays);
    m_inputs.addTextBox(ui->TxtTotalPay);

    // textChanged also fires when the program sets the days, unlike textEdited. Code that shows a
    // stored salary therefore writes the days first and the stored total after them, or CalPay
    // would replace that total.
    connect(ui->TxtWorkDays, &QLineEdit::textChanged, this, &FrmWorkerSalary::CalPay);
    // Only the user's own choices: the program's writes emit neither signal.
    connect(ui->CboWorkerName, &QComboBox::activated, this, &FrmWorkerSalary::userChangedKey);
    for (QComboBox *combo : {ui->CboMonth, ui->CboYear}) {
        connect(combo, &QComboBox::activated, this, &FrmWorkerSalary::userChangedKey);
        // lineEdit() is null for a combo that is not editable, so both boxes must stay editable in
        // the form.
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, &FrmWorkerSalary::userChangedKey);
    }

    connect(ui->cmdAdd, &QAbstractButton::clicked, this, &FrmWorkerSalary::addClicked);
    connect(ui->CmdSave, &QAbstractButton::clicked, this, &FrmWorkerSalary::saveClicked);
    connect(ui->cmdDelete, &QAbstractButton::clicked, this, &FrmWorkerSalary::deleteClicked);
    connect(ui->cmdCancel, &QAbstractButton::clicked, this, &FrmWorkerSalary::cancelClicked);
    connect(ui->CmdSearch, &QAbstractButton::clicked, this, &FrmWorkerSalary::searchClicked);
    connect(ui->Command1, &QAbstractButton::clicked, this, &FrmWorkerSalary::printClicked);

    m_leaveChecks = new platform::LeaveChecks(this);
    m_leaveChecks->attach(ui->CboYear,
                          platform::LeaveChecks::Handler([this](QWidget *) { return yearLeft(); }));
    // yearLeft refuses to let the focus go while a check fails; without this exemption a user with
    // an empty year could not reach Cancel.
    m_leaveChecks->exempt(ui->cmdCancel);

    // The search window is optional: without it Search stays disabled.
    m_searchAvailable =
        core::WindowRegistry::isRegistered(QLatin1String(core::WindowName::FrmSearch));

    setAttribute(Qt::WA_DeleteOnClose);
    platform::WindowTracker::track(this);

    // Runs after m_searchAvailable is known, since setButtons uses it to decide whether Search is
    // enabled.
    DefaultMode();
    fillCombo();
}

// Defined here because the header only declares Ui::FrmWorkerSalary, and unique_ptr needs the
// complete type to delete it.
FrmWorkerSalary::~FrmWorkerSalary() = default;

// The Delete button follows `add`: both start a mode, so they are offered together. Search needs
// both its flag and a registered search window.
void FrmWorkerSalary::setButtons(bool add, bool save, bool cancel, bool search, bool print)
{
    ui->cmdAdd->setEnabled(add);
    ui->cmdDelete->setEnabled(add);
    ui->CmdSave->setEnabled(save);
    ui->cmdCancel->setEnabled(cancel);
    ui->CmdSearch->setEnabled(search && m_searchAvailable);
    ui->Command1->setEnabled(print);
}

// A disabled box is passed over, such as the days box in delete mode; the focus then stays where
// it was.
void FrmWorkerSalary::moveFocus(QWidget *box)
{
    if (box->isEnabled())
        box->setFocus(Qt::OtherFocusReason);
}

// Leaves the caption of CmdSave alone, so a caller that ends delete mode must set it back to
// "&Save" itself.
void FrmWorkerSalary::DefaultMode()
{
    Mode = QStringLiteral("");
    setButtons(true, false, false, true, true);
    core::ClearInputs(m_inputs);
    core::EnableInputs(m_inputs, false);
}

void FrmWorkerSalary::fillCombo()
{
    // Each worker's name as stored, its WorkerId as the entry's hidden number; none chosen.
    core::fillPickList(ui->CboWorkerName, kWorkers);
    ui->CboYear->clear();
    // Offers last year and this one: in 2024 the entries are 2023 and 2024. Other years can be
    // typed.
    const int year = QDate::currentDate().year();
    ui->CboYear->addItems({QString::number(year - 1), QString::number(year)});
    // Adding entries chooses the first one: the year box stays empty.
    ui->CboYear->setCurrentIndex(-1);
    ui->CboYear->setEditText(QString());
}

// Runs on each change of the days text. The total starts empty and is filled only when a worker is
// chosen and a wage is found: a wage of 500 and 26 days come to 13000.
void FrmWorkerSalary::CalPay()
{
    const int worker = ui->CboWorkerName->currentIndex();
    QString total;
    if (worker >= 0) {
        const QVariant workerId = ui->CboWorkerName->itemData(worker);
        core::runDb([&] {
            core::Query query(core::Conn(), kWage, {workerId});
            // A total that cannot be held exactly shows nothing rather than a rounded one.
            if (query.next() && !query.isNull(QStringLiteral("PayPerDay")))
                total = core::heldProduct(
                    core::plainNumber(query.number(QStringLiteral("PayPerDay"))),
                    ui->TxtWorkDays->text());
        });
    }
    // Written on every path, a failed lookup included, so a total worked out for earlier days does
    // not stay beside the new ones.
    platform::setBoxText(ui->TxtTotalPay, total);
}

// Does not stop at the first failure. With worker and year both empty the user gets two messages,
// and the focus ends in the later box if that is enabled.
int FrmWorkerSalary::Validch()
{
    int result = 1;
    const auto fail = [&](const QString &message, QWidget *box) {
        showMessage(message);
        moveFocus(box);
        result = 0;
    };
    if (ui->CboWorkerName->currentText().isEmpty())
        fail(QStringLiteral("Plz Select WorkerName"), ui->CboWorkerName);
    if (ui->CboMonth->currentText().isEmpty())
        fail(QStringLiteral("Plz Select SalaryMonth"), ui->CboMonth);
    if (ui->CboYear->currentText().isEmpty())
        fail(QStringLiteral("Plz Select SalaryYear"), ui->CboYear);
    // 31 passes and 32 is refused. This is an upper limit only; saveClicked tests for an empty
    // text before it calls this method.
    if (core::leadingNumber(ui->TxtWorkDays->text()) > 31) {
        showMessage(QStringLiteral("Plz Enter Correct WOrking Days"));
        platform::setBoxText(ui->TxtWorkDays, QString());
        // Has to follow the emptying of the days, which itself runs CalPay and so writes the
        // total.
        platform::setBoxText(ui->TxtTotalPay, QString());
        moveFocus(ui->TxtWorkDays);
        result = 0;
    }
    return result;
}

// Call it inside core::runDb. With no worker chosen it returns an empty id without a query; with
// several matching rows the lowest SalaryId wins. yearLeft and addSalary both take an empty
// salaryId as "nothing stored".
FrmWorkerSalary::Found FrmWorkerSalary::storedSalary() const
{
    Found found;
    const int worker = ui->CboWorkerName->currentIndex();
    if (worker < 0)
        return found;
    // The values follow the order of the question marks in kStoredSalary: worker, month, year.
    core::Query query(core::Conn(), kStoredSalary,
                      {ui->CboWorkerName->itemData(worker), ui->CboMonth->currentText(),
                       ui->CboYear->currentText()});
    if (query.next()) {
        found.salaryId = query.text(QStringLiteral("SalaryId"));
        found.workingDays = query.text(QStringLiteral("WorkingDays"));
        found.totalPay = query.text(QStringLiteral("TotalPay"));
    }
    return found;
}

// For March and 2024 this reads "Salary for March-2024 is already given to this worker ".
QString FrmWorkerSalary::duplicateMessage() const
{
    return QStringLiteral("Salary for ") + ui->CboMonth->currentText() + QStringLiteral("-") +
           ui->CboYear->currentText() + QStringLiteral(" is already given to this worker ");
}

// Runs Validch first, so the lookup has a worker, month and year text to work with. What a stored
// salary means then depends on Mode: a warning while adding, the row to remove while deleting.
platform::LeaveChecks::Result FrmWorkerSalary::yearLeft()
{
    using Result = platform::LeaveChecks::Result;
    if (Validch() != 1)
        return Result::Refuse;
    Found found;
    if (!core::runDb([&] { found = storedSalary(); }))
        return Result::MoveOn;
    if (found.salaryId.isEmpty()) {
        // Nothing stored: in delete mode no salary found earlier stays chosen.
        if (Mode == kDelete)
            platform::setBoxText(ui->txtSalaryId, QString());
        return Result::Pass;
    }
    // Only a warning: the texts stay, and addSalary makes the same test again before it writes.
    if (Mode == kAdd) {
        platform::msgBox(duplicateMessage(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Information);
        return Result::MoveOn;
    }
    if (Mode == kDelete) {
        platform::setBoxText(ui->txtSalaryId, found.salaryId);
        platform::setBoxText(ui->TxtWorkDays, found.workingDays);
        platform::setBoxText(ui->TxtTotalPay, found.totalPay);
        // Taken together with the id, so that userChangedKey can tell a different choice from the
        // same one reported again.
        m_shownKey = shownKey();
    }
    return Result::Pass;
}

// Uses the entry's index, not the name, because two workers may share a name. Index 2 with March
// and 2024 gives "2", "March", "2024"; no worker gives "-1".
QStringList FrmWorkerSalary::shownKey() const
{
    return {QString::number(ui->CboWorkerName->currentIndex()), ui->CboMonth->currentText(),
            ui->CboYear->currentText()};
}

// An emptied id makes saveClicked refuse the delete. Changing "2024" to "202" empties it, and
// typing the 4 again does not bring it back; leaving the year box looks the salary up anew.
void FrmWorkerSalary::userChangedKey()
{
    // An editable combo also reports its entry as chosen when the focus leaves it: only
    // another worker, month or year than the salary's counts.
    if (Mode == kDelete && shownKey() != m_shownKey)
        platform::setBoxText(ui->txtSalaryId, QString());
}

void FrmWorkerSalary::addClicked()
{
    // Asked for before anything changes, so that a result of 0 leaves mode and boxes as they were.
    const int number = core::proposeNextNumber(kTable, kKey);
    if (number == 0)
        return;
    Mode = kAdd;
    core::ClearInputs(m_inputs);
    core::EnableInputs(m_inputs, true);
    setButtons(false, true, true, false, false);
    // Must come after ClearInputs, as the id box is one of the inputs. The number is not reserved;
    // addSalary checks that it is still free.
    platform::setBoxText(ui->txtSalaryId, QString::number(number));
}

// The texts are not cleared, so a salary handed back in default mode can be deleted at once. Only
// worker, month and year open for input; days and total just show what is stored.
void FrmWorkerSalary::deleteClicked()
{
    Mode = kDelete;
    core::EnableInputs(m_inputs, false);
    for (QWidget *box : {static_cast<QWidget *>(ui->CboWorkerName),
                         static_cast<QWidget *>(ui->CboMonth), static_cast<QWidget *>(ui->CboYear)})
        box->setEnabled(true);
    // The Save button doubles as the confirm button of a delete. Mode, not this caption, decides
    // what a click does.
    ui->CmdSave->setText(QStringLiteral("&Delete"));
    setButtons(false, true, true, true, false);
}

void FrmWorkerSalary::cancelClicked()
{
    Mode = QStringLiteral("Cancel");
    DefaultMode();
    ui->CmdSave->setText(QStringLiteral("&Save"));
}

// Returns no salary itself; the one picked arrives later through receiveSalary.
void FrmWorkerSalary::searchClicked()
{
    core::WindowRegistry::bringForwardOrOpen(QLatin1String(core::WindowName::FrmSearch));
}

void FrmWorkerSalary::saveClicked()
{
    // Without an id there is no row to delete, so the search window is offered before the other
    // checks run.
    if (ui->txtSalaryId->text().isEmpty() && Mode == kDelete) {
        showMessage(QStringLiteral("First Search the Record Then Delete"));
        if (m_searchAvailable)
            searchClicked();
        return;
    }
    const struct {
        QString text;
        QString message;
        QWidget *box;
    } checks[] = {
        {ui->CboWorkerName->currentText(), QStringLiteral("Plz Select WorkerName"),
         ui->CboWorkerName},
        {ui->CboMonth->currentText(), QStringLiteral("Plz select Month"), ui->CboMonth},
        {ui->CboYear->currentText(), QStringLiteral(" Plz Select Year"), ui->CboYear},
        {ui->TxtWorkDays->text(), QStringLiteral("Plz Enter Work days"), ui->TxtWorkDays},
    };
    // Unlike Validch this stops at the first empty box, so the user gets one message at a time in
    // the order of the table.
    for (const auto &check : checks) {
        if (check.text.isEmpty()) {
            showMessage(check.message);
            moveFocus(check.box);
            return;
        }
    }
    // The texts are known to be filled here, so what is left for Validch to catch is the limit on
    // the days.
    if (Validch() != 1)
        return;
    if (Mode == kAdd)
        addSalary();
    else if (Mode == kDelete)
        deleteSalary();
}

// Checks the numbers, then tests and inserts in one transaction, and shows the outcome after the
// database work is over. On each false return the mode and the salary's texts are kept for another
// try.
bool FrmWorkerSalary::addSalary()
{
    // Days and total are stored as numbers: a text that is none is refused, not stored
    // as 0, and so is a number that cannot be held, not stored rounded.
    const auto aNumber = [](QLineEdit *box, const QString &message) {
        // The function at the end tells when the check fails, hence the negation.
        return core::SaveCheck{box, message, box, [box] { return !isNumber(box->text()); }};
    };
    // A worker without a wage has an empty total, which is not a number, so the salary is refused
    // here.
    if (!core::passesChecks({
            aNumber(ui->TxtWorkDays, QStringLiteral("Plz Enter Working Days as a number")),
            core::numberCheck(ui->TxtWorkDays),
            aNumber(ui->TxtTotalPay, QStringLiteral("Plz Enter Total Pay as a number")),
            core::numberCheck(ui->TxtTotalPay),
        }))
        return false;

    enum class Outcome { Added, Duplicate, NumberTaken };
    Outcome outcome = Outcome::Added;
    int nextNumber = 0;
    const QString salaryId = ui->txtSalaryId->text();
    const bool done = core::runDb([&] {
        core::Db &db = core::Conn();
        db.transaction([&] {
            // Needed although yearLeft warned already: that warning does not block Save, and
            // worker or month may have changed since the year box was left.
            if (!storedSalary().salaryId.isEmpty()) {
                outcome = Outcome::Duplicate;
                return;
            }
            // Another running copy, or a hand-back while adding, may have stored this number.
            if (core::RecordExists(kTable, kKey, salaryId, QStringLiteral("N"))) {
                outcome = Outcome::NumberTaken;
                nextNumber = core::nextRecordNumber(kTable, kKey);
                return;
            }
            // The blanks are trimmed here because isNumber ignores them: " 26 " passes the check
            // and is bound as 26.
            db.insertRow(kTable, {{kKey, core::boundNumber(salaryId)},
                                  {QStringLiteral("WorkerId"),
                                   ui->CboWorkerName->itemData(ui->CboWorkerName->currentIndex())},
                                  {QStringLiteral("PayMonth"), ui->CboMonth->currentText()},
                                  {QStringLiteral("PayYear"), ui->CboYear->currentText()},
                                  {QStringLiteral("WorkingDays"),
                                   core::boundNumber(core::trimBlanks(ui->TxtWorkDays->text()))},
                                  {QStringLiteral("TotalPay"),
                                   core::boundNumber(core::trimBlanks(ui->TxtTotalPay->text()))}});
        });
    });
    // Has to be tested before the outcome, which still holds its starting value Added when the
    // database work failed.
    if (!done)
        return false;
    switch (outcome) {
    case Outcome::Duplicate:
        platform::msgBox(duplicateMessage(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Information);
        return false;
    case Outcome::NumberTaken:
        // 0 means no further number can be given; the id box then keeps the old one.
        if (nextNumber == 0) {
            showMessage(core::noFurtherNumberMessage());
            return false;
        }
        showMessage(core::numberTakenMessage(salaryId, nextNumber));
        // Saving again now tries the new number, with the other texts untouched.
        platform::setBoxText(ui->txtSalaryId, QString::number(nextNumber));
        return false;
    case Outcome::Added:
        break;
    }
    DefaultMode();
    return true;
}

// Deletes by the id alone; worker, month and year served to find it. Any answer but Yes, a
// database failure or a missing row leaves the window in delete mode.
bool FrmWorkerSalary::deleteSalary()
{
    if (platform::msgBox(QStringLiteral("Are you sure you want to delete this record?"),
                         platform::MsgButtons::YesNo,
                         platform::MsgIcon::Critical) != platform::MsgAnswer::Yes)
        return false;
    int deleted = 0;
    if (!core::runDb([&] {
            deleted =
                core::Conn().deleteWhere(kTable, kKey, core::boundNumber(ui->txtSalaryId->text()));
        }))
        return false;
    // The row can have gone between the lookup and the answer, so the count is what proves the
    // delete.
    if (deleted == 0) {
        showMessage(QStringLiteral("This salary is no longer stored, so nothing was deleted."));
        return false;
    }
    ui->CmdSave->setText(QStringLiteral("&Save"));
    DefaultMode();
    return true;
}

// Print is enabled in default mode, where the id box is empty until a salary has been handed back.
void FrmWorkerSalary::printClicked()
{
    const QString salaryId = ui->txtSalaryId->text();
    if (core::trimBlanks(salaryId).isEmpty()) {
        showMessage(QStringLiteral("First search the details "));
        return;
    }
    // The window closes once the pay slip is shown; after a failure (already shown to
    // the user) it stays open.
    if (reports::printReport(reports::DataReport13(), {salaryId}))
        platform::WindowTracker::closeWindow(this);
}

void FrmWorkerSalary::receiveSalary(const core::SalaryRecord &record)
{
    platform::setBoxText(ui->txtSalaryId, record.salaryId);
    // The entry of the salary's own worker, by number (workers may share a name); none
    // when no entry carries it.
    const std::optional<qint64> workerId = core::wholeNumber(record.workerId);
    if (workerId)
        core::pickByKey(ui->CboWorkerName, *workerId);
    else
        ui->CboWorkerName->setCurrentIndex(-1);
    platform::setBoxText(ui->TxtWorkDays, record.workingDays);
    // Comes after the days, whose change has just made CalPay write a total from the present wage;
    // the stored one must win.
    platform::setBoxText(ui->TxtTotalPay, record.totalPay);
    ui->CboMonth->setEditText(record.month);
    ui->CboYear->setEditText(record.year);
    // Reads the controls, so worker, month and year must be written before it.
    m_shownKey = shownKey();
    // Default mode disables Cancel, yet the user needs it to clear the salary now shown.
    ui->cmdCancel->setEnabled(true);
}

} // namespace payroll
