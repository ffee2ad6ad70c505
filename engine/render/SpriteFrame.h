#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// A part of a texture. Without a texture it shows nothing.
struct SpriteFrame {
    TexturePtr texture;
    /// In points from the texture's top left.
    Rect rect;
    std::string name;

    static SpriteFrame whole(TexturePtr texture);
    /// The texture coordinates of a part of this frame, given in points from its lower left.
    Rect uvOf(const Rect& part) const;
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
