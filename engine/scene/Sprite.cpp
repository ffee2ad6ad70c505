#include "engine/scene/Sprite.h"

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
    frame_.rect = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Canvas& canvas, const Pen& pen) {
    const auto [width, height] = frame_.rect.size;
    const Rect mirrored{flipX_ ? width : 0, flipY_ ? height : 0, flipX_ ? -width : width,
                        flipY_ ? -height : height};
    canvas.frame(pen, frame_, mirrored);
}

BatchNode::BatchNode(const std::string& texturePath) : texture_(textures::require(texturePath)) {
    setCascadeShader(true);
}

}  // namespace engine
