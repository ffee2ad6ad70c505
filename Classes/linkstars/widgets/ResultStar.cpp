/*
 * Lays a full star over an empty one and uncovers it to 100 percent for a perfect result and 65
 * for any other, so levels without a pass must be left out by the caller.
 */
#include "linkstars/widgets/ResultStar.h"

namespace {

constexpr float kFillSeconds = 0.5F;

constexpr float percentFor(LinkResult result) {
    return result == kLevelPerfect ? 100 : 65;
}

}  // namespace

star::star()
    : Sprite(kEmptyPicture),
      timer_(add(ProgressTimer::create(kFullPicture, ProgressTimer::Fill::FromBottom), middle())) {}

void star::setProgress(LinkResult result) {
    timer_->setPercentage(percentFor(result));
}

void star::runToProgress(LinkResult result) {
    timer_->runTo(kFillSeconds, percentFor(result));
}
