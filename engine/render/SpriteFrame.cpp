/*
 * Cuts textures into frames and keeps the table of named frames that sheets fill. Frames are
 * measured in points, the texture's mask in pixels, and the director's content scale factor
 * converts between them at each call. Rects on the texture run down from its top left, while
 * points inside a frame run up from its lower left, so y is flipped between the two.
 */
#include "engine/render/SpriteFrame.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

struct SheetFrame {
    std::string sheet;
    SpriteFrame frame;
};

// Never deleted, so the table and the textures it holds are not destroyed among the other statics
// at exit.
std::unordered_map<std::string, SheetFrame>& loadedFrames() {
    static auto* const instance = new std::unordered_map<std::string, SheetFrame>;
    return *instance;
}

Rect readRect(const Plist& entry) {
    const float scale = director().getContentScaleFactor();
    return {entry.number("x") / scale, entry.number("y") / scale, entry.number("width") / scale,
            entry.number("height") / scale};
}

}  // namespace

SpriteFrame SpriteFrame::whole(TexturePtr texture) {
    if (!texture) return {};
    const Rect all{{0, 0}, texture->size()};
    // Copied out first, as arguments are evaluated in no fixed order and the move could empty the
    // pointer before its name is read.
    std::string name = texture->name();
    return of(std::move(texture), all, std::move(name));
}

SpriteFrame SpriteFrame::of(TexturePtr texture, const Rect& rect, std::string name) {
    SpriteFrame frame{std::move(texture), rect, std::move(name)};
    // Leaves `opaque` unset, which means unknown; the empty box set below means known to hide
    // nothing.
    if (!frame.texture || !frame.texture->mask().isKnown()) return frame;
    const float scale = director().getContentScaleFactor();
    const PixelBox pixels = frame.pixels();
    const PixelBox hiding = frame.texture->mask().boundsWithin(pixels);
    if (hiding.isEmpty()) {
        frame.opaque = Rect{};
        return frame;
    }
    // From the frame's lower left, where its pixels are counted from the texture's top left.
    frame.opaque = Rect{static_cast<float>(hiding.x - pixels.x) / scale,
                        static_cast<float>(pixels.maxY() - hiding.maxY()) / scale,
                        static_cast<float>(hiding.width) / scale, static_cast<float>(hiding.height) / scale};
    return frame;
}

bool SpriteFrame::hidesAt(Vec2 point) const {
    if (!Rect{{0, 0}, rect.size}.contains(point)) return false;
    if (!texture || !texture->mask().isKnown()) return true;
    const float scale = director().getContentScaleFactor();
    // On a sheet the pixels beyond the frame's edge are another frame's: its far edges read its own.
    const float halfAPixel = 0.5F / scale;
    // At scale 2 in a frame 10 points wide, an x of 10 becomes 9.75 and reads pixel 19, the last
    // of its 20.
    const float x = std::min(point.x, rect.size.width - halfAPixel);
    // Rows run downwards, so here it is the lower edge, y = 0, that would read the row past the
    // frame.
    const float y = std::max(point.y, halfAPixel);
    return texture->mask().hidesAt(static_cast<int>(std::floor((rect.minX() + x) * scale)),
                                   static_cast<int>(std::floor((rect.maxY() - y) * scale)));
}

Rect SpriteFrame::solidPart() const {
    const Rect all{{0, 0}, rect.size};
    if (!texture || !texture->mask().isKnown()) return all;
    const PixelBox solid = texture->mask().solidWithin(pixels());
    if (solid.isEmpty()) return {};
    // The points whose pixels `hidesAt` reads inside it, a little in from its edges so that no rounding
    // takes one across, and short of the far edges that it reads nearer in.
    const float scale = director().getContentScaleFactor();
    constexpr float kMargin = 1e-3F;
    const float halfAPixel = 0.5F / scale;
    // At scale 2 in a frame at x = 0, solid pixels 4 to 9 give 2.001 to 4.999 points.
    const Rect inside{static_cast<float>(solid.x) / scale - rect.minX() + kMargin,
                      rect.maxY() - static_cast<float>(solid.maxY()) / scale + kMargin,
                      static_cast<float>(solid.width) / scale - 2 * kMargin,
                      static_cast<float>(solid.height) / scale - 2 * kMargin};
    // Within this box the clamps in `hidesAt` move no point.
    const Rect read{{0, halfAPixel}, {rect.size.width - halfAPixel, rect.size.height - halfAPixel}};
    return inside.intersection(read);
}

// Rounds because dividing by the scale and multiplying again can land just under a whole pixel,
// which truncation would lose.
PixelBox SpriteFrame::pixels() const {
    const float scale = director().getContentScaleFactor();
    return {static_cast<int>(std::lround(rect.minX() * scale)),
            static_cast<int>(std::lround(rect.minY() * scale)),
            static_cast<int>(std::lround(rect.size.width * scale)),
            static_cast<int>(std::lround(rect.size.height * scale))};
}

// The height is negative because v runs down: a whole frame from 20 to 50 on a texture 100 high
// starts at 0.5 and spans -0.3.
Rect SpriteFrame::uvOf(const Rect& part) const {
    if (!texture) return {};
    const auto [width, height] = texture->size();
    return {(rect.minX() + part.minX()) / width, (rect.maxY() - part.minY()) / height,
            part.size.width / width, -part.size.height / height};
}

namespace frames {

bool addSheet(const std::string& plistPath) {
    const Plist sheet = Plist::load(plistPath);
    const Plist entries = sheet.dictionary("frames");
    const TexturePtr texture = entries.empty() ? nullptr : textures::load(sheet.siblingFile("texture"));
    if (!texture) {
        reportMissing(plistPath);
        return false;
    }
    for (const std::string& name : entries.keys()) {
        // A name already taken passes to this sheet, so removing the earlier sheet leaves it in
        // place.
        loadedFrames()[name] = {plistPath,
                                SpriteFrame::of(texture, readRect(entries.dictionary(name)), name)};
    }
    return true;
}

// Matches the path exactly as `addSheet` was given it. Frames already handed out by `find` are
// copies that share ownership of the texture, so they stay usable.
void removeSheet(const std::string& plistPath) {
    std::erase_if(loadedFrames(), [&](const auto& entry) { return entry.second.sheet == plistPath; });
}

bool has(const std::string& name) {
    return loadedFrames().contains(name);
}

SpriteFrame find(const std::string& name) {
    if (const auto found = loadedFrames().find(name); found != loadedFrames().end())
        return found->second.frame;
    reportMissing(name);
    return {};
}

}  // namespace frames
}  // namespace engine
