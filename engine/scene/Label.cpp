/*
 * Draws text in two ways: `Label` rasterises its letters for the scale they have on screen,
 * `DigitLabel` cuts cells out of a strip. The setters of `Label` only mark its size and picture as
 * stale; `getContentSize` measures again when asked, and `draw` makes the picture again. The size
 * does not depend on the screen scale, the picture does.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kOutlineShare = 0.09F;
constexpr float kSmallestLegibleScale = 0.02F;

/// How far a label in motion may be from the scale it was rasterised for.
constexpr float kMostMagnified = 1.15F;
constexpr float kMostReduced = 0.55F;

bool nearlyEqual(float a, float b) {
    return std::abs(a - b) <= 1e-3F * b;
}

/// Rounds up to a power of the square root of two, so that labels in motion share their pictures.
float roundedScale(float scale) {
    // A scale of 1.2 becomes about 1.41, and 1.5 becomes 2.
    return std::exp2(std::ceil(2 * std::log2(scale)) / 2);
}

}  // namespace

Label* Label::create(Words text, const Words& font, float fontSize, Size box, HAlign hAlign, VAlign vAlign) {
    auto* const label = make<Label>(std::move(text), font, fontSize);
    label->setDimensions(box);
    label->setAlignment(hAlign, vAlign);
    return label;
}

Label::Label(Words text, const Words& font, float fontSize)
    : block_{.text = std::move(text), .fontSize = fontSize}, font_(font) {
    setShowsWords();
    setAnchorPoint(anchor::kCenter);
}

void Label::setString(Words text) {
    if (text == block_.text) return;
    // Filling an empty label does not count as a change, and once set the flag stays set.
    changes_ = changes_ || !block_.text.empty();
    block_.text = std::move(text);
    invalidate();
}

void Label::setFontSize(float size) {
    block_.fontSize = size;
    invalidate();
}

void Label::setDimensions(Size box) {
    block_.box = box;
    invalidate();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    block_.hAlign = horizontal;
    block_.vAlign = vertical;
    invalidate();
}

void Label::setMaxWidth(float width) {
    block_.maxWidth = width;
    invalidate();
}

void Label::setOutline(Color color, std::optional<float> width) {
    block_.outlineColor = color;
    // The default is worked out once from the present font size, 2.7 for a size of 30, and does
    // not follow a later `setFontSize`.
    block_.outlineWidth = width.value_or(std::max(1.0F, block_.fontSize * kOutlineShare));
    invalidate();
}

Size Label::getContentSize() const {
    if (!measured_) measured_ = measureText(block_);
    return *measured_;
}

void Label::invalidate() {
    measured_.reset();
    pictureScale_ = 0;
}

/// A label at rest is rasterised exactly; one whose scale is changing, only now and then.
void Label::fitPictureTo(float pixelsPerPoint) {
    // At rest means drawn at the same scale as the time before, so a label that stops moving gets
    // its exact picture on the following draw.
    const bool atRest = nearlyEqual(std::exchange(lastScale_, pixelsPerPoint), pixelsPerPoint);
    if (pictureScale_ == 0 || atRest) {
        if (nearlyEqual(pictureScale_, pixelsPerPoint)) return;
        pictureScale_ = pixelsPerPoint;
    } else {
        // A picture made for scale 1 serves up to 1.15; at 1.2 it is made anew for 1.41, which
        // then lasts to about 1.63.
        const float magnified = pixelsPerPoint / pictureScale_;
        if (magnified >= kMostReduced && magnified <= kMostMagnified) return;
        pictureScale_ = roundedScale(pixelsPerPoint);
    }
    std::optional<TextPicture> number = changes_ ? composeNumber(block_, pictureScale_) : std::nullopt;
    picture_ = number ? std::move(*number) : rasterizeText(block_, pictureScale_);
}

void Label::draw(Canvas& canvas, const Pen& pen) {
    const float scale = std::max(glm::length(pen.transform.xAxis), glm::length(pen.transform.yAxis));
    if (block_.text.empty() || pen.color.a <= 0 || scale < kSmallestLegibleScale) return;
    fitPictureTo(scale);
    if (picture_.pieces.empty()) return;
    // With its corner on a whole pixel, each texel of an exact picture lands on one pixel.
    Pen snapped = pen;
    const Vec2 corner = pen.transform(picture_.pieces.front().area.origin);
    // A picture stretched from another scale is left unsnapped, since its texels cannot match the
    // pixels anyway.
    if (nearlyEqual(pictureScale_, scale)) snapped.transform.origin += glm::round(corner) - corner;
    for (const TextPiece& piece : picture_.pieces)
        canvas.rect(snapped, picture_.texture, piece.area, piece.uv);
}

DigitLabel::DigitLabel(Words text, const std::string& path, Size cell, char first)
    : strip_(SpriteFrame::whole(textures::require(path))), cell_(cell), first_(first) {
    setShowsWords();
    // This needs `cell_`, from which the content size is reckoned.
    setString(std::move(text));
}

void DigitLabel::setString(Words text) {
    text_ = std::move(text);
    setContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void DigitLabel::draw(Canvas& canvas, const Pen& pen) {
    Rect place{{0, 0}, cell_};
    for (const char character : text_) {
        const float left = static_cast<float>(character - first_) * cell_.width;
        const Rect glyph{{left, strip_.rect.size.height - cell_.height}, cell_};
        // A character outside the strip draws nothing but still takes up its cell: with `first_`
        // at '0', a space leaves a gap, while '3' is cut three cells in.
        if (left >= 0 && left < strip_.rect.size.width)
            canvas.rect(pen, strip_.texture, place, strip_.uvOf(glyph));
        place.origin.x += cell_.width;
    }
}

}  // namespace engine
