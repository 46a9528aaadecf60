/*
 * Runs windows that edit one header row and its lines, driven by the setup each window supplies.
 * Add, Update and Delete only choose a mode and prepare the inputs; the Save button then carries
 * that mode out and returns the window to its default state. A lookup copies the stored rows into
 * the inputs and also keeps them as read. Update and Delete compare that copy with the database
 * inside their own transaction, so a record changed in between is refused. Messages about an
 * outcome are shown after the transaction has ended.
 */
#include "documents/HeaderLinesWindow.h"

#include "core/Module1.h"
#include "core/storage/Text.h"
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "platform/DatePicker.h"
#include "platform/LeaveChecks.h"
#include "platform/MessageBox.h"
#include "platform/MultiLineBox.h"
#include "platform/ReportList.h"
#include "platform/WindowTracker.h"
#include "reports/engine/Print.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include <utility>

namespace documents {

namespace {
// Mode holds one of these while a task is open, and saveClicked compares against them. In the
// default state it is empty.
const QString kAdd = QStringLiteral("ADD");
const QString kUpdate = QStringLiteral("Update");
const QString kDelete = QStringLiteral("Delete");
const QString kSave = QStringLiteral("&Save");
const QString kDeleteCaption = QStringLiteral("&Delete");

const QString kNoRecord = QStringLiteral("No Record found!!!");
const QString kAlreadyPresent = QStringLiteral("Item already present in Grid!!!");
const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete this record?");
const QString kNothingToChange =
    QStringLiteral("No record has the number %1, so nothing was saved.");
const QString kNothingToDelete =
    QStringLiteral("No record has the number %1, so nothing was deleted.");
const QString kChangedNotSaved =
    QStringLiteral("%1 %2 was changed by another copy of the program after it was shown "
                   "here, so nothing was saved. Look it up again to see the change.");
const QString kChangedNotDeleted =
    QStringLiteral("%1 %2 was changed by another copy of the program after it was shown "
                   "here, so nothing was deleted. Look it up again to see the change.");
// An order's invoiced mark: an invoice saved meanwhile changes no order shown.
const QString kNeverCompared = QStringLiteral("InvoiceDone");
const QString kSearchWindow = QLatin1String(core::WindowName::FrmSearch);

// Table and column names cannot be bound as values, so they are quoted into the text; the number
// is bound.
bool headerExists(core::Db &db, const QString &table, const QString &column,
                  const QVariant &number)
{
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                            .arg(core::quotedName(table), core::quotedName(column));
    core::Query query(db, sql, {number});
    return query.next();
}
} // namespace

HeaderLinesWindow::HeaderLinesWindow(QWidget *parent) : QWidget(parent) {}

HeaderLinesWindow::~HeaderLinesWindow() = default;

// Called from the derived window's constructor. The virtual calls at the end reach that window's
// own overrides, so whatever they use must be set up beforehand.
void HeaderLinesWindow::setUpDocument(HeaderLinesSetup setup)
{
    m_setup = std::move(setup);
    // Builds a second set of the inputs without the number box, so that a miss while typing can
    // clear the rest and leave the typed text alone.
    for (const auto &control : m_setup.inputs.controls()) {
        if (control.widget == m_setup.numberBox)
            continue;
        using Kind = platform::ControlSet::Kind;
        // The recorded kind is what makes each cast valid. Report lists are left out because
        // emptyLines clears the lines separately.
        switch (control.kind) {
        case Kind::TextBox:
            m_allButNumber.addTextBox(static_cast<QLineEdit *>(control.widget.data()));
            break;
        case Kind::MultiLineBox:
            m_allButNumber.addMultiLineBox(
                static_cast<platform::MultiLineBox *>(control.widget.data()));
            break;
        case Kind::DropDownList:
        case Kind::EditableCombo:
            m_allButNumber.addComboBox(static_cast<QComboBox *>(control.widget.data()));
            break;
        case Kind::DatePicker:
            m_allButNumber.addDatePicker(static_cast<platform::DatePicker *>(control.widget.data()));
            break;
        case Kind::ReportList:
            break;
        }
    }

    // These buttons belong to the default state, Save and Cancel to an open task. DefaultMode and
    // setEditButtons switch between the two groups.
    m_modes.addDefaultMode({m_setup.cmdAdd, m_setup.cmdUpdate, m_setup.cmdDelete, m_setup.print});
    m_modes.addEditModes({m_setup.CmdSave, m_setup.cmdCancel});
    // The search window's button stays disabled until the program has one.
    if (m_setup.search) {
        m_setup.search->setEnabled(false);
        if (core::WindowRegistry::isRegistered(kSearchWindow))
            m_modes.addDefaultMode({m_setup.search});
        connect(m_setup.search, &QAbstractButton::clicked, this,
                [] { core::WindowRegistry::bringForwardOrOpen(kSearchWindow); });
    }

    connect(m_setup.cmdAdd, &QAbstractButton::clicked, this, &HeaderLinesWindow::addClicked);
    connect(m_setup.CmdSave, &QAbstractButton::clicked, this, &HeaderLinesWindow::saveClicked);
    connect(m_setup.cmdUpdate, &QAbstractButton::clicked, this,
            &HeaderLinesWindow::updateClicked);
    connect(m_setup.cmdDelete, &QAbstractButton::clicked, this,
            &HeaderLinesWindow::deleteClicked);
    connect(m_setup.cmdCancel, &QAbstractButton::clicked, this,
            &HeaderLinesWindow::cancelClicked);
    if (m_setup.print)
        connect(m_setup.print, &QAbstractButton::clicked, this, &HeaderLinesWindow::printShown);
    connect(m_setup.addItem, &QAbstractButton::clicked, this,
            &HeaderLinesWindow::addItemClicked);
    connect(m_setup.deleteItem, &QAbstractButton::clicked, this,
            &HeaderLinesWindow::deleteItemClicked);
    connect(m_setup.items, &platform::ReportList::listClicked, this,
            &HeaderLinesWindow::enableItemButtons);
    // Tabbing into the item list is the keyboard's click into it: the highlighted row
    // can be added at once, and the item buttons after the list are in the Tab order.
    m_setup.items->installEventFilter(this);
    if (m_setup.linesClickEnablesDelete)
        connect(m_setup.lines, &platform::ReportList::listClicked, this,
                [this] { m_setup.deleteItem->setEnabled(true); });

    // Locked until Update or Delete unlocks it for good.
    m_setup.numberBox->setReadOnly(true);
    // Every intermediate text is looked up: typing 125 tries 1, then 12, then 125.
    if (m_setup.lookUpOnChange)
        connect(m_setup.numberBox, &QLineEdit::textChanged, this,
                &HeaderLinesWindow::numberChanged);

    m_leaveChecks = new platform::LeaveChecks(this);
    // The lookup's result decides whether the box may be left; a number without a record answers
    // false.
    m_leaveChecks->attach(m_setup.numberBox,
                          [this](QWidget *) { return lookUp(LookupCause::Left); });
    // Cancel must stay reachable while the number box holds a number that has no record.
    m_leaveChecks->exempt(m_setup.cmdCancel);

    // Closing destroys the window, so it has to be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::WindowTracker::track(this);

    // Opening.
    fillCombo();
    // Runs after fillCombo, so that the inputs are cleared with their lists already filled.
    DefaultMode();
}

void HeaderLinesWindow::enableItemButtons()
{
    m_setup.addItem->setEnabled(true);
    m_setup.deleteItem->setEnabled(true);
}

bool HeaderLinesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Focus gained by mouse is left to the list's click signal. The event is passed on in either
    // case, so the list still handles its focus.
    if (watched == m_setup.items && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
            m_setup.items->isEnabled())
            enableItemButtons();
    }
    return QWidget::eventFilter(watched, event);
}

void HeaderLinesWindow::DefaultMode()
{
    Mode = QStringLiteral("");
    forgetRecordShown();
    // A number handed back earlier must not force a reload in the next task.
    m_handedBack = false;
    m_modes.apply(true);
    core::setAllEnabled({m_setup.addItem, m_setup.deleteItem}, false);
    if (m_setup.defaultModeEmptiesItems)
        m_setup.items->clear();
    if (m_setup.defaultModeEmptiesLines)
        emptyLines();
    core::EnableInputs(m_setup.inputs, false);
    core::ClearInputs(m_setup.inputs);
}

void HeaderLinesWindow::setEditButtons()
{
    m_modes.apply(false);
    // Done after the mode's buttons are switched, so that the setup's exceptions have the last
    // word.
    core::setAllEnabled(m_setup.neverEnabled, false);
}

// Call it after setUpDocument, which creates the leave checks. The rule applies once a number is
// entered; with a blank number box the field may be left empty.
void HeaderLinesWindow::requireOnLeave(QWidget *box, const QString &message)
{
    m_leaveChecks->attach(box, [this, box, message](QWidget *) {
        if (core::trimBlanks(m_setup.numberBox->text()).isEmpty() ||
            !core::trimBlanks(platform::boxText(box)).isEmpty())
            return true;
        platform::msgBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Information);
        return false;
    });
}

void HeaderLinesWindow::clearAllButNumber() { core::ClearInputs(m_allButNumber); }

void HeaderLinesWindow::emptyLines() { m_setup.lines->clear(); }

void HeaderLinesWindow::setSaveCaption(const QString &caption)
{
    m_setup.CmdSave->setText(caption);
}

void HeaderLinesWindow::addClicked()
{
    const int number = core::proposeNextNumber(m_setup.headerTable, m_setup.numberColumn);
    // Zero means there is no number to propose. Leaving here keeps the window as it was, since
    // nothing has been changed yet.
    if (number == 0)
        return;
    // The mode comes first, so that writing the number looks nothing up.
    Mode = kAdd;
    forgetRecordShown();
    core::ClearInputs(m_setup.inputs);
    emptyLines();
    core::EnableInputs(m_setup.inputs, true);
    // Written after the inputs are cleared, which would otherwise wipe the number when the number
    // box is among them.
    platform::setBoxText(m_setup.numberBox, QString::number(number));
    setEditButtons();
    // Follows the general enabling of the inputs, so the proposed number cannot be edited.
    m_setup.numberBox->setEnabled(false);
    if (m_setup.addFocus)
        m_setup.addFocus->setFocus(Qt::OtherFocusReason);
}

// Inputs and lines keep their contents, but the record shown is forgotten. An existing number
// therefore has to be looked up again before Save accepts it.
void HeaderLinesWindow::updateClicked()
{
    m_setup.numberBox->setReadOnly(false);
    Mode = kUpdate;
    forgetRecordShown();
    setSaveCaption(kSave);
    core::EnableInputs(m_setup.inputs, true);
    m_setup.numberBox->setEnabled(true);
    if (m_setup.editFocusesNumber)
        m_setup.numberBox->setFocus(Qt::OtherFocusReason);
    setEditButtons();
}

// Nothing is deleted here. The Save button takes the Delete caption, and saveClicked does the work
// once a record has been looked up.
void HeaderLinesWindow::deleteClicked()
{
    Mode = kDelete;
    forgetRecordShown();
    core::ClearInputs(m_setup.inputs);
    core::EnableInputs(m_setup.inputs, false);
    if (m_setup.deleteEmptiesLines)
        emptyLines();
    // The inputs were just disabled together; the number box is opened again so that a record can
    // be chosen.
    m_setup.numberBox->setEnabled(true);
    m_setup.numberBox->setReadOnly(false);
    if (m_setup.editFocusesNumber)
        m_setup.numberBox->setFocus(Qt::OtherFocusReason);
    setSaveCaption(kDeleteCaption);
    setEditButtons();
}

void HeaderLinesWindow::cancelClicked()
{
    // This value lasts until DefaultMode empties Mode. It ends Add mode before the inputs are
    // cleared.
    Mode = QStringLiteral("Cancel");
    core::ClearInputs(m_setup.inputs);
    emptyLines();
    if (m_setup.cancelEnablesInputs)
        core::EnableInputs(m_setup.inputs, true);
    DefaultMode();
    setSaveCaption(kSave);
    core::setAllEnabled(m_setup.neverEnabled, false);
}

// Takes a number chosen elsewhere. The mark makes the next leaving of the box load it even if the
// same number is already shown.
void HeaderLinesWindow::receiveRecordNumber(const QString &number)
{
    m_handedBack = true;
    platform::setBoxText(m_setup.numberBox, number);
    // The default state disables the inputs, so the box is enabled to take the focus, and Cancel
    // to give a way out.
    m_setup.numberBox->setEnabled(true);
    m_setup.cmdCancel->setEnabled(true);
    core::WindowRegistry::activate(this);
    m_setup.numberBox->setFocus(Qt::OtherFocusReason);
}

void HeaderLinesWindow::numberChanged()
{
    // A text the window writes while loading names the row being loaded.
    if (m_loading)
        return;
    // Qt sets the modified flag when the user edits the text and clears it when the program sets
    // it, which tells the two causes apart.
    lookUp(m_setup.numberBox->isModified() ? LookupCause::Typed : LookupCause::Program);
}

HeaderLinesWindow::Copied HeaderLinesWindow::copyDocument(
    const QString &table, const QString &column, const QVariant &number, const char *statement,
    const std::function<void(const core::Query &)> &copy)
{
    bool found = false;
    QList<QStringList> lines;
    // Stays set while the row is copied into the inputs, so that writing the number box does not
    // start a second lookup inside this one.
    m_loading = true;
    const bool read = core::runDb([&] {
        core::Db &db = core::Conn();
        const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                .arg(core::quotedName(table), core::quotedName(column));
        core::Query row(db, sql, {number});
        if (!row.next())
            return;
        found = true;
        // Done once the header is found, so a missing number leaves the old lines for the caller
        // to deal with.
        emptyLines();
        copy(row);
        core::Query joined(db, statement, {number});
        while (joined.next())
            lines << lineOf(joined);
    });
    m_loading = false;
    // Tested before found, because an error can come after the header was read; such a half-read
    // document must not count as found.
    if (!read)
        return Copied::Failed;
    if (!found)
        return Copied::Missing;
    // The lines are shown together after the whole read has succeeded.
    m_setup.lines->setRows(lines);
    return Copied::Found;
}

// Returns false when a record is missing and the user was not in the middle of typing; in the
// other cases the focus may move on.
bool HeaderLinesWindow::lookUp(LookupCause cause)
{
    if (m_setup.noLookupInAdd && Mode == kAdd)
        return true;
    const QVariant number = core::boundNumber(m_setup.numberBox->text());
    if (cause == LookupCause::Left) {
        // Going back into the box and out again keeps what was edited; a number handed
        // back is loaded whatever is shown.
        const bool handedBack = std::exchange(m_handedBack, false);
        // The exchange has used up the mark, so it forces one reload. Otherwise leaving the box
        // with record 12 shown and still numbered 12 reads nothing and keeps the edits.
        if (!handedBack && m_shown && m_shown->number == number)
            return true;
    }
    // Zero is not looked up, and a value that does not convert to a number also gives zero here.
    if (number.toDouble() == 0)
        return true;

    StoredRecord read;
    // The window's inputs are filled first, then recordLoaded runs, and last the stored rows are
    // kept for the comparison made at save time.
    const Copied copied = copyDocument(m_setup.headerTable, m_setup.numberColumn, number,
                                       linesStatement(), [&](const core::Query &row) {
                                           GetRecords(row);
                                           recordLoaded(row);
                                           read = storedRecord(core::Conn(), row, number);
                                       });
    if (copied == Copied::Found) {
        // A successful lookup replaces the kept copy and lifts an earlier refusal to save.
        m_shown = RecordShown{number, read};
        m_lookUpAgain.clear();
        return true;
    }
    // A failed read is not a missing record, so no such message appears and the focus is not held.
    if (copied == Copied::Failed)
        return true;

    if (cause == LookupCause::Typed) {
        // Typing on: the text stays, and what the window showed goes.
        clearAllButNumber();
        emptyLines();
        m_shown.reset();
        return true;
    }
    platform::msgBox(kNoRecord, platform::MsgButtons::Ok, platform::MsgIcon::Information);
    if (m_setup.missEmptiesInputs) {
        platform::setBoxText(m_setup.numberBox, QString());
        core::ClearInputs(m_setup.inputs);
        m_shown.reset();
    }
    if (m_setup.missEmptiesLines)
        emptyLines();
    if (m_setup.numberBox->isEnabled())
        m_setup.numberBox->setFocus(Qt::OtherFocusReason);
    return false;
}

void HeaderLinesWindow::addItemClicked()
{
    if (addItemRefused())
        return;
    const int itemRow = m_setup.items->selectedRow();
    if (itemRow < 0)
        return;
    const QString name = m_setup.items->text(itemRow, 0);
    // Lines are compared by the text in column 0, so a second item with the same name is refused
    // even if its number differs.
    for (int r = 0; r < m_setup.lines->rowCount(); ++r)
        if (m_setup.lines->text(r, 0) == name) {
            platform::msgBox(kAlreadyPresent, platform::MsgButtons::Ok,
                             platform::MsgIcon::Information);
            return;
        }
    QStringList line;
    // A database error inside lineToAdd makes runDb return false. An empty line likewise adds
    // nothing.
    if (!core::runDb([&] { line = lineToAdd(itemRow); }) || line.isEmpty())
        return;
    QString total;
    // The total is tested before the line is appended, so a refusal leaves both the list and the
    // amount box unchanged.
    if (m_setup.amountBox &&
        !heldTotal(line.value(m_setup.lineAmountColumn), false, total))
        return;
    m_setup.lines->appendRow(line);
    if (m_setup.amountBox)
        platform::setBoxText(m_setup.amountBox, total);
    lineAdded();
}

// Works out the amount box plus the amount, or minus it when takeOff is set: 250 and 40 give 290
// or 210. An empty result means the figure cannot be held; the user is told and the caller must
// stop.
bool HeaderLinesWindow::heldTotal(const QString &amount, bool takeOff, QString &total)
{
    total = core::heldSum(m_setup.amountBox->text(), amount, takeOff);
    if (!total.isEmpty())
        return true;
    refuseTooLargeTotal();
    return false;
}

void HeaderLinesWindow::refuseTooLargeTotal()
{
    platform::msgBox(core::tooLargeMessage(core::labelBeside(m_setup.amountBox)));
    if (m_setup.amountBox->isEnabled())
        m_setup.amountBox->setFocus(Qt::OtherFocusReason);
}

void HeaderLinesWindow::deleteItemClicked()
{
    const int row = m_setup.lines->selectedRow();
    if (row < 0)
        return;
    QString total;
    // The amount is read from the row while it still exists, and the new total is written before
    // the row goes.
    if (m_setup.amountBox &&
        !heldTotal(m_setup.lines->text(row, m_setup.lineAmountColumn), true, total))
        return;
    if (m_setup.amountBox)
        platform::setBoxText(m_setup.amountBox, total);
    m_setup.lines->removeSelectedRow();
}

bool HeaderLinesWindow::deleteRecord()
{
    // Asked before the transaction begins, so the database is not held while the user decides.
    if (platform::msgBox(kDeleteQuestion, platform::MsgButtons::YesNo,
                         platform::MsgIcon::Critical) != platform::MsgAnswer::Yes)
        return false;
    const QVariant number = core::boundNumber(m_setup.numberBox->text());
    bool missing = false;
    bool changed = false;
    if (!core::runDb([&] {
            core::Db &db = core::Conn();
            db.transaction([&] {
                // Comparing and deleting share one transaction, so that no other copy's change can
                // slip in between.
                if (changedSinceShown(db, number)) {
                    changed = true;
                    return;
                }
                // Reached with no header when this number was not shown either. A record that was
                // shown and has since vanished already counts as changed.
                if (!headerExists(db, m_setup.headerTable, m_setup.numberColumn, number)) {
                    missing = true;
                    return;
                }
                // Lines go before their header, so no line is left without one at any step.
                db.deleteWhere(m_setup.linesTable, m_setup.numberColumn, number);
                db.deleteWhere(m_setup.headerTable, m_setup.numberColumn, number);
            });
        }))
        return false;
    if (changed) {
        refuseChanged(number, true);
        return false;
    }
    if (missing) {
        platform::msgBox(kNothingToDelete.arg(number.toString()));
        return false;
    }
    return true;
}

// Copies each stored value except the invoiced mark, with the lines in rowid order. A line added,
// removed or moved therefore makes two copies differ, not just an edited value.
HeaderLinesWindow::StoredRecord HeaderLinesWindow::storedRecord(core::Db &db,
                                                                const core::Query &header,
                                                                const QVariant &number) const
{
    StoredRecord record;
    // Names are compared without regard to case, so the spelling used in the table does not
    // matter.
    for (int column = 0; column < header.columnCount(); ++column)
        if (header.columnName(column).compare(kNeverCompared, Qt::CaseInsensitive) != 0)
            record.header << header.value(column);
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid")
                            .arg(core::quotedName(m_setup.linesTable),
                                 core::quotedName(m_setup.numberColumn));
    core::Query lines(db, sql, {number});
    while (lines.next()) {
        QVariantList line;
        for (int column = 0; column < lines.columnCount(); ++column)
            line << lines.value(column);
        record.lines << line;
    }
    return record;
}

std::optional<HeaderLinesWindow::StoredRecord>
HeaderLinesWindow::readStored(core::Db &db, const QVariant &number) const
{
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                            .arg(core::quotedName(m_setup.headerTable),
                                 core::quotedName(m_setup.numberColumn));
    core::Query header(db, sql, {number});
    if (!header.next())
        return std::nullopt;
    return storedRecord(db, header, number);
}

// With record 12 shown, this compares 12 as stored now with the copy kept. If the box now says 15,
// which was not looked up, an existing 15 counts as changed, while a missing 15 does not and is
// reported as missing by the caller.
bool HeaderLinesWindow::changedSinceShown(core::Db &db, const QVariant &number) const
{
    const std::optional<StoredRecord> now = readStored(db, number);
    if (!m_shown || m_shown->number != number)
        return now.has_value();
    return !now || *now != m_shown->read;
}

void HeaderLinesWindow::refuseChanged(const QVariant &number, bool deleting)
{
    const QString text = (deleting ? kChangedNotDeleted : kChangedNotSaved)
                             .arg(m_setup.kind, core::plainNumber(number.toDouble()));
    // The shown copy is dropped as well, so the user must look the record up again before another
    // attempt.
    askToLookUpAgain(text);
    platform::msgBox(text);
}

// The text is kept because saveClicked repeats it until a lookup succeeds or the mode is started
// afresh.
void HeaderLinesWindow::askToLookUpAgain(const QString &refusal)
{
    m_shown.reset();
    m_lookUpAgain = refusal;
}

void HeaderLinesWindow::forgetRecordShown()
{
    m_shown.reset();
    m_lookUpAgain.clear();
}

// The lines under the header's number, by one insert prepared for the first line's
// columns (every line has the same ones) and run once per line.
void HeaderLinesWindow::writeLines(core::Db &db, const QVariant &number)
{
    const int count = m_setup.lines->rowCount();
    // Without lines there is no row 0 to take the column names from.
    if (count == 0)
        return;
    const auto valuesOf = [&](const core::Fields &fields) {
        // The number comes first to match the column list, where the number column is first too.
        QVariantList values{number};
        for (const auto &field : fields)
            values << field.second;
        return values;
    };
    const core::Fields first = lineFields(0);
    QStringList columns{m_setup.numberColumn};
    for (const auto &field : first)
        columns << field.first;
    core::PreparedInsert insert = db.prepareInsert(m_setup.linesTable, columns);
    // The first line's fields were already read for the column names and are used again here.
    insert.run(valuesOf(first));
    for (int line = 1; line < count; ++line)
        insert.run(valuesOf(lineFields(line)));
}

// Checks and writes share one transaction. Each refusal is noted in outcome and leaves before
// anything is written; its message follows after the transaction, so an open message box does not
// hold the database.
bool HeaderLinesWindow::write()
{
    enum class Outcome { Written, Taken, Missing, Refused, Changed };
    Outcome outcome = Outcome::Written;
    QString refusal;
    int proposed = 0;
    const QVariant number = core::boundNumber(m_setup.numberBox->text());
    const bool adding = Mode == kAdd;
    const bool done = core::runDb([&] {
        core::Db &db = core::Conn();
        db.transaction([&] {
            // Another copy of the program may have saved this number since Add proposed it.
            if (adding && headerExists(db, m_setup.headerTable, m_setup.numberColumn, number)) {
                outcome = Outcome::Taken;
                proposed = core::nextRecordNumber(m_setup.headerTable, m_setup.numberColumn);
                return;
            }
            if (!adding && changedSinceShown(db, number)) {
                outcome = Outcome::Changed;
                return;
            }
            // The window's own objection is asked for inside the transaction, so it judges the
            // same data that is about to be written.
            refusal = saveRefusal(db);
            if (!refusal.isEmpty()) {
                outcome = Outcome::Refused;
                return;
            }
            core::Fields header{{m_setup.numberColumn, number}};
            header += headerFields();
            if (adding) {
                db.insertRow(m_setup.headerTable, header);
            } else {
                // No row updated means the number is not stored. Returning here keeps lines from
                // being written without a header.
                if (db.updateByKey(m_setup.headerTable, m_setup.numberColumn, number, header) ==
                    0) {
                    outcome = Outcome::Missing;
                    return;
                }
                // An update replaces all lines instead of matching them one by one, so deleted
                // lines disappear and the stored order follows the list.
                db.deleteWhere(m_setup.linesTable, m_setup.numberColumn, number);
            }
            writeLines(db, number);
            // Runs last, when header and lines are in place, and belongs to the same transaction.
            extraWrites(db, number);
        });
    });
    if (!done)
        return false;
    switch (outcome) {
    case Outcome::Written:
        return true;
    case Outcome::Taken:
        if (proposed == 0) {
            platform::msgBox(core::noFurtherNumberMessage());
            return false;
        }
        // The new number is put in the box but not saved; the user sees the message and presses
        // Save again.
        platform::setBoxText(m_setup.numberBox, QString::number(proposed));
        platform::msgBox(core::numberTakenMessage(QString::number(number.toLongLong()), proposed));
        return false;
    case Outcome::Missing:
        platform::msgBox(kNothingToChange.arg(number.toString()));
        return false;
    case Outcome::Refused:
        platform::msgBox(refusal);
        return false;
    case Outcome::Changed:
        refuseChanged(number, false);
        return false;
    }
    return false;
}

void HeaderLinesWindow::backToDefault()
{
    Mode = QStringLiteral("");
    core::ClearInputs(m_setup.inputs);
    // Emptied here whatever the setup says about the default mode, so a saved document's lines do
    // not stay behind.
    emptyLines();
    DefaultMode();
    setSaveCaption(kSave);
    // Comes last, so that what it refills is not cleared again.
    savedRefill();
}

void HeaderLinesWindow::saveClicked()
{
    // The checks apply to Delete as well, so its inputs must be filled, which a lookup does.
    if (!core::passesChecks(m_setup.checks))
        return;
    // After a refusal the screen may show outdated data, so Save repeats the message instead of
    // trying again.
    if ((Mode == kUpdate || Mode == kDelete) && !m_lookUpAgain.isEmpty()) {
        platform::msgBox(m_lookUpAgain);
        return;
    }
    if (Mode == kDelete) {
        if (deleteRecord())
            backToDefault();
        return;
    }
    if ((Mode == kAdd || Mode == kUpdate) && write())
        backToDefault();
}

void HeaderLinesWindow::printShown()
{
    // The report is chosen by the number in the box, so a blank one is answered with the window's
    // own message.
    if (core::trimBlanks(m_setup.numberBox->text()).isEmpty()) {
        platform::msgBox(m_setup.noNumberToPrint);
        return;
    }
    // The window closes once the preview is shown; after a failure (already shown to
    // the user) it stays open.
    if (reports::printReport(m_setup.layout(), {m_setup.numberBox->text()}))
        platform::WindowTracker::closeWindow(this);
}

} // namespace documents
