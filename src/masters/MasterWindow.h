#pragma once

#include "core/ModeTable.h"
#include "core/SaveChecks.h"
#include "core/storage/Database.h"
#include "platform/ControlSet.h"

#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace platform {
class LeaveChecks;
class ReportList;
} // namespace platform

namespace masters {

// One column of a master window's list: its heading, the statement's column that
// fills it, the control that receives its text when a row is picked, and how the
// value is shown.
struct ListColumn {
    enum class Shown {
        Text,       // the value's text (numbers in their plain form, a missing value as "")
        GeneralDate // a stored date shown as the general date text
    };
    QString heading;
    QString column;            // name in the list statement's result (letter case ignored)
    QWidget *target = nullptr; // box, combo or date picker filled by a pick; nullptr: none
    Shown shown = Shown::Text;
};

// A check of Save (shared with the other data windows).
using SaveCheck = core::SaveCheck;

// A delete guard: a row of `table` whose `column` equals the picked row's number
// refuses the delete.
struct DeleteGuard {
    QString table;
    QString column;
};

// A leave check: while a row is picked or being added (keyText() trimmed is not
// empty), the box cannot be left with a trimmed text that is empty; the message has
// an OK button and the information icon. The Cancel button is always exempt.
struct LeaveCheck {
    QWidget *box;
    QString message;
};

// Everything a master window tells the base about itself. Pointers are the window's
// own controls (normally from its .ui); unset pointers switch the step off.
struct MasterSetup {
    // The table the window keeps and its whole-number key.
    QString table;
    QString keyColumn;

    // The key box: the proposed number while adding, else the picked row's number.
    // nullptr: the window has no key box (see numberAtSave and keyText()).
    QLineEdit *keyBox = nullptr;

    // Filling the list: the fixed statement, read from first to last, and its columns
    // in list order. Every text is trimmed of blanks.
    const char *listStatement = nullptr;
    QList<ListColumn> listColumns;
    platform::ReportList *list = nullptr;

    // The five buttons of the cycle.
    QAbstractButton *cmdAdd = nullptr;
    QAbstractButton *CmdSave = nullptr;
    QAbstractButton *cmdUpdate = nullptr;
    QAbstractButton *cmdCancel = nullptr;
    QAbstractButton *cmdDelete = nullptr;
    // Takes the five buttons from a window's generated form, which names them alike.
    template <typename Form> void takeButtons(const Form &form)
    {
        cmdAdd = form.cmdAdd;
        CmdSave = form.CmdSave;
        cmdUpdate = form.cmdUpdate;
        cmdCancel = form.cmdCancel;
        cmdDelete = form.cmdDelete;
    }
    // Further controls enabled only in the default mode (a "&Salary" or print button).
    QList<QWidget *> defaultModeOnly;
    // Further controls enabled only while adding or editing, which EnableInputs leaves
    // alone (date pickers).
    QList<QWidget *> editModeOnly;

    // Every input control, the key box included, in the window's own order:
    // ClearInputs and EnableInputs act on these; ClearText on all of them but the
    // key box and the date pickers.
    platform::ControlSet inputs;

    // Where Add and Update put the focus; nullptr: that step does not move it.
    QWidget *addFocus = nullptr;
    QWidget *updateFocus = nullptr;

    // Update with no row picked: the message shown when the text of `pickedBox` (the
    // key box when left unset) is exactly "".
    QString selectMessage;
    QWidget *pickedBox = nullptr;

    // Save's checks, in order.
    QList<SaveCheck> checks;

    // The new row's number is taken at Save (one more than the largest) and never
    // shown; Add then proposes nothing.
    bool numberAtSave = false;

    // Delete with no row picked (keyText() trimmed is empty): this message, or
    // nothing at all when it is empty.
    QString noRowToDeleteMessage;
    // The delete guards, consulted in order.
    QList<DeleteGuard> guards;

    QList<LeaveCheck> leaveChecks;
};

// The add, update, save, cancel and delete cycle shared by the master windows: one
// window over one table, input boxes, a report-style list of every row, and a mode
// text Mode that is "" (default), "ADD" (adding) or "UPDATE" (editing), compared
// exactly. A window supplies its MasterSetup and its row's columns; the steps are:
//
//   Opening        fillList, fillCombo, DefaultMode; the list enabled
//   DefaultMode    Mode ""; Add, Update, Delete (and defaultModeOnly) enabled; Save,
//                  Cancel disabled; EnableInputs false; editModeOnly disabled; ClearInputs
//   Picking a row  a click in the enabled list copies the selected row's trimmed texts
//                  into the columns' targets, then rowPicked()
//   Add            Mode "ADD"; ClearInputs; EnableInputs true; the key box gets the next
//                  number; the list disabled; focus to addFocus; buttons for editing.
//                  When no further number can be given: a message, nothing changes.
//   Update         Mode "UPDATE"; no row picked: selectMessage; else the list disabled,
//                  EnableInputs true, the key box disabled, focus to updateFocus, buttons
//   Save           the checks in order; then "ADD" adds the key and rowFields(),
//                  "UPDATE" rewrites rowFields() on the row whose key is the leading
//                  number of keyText(); then DefaultMode, the list enabled, fillList.
//                  A row edited that no longer exists, or an edit whose keyText() is
//                  empty (a window without a key box whose pick found no row): a
//                  message, nothing written, then the same. A database failure: its
//                  message, mode and texts kept.
//   Cancel         ClearInputs, DefaultMode, the list enabled
//   Delete         no row picked: noRowToDeleteMessage; a guard's row: refused; the
//                  question (Yes/No, question icon, "Vardelon Catrering service"); on
//                  Yes the row deleted ("No records to delete" when gone) and fillList;
//                  on either answer the key box emptied, then ClearText. A database
//                  failure: its message, boxes and list kept.
//   Typing         the window installs platform::KeyFilter on its boxes itself
//   Leaving a box  MasterSetup::leaveChecks
//
// A window's constructor builds its controls, then calls setUpMaster() once, which
// wires the buttons and the list, tracks the window (deleted on close) and runs Opening.
class MasterWindow : public QWidget
{
    Q_OBJECT
public:
    const QString &mode() const { return Mode; }

    // Enters the default mode.
    void DefaultMode();
    // Empties the window's inputs but the key box and the date pickers.
    void ClearText();
    // Refills the list from the table; on a database failure the list is kept.
    void fillList();

protected:
    explicit MasterWindow(QWidget *parent = nullptr);
    ~MasterWindow() override;

    // Wires the window and runs Opening; call once, at the end of the constructor.
    void setUpMaster(MasterSetup setup);

    // The columns Save writes from the boxes, the key excluded, in order. Runs inside
    // the database work, so a lookup that fails may throw a core::Failure.
    // By default: every list column whose target is an input other than the key box,
    // under the list column's name, with the target's text as typed (typed()). This
    // serves a window whose list shows its table's columns and whose boxes are stored
    // exactly as typed; a window that stores anything else overrides it.
    virtual core::Fields rowFields();

    // The text naming the row picked, added or edited: the key box's text unless the
    // window keeps the number elsewhere (a window without a key box).
    virtual QString keyText() const;

    // Opening: fills the window's pick lists, after fillList and before DefaultMode.
    virtual void fillCombo() {}

    // Picking a row: runs after the row's texts are in the boxes.
    virtual void rowPicked() {}

    // A box's text as stored: exactly as typed, an empty box as the empty text.
    static QString typed(const QWidget *box);
    // A number as stored: the leading number of the text (0 when it has none), bound
    // as a whole number when it is one.
    static QVariant storedNumber(const QString &text);

    // Pick lists filled by name, and the name chosen turned back into its row's key
    // (a window that files its rows under another table's rows, such as a category).
    // fillNames: the list emptied, then the first column of every row of the fixed
    // statement added as stored (untrimmed), with no hidden number and no entry chosen;
    // on a database failure (its message shown) the list stays empty.
    static void fillNames(QComboBox *list, const char *statement);
    // The key of the first row, by key, of `table` whose `nameColumn` equals `name` (as
    // text), as a stored number. Runs inside the database work (rowFields()): when no
    // row has the name it throws core::Failure with `missing` (a refusal, not a database
    // failure), so that nothing is written.
    static QVariant keyOfName(const QString &table, const QString &nameColumn,
                              const QString &keyColumn, const QString &name,
                              const QString &missing);

    QString Mode;

private:
    // The steps behind the buttons and the list.
    void addClicked();
    void updateClicked();
    void saveClicked();
    void cancelClicked();
    void deleteClicked();
    void pickRow();
    // Enables the buttons and controls of the default mode (true) or of editing (false).
    void setDefaultButtons(bool defaultMode);
    void setEditControls(bool enabled);
    bool passesChecks();
    // Writes the row by Mode; false when nothing was written and the mode stays.
    bool writeRow();
    void backToDefault();

    MasterSetup m_setup;
    platform::ControlSet m_clearText;
    core::ModeTable m_modes;
    platform::LeaveChecks *m_leaveChecks = nullptr;
};

} // namespace masters
