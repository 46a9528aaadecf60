#pragma once

class QWidget;

namespace platform {

// Gives a window the looks of the classic desktop before it is first shown:
// - the buttons laid out together (a row or a column of buttons only) share one width,
//   that of the widest caption, and a row of them is not stretched across the window;
// - a single-line box whose limit is a few characters is about as wide as its limit
//   allows, not stretched across the window, so that it stays beside its label.
void tidyLooks(QWidget *window);

} // namespace platform
