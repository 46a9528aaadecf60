#pragma once

class QWidget;

namespace platform {

// Moves a top-level window to the middle of its screen.
void centreOnScreen(QWidget *window);

} // namespace platform
