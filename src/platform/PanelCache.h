#pragma once

namespace platform {

// Sets the program's style: the platform's own, with the panels of wide text boxes (their
// background and frame) drawn once per size, state and palette and then copied. The
// style draws a box's frame pixel by pixel (an antialiased outline and shadow line), so a
// window of full-width boxes waited on it at every repaint; the copy gives the same pixels.
// Call once, after the application is made.
void installPanelCache();

} // namespace platform
