#pragma once

#include <optional>

#include "desktop/Options.h"
#include "desktop/Refusal.h"

namespace desktop {

/// Makes the data folder, claims it until this process ends and points the engine at it and at the
/// assets. Nothing when that is done; otherwise why it cannot be.
std::optional<Refusal> openFolders(const Options& options);

}  // namespace desktop
