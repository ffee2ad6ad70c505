#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre, shown only up to a percentage of its width or height.
class ProgressTimer : public Node {
public:
    enum class Fill { FromLeft, FromBottom };

    static ProgressTimer* create(const std::string& path, Fill fill) {
        return make<ProgressTimer>(path, fill);
    }
    ProgressTimer(const std::string& path, Fill fill);

    float getPercentage() const { return percentage_; }
    /// Clamped to 0-100.
    void setPercentage(float percentage);
    void runTo(float seconds, float percentage);
    const std::string& pictureName() const override { return frame_.name; }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    SpriteFrame frame_;
    Fill fill_;
    float percentage_ = 0;
};

}  // namespace engine
