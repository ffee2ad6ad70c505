#include <cstdio>
#include <cstdlib>

#include "engine/render/GlDevice.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenCases.h"
#include "tools/drive/Canvas.h"

namespace {

constexpr desktop::PixelSize kCanvas{240, 360};
constexpr Viewport kViewport{0, 0, kCanvas.width, kCanvas.height};
constexpr int kFramesAScreen = 12;
constexpr int kStepsAFrame = 5;

drive::Picture drawn(const Canvas& canvas, const Changes& changes) {
    GlDevice::get().upload(canvas);
    GlDevice::get().draw(canvas, kViewport, changes);
    return drive::readCanvas();
}

/// A case a screen.
class DrawingInParts : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Shows the screen for a while, as the window draws it: each frame only where it changed over the one
    /// before, if anywhere. Answers how many frames were drawn in parts.
    int drawInParts(const std::string& screen);
};

int DrawingInParts::drawInParts(const std::string& screen) {
    play([&](Player& player) {
        ASSERT_TRUE(drive::openCanvas(kCanvas));
        player.open(screen);
        Canvas before = director().record({kCanvas.width, kCanvas.height});
        drawn(before, Changes::everywhere());
        int inParts = 0;
        for (int frame = 0; frame < kFramesAScreen; ++frame) {
            player.wait(kStepsAFrame / 60.0);
            const Canvas after = director().record({kCanvas.width, kCanvas.height});
            const Changes changes = Changes::between(before, after);
            if (changes.isEverywhere() || changes.isNowhere()) {
                drawn(after, Changes::everywhere());
            } else {
                ++inParts;
                const drive::Picture inPieces = drawn(after, changes);
                ASSERT_TRUE(inPieces.pixels == drawn(after, Changes::everywhere()).pixels)
                    << "frame " << frame;
            }
            before = after;
        }
        remember("in parts", std::to_string(inParts));
        EXPECT_THAT(missingResources(), testing::IsEmpty());
        // At the exit of a process that has drawn through the GL driver, LeakSanitizer now and then reads
        // a range of dynamic thread storage that is not there, and stops with a fatal error. The tours
        // look for leaks on the same screens, without drawing them.
        std::fflush(nullptr);
        std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    return recall("in parts").empty() ? 0 : std::stoi(recall("in parts"));
}

TEST_P(DrawingInParts, LooksAsIfEachFrameWereDrawnWhole) {
    drawInParts(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, DrawingInParts, testing::ValuesIn(screenNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return caseName(info.param);
                         });

class DrawnInParts : public DrawingInParts {};

/// Otherwise the cases above could pass with every frame drawn whole.
TEST_F(DrawnInParts, AreMostFramesOfAPopUpThatMovesInPlaces) {
    EXPECT_GT(drawInParts("yes-no"), kFramesAScreen / 2);
}

}  // namespace
