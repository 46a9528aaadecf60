#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

namespace core {

// A check of Save: when the control is empty (a box's exact text is "", so blanks
// count as filled; a report-style list without rows) the message is shown (OK button,
// program's title) and the focus moves to `focus` when it is given and enabled.
// With `refuses` set, that test takes the place of the emptiness test.
struct SaveCheck {
    QWidget *box;
    QString message;
    QWidget *focus = nullptr;
    std::function<bool()> refuses = {};
};

// The check that a box's leading number can be held (tooLargeNumber): "The <label
// beside the box> is too large a number.", the focus into the box.
SaveCheck numberCheck(QWidget *box);
// Runs numberCheck over the boxes in order, as passesChecks does.
bool numbersHeld(const QList<QWidget *> &boxes);
// The message for a box whose number is too large, or for a figure (`what`).
QString tooLargeMessage(const QString &what);
// The text of the label whose buddy the box is, access-key marks and blanks around
// it left out ("" without one).
QString labelBeside(const QWidget *box);

// Runs the checks in order; the first failing one shows its message, moves the focus
// and ends the run. True when every check passed.
bool passesChecks(const QList<SaveCheck> &checks);

// A box's text as stored: exactly as typed, an empty box as the empty text.
QString typed(const QWidget *box);

} // namespace core
