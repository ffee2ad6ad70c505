// The settings store: "settings.db" as the game finds it at a launch, read, changed and flushed.

#include <array>

#include "engine/io/Settings.h"
#include "fuzz/Fuzzing.h"

namespace {

/// Keys of each kind that the game reads at its start.
constexpr std::array kKeys{"pack_1",  "hardComplete", "awardStarsPuzzle",
                           "musicOn", "lastLoginDay", "Gamelevel01"};

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace settings = engine::settings;
    fuzzing::clearWritable();
    fuzzing::plant("settings.db", fuzzing::textOf(data, size));
    for (const char* key : kKeys) {
        settings::has(key);
        settings::getBool(key);
        settings::getInt64(key);
        settings::getFloat(key);
        settings::setInt(key, settings::getInt(key) + 1);
        settings::getString(key);
    }
    settings::setString("fuzzed", "a value");
    settings::flush();
    settings::close();
    return 0;
}
