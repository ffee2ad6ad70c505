#pragma once

/// From now on the first save of the run that cannot be written, the first that cannot be read, and the first
/// that could not be read whole and was kept aside each show a toast of their own, once the screen in front
/// has settled. The game plays on and keeps the old files.
void tellOfFailedSaves();
