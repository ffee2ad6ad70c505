#pragma once

namespace desktop {

/// From now on SIGINT, SIGTERM and SIGHUP ask the program to close in order instead of ending it.
/// They interrupt a blocked read.
void catchClosingSignals();

bool closingSignalCaught();

}  // namespace desktop
