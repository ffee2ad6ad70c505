#pragma once

#include <SDL.h>

#include <memory>

#include "desktop/Options.h"

namespace desktop {

/// A window whose OpenGL ES 2 context, with a stencil buffer, is current. SDL's video must have started.
class GlWindow {
public:
    /// Null on failure, with the reason in `SDL_GetError`.
    static std::unique_ptr<GlWindow> open(PixelSize size, Uint32 flags);

    SDL_Window* handle() const { return window_.get(); }

    /// More than the window's size on a dense display.
    PixelSize drawableSize() const;

private:
    static std::unique_ptr<GlWindow> tryToOpen(PixelSize size, Uint32 flags);

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace desktop
