/*
 * Maps layout points to window points, using offsets that `computeScreenFit` derives from the
 * margins, which must therefore be set before it runs.
 */
#include "app/ScreenFit.h"

namespace {

/// Whether the window is cropped at the sides, as it is on a screen taller than the layout.
bool isCroppedAtSides() {
    constexpr float kTolerance = 2;
    return winSize().width - visibleSize().width > kTolerance;
}

}  // namespace

void computeScreenFit() {
    // A screen no taller in shape than 3:2 leaves the offsets as they are.
    if (visibleSize().height / visibleSize().width <= kLayoutHeight / kLayoutWidth) return;
    upHeight = winSize().height - kLayoutHeight - topSpace;
    downHeight = bottomSpace;
    // In a window 568 high without margins, 88 points are spare: the lower middle rises by 25.52
    // and the upper by 62.48.
    const double spare = std::trunc(upHeight - bottomSpace);
    centerDownHeight = static_cast<float>(bottomSpace + spare * 0.29);
    centerUpHeight = static_cast<float>(bottomSpace + spare * 0.71);
}

float FitX(float x) {
    return x + (isCroppedAtSides() ? visibleOrigin().x : (winSize().width - kLayoutWidth) / 2);
}

float FitY(float y, float offset) {
    // The offset counts only when the sides are cropped; otherwise it is ignored.
    return y + (isCroppedAtSides() ? offset : visibleOrigin().y);
}

Vec2 FitPoint(Vec2 point, float offset) {
    return FitPoint(point.x, point.y, offset);
}

Vec2 FitPoint(Vec2 point, float offset, bool keep) {
    return keep ? point : FitPoint(point, offset);
}

Vec2 FitPoint(float x, float y, float offset) {
    return {FitX(x), FitY(y, offset)};
}
