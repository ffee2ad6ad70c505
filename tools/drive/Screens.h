#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace drive {

/// Shows a screen with sample data. It is called only with the hub's screen alone on stage, taking input.
using ScreenOpener = std::function<void()>;
using ScreenTable = std::map<std::string, ScreenOpener>;

/// Lists screens for the driver's `open`. Each area has one in `screens/<Area>Screens.cpp`:
///
///     const drive::ScreenList kScreens{
///         {"about", [] { g_mainLayer->showAbout(); }},
///         {"episode-map", openEpisodeMap},
///     };
struct ScreenList {
    ScreenList(std::initializer_list<ScreenTable::value_type> screens);
};

const ScreenTable& listedScreens();

}  // namespace drive
