/*
 * Checks how a click in the window maps to a pixel of the frame, which is drawn centred between
 * bars.
 */
#include "desktop/window/Letterbox.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using engine::Vec2;

TEST(Letterbox, AClickFindsThePixelDrawnUnderItWhateverTheWindowsShape) {
    constexpr PixelSize kFrame{640, 960};
    // At half size the frame is 320 by 480, which leaves bars of 340 at both sides.
    EXPECT_EQ(framePixelAt({340, 0}, kFrame, {1000, 480}), Vec2(0, 0));
    EXPECT_EQ(framePixelAt({660, 480}, kFrame, {1000, 480}), Vec2(640, 960));
    // The 521 spare rows are odd, and the picture starts at row 261.
    EXPECT_EQ(framePixelAt({160, 261}, kFrame, {320, 1001}), Vec2(320, 0));
    // A click in a bar is not clamped to the frame.
    EXPECT_LT(framePixelAt({10, 10}, kFrame, {1000, 480}).x, 0);
}

}  // namespace
}  // namespace desktop
