/*
 * Draws without a display through SDL and OpenGL ES and hands the result back as a Picture.
 * openCanvas must have succeeded before readCanvas, which uses the shared window unchecked;
 * Driver::shot opens, draws and reads in that order.
 */
#include "tools/drive/Canvas.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include "desktop/GlWindow.h"
#include "engine/core/Log.h"

namespace drive {

namespace {

/// Never closed: textures that statics hold outlive every owner it could have.
desktop::GlWindow* canvas = nullptr;

}  // namespace

bool Picture::savePng(const std::filesystem::path& file) const {
    // SDL takes the pixels as writable, but saving only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(pixels.data()), size.width, size.height, 32,
        size.width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32);
    // The surface only borrows the pixels, so freeing it leaves the picture whole. Freeing null is
    // allowed.
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

bool openCanvas(desktop::PixelSize size) {
    if (canvas) return true;
    // This must come before the video starts, or SDL would put in its own handlers for interrupt
    // and termination signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") == 0) canvas = desktop::GlWindow::open(size, 0).release();
    if (!canvas) engine::logError("cannot draw without a display: {}", SDL_GetError());
    return canvas != nullptr;
}

Picture readCanvas() {
    const auto [width, height] = canvas->drawableSize();
    Picture picture{{width, height}, std::vector<Picture::Rgba>(static_cast<std::size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&picture](int y) { return picture.pixels.begin() + y * picture.size.width; };
    // GL returns the bottom row first. With five rows, 0 swaps with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    for (auto& pixel : picture.pixels) pixel.back() = SDL_ALPHA_OPAQUE;
    return picture;
}

}  // namespace drive
