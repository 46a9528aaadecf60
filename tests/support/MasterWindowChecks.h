#pragma once

#include "core/storage/Database.h"
#include "support/StoredRows.h"
#include "platform/MessageBox.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace testing {

class WindowFixture;
class ScriptedResponder;

// The texts every master window's delete shows.
extern const QString kDeleteInUse;
extern const QString kDeleteQuestion;
extern const QString kDeleteQuestionTitle;
extern const QString kDeleteRowGone;

// A master window's controls as its mode table names them.
struct MasterControls {
    QString keyBox; // "" for a window without a key box (its text then counts as "")
    QStringList boxes; // the other input boxes, in the window's order
    QString list;
};

// Compares the master window open in a fixture with its mode table, and reads it.
class MasterWindowChecks
{
public:
    MasterWindowChecks(WindowFixture &f, MasterControls controls);

    // The window's mode text ("<no window>" when none is open).
    QString mode() const;
    bool enabled(const QString &name) const;
    // The key box's text, then the other boxes'.
    QStringList boxTexts() const;
    // As many empty texts as boxTexts() has.
    QStringList noTexts() const;

    // What differs from the mode table in the given mode ("" when nothing does):
    // "" the default mode, "ADD" or "UPDATE" editing.
    QString modeTableMismatch(const QString &expectedMode) const;
    // The same for the enabling of the default mode or of editing only.
    QString enablingMismatch(bool editing) const;

    // What differs in a control's caption (a button's text, or the text of the label
    // whose buddy the box is), tip and limit (a box's maxLength; 0 for a button).
    QString controlMismatch(const QString &name, const QString &caption, const QString &tip,
                            int limit) const;
    // The list's headings.
    QStringList headings() const;
    // Whether the window shows a label with exactly this text.
    bool hasLabel(const QString &text) const;
    // What differs in the open window: its object name, its caption, its heading (a
    // label with exactly that text), and its place (a maximised child of the main window).
    QString windowMismatch(const QString &name, const QString &caption,
                           const QString &heading) const;
    // What differs in the five buttons' places: Add, Save, Update, Cancel, Delete in one
    // row from left to right (Qt::Horizontal) or one column from top to bottom, all in
    // `frame` when it is given.
    QString buttonsMismatch(Qt::Orientation orientation, const QString &frame = QString()) const;
    // What differs in a window laid out in two frames: every input box (the key box
    // too) in the frame "fraDetails" with this title, the five buttons in the frame
    // "fraButtons" as buttonsMismatch() places them, that frame to the right of the
    // details (Qt::Vertical) or below them (Qt::Horizontal), and the list below both.
    QString framesMismatch(Qt::Orientation orientation, const QString &title) const;
    // What differs in the list: its headings, its rows' texts, its first row selected.
    QString listMismatch(const QStringList &headings, const QList<QStringList> &rows) const;

    // Presses Delete and answers the boxes expected: the delete question with the
    // answer given, every other box with OK. Returns what is off in the boxes'
    // form ("" when nothing is): the question with Yes and No, the question icon
    // and its own title; every other box OK, no icon, the program's title.
    QString pressDelete(const QStringList &expected, platform::MsgAnswer answer);

    // Presses Save expecting one of its checks to refuse: returns what is off ("" when
    // nothing is) in the one box shown (this message, OK, no icon, the program's
    // title), in the focus afterwards (the control named) and in the mode, which must
    // stay as it was with the mode table's enabling.
    QString pressSaveRefused(const QString &message, const QString &focus);

    // Presses Update expecting it to refuse with no row picked: returns what is off (""
    // when nothing is) in the one box shown (this message, OK, no icon, the program's
    // title) and in the window, which stays in the default mode's enabling while the
    // mode text says "UPDATE" (nothing shows it).
    QString pressUpdateRefused(const QString &message);

    // Tries to leave the box that has the focus by Tab, then by a press on Save, while
    // adding or editing, expecting its leave check to refuse both: returns what is off
    // ("" when nothing is) in the boxes shown (this message for each, OK, the
    // information icon, the program's title), in the focus (still in `box`) and in the
    // mode, which stays as it was. Then presses Cancel, which acts without the check:
    // no box, the default mode.
    QString leaveRefusedMismatch(const QString &box, const QString &message);

    // Presses Add on the open window and compares with what it should do: propose
    // `proposed` in the key box and enter adding, or, when `proposed` is "" (no
    // further number), say so and stay in the default mode. "" when nothing is off.
    QString addMismatch(const QString &proposed);

private:
    // What is off in the boxes shown since the first `from`: these texts, each with OK,
    // this icon and the program's title.
    QString boxesMismatch(qsizetype from, const QStringList &texts, platform::MsgIcon icon) const;
    // Presses the button answering one box with OK: what is off in the boxes shown
    // (this one message, OK, no icon, the program's title), "" when nothing is.
    QString pressRefused(const QString &button, const QString &message);

    WindowFixture &f;
    MasterControls m_controls;
};

} // namespace testing
