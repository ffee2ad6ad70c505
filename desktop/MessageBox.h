#pragma once

#include <string>

namespace desktop {

/// Shows the lines in a window of their own with an OK button, and waits until the player closes it. The
/// letters come from the installed fonts, which have the Chinese ones; the windowing system's own boxes
/// draw with fonts of the display server, which often have none. SDL's video must have started.
void showMessageBox(const std::string& lines);

}  // namespace desktop
