#pragma once

#include <optional>
#include <string>
#include <vector>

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

/// A part of a text's picture.
struct TextPiece {
    /// In the block's points from its lower left.
    Rect area;
    /// In the texture, from the lower left corner of `area`.
    Rect uv;
};

/// White letters, with their outline.
struct TextPicture {
    /// Null for a text without ink.
    TexturePtr texture;
    /// Drawn in this order. Their corners lie whole pixels apart at the scale they were made for.
    std::vector<TextPiece> pieces;
};

Size measureText(const TextBlock& block);
/// The same, from a layout of the whole text, as any text but a number is measured.
Size measureByLayout(const TextBlock& block);
/// A picture of the whole text.
TextPicture rasterizeText(const TextBlock& block, float pixelsPerPoint);
/// A number, put together from the pictures of its characters, which are made once for each size, outline
/// and scale: a counter that changes at every frame then makes no new picture. Null for any other text.
std::optional<TextPicture> composeNumber(const TextBlock& block, float pixelsPerPoint);

}  // namespace engine
