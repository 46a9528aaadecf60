#pragma once

#include "core/storage/Database.h"
#include "core/HandBack.h"
#include "core/ModeTable.h"
#include "core/SaveChecks.h"
#include "platform/ControlSet.h"
#include "reports/engine/ReportLayout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QLineEdit;

namespace platform {
class LeaveChecks;
class ReportList;
} // namespace platform

namespace documents {

// Everything a header-and-lines window tells the base about itself. Pointers are the
// window's own controls (normally from its .ui); unset pointers switch the step off.
struct HeaderLinesSetup {
    // The header table and its whole-number key; the lines table keeps the header's
    // number in a column of the same name.
    QString headerTable;
    QString numberColumn;
    QString linesTable;
    // The document's kind as the window's messages name it ("Order", "Supplier invoice").
    QString kind;

    // The number box: locked (read-only) at opening, unlocked for good by Update and
    // Delete; disabled outside Update and Delete unless a hand-back enabled it.
    QLineEdit *numberBox = nullptr;

    // The buttons of the cycle; `print` and `search` are enabled in the default mode
    // only (search only once the search window is registered).
    QAbstractButton *cmdAdd = nullptr;
    QAbstractButton *CmdSave = nullptr;
    QAbstractButton *cmdUpdate = nullptr;
    QAbstractButton *cmdDelete = nullptr;
    QAbstractButton *cmdCancel = nullptr;
    QAbstractButton *search = nullptr;
    QAbstractButton *print = nullptr;
    // Takes the five buttons of the cycle from a generated form, which names them alike.
    template <typename Form> void takeButtons(const Form &form)
    {
        cmdAdd = form.cmdAdd;
        CmdSave = form.CmdSave;
        cmdUpdate = form.cmdUpdate;
        cmdDelete = form.cmdDelete;
        cmdCancel = form.cmdCancel;
    }

    // The item buttons: enabled by clicks in the lists, disabled only by DefaultMode.
    QAbstractButton *addItem = nullptr;
    QAbstractButton *deleteItem = nullptr;
    // The list to pick items from (a click, or tabbing into it, enables both item
    // buttons) and the lines.
    platform::ReportList *items = nullptr;
    platform::ReportList *lines = nullptr;
    // A click in the lines enables the delete-item button.
    bool linesClickEnablesDelete = false;

    // The running total: adding a line adds its amount (the line's cell at
    // `lineAmountColumn`) to this box, deleting one takes it off, each worked out
    // exactly; a total that cannot be held refuses the step with the box's message.
    QLineEdit *amountBox = nullptr;
    int lineAmountColumn = 1;

    // Every input control, the number box included, in the window's own order:
    // ClearInputs and EnableInputs act on these.
    platform::ControlSet inputs;
    // Controls EnableInputs enables that stay disabled in every mode (a box only ever
    // filled by a pick).
    QList<QWidget *> neverEnabled;

    // Where Add puts the focus (nullptr: it does not move it). Update and Delete put
    // it into the number box.
    QWidget *addFocus = nullptr;
    // Update and Delete give the number box the focus; off: they leave the focus alone.
    bool editFocusesNumber = true;

    // Save's checks, in order; in every mode, Delete included.
    QList<core::SaveCheck> checks;

    // The lookup by number: on every change of the number box's text (as well as on
    // leaving it), or on leaving it only.
    bool lookUpOnChange = false;
    // In "ADD" the lookup loads nothing.
    bool noLookupInAdd = false;
    // What a lookup that finds no header does besides keeping the focus in the number
    // box (the control pressed does not act): empty the lines too.
    bool missEmptiesLines = true;
    // A miss empties the number box and the inputs, and the record shown is forgotten;
    // off: the window keeps what it shows, and the record shown with it.
    bool missEmptiesInputs = true;

    // DefaultMode empties the lines, and the item list (off for a list filled at
    // opening and after Save); Delete empties the lines.
    bool defaultModeEmptiesLines = false;
    bool defaultModeEmptiesItems = true;
    bool deleteEmptiesLines = false;
    // Cancel enables the inputs before DefaultMode (as some windows' Cancel does).
    bool cancelEnablesInputs = false;

    // Print: the layout shown with the number box's text (untrimmed) as its one value,
    // and the message for an empty or blank number box.
    std::function<reports::ReportLayout()> layout;
    QString noNumberToPrint;
};

// The base of the windows made of a header row with item lines (orders, invoices):
// a mode text Mode, compared exactly: "" (default), "ADD", "Update", "Delete", and
// "Cancel" for a moment while Cancel empties the window. The steps:
//
//   Opening       fillCombo, DefaultMode
//   DefaultMode   Mode ""; Add, Update, Delete, Search, Print enabled; Save, Cancel
//                 and the item buttons disabled; the item list and the lines emptied
//                 (by setup); EnableInputs false; ClearInputs
//   Add           the next number (none: core's message, nothing changes); Mode "ADD";
//                 ClearInputs; lines emptied; EnableInputs true; the number written;
//                 buttons for editing; the number box disabled; focus to addFocus
//   Update        number box unlocked; Mode "Update"; EnableInputs true; the number box
//                 enabled with the focus; buttons for editing
//   Delete        Mode "Delete"; ClearInputs; EnableInputs false; number box enabled,
//                 unlocked, with the focus; Save captioned "&Delete"; buttons for editing
//   Cancel        Mode "Cancel"; ClearInputs; lines emptied; DefaultMode; "&Save"
//   Add Item      addItemRefused(); no item selected: nothing; an equal first column
//                 among the lines: "Item already present in Grid!!!"; else lineToAdd(),
//                 appended, its amount added to amountBox, lineAdded(); a total that
//                 cannot be held adds nothing (refuseTooLargeTotal)
//   Delete Item   no line selected: nothing; amountBox less the line's amount; removed;
//                 a total that cannot be held removes nothing
//   Lookup        n = leading number of the number box; leaving the box with the
//                 number of the record shown loads nothing (unless a hand-back wrote it);
//                 0: nothing; no header row: the miss (see the setup's flags); else lines
//                 emptied, GetRecords(row), recordLoaded(row), the lines read by
//                 linesStatement() through lineOf(); the record is then the record shown
//   Save          the checks; "Delete": the stop-icon question, then on Yes one
//                 transaction deleting the lines and the header; "ADD" / "Update": one
//                 transaction writing the header (headerFields()), the lines
//                 (lineFields()) and extraWrites(). Then Mode "", ClearInputs, lines
//                 emptied, DefaultMode, "&Save", savedRefill(). A failed statement rolls
//                 everything back: the database's text is shown, mode and contents stay.
//                 Update and Delete first compare the stored record with the record
//                 shown: changed by another copy of the program, nothing is written.
//   Print         blank number: noNumberToPrint; else the layout; shown: window closed
//   Search        brings the search window forward or opens it
//   Hand-back     receiveRecordNumber: the number written into the number box, the box
//                 and Cancel enabled, the focus into the box
//
// A window's constructor builds its controls, then calls setUpDocument() once, which
// wires the buttons, lists and leave checks, tracks the window and runs Opening.
class HeaderLinesWindow : public QWidget, public core::RecordNumberReceiver
{
    Q_OBJECT
public:
    const QString &mode() const { return Mode; }

    // Enters the default mode.
    virtual void DefaultMode();

    // The search window's hand-back.
    void receiveRecordNumber(const QString &number) override;

protected:
    explicit HeaderLinesWindow(QWidget *parent = nullptr);
    ~HeaderLinesWindow() override;

    // Wires the window and runs Opening; call once, at the end of the constructor.
    void setUpDocument(HeaderLinesSetup setup);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // ---- What a window supplies -------------------------------------------------

    // Opening: fills the window's pick lists, before DefaultMode.
    virtual void fillCombo() {}

    // The header's columns as Save writes them, in the table's order, the number
    // column excluded (the base writes the number first). Runs inside the transaction.
    virtual core::Fields headerFields() = 0;
    // A line's columns as Save writes them, the number column excluded (written first);
    // the same columns in the same order for every line (one insert serves them all).
    virtual core::Fields lineFields(int line) = 0;
    // Further writes of a Save in "ADD" or "Update" inside the same transaction (an
    // invoice marks its order). `number` is the header's number as bound.
    virtual void extraWrites(core::Db &, const QVariant & /*number*/) {}
    // A refusal of Save after the checks, run inside the transaction before anything
    // is written: a non-empty message is shown and nothing is written.
    virtual QString saveRefusal(core::Db &) { return QString(); }

    // Copies a header row into the controls (the row's columns by name).
    virtual void GetRecords(const core::Query &row) = 0;
    // After GetRecords in a lookup: further state taken from the header row.
    virtual void recordLoaded(const core::Query &) {}
    // The statement of a header's joined lines, one `?` for the number, in the order
    // the lines were written; each row becomes a line through lineOf().
    virtual const char *linesStatement() const = 0;
    virtual QStringList lineOf(const core::Query &row) const = 0;

    // Add Item: shows the window's message and returns true when no item can be
    // added at all (nothing to pick from, missing quantity).
    virtual bool addItemRefused() { return false; }
    // The line for the selected item row (its amount in the cell at lineAmountColumn);
    // an empty list adds nothing. Runs inside the database work, so it may throw
    // core::DbError.
    virtual QStringList lineToAdd(int itemRow) = 0;
    // After a line is added (a window that empties its quantity boxes).
    virtual void lineAdded() {}

    // After a completed Save, back in the default mode (a window that refills a list).
    virtual void savedRefill() {}

    // ---- What the base offers ---------------------------------------------------

    // The lookup by number (LoadOrder, the invoice load). Returns false when it found
    // no header and the setup keeps the focus in the box.
    enum class LookupCause { Typed, Left, Program };
    bool lookUp(LookupCause cause);

    // Reads the header row of `table` whose `column` equals number and, when there is
    // one, empties the lines, hands the row to copy() and shows the lines that `statement`
    // (one `?` for the number) gives through lineOf(). A failure's message is shown.
    enum class Copied { Found, Missing, Failed };
    Copied copyDocument(const QString &table, const QString &column, const QVariant &number,
                      const char *statement, const std::function<void(const core::Query &)> &copy);

    // A leave check on box: while the number box shows a number, leaving box with a
    // blank text shows the message (information icon) and keeps the focus in it.
    void requireOnLeave(QWidget *box, const QString &message);

    // The refusal of a step whose running total could not be held: the amount box's
    // "too large" message, the focus into the box.
    void refuseTooLargeTotal();

    // After a refusal that asks the user to look the record up again: the record shown is
    // forgotten (leaving the number box loads it), and Save in Update or Delete refuses
    // with the same text until a record is shown again.
    void askToLookUpAgain(const QString &refusal);

    // Empties every input but the number box (what a missed lookup empties).
    void clearAllButNumber();
    void emptyLines();
    void setSaveCaption(const QString &caption);
    // Shows a layout with the number box's text, closing the window once it is shown.
    void printShown();

    const HeaderLinesSetup &setup() const { return m_setup; }

    QString Mode;

private:
    void addClicked();
    void updateClicked();
    void deleteClicked();
    void cancelClicked();
    void saveClicked();
    void addItemClicked();
    void deleteItemClicked();
    // The running total with a line's amount added or taken off; false after the
    // refusal when the exact total cannot be held.
    bool heldTotal(const QString &amount, bool takeOff, QString &total);
    void enableItemButtons();
    void numberChanged();
    // Writes by Mode; true when the window goes back to the default mode.
    bool write();
    void writeLines(core::Db &db, const QVariant &number);
    bool deleteRecord();
    void backToDefault();
    void setEditButtons();

    // A record as stored: its header's columns but InvoiceDone, and its line rows' own
    // columns in the order written.
    struct StoredRecord {
        QVariantList header;
        QList<QVariantList> lines;
        bool operator==(const StoredRecord &) const = default;
    };
    // The record of `number` as stored now, the header's columns taken from `header`, a
    // row of the header table; readStored runs its own read of the header.
    StoredRecord storedRecord(core::Db &db, const core::Query &header,
                              const QVariant &number) const;
    std::optional<StoredRecord> readStored(core::Db &db, const QVariant &number) const;
    // Inside Save's transaction: whether the stored record of `number` is no longer what
    // the lookup read (a record stored while the window shows none counts as changed).
    bool changedSinceShown(core::Db &db, const QVariant &number) const;
    // The refusal when it was; forgets the record shown.
    void refuseChanged(const QVariant &number, bool deleting);
    // Forgets the record shown and any refusal waiting for a lookup.
    void forgetRecordShown();

    // The record shown: the number a lookup loaded, with the record as it read it.
    struct RecordShown {
        QVariant number;
        StoredRecord read;
    };
    std::optional<RecordShown> m_shown;
    // A hand-back wrote the number: the next leave of the number box loads it.
    bool m_handedBack = false;
    // Set by askToLookUpAgain, cleared when a record is shown or the mode ends.
    QString m_lookUpAgain;

    HeaderLinesSetup m_setup;
    platform::ControlSet m_allButNumber;
    core::ModeTable m_modes;
    platform::LeaveChecks *m_leaveChecks = nullptr;
    bool m_loading = false;

protected:
    // For a window's own leave checks (the customer list); created by setUpDocument.
    platform::LeaveChecks *leaveChecks() const { return m_leaveChecks; }
};


} // namespace documents
