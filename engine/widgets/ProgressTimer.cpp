/*
 * Reveals a picture from the left or from below by cutting the same rectangle out of the node and
 * the texture, so that nothing is stretched: 200 points wide at 25 percent, it shows the first 50.
 */
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr float kFull = 100;

}  // namespace

ProgressTimer::ProgressTimer(const std::string& path, Fill fill)
    : frame_(SpriteFrame::whole(textures::require(path))), fill_(fill) {
    setAnchorPoint(anchor::kCenter);
    setContentSize(frame_.rect.size);
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0F, kFull);
}

void ProgressTimer::runTo(float seconds, float percentage) {
    runAction(act::tween(seconds, [this, percentage](Node&) -> act::Progress {
        // The starting percentage is captured when the tween asks for its progress function, and
        // each step passes through the clamp.
        return [this, from = percentage_, percentage](float t) {
            setPercentage(std::lerp(from, percentage, t));
        };
    }));
}

void ProgressTimer::draw(Canvas& canvas, const Pen& pen) {
    Rect shown{{0, 0}, frame_.rect.size};
    (fill_ == Fill::FromLeft ? shown.size.width : shown.size.height) *= percentage_ / kFull;
    canvas.rect(pen, frame_.texture, shown, frame_.uvOf(shown));
}

}  // namespace engine
