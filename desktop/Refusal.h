#pragma once

#include <string>

#include "desktop/Options.h"

namespace desktop {

/// Why the program cannot start, in words for the player.
struct Refusal {
    std::string words;
};

/// Writes the words to standard error. The game shows them in a message box as well wherever a display
/// opens, since someone who started it from a desktop entry sees nothing of standard error. Answers the
/// status to exit with.
int refuse(Program program, const Refusal& refusal);

}  // namespace desktop
