#pragma once

#include <string>
#include <string_view>

#include "desktop/Options.h"

namespace desktop {

/// Why the program cannot start, or go on, in words for the player.
struct Refusal {
    std::string words;
};

/// Writes the words to standard error. The game shows them in a message box as well wherever a display
/// opens, since someone who started it from a desktop entry sees nothing of standard error. The box goes
/// when the player closes it, or with the game on a closing signal. Answers the status to exit with.
int refuse(Program program, const Refusal& refusal);

/// Writes the words to standard error and shows them in a box beside the game, which goes on. The box goes
/// when the player closes it, or when the game ends.
void tell(const std::string& words);

/// In the process that the game starts to show a box: shows it until the player closes it, and answers true.
bool isBoxOnly();

/// The box is as wide as its longest line and does not wrap them itself: the words broken into lines of at
/// most `kBoxColumns`, at spaces, or between any two Chinese characters (which take two columns each).
/// A word longer than a line has one to itself.
inline constexpr std::size_t kBoxColumns = 64;
std::string wrapped(std::string_view words);

}  // namespace desktop
