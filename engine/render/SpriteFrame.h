#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// A part of a texture. Without a texture it shows nothing.
struct SpriteFrame {
    TexturePtr texture;
    /// In points from the texture's top left.
    Rect rect;
    std::string name;
    /// The least box around its pixels that hide what lies under them, in points from its lower left.
    /// Unknown where the texture's pixels were not read: then all of the frame hides.
    std::optional<Rect> opaque;

    static SpriteFrame whole(TexturePtr texture);
    /// The part `rect` of the texture, its opaque box found.
    static SpriteFrame of(TexturePtr texture, const Rect& rect, std::string name);
    /// The texture coordinates of a part of this frame, given in points from its lower left.
    Rect uvOf(const Rect& part) const;
    Rect opaquePart() const { return opaque.value_or(Rect{{0, 0}, rect.size}); }
    /// Whether the pixel that the point shows, in points from the frame's lower left, hides what lies
    /// under it. Any point of a frame whose pixels are unknown hides; beyond its edges none does.
    bool hidesAt(Vec2 point) const;
    /// A box, in points from the frame's lower left, at every point of which `hidesAt` holds; empty if
    /// the frame has none.
    Rect solidPart() const;

private:
    /// Its pixels, counted from the texture's top left.
    PixelBox pixels() const;
};

/// The named frames of the loaded sprite sheets. A sheet is a property list: "texture" names the
/// picture beside it and "frames" maps each name to its "x", "y", "width" and "height" in pixels.
namespace frames {

/// Loading a sheet again only renews its names. False, and reported as missing, on failure.
bool addSheet(const std::string& plistPath);
void removeSheet(const std::string& plistPath);
bool has(const std::string& name);
/// An unknown name is reported as missing and gives an empty frame.
SpriteFrame find(const std::string& name);

}  // namespace frames
}  // namespace engine
