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
        for (const Vec2 ornament : ornaments) due.push_back(redraws.due(frame({0, 0}, ornament), kWindow));
        return due;
    }

    Redraws redraws;

private:
    Canvas canvas_;
};

TEST_F(WindowRedraws, AFrameIsDrawnOnlyWhenItDiffersFromTheOneOnShow) {
    EXPECT_TRUE(redraws.due(frame({0, 0}), kWindow));
    EXPECT_FALSE(redraws.due(frame({0, 0}), kWindow));
    EXPECT_TRUE(redraws.due(frame({1, 0}), kWindow));
    const auto other = std::make_shared<Texture>(Image{1, 1, {255, 0, 0, 255}}, "");
    EXPECT_TRUE(redraws.due(frame({1, 0}, {0, 0}, other), kWindow));
    EXPECT_FALSE(redraws.due(frame({1, 0}, {0, 0}, other), kWindow));
}

TEST_F(WindowRedraws, ALostOrResizedSurfaceGetsTheSameFrameAgain) {
    EXPECT_TRUE(redraws.due(frame({0, 0}), kWindow));
    redraws.invalidate();
    EXPECT_TRUE(redraws.due(frame({0, 0}), kWindow));
    EXPECT_FALSE(redraws.due(frame({0, 0}), kWindow));
    EXPECT_TRUE(redraws.due(frame({0, 0}), {8, 0, 48, 64}));
}

TEST_F(WindowRedraws, OrnamentsAloneMoveAtHalfRateUnlessThePlayerActs) {
    EXPECT_EQ(drawn({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}),
              (std::vector<bool>{true, false, true, false, true}));
    redraws.hurry();
    EXPECT_EQ(drawn({{5, 0}, {6, 0}, {7, 0}}), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(redraws.due(frame({1, 1}, {8, 0}), kWindow));
}

}  // namespace
}  // namespace desktop
