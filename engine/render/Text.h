#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A text and all that decides its shape, in points.
struct TextBlock {
    std::string text;
    float fontSize = 12;
    /// A width of 0 does not wrap; a height of 0 follows the text.
    Size box;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Top;
    /// When not 0, a wider text is set smaller to fit.
    float maxWidth = 0;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
};

/// White letters, with their outline.
struct TextPicture {
    /// Null for a text without ink.
    TexturePtr texture;
    /// What the texture covers, in the block's points from its lower left.
    Rect area;
};

Size measureText(const TextBlock& block);
TextPicture rasterizeText(const TextBlock& block, float pixelsPerPoint);

}  // namespace engine
