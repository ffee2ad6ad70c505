/*
 * Turns a reel by moving its window up the strip, a sixth of a cell per call, until it may stop
 * exactly on its target.
 */
#include "rewards/slots/Reel.h"

namespace {

constexpr int kPointsPerFrame = 14;
static_assert(Reel::kCellHeight % kPointsPerFrame == 0, "A reel must be able to stop on every cell.");

}  // namespace

Reel::Reel(const std::string& stripPath, float windowWidth, int cells, int firstShown)
    : Sprite(stripPath),
      windowWidth_(windowWidth),
      length_(cells * kCellHeight),
      offset_(firstShown * kCellHeight) {
    showWindow();
}

void Reel::turn(bool mustRoll) {
    if (!target_) return;
    // Adding the length first avoids a negative remainder: four cells at offset 0 give 336 - 14 =
    // 322.
    offset_ = (offset_ + length_ - kPointsPerFrame) % length_;
    showWindow();
    if (!mustRoll && offset_ == *target_ * kCellHeight) target_.reset();
}
