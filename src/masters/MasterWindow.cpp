/*
 * Runs the add, update, delete and pick cycle shared by the table windows, driven by the
 * MasterSetup that a derived constructor passes to setUpMaster. Mode holds the state: empty while
 * browsing, ADD or UPDATE while editing, and writeRow uses it to choose between an insert and an
 * update. A pick copies a list row into the boxes, Save checks and writes them, and the list is
 * then read again. Derived windows change the steps through keyText, rowFields, rowPicked and
 * fillCombo.
 */
#include "masters/MasterWindow.h"

#include "core/Module1.h"
#include "core/PickList.h"
#include "core/storage/Text.h"
#include "platform/DatePicker.h"
#include "platform/LeaveChecks.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"
#include "platform/WindowTracker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace masters {

namespace {
const QString kAdd = QStringLiteral("ADD");
const QString kUpdate = QStringLiteral("UPDATE");

const QString kInUse =
    QStringLiteral("Data exist in the other table! you can't delete this record");
const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete this record?");
const QString kDeleteTitle = QStringLiteral("Vardelon Catrering service");
const QString kNothingToDelete = QStringLiteral("No records to delete");
const QString kEditedRowGone =
    QStringLiteral("The record being changed no longer exists, so nothing was saved.");

// Puts a list text into the control that a pick fills.
void putText(QWidget *target, const QString &text)
{
    if (auto *picker = qobject_cast<platform::DatePicker *>(target)) {
        // A text that is no valid date leaves the picker at its former value.
        const QDateTime value = core::parseGeneralDate(text);
        if (value.isValid())
            picker->setValue(value);
        return;
    }
    // A name missing from the list gives index -1, which leaves the box with no choice instead of
    // the previous row's.
    if (auto *combo = qobject_cast<QComboBox *>(target); combo && !combo->isEditable()) {
        combo->setCurrentIndex(combo->findText(text)); // exact, letter case counts
        return;
    }
    platform::setBoxText(target, text);
}

} // namespace

MasterWindow::MasterWindow(QWidget *parent) : QWidget(parent) {}

MasterWindow::~MasterWindow() = default;

QString MasterWindow::keyText() const
{
    // A window without a key box has to override this, as FrmWorkType does, or Update and Delete
    // would find no key.
    return m_setup.keyBox ? m_setup.keyBox->text() : QString();
}

core::Fields MasterWindow::rowFields()
{
    // Takes every list column that has a control, except the key, which writeRow supplies itself.
    // For the menu categories that leaves just Category.
    core::Fields fields;
    for (const ListColumn &column : m_setup.listColumns)
        if (column.target && column.target != m_setup.keyBox)
            fields.append({column.column, typed(column.target)});
    return fields;
}

QString MasterWindow::typed(const QWidget *box) { return core::typed(box); }

QVariant MasterWindow::storedNumber(const QString &text)
{
    return core::boundNumber(text);
}

void MasterWindow::fillNames(QComboBox *list, const char *statement)
{
    core::fillNames(list, statement);
}

QVariant MasterWindow::keyOfName(const QString &table, const QString &nameColumn,
                                 const QString &keyColumn, const QString &name,
                                 const QString &missing)
{
    const QString key = core::GetFieldValue(table, nameColumn, keyColumn, name, QStringLiteral("T"));
    // An empty result counts as a missing name. The throw means that callers must run inside
    // core::runDb, as rowFields does when writeRow calls it.
    if (key.isEmpty())
        throw core::Failure(missing);
    return core::boundNumber(key);
}

// Call this once, at the end of the derived constructor: the controls must exist by then, and the
// virtual fillCombo reaches the derived version only once that constructor's body is running. The
// MasterWindow constructor could not do this work.
void MasterWindow::setUpMaster(MasterSetup setup)
{
    m_setup = std::move(setup);
    if (!m_setup.pickedBox)
        m_setup.pickedBox = m_setup.keyBox;
    // The key box is left out, so ClearText does not touch it and deleteClicked blanks it
    // separately.
    m_clearText = m_setup.inputs.without(m_setup.keyBox);

    m_modes.addDefaultMode({m_setup.cmdAdd, m_setup.cmdDelete, m_setup.cmdUpdate});
    m_modes.addDefaultMode(m_setup.defaultModeOnly);
    m_modes.addEditModes({m_setup.CmdSave, m_setup.cmdCancel});

    // Headings follow the order of listColumns, and so do the cells in fillList. pickRow relies on
    // this when it uses one index for both.
    QStringList headings;
    for (const ListColumn &column : m_setup.listColumns)
        headings << column.heading;
    m_setup.list->setHeadings(headings);

    connect(m_setup.cmdAdd, &QAbstractButton::clicked, this, &MasterWindow::addClicked);
    connect(m_setup.CmdSave, &QAbstractButton::clicked, this, &MasterWindow::saveClicked);
    connect(m_setup.cmdUpdate, &QAbstractButton::clicked, this, &MasterWindow::updateClicked);
    connect(m_setup.cmdCancel, &QAbstractButton::clicked, this, &MasterWindow::cancelClicked);
    connect(m_setup.cmdDelete, &QAbstractButton::clicked, this, &MasterWindow::deleteClicked);
    connect(m_setup.list, &platform::ReportList::listClicked, this, &MasterWindow::pickRow);

    if (!m_setup.leaveChecks.isEmpty()) {
        m_leaveChecks = new platform::LeaveChecks(this);
        for (const LeaveCheck &check : m_setup.leaveChecks) {
            // Returning true lets the user leave the box. A blank key means that no record is
            // picked or being added, so an empty box is then accepted. The check is captured by
            // copy because the loop variable is gone when the lambda runs.
            m_leaveChecks->attach(check.box, [this, check](QWidget *) {
                if (core::trimBlanks(keyText()).isEmpty() ||
                    !core::trimBlanks(platform::boxText(check.box)).isEmpty())
                    return true;
                platform::msgBox(check.message, platform::MsgButtons::Ok,
                                 platform::MsgIcon::Information);
                return false;
            });
        }
        // Without this, an empty required box would hold up the user who wants to cancel.
        m_leaveChecks->exempt(m_setup.cmdCancel);
    }

    // Closing deletes the object, so the window must be created with new, and a plain pointer to
    // it dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::WindowTracker::track(this);

    // Opening.
    fillList();
    fillCombo();
    DefaultMode();
    m_setup.list->setEnabled(true);
}

void MasterWindow::setDefaultButtons(bool defaultMode) { m_modes.apply(defaultMode); }

void MasterWindow::setEditControls(bool enabled)
{
    core::EnableInputs(m_setup.inputs, enabled);
    core::setAllEnabled(m_setup.editModeOnly, enabled);
}

void MasterWindow::DefaultMode()
{
    Mode = QStringLiteral("");
    setDefaultButtons(true);
    setEditControls(false);
    core::ClearInputs(m_setup.inputs);
}

void MasterWindow::ClearText()
{
    // Serves deleteClicked: dates keep their value, unlike the other inputs.
    m_clearText.clearControls(platform::ControlSet::Dates::Keep);
}

void MasterWindow::fillList()
{
    const QList<ListColumn> &columns = m_setup.listColumns;
    platform::ReportRows rows(int(columns.size()));
    rows.reserve(m_setup.list->rowCount()); // a refill has about as many rows as before
    const bool read = core::runDb([&] {
        core::Query query(core::Conn(), m_setup.listStatement);
        // Holds, for each list column, its position in the statement's result. For the workers it
        // is 0, 1, 2, 3, 4, 6, 5, since the statement has DateOfJoin before WorkerType. An unknown
        // name fails before any row is read.
        QList<int> at;
        for (const ListColumn &column : columns) {
            const int index = query.columnIndex(column.column);
            if (index < 0)
                throw core::Failure(
                    QStringLiteral("No column named %1 in the list").arg(column.column));
            at << index;
        }
        while (query.next()) {
            for (int c = 0; c < at.size(); ++c) {
                if (columns.at(c).shown == ListColumn::Shown::GeneralDate)
                    query.addGeneralDate(rows, at.at(c));
                else
                    query.addText(rows, at.at(c));
            }
        }
    });
    // A list that could not be read keeps the rows it showed.
    if (read)
        m_setup.list->setRows(std::move(rows));
}

void MasterWindow::pickRow()
{
    const int row = m_setup.list->selectedRow();
    if (row < 0)
        return;
    for (int c = 0; c < m_setup.listColumns.size(); ++c)
        if (QWidget *target = m_setup.listColumns.at(c).target)
            putText(target, m_setup.list->text(row, c));
    // Comes after the boxes are filled, because an override may read them: FrmWorkType looks up
    // its key by the name just put in.
    rowPicked();
}

void MasterWindow::addClicked()
{
    int number = 0;
    if (!m_setup.numberAtSave) {
        number = core::proposeNextNumber(m_setup.table, m_setup.keyColumn);
        // Zero means that there is no number to propose. Returning here, before anything is
        // changed, leaves the window browsing.
        if (number == 0)
            return;
    }
    Mode = kAdd;
    core::ClearInputs(m_setup.inputs);
    setEditControls(true);
    // The number must be written after ClearInputs, which would blank it if the key box is among
    // the inputs.
    if (m_setup.keyBox)
        platform::setBoxText(m_setup.keyBox, QString::number(number));
    // While editing, a pick would overwrite the typed texts and the key, so the list stays
    // disabled until the window is back in its default mode.
    m_setup.list->setEnabled(false);
    if (m_setup.addFocus)
        m_setup.addFocus->setFocus(Qt::OtherFocusReason);
    // Follows the focus change: disabling the clicked Add button while it still had the focus
    // would make Qt move the focus on by itself.
    setDefaultButtons(false);
    // setEditControls has just enabled all the inputs, so the key box is locked again afterwards.
    if (m_setup.keyBox)
        m_setup.keyBox->setEnabled(false);
}

void MasterWindow::updateClicked()
{
    Mode = kUpdate;
    if (!m_setup.pickedBox || platform::boxText(m_setup.pickedBox).isEmpty()) {
        platform::msgBox(m_setup.selectMessage);
        return;
    }
    m_setup.list->setEnabled(false);
    // Unlike Add, this clears nothing: the picked row's texts are the starting point for the
    // change.
    setEditControls(true);
    if (m_setup.keyBox)
        m_setup.keyBox->setEnabled(false);
    if (m_setup.updateFocus)
        m_setup.updateFocus->setFocus(Qt::OtherFocusReason);
    setDefaultButtons(false);
}

bool MasterWindow::passesChecks() { return core::passesChecks(m_setup.checks); }

// Returns true when editing is over and false when the window should stay in edit mode with its
// texts. A vanished row also gives true, so that the list is read again without it.
bool MasterWindow::writeRow()
{
    enum class Outcome { Written, EditedRowGone, NoFurtherNumber, NumberTaken, NotEditing };
    // The outcome is only noted inside the database call and reported after it, so no message box
    // waits for an answer while the transaction holds the write lock.
    Outcome outcome = Outcome::Written;
    int nextFree = 0;
    const bool done = core::runDb([&] {
        core::Db &db = core::Conn();
        if (Mode == kAdd) {
            // The transaction holds the write lock from its start, so the number found free
            // stays free until the row is added.
            db.transaction([&] {
                QVariant key = core::boundNumber(keyText());
                if (m_setup.numberAtSave) {
                    const int number = core::nextRecordNumber(m_setup.table, m_setup.keyColumn);
                    if (number == 0) {
                        outcome = Outcome::NoFurtherNumber;
                        return;
                    }
                    key = number;
                } else if (core::RecordExists(m_setup.table, m_setup.keyColumn, keyText(),
                                              QStringLiteral("N"))) {
                    // Another running copy stored the number proposed by Add.
                    nextFree = core::nextRecordNumber(m_setup.table, m_setup.keyColumn);
                    // If Add proposed 7 and another copy has stored 7 since, nothing is inserted
                    // here and the next number, say 8, is offered. The next Save repeats the test
                    // with 8.
                    outcome = nextFree == 0 ? Outcome::NoFurtherNumber : Outcome::NumberTaken;
                    return;
                }
                // The key goes in first and rowFields adds the rest. If rowFields throws,
                // insertRow is not reached.
                core::Fields fields{{m_setup.keyColumn, key}};
                fields += rowFields();
                db.insertRow(m_setup.table, fields);
            });
        } else if (Mode == kUpdate) {
            // An empty key names no row: it must not fall back on a row numbered 0.
            if (core::trimBlanks(keyText()).isEmpty() ||
                db.updateByKey(m_setup.table, m_setup.keyColumn, core::boundNumber(keyText()),
                               rowFields()) == 0)
                outcome = Outcome::EditedRowGone;
        } else {
            outcome = Outcome::NotEditing;
        }
    });
    if (!done)
        return false;
    switch (outcome) {
    case Outcome::Written:
        return true;
    case Outcome::EditedRowGone:
        // Someone else removed the row meanwhile: nothing is written, and the list shows why.
        platform::msgBox(kEditedRowGone);
        return true;
    case Outcome::NoFurtherNumber:
        platform::msgBox(core::noFurtherNumberMessage());
        return false;
    case Outcome::NumberTaken:
        // The typed texts stay; the next Save stores them under the next free number.
        platform::msgBox(core::numberTakenMessage(keyText(), nextFree));
        // Replaced only after the message, which still needs the old number from keyText.
        if (m_setup.keyBox)
            platform::setBoxText(m_setup.keyBox, QString::number(nextFree));
        return false;
    case Outcome::NotEditing:
        return false;
    }
    return false;
}

void MasterWindow::backToDefault()
{
    DefaultMode();
    m_setup.list->setEnabled(true);
    Mode = QStringLiteral("");
    // Needed after a save so that the list shows the stored row; Cancel skips it because it wrote
    // nothing.
    fillList();
}

void MasterWindow::saveClicked()
{
    // The checks come first, and a failure in either step leaves Mode and the typed texts as they
    // are for another try.
    if (!passesChecks() || !writeRow())
        return;
    backToDefault();
}

void MasterWindow::cancelClicked()
{
    core::ClearInputs(m_setup.inputs);
    DefaultMode();
    m_setup.list->setEnabled(true);
}

void MasterWindow::deleteClicked()
{
    // Kept in a local so that the guards and the deletion use the same key.
    const QString key = keyText();
    if (core::trimBlanks(key).isEmpty()) {
        if (!m_setup.noRowToDeleteMessage.isEmpty())
            platform::msgBox(m_setup.noRowToDeleteMessage);
        return;
    }
    bool used = false;
    // The first guard that finds the key ends the search, leaving used true. If the tables can't
    // be read, the record is not deleted.
    if (!core::runDb([&] {
            for (const DeleteGuard &guard : m_setup.guards)
                if ((used =
                         core::RecordExists(guard.table, guard.column, key, QStringLiteral("N"))))
                    return;
        }))
        return;
    if (used) {
        platform::msgBox(kInUse);
        return;
    }
    if (platform::msgBox(kDeleteQuestion, platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                         kDeleteTitle) == platform::MsgAnswer::Yes) {
        int deleted = 0;
        if (!core::runDb([&] {
                deleted = core::Conn().deleteWhere(m_setup.table, m_setup.keyColumn, core::boundNumber(key));
            }))
            return;
        // Zero rows means that the record was already gone. The list is read again in this case
        // too, which removes the stale row.
        if (deleted == 0)
            platform::msgBox(kNothingToDelete);
        fillList();
    }
    // Reached after Yes and No alike: the boxes are emptied, and a window with a key box needs a
    // new pick before the next Delete. A refusal because of a guard returns earlier and keeps the
    // texts.
    if (m_setup.keyBox)
        platform::setBoxText(m_setup.keyBox, QString());
    ClearText();
}

} // namespace masters
