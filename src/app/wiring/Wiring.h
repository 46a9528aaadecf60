#pragma once

namespace app {

// Registers every window of the program by name in the window registry.
void registerAllWindows();

// Maps the fonts the layouts name to the fonts installed from Debian.
void installFontSubstitutions();

} // namespace app
