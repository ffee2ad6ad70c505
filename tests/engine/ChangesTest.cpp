/*
 * Checks which parts of a canvas have to be drawn again when one frame follows another. The tests
 * draw two canvases of 100 by 100, pass them to Changes::between and compare the pixel boxes, or
 * expect the answer to be nowhere or everywhere. Too small an answer would leave old pixels on the
 * screen; too large a one only costs drawing. The last test fills a Changes by hand to check how
 * it merges boxes.
 */
#include "engine/render/Changes.h"

#include <gmock/gmock.h>

#include <limits>

#include "app/Prelude.h"

namespace {

constexpr Size kCanvas{100, 100};

/// A canvas of squares of the white picture, each at its corner, and one more of another picture.
Canvas squares(std::initializer_list<Rect> areas, const TexturePtr& last = textures::white()) {
    Canvas canvas;
    canvas.reset(kCanvas);
    for (const Rect& area : areas) canvas.rect({}, textures::white(), area, {0, 0, 1, 1});
    canvas.rect({}, last, {90, 90, 4, 4}, {0, 0, 1, 1});
    return canvas;
}

std::vector<PixelBox> boxesBetween(const Canvas& before, const Canvas& after) {
    const Changes changes = Changes::between(before, after);
    // An answer of everywhere is ruled out first, so that the boxes stand for the whole change.
    EXPECT_FALSE(changes.isEverywhere());
    return changes.boxes();
}

TEST(Changes, AQuadThatMovedChangesWhereItWasAndWhereItIsAndNothingElse) {
    // With a pixel to spare, the square at 50 gives a box from 49 to 55. The one at 60.5 covers
    // pixels 60 to 65, so its box runs from 59 to 66 and is 7 wide. In the overlapping case, 9 to
    // 15 and 11 to 17 join into 9 to 17.
    const Canvas still = squares({{10, 10, 4, 4}, {50, 50, 4, 4}});
    EXPECT_TRUE(Changes::between(still, still).isNowhere());
    // A pixel to spare on every side, and whole pixels under a fraction of one.
    EXPECT_EQ(boxesBetween(still, squares({{10, 10, 4, 4}, {60.5F, 50, 4, 4}})),
              (std::vector<PixelBox>{{49, 49, 6, 6}, {59, 49, 7, 6}}));
    // Where was and is overlap they make one box.
    EXPECT_EQ(boxesBetween(still, squares({{12, 10, 4, 4}, {50, 50, 4, 4}})),
              (std::vector<PixelBox>{{9, 9, 8, 6}}));
    // The same places with one square in red: a colour alone must count as a change, and only for
    // that square.
    Canvas tinted;
    tinted.reset(kCanvas);
    tinted.rect({}, textures::white(), {10, 10, 4, 4}, {0, 0, 1, 1});
    tinted.rect({.color = {1, 0, 0, 1}}, textures::white(), {50, 50, 4, 4}, {0, 0, 1, 1});
    tinted.rect({}, textures::white(), {90, 90, 4, 4}, {0, 0, 1, 1});
    EXPECT_EQ(boxesBetween(still, tinted), (std::vector<PixelBox>{{49, 49, 6, 6}}));
}

TEST(Changes, ABatchOfAnotherPictureChangesAllItsQuads) {
    const auto red = std::make_shared<Texture>(Image{1, 1, {255, 0, 0, 255}}, "");
    const auto blue = std::make_shared<Texture>(Image{1, 1, {0, 0, 255, 255}}, "");
    // The quads are equal and only the texture differs, so comparing quads alone would find
    // nothing. The white batch is the same in both and adds no box.
    EXPECT_EQ(boxesBetween(squares({{10, 10, 4, 4}}, red), squares({{10, 10, 4, 4}}, blue)),
              (std::vector<PixelBox>{{89, 89, 6, 6}}));
}

TEST(Changes, ABatchThatComesOrGoesChangesWhereItsQuadsAreUnlessItClearsTheStencil) {
    const auto red = std::make_shared<Texture>(Image{1, 1, {255, 0, 0, 255}}, "");
    // The extra red quad is drawn only under a clip. The scissor keeps it in a batch apart from
    // the red square that follows, so that whole batches come and go between the canvases.
    const auto drawn = [&](bool clipped, bool stencil) {
        Canvas canvas;
        canvas.reset(kCanvas);
        canvas.rect({}, textures::white(), {10, 10, 4, 4}, {0, 0, 1, 1});
        if (clipped) canvas.pushScissor({0, 0, 60, 60});
        if (stencil) {
            canvas.pushStencil(1);
            canvas.rect({}, textures::white(), {40, 40, 10, 10}, {0, 0, 1, 1});
            canvas.applyStencil(false);
        }
        if (clipped || stencil) canvas.rect({}, red, {50, 50, 4, 4}, {0, 0, 1, 1});
        // Clips come off in reverse order, the stencil before the scissor.
        if (stencil) canvas.popClip();
        if (clipped) canvas.popClip();
        canvas.rect({}, red, {90, 90, 4, 4}, {0, 0, 1, 1});
        return canvas;
    };
    const Canvas plain = drawn(false, false);
    EXPECT_EQ(boxesBetween(plain, drawn(true, false)), (std::vector<PixelBox>{{49, 49, 6, 6}}));
    EXPECT_EQ(boxesBetween(drawn(true, false), plain), (std::vector<PixelBox>{{49, 49, 6, 6}}));
    // The stencil belongs to the whole canvas, so a batch that clears it cannot be put down to the
    // place of its own quads.
    EXPECT_TRUE(Changes::between(plain, drawn(false, true)).isEverywhere());

    Canvas larger;
    larger.reset({200, 100});
    EXPECT_TRUE(Changes::between(plain, larger).isEverywhere());
    // More than half the canvas is drawn in one pass.
    EXPECT_TRUE(Changes::between(squares({{10, 10, 4, 4}}), squares({{10, 10, 4, 4}, {0, 0, 80, 80}}))
                    .isEverywhere());
}

TEST(Changes, ABatchDrawnAgainAfterOneThatCameChangesWhereItLies) {
    // A veil drawn twice shows darker than once: the second is no copy of the first.
    const auto red = std::make_shared<Texture>(Image{1, 1, {255, 0, 0, 255}}, "");
    const Pen veil{.color = {0, 0, 0, 0.5F}};
    Canvas once;
    once.reset(kCanvas);
    once.rect(veil, textures::white(), {10, 10, 4, 4}, {0, 0, 1, 1});
    // The copy goes on from the first canvas, so both begin with the same veil. Matching the
    // second veil with the only one in the other canvas would leave the box at 9 out, and that
    // spot would keep its old shade.
    Canvas twice = once;
    twice.rect({}, red, {50, 50, 4, 4}, {0, 0, 1, 1});
    twice.rect(veil, textures::white(), {10, 10, 4, 4}, {0, 0, 1, 1});
    const std::vector<PixelBox> both{{9, 9, 6, 6}, {49, 49, 6, 6}};
    EXPECT_THAT(boxesBetween(once, twice), testing::UnorderedElementsAreArray(both));
    EXPECT_THAT(boxesBetween(twice, once), testing::UnorderedElementsAreArray(both));
}

TEST(Changes, QuadsThatReachFarOffTheCanvasChangeOnlyWhatIsOnIt) {
    // A quarter of the largest float keeps even the width from -kHuge to kHuge finite, yet far
    // beyond what an int can hold. NaN fails every ordered comparison, so it can slip through a
    // clamp.
    constexpr float kHuge = std::numeric_limits<float>::max() / 4;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto reaching = [](Vec2 low, Vec2 high) {
        Canvas canvas;
        canvas.reset(kCanvas);
        canvas.quad({}, textures::white(), {low, {high.x, low.y}, {low.x, high.y}, high}, {0, 0, 1, 1});
        return canvas;
    };
    const Canvas near = reaching({50, 50}, {54, 54});
    for (const auto& [low, high] :
         {std::pair(Vec2{50, 50}, Vec2{kHuge, 54}), std::pair(Vec2{-kHuge, 50}, Vec2{60, kHuge}),
          std::pair(Vec2{50, -kHuge}, Vec2{54, kHuge}), std::pair(Vec2{nan, 50}, Vec2{54, 54})}) {
        const Changes changes = Changes::between(near, reaching(low, high));
        EXPECT_FALSE(changes.isNowhere()) << low.x;
        // A box that equals its own intersection with the canvas lies wholly on it.
        for (const PixelBox& box : changes.boxes()) EXPECT_EQ(box.intersection({0, 0, 100, 100}), box);
    }
}

TEST(Changes, BoxesNeverOverlapAndStayFew) {
    Changes changes;
    // The multipliers scatter 40 small boxes over the canvas, some of which have to merge to stay
    // within kMostBoxes. The box added after them already lies inside the first one, at {0, 0}.
    for (int x = 0; x < 40; ++x) changes.add({(x * 37) % 97, (x * 53) % 89, 3, 3});
    changes.add({0, 0, 2, 2});
    ASSERT_LE(changes.boxes().size(), Changes::kMostBoxes);
    for (std::size_t i = 0; i < changes.boxes().size(); ++i) {
        for (std::size_t j = i + 1; j < changes.boxes().size(); ++j)
            EXPECT_FALSE(changes.boxes()[i].overlaps(changes.boxes()[j]));
    }
    // Each box added is inside one kept.
    for (int x = 0; x < 40; ++x) {
        // Merging may make a kept box larger but must not lose a pixel of what was added.
        const PixelBox added{(x * 37) % 97, (x * 53) % 89, 3, 3};
        EXPECT_TRUE(std::ranges::any_of(
            changes.boxes(), [&](const PixelBox& box) { return box.intersection(added) == added; }));
    }
    changes.add(Changes::everywhere());
    EXPECT_TRUE(changes.isEverywhere());
}

}  // namespace
