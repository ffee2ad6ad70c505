#pragma once

/// From now on the first save of the run that cannot be written shows the failure toast, once the screen in
/// front has settled. The game plays on and keeps the old files.
void tellOfFailedSaves();
