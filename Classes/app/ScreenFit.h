#pragma once

#include "app/Prelude.h"

/// Screens are laid out in 320 x 480 points. A real screen shows either more height or more width: the layout
/// is centred across, and on a tall screen one of the offsets below says where the extra height goes.
inline constexpr float kLayoutWidth = 320;
inline constexpr float kLayoutHeight = 480;

/// Margins kept free at the edges of the screen.
inline float topSpace = 0;
inline float bottomSpace = 0;

/// The offsets for what hangs from the top, stands on the bottom, or floats above or below the middle.
inline float upHeight = 0;
inline float downHeight = 0;
inline float centerUpHeight = 0;
inline float centerDownHeight = 0;

/// Works out the offsets. The hub calls it once, when the design resolution is set.
void computeScreenFit();

float FitX(float x);
float FitY(float y, float offset);
Vec2 FitPoint(Vec2 point, float offset);
Vec2 FitPoint(Vec2 point, float offset, bool keep);
Vec2 FitPoint(float x, float y, float offset);

inline Vec2 fromTop(float x, float y) {
    return FitPoint(x, y, upHeight);
}

inline Vec2 fromBottom(float x, float y) {
    return FitPoint(x, y, downHeight);
}

inline Vec2 fromUpperMiddle(float x, float y) {
    return FitPoint(x, y, centerUpHeight);
}

inline Vec2 fromLowerMiddle(float x, float y) {
    return FitPoint(x, y, centerDownHeight);
}
