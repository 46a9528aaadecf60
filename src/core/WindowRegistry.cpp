#include "core/WindowRegistry.h"

#include "platform/Looks.h"
#include "platform/WindowTracker.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace core {

namespace {
struct Registration {
    WindowRegistry::Placement placement;
    WindowRegistry::Factory factory;
};
QHash<QString, Registration> &registrations()
{
    static QHash<QString, Registration> map;
    return map;
}
WindowRegistry::ChildHost &childHost()
{
    static WindowRegistry::ChildHost host;
    return host;
}
QString key(const QString &name) { return name.toUpper(); }

bool canTakeFocus(const QWidget *control)
{
    return control->isEnabled() && control->isVisible() && (control->focusPolicy() & Qt::TabFocus);
}

// The first control of the window's Tab order that can take the focus.
QWidget *firstInTabOrder(QWidget *window)
{
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && canTakeFocus(w))
            return w;
    return nullptr;
}

// Gives the keyboard focus to `preferred` when it is an enabled control of the window,
// else to the window's first enabled control in Tab order, so that its access keys
// work at once (a disabled first control would leave the focus on the menu bar).
void focusInside(QWidget *window, QWidget *preferred)
{
    QWidget *target = preferred && window->isAncestorOf(preferred) && preferred->isEnabled() &&
                              preferred->isVisible()
                          ? preferred
                          : firstInTabOrder(window);
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    else
        window->setFocus(Qt::OtherFocusReason);
}

void raiseAndActivate(QWidget *window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (QMdiArea *area = frame->mdiArea())
            area->setActiveSubWindow(frame);
        frame->raise();
    }
    QWidget *top = window->window();
    top->raise();
    top->activateWindow();
}

void activateWithFocus(QWidget *window, QWidget *preferred)
{
    raiseAndActivate(window);
    focusInside(window, preferred);
}
} // namespace

void WindowRegistry::registerWindow(const QString &name, Placement placement, Factory factory)
{
    registrations().insert(key(name), {placement, std::move(factory)});
}

bool WindowRegistry::isRegistered(const QString &name)
{
    return registrations().contains(key(name));
}

void WindowRegistry::unregisterWindow(const QString &name) { registrations().remove(key(name)); }

void WindowRegistry::clear() { registrations().clear(); }

void WindowRegistry::setChildHost(ChildHost host) { childHost() = std::move(host); }

QWidget *WindowRegistry::show(const QString &name)
{
    const auto it = registrations().constFind(key(name));
    if (it == registrations().constEnd())
        return nullptr;
    if (it->placement == Placement::Child && !childHost())
        return nullptr;
    QWidget *window = it->factory();
    if (!window)
        return nullptr;
    platform::tidyLooks(window);
    // Where the window's own opening step put the focus, if anywhere.
    const QPointer<QWidget> ownFocus = window->focusWidget();
    if (it->placement == Placement::Child)
        childHost()(window);
    else
        window->show();
    activateWithFocus(window, ownFocus);
    return window;
}

void WindowRegistry::activate(QWidget *window)
{
    if (!window)
        return;
    // A window brought forward gets the focus back where the user left it.
    activateWithFocus(window, window->focusWidget());
}

WindowRegistry::Shown WindowRegistry::bringForwardOrOpen(const QString &name)
{
    if (QWidget *open = platform::WindowTracker::find(name)) {
        if (auto *chooser = dynamic_cast<FocusWhenBroughtForward *>(open))
            activateWithFocus(open, chooser->focusWhenBroughtForward());
        else
            activate(open);
        return {open, false};
    }
    return {show(name), true};
}

} // namespace core
