#include "platform/FocusKeeper.h"

#include "platform/ReportList.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

namespace {

// The window a control belongs to: the form of its child window inside the main
// window, or its top-level window.
QWidget *windowOf(QWidget *control)
{
    QWidget *w = control;
    while (!w->isWindow() && w->parentWidget() && w->parentWidget()->windowType() != Qt::SubWindow)
        w = w->parentWidget();
    return w;
}

bool isInput(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const ReportList *>(w);
}

// Where the focus goes instead when `left`, now greyed out, loses it.
QWidget *replacementFor(QWidget *left)
{
    QWidget *window = windowOf(left);
    if (QWidget *input = FocusKeeper::firstInput(window))
        return input;
    return window;
}

} // namespace

void FocusKeeper::install()
{
    if (!qApp || qApp->findChild<FocusKeeper *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new FocusKeeper(qApp));
}

QWidget *FocusKeeper::firstInput(QWidget *window)
{
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        // An inner editor (of a combo or a date picker) stands for its control.
        if (!window->isAncestorOf(w) || w->focusProxy() || !isInput(w))
            continue;
        if (w->isEnabled() && w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

bool FocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusOut && type != QEvent::FocusIn)
        return QObject::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return QObject::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;

    if (type == QEvent::FocusOut) {
        // A control that is greyed out while it has the focus: Qt has chosen the next
        // control already (a Tab move), or found none and taken the focus away.
        if (widget->isEnabled() || widget->isWindow())
            return QObject::eventFilter(watched, event);
        QWidget *next = QApplication::focusWidget();
        if (tabbed && next && next != widget) {
            m_handedTo = next;
            m_instead = replacementFor(widget);
        } else if (!next && reason == Qt::OtherFocusReason) {
            if (QWidget *instead = replacementFor(widget); instead != widget)
                instead->setFocus(Qt::OtherFocusReason);
        }
        return QObject::eventFilter(watched, event);
    }

    // FocusIn: the control Qt hands the focus on to receives it as the program's move,
    // or the focus goes on to the replacement.
    if (!m_handedTo)
        return QObject::eventFilter(watched, event);
    const QPointer<QWidget> handedTo = m_handedTo;
    const QPointer<QWidget> instead = m_instead;
    m_handedTo = nullptr;
    m_instead = nullptr;
    if (widget != handedTo || !tabbed)
        return QObject::eventFilter(watched, event);
    if (!instead || instead == widget) {
        QFocusEvent programs(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(widget, &programs);
    } else {
        instead->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

} // namespace platform
