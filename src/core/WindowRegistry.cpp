#include "core/WindowRegistry.h"

#include "platform/WindowTracker.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>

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
    if (it->placement == Placement::Child) {
        childHost()(window);
    } else {
        window->show();
        activate(window);
    }
    return window;
}

void WindowRegistry::activate(QWidget *window)
{
    if (!window)
        return;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (QMdiArea *area = frame->mdiArea())
            area->setActiveSubWindow(frame);
        frame->raise();
    }
    QWidget *top = window->window();
    top->raise();
    top->activateWindow();
}

WindowRegistry::Shown WindowRegistry::bringForwardOrOpen(const QString &name)
{
    if (QWidget *open = platform::WindowTracker::find(name)) {
        activate(open);
        return {open, false};
    }
    return {show(name), true};
}

} // namespace core
