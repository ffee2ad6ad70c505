/*
 * Draws a message and an OK button with Pango and Cairo, copies the picture onto an SDL window and
 * waits for the player to dismiss it. The text is measured first, since the size of the window
 * follows from it. That size then goes to the painting, to the redraws and to the test of mouse
 * clicks, so that they agree on where the button lies. The picture is drawn afresh for every
 * showing, and nothing is kept between calls.
 */
#include "desktop/MessageBox.h"

#include <SDL.h>
#include <pango/pangocairo.h>

#include <memory>

#include "engine/core/Owned.h"

namespace desktop {
namespace {

/// The game's own letters.
constexpr const char* kFont = "Dosis, WenQuanYi Micro Hei 12";
constexpr int kMargin = 24;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 32;
constexpr double kPaper = 0.95;
constexpr double kInk = 0.1;
constexpr double kButton = 0.85;

using Painter = engine::Owned<cairo_t, cairo_destroy>;
using Surface = engine::Owned<cairo_surface_t, cairo_surface_destroy>;
using Layout = engine::Owned<PangoLayout, g_object_unref>;
using Font = engine::Owned<PangoFontDescription, pango_font_description_free>;
using Window = engine::Owned<SDL_Window, SDL_DestroyWindow>;
using Picture = engine::Owned<SDL_Surface, SDL_FreeSurface>;

struct Extent {
    int width = 0;
    int height = 0;
};

// No width is set, so Pango breaks lines only at the newlines in the text. It copies the font
// description, which may therefore be freed on return.
Layout layOut(cairo_t* cairo, const std::string& text) {
    Layout layout(pango_cairo_create_layout(cairo));
    const Font font(pango_font_description_from_string(kFont));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

Extent extentOf(const std::string& text) {
    // Pango needs a Cairo context to measure with, but nothing is drawn, so a single pixel will
    // do.
    const Surface scratch(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
    const Painter cairo(cairo_create(scratch.get()));
    Extent extent;
    pango_layout_get_pixel_size(layOut(cairo.get(), text).get(), &extent.width, &extent.height);
    return extent;
}

SDL_Rect buttonIn(Extent box) {
    return {(box.width - kButtonWidth) / 2, box.height - kMargin - kButtonHeight, kButtonWidth,
            kButtonHeight};
}

void paint(cairo_t* cairo, const std::string& text, Extent box) {
    cairo_set_source_rgb(cairo, kPaper, kPaper, kPaper);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, kInk, kInk, kInk);
    cairo_move_to(cairo, kMargin, kMargin);
    pango_cairo_show_layout(cairo, layOut(cairo, text).get());
    const SDL_Rect button = buttonIn(box);
    cairo_set_source_rgb(cairo, kButton, kButton, kButton);
    cairo_rectangle(cairo, button.x, button.y, button.w, button.h);
    // Keeps the rectangle as the current path for the stroke below to outline; a plain fill would
    // clear it.
    cairo_fill_preserve(cairo);
    cairo_set_source_rgb(cairo, kInk, kInk, kInk);
    cairo_set_line_width(cairo, 1);
    cairo_stroke(cairo);
    const Extent ok = extentOf("OK");
    cairo_move_to(cairo, button.x + (button.w - ok.width) / 2.0, button.y + (button.h - ok.height) / 2.0);
    pango_cairo_show_layout(cairo, layOut(cairo, "OK").get());
}

void show(SDL_Window* window, const std::string& text, Extent box) {
    const Surface picture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, box.width, box.height));
    paint(Painter(cairo_create(picture.get())).get(), text, box);
    cairo_surface_flush(picture.get());
    // SDL borrows the pixels instead of copying them, so `picture` must outlive `drawn`, which the
    // order of declaration sees to. Both formats hold a pixel in 32 bits with the top byte unused.
    const Picture drawn(SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(picture.get()), box.width, box.height, 32,
        cairo_image_surface_get_stride(picture.get()), SDL_PIXELFORMAT_RGB888));
    if (SDL_Surface* screen = SDL_GetWindowSurface(window); screen && drawn) {
        SDL_BlitSurface(drawn.get(), nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(window);
    }
}

bool closes(const SDL_Event& event, Extent box) {
    const SDL_Point at{event.button.x, event.button.y};
    const SDL_Rect button = buttonIn(box);
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN:
            return event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_ESCAPE ||
                   event.key.keysym.sym == SDLK_KP_ENTER;
        case SDL_MOUSEBUTTONUP: return SDL_PointInRect(&at, &button);
        default: return false;
    }
}

}  // namespace

void showMessageBox(const std::string& lines) {
    const Extent text = extentOf(lines);
    // Margins lie above the text, between text and button, and below the button. A text of 300 by
    // 40 gives a box of 348 by 144: the text ends at 64, and `buttonIn` puts the button at 126,
    // 88, to end at 120.
    const Extent box{std::max(text.width, kButtonWidth) + 2 * kMargin,
                     text.height + kButtonHeight + 3 * kMargin};
    const Window window(SDL_CreateWindow("Kelvara", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, box.width,
                                         box.height, 0));
    if (!window) return;
    show(window.get(), lines, box);
    for (SDL_Event event; SDL_WaitEvent(&event) && !closes(event, box);) {
        // Window events include being uncovered, after which the contents may need drawing again.
        // A close request does not get here, as `closes` has already ended the loop.
        if (event.type == SDL_WINDOWEVENT) show(window.get(), lines, box);
    }
}

}  // namespace desktop
