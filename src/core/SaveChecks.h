#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QWidget;

namespace core {

// A check of Save: when the control is empty (a box's exact text is "", so blanks
// count as filled; a report-style list without rows) the message is shown (OK button,
// program's title) and the focus moves to `focus` when it is given and enabled.
struct SaveCheck {
    QWidget *box;
    QString message;
    QWidget *focus = nullptr;
};

// Runs the checks in order; the first failing one shows its message, moves the focus
// and ends the run. True when every check passed.
bool passesChecks(const QList<SaveCheck> &checks);

// A box's text as stored: exactly as typed, an empty box as the empty text.
QString typed(const QWidget *box);

} // namespace core
