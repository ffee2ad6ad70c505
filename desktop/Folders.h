#pragma once

#include "desktop/Options.h"

namespace desktop {

/// Makes the data folder, claims it until this process ends and points the engine at it and at the
/// assets. If that cannot be done it logs one line saying why and answers false.
bool openFolders(const Options& options);

}  // namespace desktop
