#include "desktop/Display.h"

#include <SDL.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

namespace desktop {
namespace {

/// The software renderer starts a thread for each core, each with its own room, which adds up to gigabytes
/// of address space; under a limit on it (ulimit -v) the renderer, and the game with it, would fail where
/// fewer threads draw as well. One thread is given for each such share of the limit.
constexpr rlim_t kRoomForARendererThread = rlim_t{512} << 20;
constexpr const char* kRendererThreads = "LP_NUM_THREADS";

void fitRendererToAddressSpace() {
    rlimit room{};
    if (getrlimit(RLIMIT_AS, &room) != 0 || room.rlim_cur == RLIM_INFINITY) return;
    const auto cores = static_cast<rlim_t>(std::max(1U, std::thread::hardware_concurrency()));
    const rlim_t threads = std::clamp<rlim_t>(room.rlim_cur / kRoomForARendererThread, 1, cores);
    // What someone asked for stands.
    setenv(kRendererThreads, std::to_string(threads).c_str(), 0);
}

}  // namespace

bool startVideo() {
    fitRendererToAddressSpace();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || showsWindows()) return true;
    SDL_SetError("there is no display");
    return false;
}

bool showsWindows() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace desktop
