/*
 * Keeps one process-wide list of window pointers that empty themselves when a window is destroyed.
 * Public calls drop emptied entries before they use the list, so lookups give living windows only.
 * Closing goes through closeWindow, which takes the window off the list before it closes it.
 */
#include "platform/WindowTracker.h"

#include <QMdiSubWindow>

namespace platform {

namespace {
struct Entry {
    QPointer<QWidget> window;
    bool closedByUnload;
};
QList<Entry> &entries()
{
    static QList<Entry> list;
    return list;
}
void prune()
{
    entries().removeIf([](const Entry &e) { return e.window.isNull(); });
}
} // namespace

void WindowTracker::track(QWidget *window, bool closedByUnload)
{
    prune();
    // A window tracked twice keeps its first closedByUnload and gets no second connection.
    for (const Entry &e : entries())
        if (e.window == window)
            return;
    entries().append({window, closedByUnload});
    // QPointers are already null when destroyed is emitted, so prune finds the entry.
    QObject::connect(window, &QObject::destroyed, [] { prune(); });
}

void WindowTracker::untrack(QWidget *window)
{
    entries().removeIf([window](const Entry &e) { return e.window == window || e.window.isNull(); });
}

QList<QWidget *> WindowTracker::openWindows()
{
    prune();
    QList<QWidget *> list;
    for (const Entry &e : entries())
        list.append(e.window);
    return list;
}

QWidget *WindowTracker::find(const QString &name)
{
    for (QWidget *w : openWindows())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

void WindowTracker::closeWindow(QWidget *window)
{
    if (!window)
        return;
    untrack(window);
    // Closed and then unloaded: a hidden window goes too, and nothing of it lingers.
    QWidget *outer = window;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        outer = frame;
    outer->close();
    outer->deleteLater();
}

void WindowTracker::closeAllBut(const QString &keepName)
{
    prune();
    const QString keep = keepName.toUpper();
    // A copied list, since closeWindow changes entries(), and guarded pointers, since closing one
    // window may destroy another.
    QList<QPointer<QWidget>> doomed;
    for (const Entry &e : entries())
        if (e.closedByUnload && e.window->objectName().toUpper() != keep)
            doomed.append(e.window);
    for (const QPointer<QWidget> &w : doomed)
        if (w)
            closeWindow(w);
}

} // namespace platform
