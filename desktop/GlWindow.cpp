#include "desktop/GlWindow.h"

namespace desktop {

namespace {

constexpr int kChannelBits = 8;

void askForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(PixelSize size, Uint32 flags) {
    askForGles2();
    // On X11 an EGL window can keep its pixels from one frame to the next, so that a frame that changed a
    // little is drawn only where it changed. Without EGL, or if the environment says so, GLX it is.
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
    if (auto made = tryToOpen(size, flags)) return made;
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
    return tryToOpen(size, flags);
}

std::unique_ptr<GlWindow> GlWindow::tryToOpen(PixelSize size, Uint32 flags) {
    auto made = std::make_unique<GlWindow>();
    made->window_.reset(SDL_CreateWindow("Kelvara", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.width, size.height, flags | SDL_WINDOW_OPENGL));
    if (made->window_) made->context_.reset(SDL_GL_CreateContext(made->handle()));
    return made->context_ ? std::move(made) : nullptr;
}

PixelSize GlWindow::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

}  // namespace desktop
