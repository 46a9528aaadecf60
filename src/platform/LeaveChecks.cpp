#include "platform/LeaveChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

LeaveChecks::LeaveChecks(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

LeaveChecks::~LeaveChecks()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void LeaveChecks::attach(QWidget *control, Check check)
{
    m_checks.insert(control, std::move(check));
    connect(control, &QObject::destroyed, this, [this, control] { m_checks.remove(control); });
}

void LeaveChecks::exempt(QWidget *target) { m_exempt.insert(target); }

QWidget *LeaveChecks::controlOf(QWidget *widget) const
{
    // The checked control that holds widget (an inner viewport or editor counts as its control).
    for (QWidget *w = widget; w && w != m_window; w = w->parentWidget())
        if (m_checks.contains(w))
            return w;
    return nullptr;
}

QWidget *LeaveChecks::focusedControl() const
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !m_window || focus->window() != m_window->window())
        return nullptr;
    return controlOf(focus);
}

bool LeaveChecks::isExempt(QWidget *target) const
{
    for (QWidget *w = target; w && w != m_window; w = w->parentWidget())
        if (m_exempt.contains(w))
            return true;
    return false;
}

bool LeaveChecks::allowLeave(QWidget *target)
{
    if (m_running)
        return true;
    QWidget *control = focusedControl();
    if (!control)
        return true;
    if (target && (target == control || control->isAncestorOf(target)))
        return true;
    if (target && isExempt(target))
        return true;
    m_running = true;
    const bool ok = m_checks.value(control)(target);
    m_running = false;
    if (!ok && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
    return ok;
}

bool LeaveChecks::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::KeyPress && type != QEvent::Shortcut)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !m_window || widget->window() != m_window->window() ||
        !m_window->isAncestorOf(widget))
        return false;

    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Only a press on a control that would take the focus or act moves the focus.
        QWidget *target = widget;
        while (target && target != m_window && !(target->focusPolicy() & Qt::ClickFocus) &&
               !qobject_cast<QAbstractButton *>(target))
            target = target->parentWidget();
        if (!target || target == m_window || !target->isEnabled())
            return false;
        return !allowLeave(target);
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        if (controlOf(widget) == nullptr)
            return false;
        return !allowLeave(nullptr);
    }
    case QEvent::Shortcut:
        // An access key: the button it belongs to clicks a moment later.
        return !allowLeave(widget);
    default:
        return false;
    }
}

} // namespace platform
