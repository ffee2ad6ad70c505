#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The margins of a picture that keep their size, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }
};

/// A picture, anchored at its centre, whose middle stretches to the content size. Where the size is
/// smaller than the margins they shrink with it.
class NineSlice : public Node {
public:
    /// At the picture's size, with margins of a third.
    static NineSlice* create(const std::string& path) { return make<NineSlice>(path); }
    static NineSlice* create(const std::string& path, Insets insets, Size size);
    explicit NineSlice(const std::string& path);
    explicit NineSlice(SpriteFrame frame);

    void setInsets(Insets insets) { insets_ = insets; }
    Size getPictureSize() const { return frame_.rect.size; }
    const std::string& pictureName() const override { return frame_.name; }
    /// The point of the picture, in its points from its lower left, that a point of the node shows.
    Vec2 pictureAt(Vec2 point) const;
    Rect opaqueBox() const override;
    bool hidesAt(Vec2 point) const override;
    Rect solidBox() const override;
    PixelsShown pixelsShown() const override {
        return {.texture = frame_.texture,
                .part = frame_.rect,
                .margins = {insets_.left, insets_.top, insets_.right, insets_.bottom}};
    }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    struct Slices;
    Slices slices() const;

    SpriteFrame frame_;
    Insets insets_;
};

}  // namespace engine
