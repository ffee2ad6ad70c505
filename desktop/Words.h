#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/Platform.h"

namespace desktop {

/// What the host itself has to tell the player. These come before the game's language tables can be read, or
/// when they cannot be, and so the host keeps its own.
enum class Words {
    NoAssets,  ///< {folder}
    NoHome,
    EmptyDataFolder,
    PathTooLong,       ///< {length} {most}
    CannotWriteData,   ///< {folder} {cause}
    CannotOpenLock,    ///< {lock file} {cause}
    AnotherCopy,       ///< {folder}
    CannotOpenWindow,  ///< {cause}
    NoMemory,
    NoMemoryForWindow,
    TooFewFiles,    ///< {most files}
    DamagedAssets,  ///< {names}
};

/// The words' pattern in the language; English for any other.
std::string_view pattern(engine::DeviceLanguage language, Words words);

template <class... Args>
std::string say(engine::DeviceLanguage language, Words words, Args&&... args) {
    return fmt::format(fmt::runtime(pattern(language, words)), std::forward<Args>(args)...);
}

/// Why a system call failed, as the player would say it: the causes a player can act on in their language,
/// and the system's own words for the rest.
std::string cause(engine::DeviceLanguage language, int error);

}  // namespace desktop
