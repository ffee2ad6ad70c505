#pragma once

/// From now on the first save of the run that cannot be written, and the first that cannot be read, each
/// show a failure toast, once the screen in front has settled. The game plays on and keeps the old files.
void tellOfFailedSaves();
