/*
 * Centres on the screen's available area, which leaves out taskbars and docks, and keeps the
 * window's size.
 */
#include "platform/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace platform {

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->geometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace platform
