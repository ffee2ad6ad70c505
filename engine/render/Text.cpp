#include "engine/render/Text.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <unordered_map>

namespace engine {
namespace {

constexpr const char* kTypefaces = "Dosis, WenQuanYi Micro Hei";
constexpr float kLineHeight = 1.2F;
/// Smaller Chinese characters than this clog when they are made bold.
constexpr float kSmallestBoldChinese = 17;
constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestFontSize = 6;
constexpr float kLongestSide = 4096;
constexpr std::size_t kCacheBudget = std::size_t{2} << 20;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
using Layout = std::unique_ptr<PangoLayout, Releaser<g_object_unref>>;

int toPango(float points) {
    return pango_units_from_double(points);
}

float fromPango(int units) {
    return static_cast<float>(pango_units_to_double(units));
}

/// Lays out in points with no hinting, so that a text has one shape at every scale.
PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* const made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* const options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

void setText(PangoLayout* layout, const std::string& text) {
    const std::unique_ptr<char, Releaser<g_free>> valid(g_utf8_make_valid(text.c_str(), -1));
    pango_layout_set_text(layout, valid.get(), -1);
}

void lightenChinese(PangoAttrList* attributes, const char* text) {
    constexpr gunichar kFirstChinese = 0x2E80;
    for (const char* at = text; *at != 0; at = g_utf8_next_char(at)) {
        if (g_utf8_get_char(at) < kFirstChinese) continue;
        PangoAttribute* const weight = pango_attr_weight_new(PANGO_WEIGHT_NORMAL);
        weight->start_index = at - text;
        weight->end_index = g_utf8_next_char(at) - text;
        pango_attr_list_change(attributes, weight);
    }
}

void setFont(PangoLayout* layout, float size) {
    const std::unique_ptr<PangoAttrList, Releaser<pango_attr_list_unref>> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_family_new(kTypefaces));
    pango_attr_list_insert(attributes.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    pango_attr_list_insert(attributes.get(), pango_attr_size_new_absolute(toPango(size)));
    pango_attr_list_insert(attributes.get(),
                           pango_attr_line_height_new_absolute(toPango(size * kLineHeight)));
    if (size < kSmallestBoldChinese) lightenChinese(attributes.get(), pango_layout_get_text(layout));
    pango_layout_set_attributes(layout, attributes.get());
}

/// Rectangles here run downwards from the layout's top left.
Rect toRect(const PangoRectangle& box) {
    return {fromPango(box.x), fromPango(box.y), fromPango(box.width), fromPango(box.height)};
}

Rect lineBoxOf(PangoLayout* layout) {
    PangoRectangle box;
    pango_layout_get_extents(layout, nullptr, &box);
    return toRect(box);
}

Rect inkOf(PangoLayout* layout) {
    PangoRectangle box;
    pango_layout_get_extents(layout, &box, nullptr);
    return toRect(box);
}

bool overflows(PangoLayout* layout, const TextBlock& block) {
    const Size size = lineBoxOf(layout).size;
    const bool tooTall =
        block.box.height > 0 && size.height > block.box.height && pango_layout_get_line_count(layout) > 1;
    return tooTall || (block.maxWidth > 0 && size.width > block.maxWidth);
}

/// A text that is too long even at the smallest size ends in an ellipsis where its box or width ends.
void cutToFit(PangoLayout* layout, const TextBlock& block) {
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    if (block.maxWidth > 0 && (block.box.width <= 0 || block.box.width > block.maxWidth)) {
        pango_layout_set_width(layout, toPango(block.maxWidth));
    }
    // A negative height is a count of lines.
    pango_layout_set_height(layout, block.box.height > 0 ? toPango(block.box.height) : -1);
}

Layout layOut(const TextBlock& block) {
    constexpr std::array kAlignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    Layout layout(pango_layout_new(sharedContext()));
    setText(layout.get(), block.text);
    pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(block.hAlign)]);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (block.box.width > 0) pango_layout_set_width(layout.get(), toPango(block.box.width));

    for (float size = std::max(block.fontSize, 1.0F);; size *= kShrinkStep) {
        setFont(layout.get(), size);
        if (!overflows(layout.get(), block)) return layout;
        if (size <= kSmallestFontSize) break;
    }
    cutToFit(layout.get(), block);
    return layout;
}

Size sizeOf(PangoLayout* layout, const TextBlock& block) {
    const Size text = lineBoxOf(layout).size;
    return {block.box.width > 0 ? block.box.width : text.width,
            block.box.height > 0 ? block.box.height : text.height};
}

/// The height, from the block's lower edge, at which the layout begins.
float topOf(PangoLayout* layout, const TextBlock& block) {
    const float height = sizeOf(layout, block).height;
    const float spare = height - lineBoxOf(layout).size.height;
    return height - spare * static_cast<float>(block.vAlign) / 2;
}

void paint(cairo_t* pen, PangoLayout* layout, const TextBlock& block) {
    pango_cairo_layout_path(pen, layout);
    if (block.outlineWidth > 0) {
        const Color color = block.outlineColor;
        cairo_set_source_rgb(pen, color.r / 255.0, color.g / 255.0, color.b / 255.0);
        cairo_set_line_width(pen, 2 * block.outlineWidth);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(pen);
    }
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_fill(pen);
}

/// `corner` is the pixel of the scaled layout at which the image begins.
Image render(PangoLayout* layout, const TextBlock& block, float scale, Vec2 corner, glm::ivec2 size) {
    Image image{size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    const std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>> surface(
        cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, size.x, size.y,
                                            4 * size.x));
    const std::unique_ptr<cairo_t, Releaser<cairo_destroy>> pen(cairo_create(surface.get()));
    cairo_translate(pen.get(), -corner.x, -corner.y);
    cairo_scale(pen.get(), scale, scale);
    paint(pen.get(), layout, block);
    cairo_surface_flush(surface.get());
    // Cairo's words lie in memory as blue, green, red, alpha.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) std::swap(image.pixels[i], image.pixels[i + 2]);
    return image;
}

TextPicture rasterize(const TextBlock& block, float scale) {
    const Layout layout = layOut(block);
    const Rect ink = inkOf(layout.get());
    if (ink.size.width <= 0 || ink.size.height <= 0) return {};

    const float margin = block.outlineWidth + 1;
    scale = std::min(scale, kLongestSide / (std::max(ink.size.width, ink.size.height) + 4 * margin));
    const Vec2 low = glm::floor((ink.origin - margin) * scale) - 1.0F;
    const Vec2 high = glm::ceil((ink.origin + ink.size.topRight() + margin) * scale) + 1.0F;
    const Vec2 extent = (high - low) / scale;
    return {std::make_shared<Texture>(render(layout.get(), block, scale, low, high - low), ""),
            {low.x / scale, topOf(layout.get(), block) - high.y / scale, extent.x, extent.y}};
}

/// Scores and prices come up again and again, so recent results are kept.
template <class Result>
class Recent {
public:
    template <class Make>
    const Result& get(const TextBlock& block, float scale, Make make) {
        std::string key = fmt::format(
            "{} {} {} {} {} {} {} {} {} {} {} {}", scale, block.fontSize, block.box.width, block.box.height,
            static_cast<int>(block.hAlign), static_cast<int>(block.vAlign), block.maxWidth,
            block.outlineWidth, block.outlineColor.r, block.outlineColor.g, block.outlineColor.b, block.text);
        if (const auto found = results_.find(key); found != results_.end()) return found->second;
        if (bytes_ > kCacheBudget) *this = {};
        Result result = make();
        bytes_ += key.capacity() + bytesOf(result);
        return results_[std::move(key)] = std::move(result);
    }

private:
    static std::size_t bytesOf(Size size) { return sizeof size; }
    static std::size_t bytesOf(const TextPicture& picture) {
        return picture.texture ? picture.texture->bytes() : 0;
    }

    std::unordered_map<std::string, Result> results_;
    std::size_t bytes_ = 0;
};

}  // namespace

Size measureText(const TextBlock& block) {
    static Recent<Size> sizes;
    if (block.text.empty()) return block.box;
    return sizes.get(block, 1, [&] { return sizeOf(layOut(block).get(), block); });
}

TextPicture rasterizeText(const TextBlock& block, float pixelsPerPoint) {
    static Recent<TextPicture> pictures;
    return pictures.get(block, pixelsPerPoint, [&] { return rasterize(block, pixelsPerPoint); });
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig holds its patterns by offset, so the leak checker cannot see that they are still in use.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
