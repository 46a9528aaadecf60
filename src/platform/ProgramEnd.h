#pragma once

#include <functional>

namespace platform {

// Ends the program at once: no window is asked or closed first. Tests install a
// handler that records the request instead.
void endProgram(int exitCode = 0);

using EndHandler = std::function<void(int exitCode)>;
// Installs (or, with an empty handler, removes) the handler; returns the previous one.
EndHandler setEndHandler(EndHandler handler);

} // namespace platform
