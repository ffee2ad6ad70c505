#pragma once

#include "desktop/Options.h"

namespace desktop {

/// Under `--verbose` the game's log goes to standard error; its errors always do. The sound and video
/// libraries would write their own complaints there too, such as that the machine has no sound card: they go
/// to the log instead, so that a plain start shows the game's errors alone. Done again, it changes nothing.
void startLogging(const Options& options);

}  // namespace desktop
