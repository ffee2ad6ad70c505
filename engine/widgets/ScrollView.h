#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

/// A window, placed by its lower left corner, onto a larger container that the player drags along
/// one axis. The content offset is the container's position: 0 shows its bottom or its left end.
/// It shares touches at priority 0, and claims those that begin inside it while it is shown.
class ScrollView : public Layer {
public:
    enum class Direction { Vertical, Horizontal };

    static ScrollView* create(Size viewSize, Direction direction = Direction::Vertical) {
        return make<ScrollView>(viewSize, direction);
    }
    explicit ScrollView(Size viewSize, Direction direction = Direction::Vertical);

    /// The parent of what scrolls.
    Node* getContainer() const { return container_; }
    Size getContainerSize() const { return container_->getContentSize(); }
    void setContainerSize(Size size) { container_->setContentSize(size); }
    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    /// Whether a drag may pull the content past its ends, to spring back. On at first.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }

    Vec2 getContentOffset() const { return container_->getPosition(); }
    /// Not clamped; see `clampOffset`.
    virtual void setContentOffset(Vec2 offset);
    virtual void setContentOffsetInDuration(Vec2 offset, float seconds);
    /// The nearest offset that leaves no gap. Content smaller than the view sits at its top or left.
    Vec2 clampOffset(Vec2 offset) const;
    /// Shows the top or the left end.
    void scrollToStart();

    /// Whether the current or latest touch has become a drag.
    bool isTouchMoved() const { return touchMoved_; }

    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override { letGo(); }
    bool clipsChildren() const override { return true; }

protected:
    /// After every change of the offset.
    virtual void onScrolled() {}
    void beginDrawing(Canvas& canvas, Pen& pen) override;
    void endDrawing(Canvas& canvas) override;
    /// The unit vector along which the view scrolls.
    Vec2 axis() const { return direction_ == Direction::Vertical ? Vec2{0, 1} : Vec2{1, 0}; }

private:
    void moveContent(Vec2 offset);
    void stopMoving();
    void letGo();
    void measureSpeed(float seconds);
    void glide(float seconds);
    Vec2 overshootOf(Vec2 offset) const;

    Node* container_;
    Direction direction_;
    bool bounceable_ = true;
    std::optional<int> touchId_;
    bool touchMoved_ = false;
    Vec2 draggedThisStep_{0, 0};
    Vec2 velocity_{0, 0};
};

}  // namespace engine
