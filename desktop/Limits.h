#pragma once

#include <optional>

#include "desktop/Refusal.h"
#include "engine/core/Platform.h"

namespace desktop {

/// Under a limit on address space, has the memory allocator and the drawing library reserve less of it.
/// Comes before any thread starts.
void fitToAddressSpace();

/// Raises the limit on open files as far as the game needs, where the system lets this process. Nothing if
/// it may open enough; otherwise the refusal, since the game would start with no stores and no pictures.
std::optional<Refusal> fitOpenFiles(engine::DeviceLanguage language);

}  // namespace desktop
