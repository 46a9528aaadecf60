/*
 * Runs the checks a window makes before saving and supplies the message texts they use. A
 * SaveCheck is plain data that passesChecks() evaluates in list order, stopping at the first
 * refusal; numbersHeld() only builds such a list and passes it on.
 */
#include "core/SaveChecks.h"

#include "core/storage/Text.h"
#include "platform/ControlSet.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"

#include <QLabel>
#include <QWidget>

#include <cmath>

namespace core {

namespace {
bool isEmpty(const QWidget *box)
{
    // A report list is judged by its rows; other controls are judged by their text.
    if (auto *list = qobject_cast<const platform::ReportList *>(box))
        return list->rowCount() == 0;
    return platform::boxText(box).isEmpty();
}
} // namespace

bool passesChecks(const QList<SaveCheck> &checks)
{
    for (const SaveCheck &check : checks) {
        // A set refuses function returns true to reject the value, so its result is negated here
        // to mean "passed". In that case box is not looked at.
        if (check.refuses ? !check.refuses() : !isEmpty(check.box))
            continue;
        platform::msgBox(check.message);
        if (check.focus && check.focus->isEnabled())
            check.focus->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

QString labelBeside(const QWidget *box)
{
    const QWidget *window = box->window();
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() == box) {
            QString text = label->text();
            return trimBlanks(text.remove(QLatin1Char('&')));
        }
    return QString();
}

QString tooLargeMessage(const QString &what)
{
    return QStringLiteral("The %1 is too large a number.").arg(what);
}

SaveCheck numberCheck(QWidget *box)
{
    // The label is read now, when the check is built, but the number is read when the check runs.
    // The lambda holds the bare pointer, so the box must still exist then.
    return {box, tooLargeMessage(labelBeside(box)), box,
            [box] { return tooLargeNumber(platform::boxText(box)); }};
}

bool numbersHeld(const QList<QWidget *> &boxes)
{
    QList<SaveCheck> checks;
    for (QWidget *box : boxes)
        checks << numberCheck(box);
    return passesChecks(checks);
}

QString typed(const QWidget *box)
{
    const QString text = platform::boxText(box);
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace core
