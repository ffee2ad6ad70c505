/*
 * Gathers the screens of every list into one map and aborts on a name listed twice.
 */
#include "tools/drive/Screens.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace drive {

namespace {

// Built at first use, so lists in other files can fill it during static initialisation, in
// whatever order they run.
ScreenTable& table() {
    static ScreenTable screens;
    return screens;
}

}  // namespace

ScreenList::ScreenList(std::initializer_list<ScreenTable::value_type> screens) {
    for (const auto& screen : screens) {
        if (table().insert(screen).second) continue;
        engine::logError("two screens are listed as \"{}\"", screen.first);
        std::abort();
    }
}

const ScreenTable& listedScreens() {
    return table();
}

}  // namespace drive
