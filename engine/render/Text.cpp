#include "engine/render/Text.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/Owned.h"
#include "engine/core/Sanitizers.h"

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
/// What counters, prices and times are written in.
constexpr std::string_view kNumberCharacters = "0123456789+-,./:%x ";
constexpr int kAtlasWidth = 2048;

using Layout = Owned<PangoLayout, g_object_unref>;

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
    const Owned<char, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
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
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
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

/// `sizeUsed` learns the font size that the text fitted at.
Layout layOut(const TextBlock& block, float* sizeUsed = nullptr) {
    constexpr std::array kAlignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    Layout layout(pango_layout_new(sharedContext()));
    setText(layout.get(), block.text);
    pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(block.hAlign)]);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (block.box.width > 0) pango_layout_set_width(layout.get(), toPango(block.box.width));

    for (float size = std::max(block.fontSize, 1.0F);; size *= kShrinkStep) {
        setFont(layout.get(), size);
        if (sizeUsed) *sizeUsed = size;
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

/// The parts of lettering.
enum class Ink { Outline = 1, Letters = 2, Both = 3 };

bool has(Ink ink, Ink part) {
    return (static_cast<int>(ink) & static_cast<int>(part)) != 0;
}

/// The outline goes beneath the letters.
void paint(cairo_t* pen, PangoLayout* layout, const TextBlock& block, Ink ink) {
    pango_cairo_layout_path(pen, layout);
    if (has(ink, Ink::Outline) && block.outlineWidth > 0) {
        const Color color = block.outlineColor;
        cairo_set_source_rgb(pen, color.r / 255.0, color.g / 255.0, color.b / 255.0);
        cairo_set_line_width(pen, 2 * block.outlineWidth);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(pen);
    }
    if (has(ink, Ink::Letters)) {
        cairo_set_source_rgb(pen, 1, 1, 1);
        cairo_fill(pen);
    }
    cairo_new_path(pen);
}

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Painter = Owned<cairo_t, cairo_destroy>;

Image blankImage(glm::ivec2 size) {
    return {size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
}

Surface surfaceOver(Image& image) {
    return Surface(cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width,
                                                       image.height, 4 * image.width));
}

/// Paints the scaled layout so that its pixel `corner` lands on the image's pixel `at`.
void paintAt(cairo_t* pen, PangoLayout* layout, const TextBlock& block, float scale, Vec2 corner, Vec2 at,
             Ink ink) {
    cairo_save(pen);
    cairo_translate(pen, at.x - corner.x, at.y - corner.y);
    cairo_scale(pen, scale, scale);
    paint(pen, layout, block, ink);
    cairo_restore(pen);
}

/// Cairo's words lie in memory as blue, green, red, alpha.
void finish(cairo_surface_t* surface, Image& image) {
    cairo_surface_flush(surface);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) std::swap(image.pixels[i], image.pixels[i + 2]);
}

/// `corner` is the pixel of the scaled layout at which the image begins.
Image render(PangoLayout* layout, const TextBlock& block, float scale, Vec2 corner, glm::ivec2 size) {
    Image image = blankImage(size);
    const Surface surface = surfaceOver(image);
    paintAt(Painter(cairo_create(surface.get())).get(), layout, block, scale, corner, {0, 0}, Ink::Both);
    finish(surface.get(), image);
    return image;
}

/// The pixels of the scaled layout that its ink and outline may touch, from its top left.
struct InkBox {
    glm::ivec2 low;
    glm::ivec2 size;
};

InkBox inkPixels(const Rect& ink, const TextBlock& block, float scale) {
    const float margin = block.outlineWidth + 1;
    const Vec2 low = glm::floor((ink.origin - margin) * scale) - 1.0F;
    const Vec2 high = glm::ceil((ink.origin + ink.size.topRight() + margin) * scale) + 1.0F;
    return {glm::ivec2(low), glm::ivec2(high - low)};
}

/// In the block's points from its lower left.
Rect areaOf(const InkBox& box, float top, float scale) {
    const Vec2 low(box.low);
    const Vec2 size(box.size);
    return {low.x / scale, top - (low.y + size.y) / scale, size.x / scale, size.y / scale};
}

TextPicture rasterize(const TextBlock& block, float scale) {
    const Layout layout = layOut(block);
    const Rect ink = inkOf(layout.get());
    if (ink.size.width <= 0 || ink.size.height <= 0) return {};

    const float margin = block.outlineWidth + 1;
    scale = std::min(scale, kLongestSide / (std::max(ink.size.width, ink.size.height) + 4 * margin));
    const InkBox box = inkPixels(ink, block, scale);
    return {std::make_shared<Texture>(render(layout.get(), block, scale, Vec2(box.low), box.size), ""),
            {{areaOf(box, topOf(layout.get(), block), scale), {0, 1, 1, -1}}}};
}

/// Where a character's pictures lie in an atlas, and where its layout alone puts it.
struct Glyph {
    /// In pixels of the scaled layout of the character alone.
    InkBox box;
    /// The layout's point where the character begins on its baseline.
    Vec2 origin;
    /// The atlas's pixels of its outline and of its letter.
    glm::ivec2 outlineAt;
    glm::ivec2 letterAt;
};

/// The characters of numbers for one font size, outline and scale, outlines beside letters.
struct GlyphAtlas {
    TexturePtr texture;
    std::array<std::optional<Glyph>, 128> glyphs;
};

Vec2 originOf(PangoLayout* layout, int index) {
    PangoRectangle place;
    pango_layout_index_to_pos(layout, index, &place);
    return {fromPango(place.x), fromPango(pango_layout_get_baseline(layout))};
}

/// Null if they do not fit in one texture.
std::shared_ptr<const GlyphAtlas> makeAtlas(const TextBlock& style, float scale) {
    auto atlas = std::make_shared<GlyphAtlas>();
    std::vector<std::pair<Layout, Glyph>> placed;
    const int parts = style.outlineWidth > 0 ? 2 : 1;
    glm::ivec2 next{0, 0};
    int rowHeight = 0;
    int width = 0;
    for (const char character : kNumberCharacters) {
        TextBlock alone = style;
        alone.text = std::string(1, character);
        Layout layout = layOut(alone);
        const Rect ink = inkOf(layout.get());
        if (ink.size.width <= 0 || ink.size.height <= 0) continue;
        Glyph glyph{.box = inkPixels(ink, style, scale), .origin = originOf(layout.get(), 0)};
        if (next.x + parts * glyph.box.size.x > kAtlasWidth) next = {0, next.y + std::exchange(rowHeight, 0)};
        glyph.outlineAt = next;
        glyph.letterAt = next + glm::ivec2((parts - 1) * glyph.box.size.x, 0);
        next.x += parts * glyph.box.size.x;
        width = std::max(width, next.x);
        rowHeight = std::max(rowHeight, glyph.box.size.y);
        atlas->glyphs.at(character) = glyph;
        placed.emplace_back(std::move(layout), glyph);
    }
    const int height = next.y + rowHeight;
    if (placed.empty() || width > kLongestSide || height > kLongestSide) return nullptr;

    Image image = blankImage({width, height});
    const Surface surface = surfaceOver(image);
    const Painter pen(cairo_create(surface.get()));
    for (const auto& [layout, glyph] : placed) {
        const Vec2 corner(glyph.box.low);
        if (parts == 2)
            paintAt(pen.get(), layout.get(), style, scale, corner, Vec2(glyph.outlineAt), Ink::Outline);
        paintAt(pen.get(), layout.get(), style, scale, corner, Vec2(glyph.letterAt), Ink::Letters);
    }
    finish(surface.get(), image);
    atlas->texture = std::make_shared<Texture>(std::move(image), "");
    return atlas;
}

/// Atlases that no label holds any more are made again when they are needed.
std::shared_ptr<const GlyphAtlas> atlasFor(const TextBlock& style, float scale) {
    static std::unordered_map<std::string, std::shared_ptr<const GlyphAtlas>> atlases;
    static std::size_t bytes = 0;
    const std::string key = fmt::format("{} {} {} {} {} {}", scale, style.fontSize, style.outlineWidth,
                                        style.outlineColor.r, style.outlineColor.g, style.outlineColor.b);
    if (const auto found = atlases.find(key); found != atlases.end()) return found->second;
    if (bytes > kCacheBudget) {
        atlases.clear();
        bytes = 0;
    }
    std::shared_ptr<const GlyphAtlas> atlas = makeAtlas(style, scale);
    if (atlas) bytes += atlas->texture->bytes();
    return atlases[key] = std::move(atlas);
}

Rect uvOf(glm::ivec2 at, glm::ivec2 size, const Texture& atlas) {
    const auto wide = static_cast<float>(atlas.pixelsWide());
    const auto high = static_cast<float>(atlas.pixelsHigh());
    return {static_cast<float>(at.x) / wide, static_cast<float>(at.y + size.y) / high,
            static_cast<float>(size.x) / wide, static_cast<float>(-size.y) / high};
}

bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return kNumberCharacters.find(c) != std::string_view::npos;
    });
}

/// A sequence of the characters in which each ordered pair of them stands side by side once: a de Bruijn
/// sequence of order two, made cyclic sequence first and its first character put again at its end.
std::string everyPairOf(std::string_view characters) {
    const int count = static_cast<int>(characters.size());
    std::string sequence;
    std::array<int, 3> word{};
    // Lyndon words of length one or two, in order (Fredricksen, Kessler and Maiorana).
    const auto extend = [&](const auto& self, int at, int period) -> void {
        if (at > 2) {
            if (2 % period == 0)
                for (int i = 1; i <= period; ++i) sequence += characters[word[i]];
            return;
        }
        word[at] = word[at - period];
        self(self, at + 1, period);
        for (int next = word[at - period] + 1; next < count; ++next) {
            word[at] = next;
            self(self, at + 1, at);
        }
    };
    extend(extend, 1, 1);
    return sequence + sequence.front();
}

/// Numbers are set from how far each character takes the pen before the next, which its kerning with that
/// next one changes, and from the width of the last: all learnt at each font size from one layout of a line
/// in which each pair stands once and of each character on a line of its own. A counter that changes at every
/// frame is then measured without laying it out. The fonts kern pairs and nothing else among these
/// characters, so the sum is the width that a layout of the whole number gives, to the Pango unit.
class NumberWidths {
public:
    /// Null where the number would not stand on one line at its own size, or for any other text.
    std::optional<Size> measure(const TextBlock& block) {
        if (!isNumber(block.text) || block.box.width > 0) return std::nullopt;
        const float fontSize = std::max(block.fontSize, 1.0F);
        auto known = sizes_.find(fontSize);
        if (known == sizes_.end()) known = sizes_.emplace(fontSize, learn(fontSize)).first;
        const AtSize& at = known->second;
        int width = 0;
        int height = 0;
        for (std::size_t i = 0; i < block.text.size(); ++i) {
            const std::size_t character = kNumberCharacters.find(block.text[i]);
            height = std::max(height, at.heights[character]);
            width += i + 1 < block.text.size()
                         ? at.advances[character * kCharacters + kNumberCharacters.find(block.text[i + 1])]
                         : at.widths[character];
        }
        const Size text{fromPango(width), fromPango(height)};
        // A number wider than it may be is set smaller, which only its layout tells.
        if (block.maxWidth > 0 && text.width > block.maxWidth) return std::nullopt;
        return Size{text.width, block.box.height > 0 ? block.box.height : text.height};
    }

private:
    static constexpr std::size_t kCharacters = kNumberCharacters.size();

    /// In Pango units.
    struct AtSize {
        std::array<int, kCharacters> widths{};
        std::array<int, kCharacters> heights{};
        /// From a character to the next, for each pair.
        std::array<int, kCharacters * kCharacters> advances{};
    };

    /// One layout: a line in which each pair stands once, then each character on a line of its own.
    static AtSize learn(float fontSize) {
        static const std::string pairs = everyPairOf(kNumberCharacters);
        static const std::string text = [] {
            std::string lines = pairs;
            for (const char character : kNumberCharacters) lines.append({'\n', character});
            return lines;
        }();
        const Layout layout = layOut({text, fontSize});
        AtSize at;
        const Owned<PangoLayoutIter, pango_layout_iter_free> character(pango_layout_get_iter(layout.get()));
        for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
            PangoRectangle box;
            pango_layout_iter_get_char_extents(character.get(), &box);
            pango_layout_iter_next_char(character.get());
            at.advances[kNumberCharacters.find(pairs[i]) * kCharacters +
                        kNumberCharacters.find(pairs[i + 1])] = box.width;
        }
        const Owned<PangoLayoutIter, pango_layout_iter_free> line(pango_layout_get_iter(layout.get()));
        for (std::size_t alone = 0; alone < kCharacters; ++alone) {
            pango_layout_iter_next_line(line.get());
            PangoRectangle box;
            pango_layout_iter_get_line_extents(line.get(), nullptr, &box);
            at.widths[alone] = box.width;
            at.heights[alone] = box.height;
        }
        return at;
    }

    std::unordered_map<float, AtSize> sizes_;
};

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
    static NumberWidths numbers;
    if (block.text.empty()) return block.box;
    if (const std::optional<Size> number = numbers.measure(block)) return *number;
    return measureByLayout(block);
}

Size measureByLayout(const TextBlock& block) {
    static Recent<Size> sizes;
    if (block.text.empty()) return block.box;
    return sizes.get(block, 1, [&] { return sizeOf(layOut(block).get(), block); });
}

TextPicture rasterizeText(const TextBlock& block, float pixelsPerPoint) {
    static Recent<TextPicture> pictures;
    return pictures.get(block, pixelsPerPoint, [&] { return rasterize(block, pixelsPerPoint); });
}

/// Each character sits where the layout of the whole number puts it, to the nearest pixel, so that it stays
/// crisp; all outlines go beneath all letters, as in the picture of the whole text.
std::optional<TextPicture> composeNumber(const TextBlock& block, float pixelsPerPoint) {
    if (!isNumber(block.text)) return std::nullopt;
    TextBlock style = block;
    const Layout layout = layOut(block, &style.fontSize);
    if (pango_layout_get_line_count(layout.get()) != 1) return std::nullopt;
    const std::shared_ptr<const GlyphAtlas> atlas = atlasFor(style, pixelsPerPoint);
    if (!atlas) return std::nullopt;

    TextPicture picture{.texture = atlas->texture};
    const float top = topOf(layout.get(), block);
    const auto place = [&](const Glyph& glyph, int index, glm::ivec2 at) {
        const Vec2 shift = glm::round((originOf(layout.get(), index) - glyph.origin) * pixelsPerPoint);
        const InkBox box{glyph.box.low + glm::ivec2(shift), glyph.box.size};
        picture.pieces.push_back({areaOf(box, top, pixelsPerPoint), uvOf(at, box.size, *atlas->texture)});
    };
    for (const Ink part : {Ink::Outline, Ink::Letters}) {
        if (part == Ink::Outline && block.outlineWidth <= 0) continue;
        for (std::size_t index = 0; index < block.text.size(); ++index) {
            const std::optional<Glyph>& glyph = atlas->glyphs.at(block.text[index]);
            if (glyph)
                place(*glyph, static_cast<int>(index),
                      part == Ink::Outline ? glyph->outlineAt : glyph->letterAt);
        }
    }
    if (picture.pieces.empty()) picture.texture = nullptr;
    return picture;
}

}  // namespace engine

#ifdef KELVARA_ADDRESSES_CHECKED
/// Fontconfig holds its patterns by offset, so the leak checker cannot see that they are still in use.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// GCC 12's runtime takes a dynamic TLS block that starts 16 bytes into a page for one of an old C library,
/// reads its bounds from a header that is not there, and the leak checker then faults on them now and then at
/// exit. The blocks are on the heap and reached from their thread, so they are scanned all the same.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
