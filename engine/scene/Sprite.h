#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. One that cannot be loaded is reported as missing and gives an
/// empty sprite, never null; `textures::load` is the way to ask whether a picture exists.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(const std::string& path) { return make<Sprite>(path); }
    static Sprite* createWithFrame(const std::string& name) { return make<Sprite>(frames::find(name)); }
    static Sprite* createWithTexture(TexturePtr texture);

    Sprite();
    explicit Sprite(const std::string& path);
    explicit Sprite(SpriteFrame frame);

    /// Each of these also gives the sprite the size of what it now shows.
    void setFrame(SpriteFrame frame);
    void setTexture(TexturePtr texture) { setFrame(SpriteFrame::whole(std::move(texture))); }
    void setPicture(const std::string& path) { setTexture(textures::require(path)); }
    /// In points from the texture's top left; beyond the texture its edge repeats.
    void setTextureRect(const Rect& rect);

    const SpriteFrame& getFrame() const { return frame_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    const std::string& pictureName() const override { return frame_.name; }
    Rect opaqueBox() const override;
    bool hidesAt(Vec2 point) const override;
    Rect solidBox() const override;
    PixelsShown pixelsShown() const override {
        return {.texture = frame_.texture, .part = frame_.rect, .flippedX = flipX_, .flippedY = flipY_};
    }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    /// The point of the frame that a point of the sprite shows.
    Vec2 frameAt(Vec2 point) const;
    Rect fromFrame(const Rect& part) const;

    SpriteFrame frame_;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// The parent of sprites or particles of one texture, which it keeps loaded. Its shader is theirs.
class BatchNode : public Node {
public:
    static BatchNode* create(const std::string& texturePath) { return make<BatchNode>(texturePath); }
    explicit BatchNode(const std::string& texturePath);

    const TexturePtr& getTexture() const { return texture_; }

private:
    TexturePtr texture_;
};

}  // namespace engine
