/*
 * Shows one rectangle of a texture, mirrored or not. Whatever the sprite is given ends up as a
 * frame whose size becomes the content size, so points of the sprite and of the frame share one
 * scale. The frame itself knows nothing of mirroring: boxes and points pass through `frameAt`, and
 * drawing mirrors the target rectangle.
 */
#include "engine/scene/Sprite.h"

#include <cmath>
#include <glm/common.hpp>

namespace engine {

Sprite* Sprite::createWithTexture(TexturePtr texture) {
    return make<Sprite>(SpriteFrame::whole(std::move(texture)));
}

Sprite::Sprite() : Sprite(SpriteFrame{}) {}

Sprite::Sprite(const std::string& path) : Sprite(SpriteFrame::whole(textures::require(path))) {}

Sprite::Sprite(SpriteFrame frame) {
    setAnchorPoint(anchor::kCenter);
    setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setContentSize(frame_.rect.size);
}

void Sprite::setTextureRect(const Rect& rect) {
    frame_ = SpriteFrame::of(std::move(frame_.texture), rect, std::move(frame_.name));
    setContentSize(rect.size);
}

Vec2 Sprite::frameAt(Vec2 point) const {
    const auto [width, height] = frame_.rect.size;
    // Mirroring undoes itself, so this serves in both directions: at a width of 100, 30 gives 70
    // and 70 gives 30.
    return {flipX_ ? width - point.x : point.x, flipY_ ? height - point.y : point.y};
}

Rect Sprite::opaqueBox() const {
    return fromFrame(frame_.opaquePart());
}

Rect Sprite::solidBox() const {
    return fromFrame(frame_.solidPart());
}

/// A part of the frame, as the sprite shows it.
Rect Sprite::fromFrame(const Rect& part) const {
    // A flip swaps the corners: 10 to 30 of 100 becomes 90 to 70, hence the smaller corner, 70,
    // and an absolute width, 20.
    const Vec2 corner = frameAt(part.origin);
    const Vec2 across = frameAt(part.origin + part.size.topRight());
    return {glm::min(corner, across), {std::abs(across.x - corner.x), std::abs(across.y - corner.y)}};
}

bool Sprite::hidesAt(Vec2 point) const {
    return frame_.hidesAt(frameAt(point));
}

void Sprite::draw(Canvas& canvas, const Pen& pen) {
    const auto [width, height] = frame_.rect.size;
    // A flipped axis starts at the far edge and runs back with a negative length.
    const Rect mirrored{flipX_ ? width : 0, flipY_ ? height : 0, flipX_ ? -width : width,
                        flipY_ ? -height : height};
    canvas.frame(pen, frame_, mirrored);
}

BatchNode::BatchNode(const std::string& texturePath) : texture_(textures::require(texturePath)) {
    setCascadeShader(true);
}

}  // namespace engine
