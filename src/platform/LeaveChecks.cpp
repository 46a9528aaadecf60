#include "platform/LeaveChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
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
    attach(control, Handler([check = std::move(check)](QWidget *target) {
               return check(target) ? Result::Pass : Result::Refuse;
           }));
}

void LeaveChecks::attach(QWidget *control, Handler handler)
{
    m_checks.insert(control, std::move(handler));
    connect(control, &QObject::destroyed, this, [this, control] { m_checks.remove(control); });
}

void LeaveChecks::exempt(QWidget *target)
{
    m_exempt.insert(target);
    connect(target, &QObject::destroyed, this, [this, target] { m_exempt.remove(target); });
}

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
    if (!focus || !m_window || !m_window->isAncestorOf(focus))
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

QWidget *LeaveChecks::tabTarget(QWidget *from, bool forward) const
{
    // The control Tab (or Backtab) moves to: the next one in the focus chain that takes
    // the focus by Tab, outside the control being left.
    QWidget *control = controlOf(from);
    QWidget *w = from;
    for (int steps = 0; steps < 10000; ++steps) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (!m_window->isAncestorOf(w) || (control && (w == control || control->isAncestorOf(w))))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(m_window))
            return w;
    }
    return nullptr;
}

LeaveChecks::Result LeaveChecks::leave(QWidget *control, QWidget *target)
{
    if (m_running || !control)
        return Result::Pass;
    if (target && (target == control || control->isAncestorOf(target)))
        return Result::Pass;
    if (target && isExempt(target))
        return Result::Pass;
    m_running = true;
    const QPointer<QWidget> guard(control);
    const QPointer<QWidget> to(target);
    const QPointer<QWidget> before = QApplication::focusWidget();
    const Result result = m_checks.value(control)(target);
    m_running = false;
    if (result == Result::Pass)
        return result;
    // The focus goes back to the control (Refuse) or on to the target (MoveOn), unless
    // the check itself moved it to another control of the window.
    QWidget *focus = QApplication::focusWidget();
    const bool movedByCheck = focus && focus != before && m_window && m_window->isAncestorOf(focus);
    if (movedByCheck)
        return result;
    if (result == Result::Refuse) {
        if (guard && guard->isEnabled())
            guard->setFocus(Qt::OtherFocusReason);
    } else if (to && to->isEnabled() && to->focusPolicy() != Qt::NoFocus) {
        to->setFocus(Qt::OtherFocusReason);
    }
    return result;
}

bool LeaveChecks::filterMousePress(QWidget *widget)
{
    const QPointer<QWidget> left = m_pressLeft;
    const QPointer<QWidget> to = m_pressTo;
    m_pressLeft = nullptr;
    m_pressTo = nullptr;
    if (!m_window || !m_window->isAncestorOf(widget))
        return false;
    // Only a press on a control that would take the focus or act moves the focus.
    QWidget *target = widget;
    while (target && target != m_window && !(target->focusPolicy() & Qt::ClickFocus) &&
           !qobject_cast<QAbstractButton *>(target))
        target = target->parentWidget();
    if (!target || target == m_window || !target->isEnabled())
        return false;
    // When the press has already given the focus to its control, the check is the one
    // of the control the focus came from.
    QWidget *control = nullptr;
    if (left && to && (to == target || target->isAncestorOf(to) || to->isAncestorOf(target)))
        control = left;
    else
        control = focusedControl();
    return leave(control, target) != Result::Pass;
}

bool LeaveChecks::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease && type != QEvent::KeyPress &&
        type != QEvent::Shortcut && type != QEvent::FocusOut)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (type == QEvent::MouseButtonRelease) {
        // The release of a refused press does nothing either (a list acts on it).
        if (!m_refusedPress || watched != m_refusedPress)
            return false;
        m_refusedPress = nullptr;
        return true;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        const bool refused = widget && filterMousePress(widget);
        m_refusedPress = refused ? widget : nullptr;
        return refused;
    }
    if (!widget || !m_window || !m_window->isAncestorOf(widget))
        return false;

    switch (type) {
    case QEvent::FocusOut: {
        // Only noted, never checked: the press that moved the focus runs the check.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason && !m_running) {
            if (QWidget *control = controlOf(widget)) {
                QWidget *now = QApplication::focusWidget();
                if (now && m_window->isAncestorOf(now) && !control->isAncestorOf(now)) {
                    m_pressLeft = control;
                    m_pressTo = now;
                }
            }
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        QWidget *control = controlOf(widget);
        if (!control)
            return false;
        const bool forward =
            key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        return leave(control, tabTarget(widget, forward)) != Result::Pass;
    }
    case QEvent::Shortcut: {
        // An access key: the button it belongs to clicks a moment later; a label's
        // access key moves the focus to its buddy.
        QWidget *target = widget;
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            target = label->buddy();
        QWidget *control = focusedControl();
        if (leave(control, target) != Result::Pass)
            return true;
        // The focus leaves the checked control for the button, as the move implies.
        if (control && qobject_cast<QAbstractButton *>(target) &&
            target->focusPolicy() != Qt::NoFocus && !control->isAncestorOf(target))
            target->setFocus(Qt::ShortcutFocusReason);
        return false;
    }
    default:
        return false;
    }
}

} // namespace platform
