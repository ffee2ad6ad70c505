/*
 * Starts SDL's video and judges by the driver's name whether it shows windows; the hints come
 * first so that they hold when the video starts.
 */
#include "desktop/Display.h"

#include <SDL.h>

#include <string_view>

namespace desktop {

bool startVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || showsWindows()) return true;
    // `SDL_Init` has succeeded here, so the reason has to be set by hand.
    SDL_SetError("there is no display");
    return false;
}

bool showsWindows() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace desktop
