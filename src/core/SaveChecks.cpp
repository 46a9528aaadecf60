#include "core/SaveChecks.h"

#include "core/storage/Text.h"
#include "platform/ControlSet.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"

#include <QWidget>

#include <cmath>

namespace core {

namespace {
bool isEmpty(const QWidget *box)
{
    if (auto *list = qobject_cast<const platform::ReportList *>(box))
        return list->rowCount() == 0;
    return platform::boxText(box).isEmpty();
}
} // namespace

bool passesChecks(const QList<SaveCheck> &checks)
{
    for (const SaveCheck &check : checks) {
        if (!isEmpty(check.box))
            continue;
        platform::msgBox(check.message);
        if (check.focus && check.focus->isEnabled())
            check.focus->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

QString typed(const QWidget *box)
{
    const QString text = platform::boxText(box);
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace core
