#pragma once

namespace desktop {

/// A write past the limit on the size of files (ulimit -f) is to fail as on a full disk, not end the program.
/// Libraries make files as they start (the sound library a large one of shared memory), so this comes first.
void ignoreFileSizeLimit();

/// From now on SIGINT, SIGTERM and SIGHUP ask the program to close in order instead of ending it.
/// They interrupt a blocked read. Unless the program notices within a few seconds, or if a second one
/// comes, the signal ends it as if it had not been caught: a stuck frame cannot keep it alive.
void catchClosingSignals();

/// Noticing the signal tells the watchdog that the program is closing in order, however long it takes.
bool closingSignalCaught();

}  // namespace desktop
