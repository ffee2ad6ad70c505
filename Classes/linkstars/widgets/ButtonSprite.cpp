#include "linkstars/widgets/ButtonSprite.h"

#include <glm/geometric.hpp>

namespace {

/// A finger that lifts this far from where it came down has dragged, not tapped.
constexpr float kDragDistance = 5;

}  // namespace

ButtonSprite* ButtonSprite::create(const std::string& path, Handler handler, int priority) {
    ButtonSprite* button = create(path);
    button->registerScriptTapHandler(std::move(handler), priority);
    return button;
}

void ButtonSprite::registerScriptTapHandler(Handler handler, int priority) {
    handler_ = std::move(handler);
    enableTouch(TouchMode::Share, priority);
}

bool ButtonSprite::onTouchBegan(const Touch& touch) {
    tapping_ = enabled_ && containsWorldPoint(touch.location) && !(yLimit_ && touch.location.y > *yLimit_);
    return tapping_;
}

/// The distance is measured on the screen, because in a list the sprite travels with the finger.
void ButtonSprite::onTouchMoved(const Touch& touch) {
    tapping_ = glm::distance(touch.start, touch.location) < kDragDistance;
}

void ButtonSprite::onTouchEnded(const Touch& /*touch*/) {
    if (std::exchange(tapping_, false)) handler_();
}

void ButtonSprite::beginDrawing(Canvas& /*canvas*/, Pen& pen) {
    if (tapping_) pen = pressedPen(pen, *this);
}
