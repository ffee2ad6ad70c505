/*
 * Slides a container about behind a clipped window. During a touch the content follows the finger
 * while `measureSpeed` turns the travel of each step into a velocity; letting go replaces that
 * schedule with `glide`, which slows the content and draws it back from beyond its ends.
 * `stopMoving` ends actions, gliding and velocity together, before a new offset or touch takes
 * hold and when the content comes to rest.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

/// A touch that strays this many points along the axis is a drag.
constexpr float kDragDistance = 5;
/// How much of a drag beyond the ends the content follows.
constexpr float kOverscrollShare = 0.35F;

// Shares of one step.
constexpr float kSpeedSmoothing = 0.4F;
constexpr float kFriction = 0.95F;
constexpr float kOverscrollFriction = 0.6F;
constexpr float kSpringBack = 0.2F;

constexpr float kRestingSpeed = 8;
constexpr float kRestingGap = 0.25F;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction)
    : container_(Node::create()), direction_(direction) {
    setContentSize(viewSize);
    setContainerSize(viewSize);
    addChild(container_);
    enableTouch(TouchMode::Share);
}

void ScrollView::setContentOffset(Vec2 offset) {
    stopMoving();
    moveContent(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopMoving();
    container_->runAction(act::easeSineOut(act::tween(seconds, [this, offset](Node&) -> act::Progress {
        return [this, from = getContentOffset(), offset](float t) { moveContent(glm::mix(from, offset, t)); };
    })));
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    // A view 100 wide over content 300 wide has a spare of -200, so x may run from -200 to 0.
    // Content smaller than the view has no play: it is held at the left and at the top.
    const Vec2 spare = getContentSize().topRight() - getContainerSize().topRight();
    return {std::clamp(offset.x, std::min(spare.x, 0.0F), 0.0F),
            std::clamp(offset.y, spare.y, std::max(spare.y, 0.0F))};
}

void ScrollView::scrollToStart() {
    setContentOffset({0, height() - getContainerSize().height});
}

void ScrollView::moveContent(Vec2 offset) {
    container_->setPosition(offset);
    onScrolled();
}

void ScrollView::stopMoving() {
    container_->stopAllActions();
    unschedule(&ScrollView::glide);
    velocity_ = {0, 0};
}

void ScrollView::setTouchEnabled(bool enabled) {
    // Letting go first frees the held touch, so that the content glides to rest and a later touch
    // can be accepted.
    if (!enabled) letGo();
    Layer::setTouchEnabled(enabled);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (touchId_ || !isShownAt(touch.location)) return false;
    stopMoving();
    touchId_ = touch.id;
    touchMoved_ = false;
    draggedThisStep_ = {0, 0};
    schedule(&ScrollView::measureSpeed);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (touchId_ != touch.id) return;
    const auto travelSince = [&](Vec2 from) {
        // Both points are converted before subtracting, so the travel is in the view's own points
        // even where the view is scaled.
        return (convertToNodeSpace(touch.location) - convertToNodeSpace(from)) * axis();
    };
    if (!touchMoved_ && glm::length(travelSince(touch.start)) < kDragDistance) return;
    // The first move that counts as a drag is measured from the touch's start, so the points below
    // the threshold are not lost: after 3 points and then 6, the content moves by 6. Later moves
    // count from the previous position.
    const Vec2 travel = travelSince(std::exchange(touchMoved_, true) ? touch.previous : touch.start);
    draggedThisStep_ += travel;

    const Vec2 wanted = getContentOffset() + travel;
    if (overshootOf(wanted) == Vec2{0, 0}) return moveContent(wanted);
    moveContent(bounceable_ ? getContentOffset() + travel * kOverscrollShare : wanted - overshootOf(wanted));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (touchId_ == touch.id) letGo();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (touchId_ == touch.id) letGo();
}

void ScrollView::letGo() {
    // With no touch held there is nothing to let go of, and no glide is started.
    if (!std::exchange(touchId_, std::nullopt)) return;
    unschedule(&ScrollView::measureSpeed);
    schedule(&ScrollView::glide);
}

void ScrollView::measureSpeed(float seconds) {
    // From rest, 10 points in a step of 0.02 seconds make 500 a second, of which 40 percent, 200,
    // is taken on. Steps without travel blend in zero, so a finger that pauses before lifting
    // leaves little speed.
    velocity_ = glm::mix(velocity_, std::exchange(draggedThisStep_, Vec2{0, 0}) / seconds, kSpeedSmoothing);
}

void ScrollView::glide(float seconds) {
    Vec2 offset = getContentOffset() + velocity_ * seconds;
    const Vec2 overshoot = overshootOf(offset);
    velocity_ *= overshoot == Vec2{0, 0} ? kFriction : kOverscrollFriction;
    const bool atRest = glm::length(velocity_) < kRestingSpeed && glm::length(overshoot) < kRestingGap;
    // A bounce gives back a fifth of the overshoot each step, 10 points becoming 8. At rest, or
    // without bouncing, all of it goes, so the content ends within its limits.
    offset -= overshoot * (atRest || !bounceable_ ? 1 : kSpringBack);
    if (atRest) stopMoving();
    moveContent(offset);
}

Vec2 ScrollView::overshootOf(Vec2 offset) const {
    return (offset - clampOffset(offset)) * axis();
}

void ScrollView::beginDrawing(Canvas& canvas, Pen& pen) {
    // Stays in force for the children until `endDrawing` pops it, so the two must remain paired.
    canvas.pushScissor(pen.transform(Rect{{0, 0}, getContentSize()}));
}

void ScrollView::endDrawing(Canvas& canvas) {
    canvas.popClip();
}

}  // namespace engine
