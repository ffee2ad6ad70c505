/*
 * Hand-built frames go to one Redraws, and its answer says whether to draw and, if so, which
 * pixels. The fixture refills a single canvas for each frame, so what was on show before is known
 * to `redraws` alone. Its answers depend on the calls made earlier in the same test, so the order
 * of the expectations matters.
 */
#include "desktop/window/Redraws.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using namespace engine;

constexpr Viewport kWindow{0, 0, 64, 64};

class WindowRedraws : public testing::Test {
protected:
    /// A square at `still`, and an ornament at `ornament`.
    const Canvas& frame(Vec2 still, Vec2 ornament = {0, 0}, const TexturePtr& picture = textures::white()) {
        canvas_.reset({kWindow.width, kWindow.height});
        canvas_.rect({}, picture, {still, {8, 8}}, {0, 0, 1, 1});
        canvas_.rect({.ambient = true}, picture, {ornament, {8, 8}}, {0, 0, 1, 1});
        return canvas_;
    }
    /// Which of these frames, one a step, are drawn.
    std::vector<bool> drawn(std::initializer_list<Vec2> ornaments) {
        std::vector<bool> due;
        for (const Vec2 ornament : ornaments)
            due.push_back(redraws.due(frame({0, 0}, ornament), kWindow).has_value());
        return due;
    }

    Redraws redraws;

private:
    Canvas canvas_;
};

TEST_F(WindowRedraws, AFrameIsDrawnOnlyWhenItDiffersFromTheOneOnShow) {
    EXPECT_TRUE(redraws.due(frame({0, 0}), kWindow).has_value());
    EXPECT_FALSE(redraws.due(frame({0, 0}), kWindow).has_value());
    EXPECT_TRUE(redraws.due(frame({1, 0}), kWindow).has_value());
    // Kept in a variable so that the last call passes the very same texture and counts as
    // unchanged.
    const auto other = std::make_shared<Texture>(Image{1, 1, {255, 0, 0, 255}}, "");
    EXPECT_TRUE(redraws.due(frame({1, 0}, {0, 0}, other), kWindow).has_value());
    EXPECT_FALSE(redraws.due(frame({1, 0}, {0, 0}, other), kWindow).has_value());
}

TEST_F(WindowRedraws, ALostOrResizedSurfaceGetsTheSameFrameAgain) {
    EXPECT_TRUE(redraws.due(frame({0, 0}), kWindow).has_value());
    redraws.invalidate();
    EXPECT_TRUE(redraws.due(frame({0, 0}), kWindow).has_value());
    EXPECT_FALSE(redraws.due(frame({0, 0}), kWindow).has_value());
    EXPECT_TRUE(redraws.due(frame({0, 0}), {8, 0, 48, 64}).has_value());
}

TEST_F(WindowRedraws, OrnamentsAloneMoveAtHalfRateUnlessThePlayerActs) {
    // The first frame has nothing to match; after it, every second move of the ornament is
    // skipped.
    EXPECT_EQ(drawn({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}),
              (std::vector<bool>{true, false, true, false, true}));
    redraws.hurry();
    EXPECT_EQ(drawn({{5, 0}, {6, 0}, {7, 0}}), (std::vector<bool>{true, false, true}));
    // Frame {7, 0} was just drawn, so an ornament alone would wait here; the moved square does
    // not.
    EXPECT_TRUE(redraws.due(frame({1, 1}, {8, 0}), kWindow).has_value());
}

/// A surface that keeps its pixels gets only what changed; one that shows an older frame gets what changed
/// since that one; one of which nothing is known, or lost, gets the whole frame.
TEST_F(WindowRedraws, TheSurfaceIsDrawnOnlyWhereItDiffersFromTheFrameItHolds) {
    const auto drawnOn = [&](Vec2 still, int surfaceAge) {
        const auto changes = redraws.due(frame(still, {40, 40}), kWindow, surfaceAge);
        EXPECT_TRUE(changes.has_value());
        return changes.value_or(Changes{});
    };
    const auto sortedBoxes = [](const Changes& changes) {
        auto boxes = changes.boxes();
        std::ranges::sort(boxes, {}, [](const PixelBox& box) { return std::tuple(box.x, box.y); });
        return boxes;
    };
    // Squares of 8 grown by a pixel on each side and cut at the window's edge: the one at (20, 0)
    // spans x 19 to 29 and y 0 to 9.
    const std::vector<PixelBox> bothPlacesAndAbove{{0, 0, 9, 9}, {19, 0, 10, 9}, {19, 19, 10, 10}};
    EXPECT_TRUE(drawnOn({0, 0}, 1).isEverywhere());
    EXPECT_EQ(sortedBoxes(drawnOn({20, 0}, 1)), (std::vector<PixelBox>{{0, 0, 9, 9}, {19, 0, 10, 9}}));
    // Age 2 joins the last two steps, so (20, 0) is included though the square has come and gone
    // there.
    EXPECT_EQ(sortedBoxes(drawnOn({20, 20}, 2)), bothPlacesAndAbove);
    EXPECT_TRUE(drawnOn({0, 0}, 0).isEverywhere());
    EXPECT_TRUE(drawnOn({20, 0}, Redraws::kChangesKept + 2).isEverywhere());
    // One step more than is kept can still be answered, as the newest comes with the frame itself.
    EXPECT_EQ(sortedBoxes(drawnOn({0, 0}, Redraws::kChangesKept + 1)), bothPlacesAndAbove);
    redraws.invalidate();
    EXPECT_TRUE(drawnOn({20, 0}, 1).isEverywhere());
    // Age 2 reaches back past the loss; age 1 on the next line no longer does.
    EXPECT_TRUE(drawnOn({0, 0}, 2).isEverywhere());
    EXPECT_FALSE(drawnOn({20, 0}, 1).isEverywhere());
    EXPECT_TRUE(drawnOn({0, 0}, -1).isEverywhere());
}

}  // namespace
}  // namespace desktop
