/*
 * Renders small scenes on a canvas, reads the pixels back and compares them with colours worked
 * out beforehand. The fixture writes a two-coloured picture into a temporary folder; tests build
 * nodes on the stage, and draw() renders them and keeps the result in screen_, which at() and
 * pixelsWhere() read, so both show the latest draw() and not later changes to the stage. Some
 * tests look at recorded batches instead, and the last ones upload canvases to the device
 * themselves to compare drawing in parts with drawing whole. The mipmap tests need neither stage
 * nor canvas and check plain byte buffers.
 */
#include <unistd.h>

#include <random>

#include "engine/render/Mipmaps.h"
#include "tests/engine/StageTest.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Canvas.h"

namespace {

using Rgba = drive::Picture::Rgba;
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
// An untouched pixel reads back as opaque black, so alpha cannot tell drawn pixels from empty
// ones.
constexpr Rgba kNothing{0, 0, 0, 255};

class Drawing : public StageTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // a canvas or its picture.
        ASSERT_TRUE(drive::openCanvas({kSide, kSide}));
        drive::Picture picture{{20, 20}, std::vector(400, kRed)};
        // Rows are stored from the top, 20 pixels each, so the first 200 pixels are the upper ten
        // rows and stay red.
        std::fill(picture.pixels.begin() + 200, picture.pixels.end(), kBlue);
        ASSERT_TRUE(picture.savePng(flag));
    }

    int draw() {
        const int drawCalls = director().draw({0, 0, kSide, kSide});
        screen_ = drive::readCanvas();
        return drawCalls;
    }
    // Stage points count y upwards while picture rows count downwards: y = 0 is the last row,
    // kSide - 1.
    Rgba at(int x, int y) const { return screen_.at(x, kSide - 1 - y); }
    int pixelsWhere(const std::function<bool(int red)>& matches) const {
        // Only the red channel is handed on, so blue and black pixels both count as 0.
        return static_cast<int>(
            std::ranges::count_if(screen_.pixels, [&](const Rgba& pixel) { return matches(pixel[0]); }));
    }
    static Node* square(int side) { return ColorLayer::create({255, 0, 0}, kOpaque, {side, side}); }
    /// What the device shows after drawing the canvas where it changed, or everywhere.
    static drive::Picture drawnOnDevice(const Canvas& canvas, const Viewport& viewport,
                                        const Changes& changes) {
        // Pixels outside the changes keep what the previous call left there, so a caller who draws
        // in parts must first draw the older canvas everywhere. The result is returned and does
        // not touch screen_.
        GlDevice::get().upload(canvas);
        GlDevice::get().draw(canvas, viewport, changes);
        return drive::readCanvas();
    }
    const drive::Picture& screen() const { return screen_; }

    // Must stay declared before flag, whose initialiser uses it: members are initialised in order
    // of declaration.
    TempFolder folder;
    /// 20 pixels square, red above blue.
    std::string flag = folder / "flag.png";

private:
    drive::Picture screen_;
};

// Each sprite is centred on its position, so the one at {10, 10} covers 0 to 20 and shows red at y
// = 15 and blue at y = 5; the flipped one shows the reverse.
TEST_F(Drawing, SpritesOfOneTextureAreOneCallAndOutliveTheCache) {
    stage->add(Sprite::create(flag), {10, 10});
    stage->add(Sprite::create(flag), {50, 10})->setFlipY(true);
    // Emptying the cache before the first draw leaves the sprites as the holders of their texture.
    textures::removeAll();
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(at(10, 15), kRed);
    EXPECT_EQ(at(10, 5), kBlue);
    EXPECT_EQ(at(50, 15), kBlue);
}

TEST_F(Drawing, GreyKeepsBrightness) {
    stage->add(Sprite::create(flag), {10, 10})->setShader(shaderForKey("ShaderPositionTextureGray"));
    draw();
    // The usual luma weights give these values: 255 * 0.299 is about 76 for red, and 255 * 0.114
    // about 29 for blue.
    EXPECT_EQ(at(10, 15), (Rgba{76, 76, 76, 255}));
    EXPECT_EQ(at(10, 5), (Rgba{29, 29, 29, 255}));
}

TEST_F(Drawing, OpacityAndTintReachChildrenOnlyByChoice) {
    // The stage is made both transparent and blue, yet its red child must stay as it is until one
    // of the cascades is switched on.
    stage->setOpacity(0);
    stage->setColor({0, 0, 255});
    stage->addChild(square(10));
    draw();
    EXPECT_EQ(at(5, 5), kRed);
    stage->setCascadeColor(true);
    draw();
    // Red multiplied by blue leaves nothing in any channel, hence black.
    EXPECT_EQ(at(5, 5), kNothing);
    // The colour cascade goes off first, so that the second black can come from opacity alone.
    stage->setCascadeColor(false);
    stage->setCascadeOpacity(true);
    draw();
    EXPECT_EQ(at(5, 5), kNothing);
}

TEST_F(Drawing, ClipsNestAndAThresholdOfOneCutsWholeRectangles) {
    Node* const hole = square(20);
    // The stencil itself is invisible and still cuts its full 20-point square, since no alpha
    // threshold is set on these clips.
    hole->setOpacity(0);
    ClippingNode* const inner = ClippingNode::create(hole);
    // Inverted, the inner clip shows its content outside the hole, while the outer one limits it
    // to 50 by 50.
    inner->setInverted(true);
    inner->addChild(square(kSide));
    stage->add(ClippingNode::create(square(50)), {0, 0})->addChild(inner);
    stage->add(ScrollView::create({10, 10}), {80, 80})->getContainer()->addChild(square(kSide));
    draw();
    EXPECT_EQ(at(10, 10), kNothing);
    // 2500 - 400 + 100 = 2200 red pixels: the outer square less the hole, plus the scroll view's
    // window, which lies apart from both at {80, 80}.
    EXPECT_EQ(pixelsWhere([](int red) { return red == 255; }), 50 * 50 - 20 * 20 + 10 * 10);
}

TEST_F(Drawing, ANineSliceFillsItsSizeEvenBelowItsMargins) {
    // Margins of 8 take 16 of a height of 10, and margins of 30 exceed even the picture's own 20,
    // so both must shrink.
    for (const Insets insets : {Insets::all(0), Insets::all(8), Insets::all(30)}) {
        stage->removeAllChildren();
        stage->add(NineSlice::create(flag, insets, {80, 10}), {50, 50});
        draw();
        // An 80 by 10 slice centred on {50, 50} fills x from 10 to 89 and y from 45 to 54. Two
        // opposite corners are probed, then a pixel just left of it and one just above.
        EXPECT_EQ(at(10, 54), kRed);
        EXPECT_EQ(at(89, 45), kBlue);
        EXPECT_EQ(at(9, 54), kNothing);
        EXPECT_EQ(at(50, 55), kNothing);
    }
}

TEST_F(Drawing, ANineSliceTellsWhichPointOfItsPictureEachOfItsPointsShows) {
    // The flag is 20 points square; its margins keep their size, or shrink alike, and its middle stretches.
    const NineSlice* wide = NineSlice::create(flag, Insets::all(2), {80, 10});
    // Two margins of 2 do not fit into a width of 2, so each shrinks to 1 and shows its two
    // picture points at double density: 0.5 shows 1, and 1.5 shows 19.
    const NineSlice* narrow = NineSlice::create(flag, Insets::all(2), {2, 10});
    // In the wide slice the 76 points between the margins show 16 of the picture, so x = 40 gives
    // 2 + 38 * 16 / 76 = 10. At x = 79, one point from the right edge, it is 20 - 1 = 19. A point
    // outside, such as {90, -3}, is held to the picture's edge.
    for (const auto& [slice, point, shown] : {std::tuple{wide, Vec2{1, 1}, Vec2{1, 1}},
                                              {wide, Vec2{40, 5}, Vec2{10, 10}},
                                              {wide, Vec2{79, 9}, Vec2{19, 19}},
                                              {wide, Vec2{90, -3}, Vec2{20, 0}},
                                              {narrow, Vec2{0.5F, 5}, Vec2{1, 10}},
                                              {narrow, Vec2{1.5F, 5}, Vec2{19, 10}}}) {
        EXPECT_EQ(slice->pictureAt(point), shown) << point.x << ", " << point.y;
    }
}

TEST(Mipmaps, EachLevelHalvesTheOneAboveDownToOnePixel) {
    // Grey at the top of the first column, white elsewhere; the last row and column are left over.
    Image picture{5, 3, std::vector<std::uint8_t>(5 * 3 * 4, 255)};
    // Pixels 0 and 5 are the first of the top two rows, as a row is five pixels long.
    for (const int pixel : {0, 5}) std::fill_n(picture.pixels.begin() + 4 * pixel, 4, 100);
    const std::vector<Image> levels = smallerLevels(picture);
    // The picture itself is not among the levels: 5 by 3 gives 2 by 1 and then 1 by 1, halving
    // with the remainder dropped.
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(std::pair(levels[0].width, levels[0].height), std::pair(2, 1));
    // The first block is (100 + 100 + 255 + 255) / 4 = 177.5, rounded up to 178; the second is
    // white throughout.
    EXPECT_EQ(levels[0].pixels, (std::vector<std::uint8_t>{178, 178, 178, 178, 255, 255, 255, 255}));
    EXPECT_EQ(std::pair(levels[1].width, levels[1].height), std::pair(1, 1));
    // With a single row left, two pixels are averaged: (178 + 255) / 2 = 216.5, rounded up to 217.
    EXPECT_EQ(levels[1].pixels, (std::vector<std::uint8_t>{217, 217, 217, 217}));
    // One pixel cannot be halved, so the list is empty, and front() must not be called on it.
    EXPECT_TRUE(smallerLevels(levels[1]).empty());
}

TEST(Mipmaps, EachChannelIsTheRoundedMeanOfItsOwnFour) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    Image picture{6, 4, std::vector<std::uint8_t>(6 * 4 * 4)};
    for (std::uint8_t& channel : picture.pixels) channel = static_cast<std::uint8_t>(random());
    // The ends of a channel's range, where a sum that spilt into its neighbour would show.
    std::fill_n(picture.pixels.begin(), 8, 255);
    // Offset 24 is the start of the second row, six pixels of four bytes. With the fill above, the
    // whole first block is 255 in all channels, the largest sum there is: 1020.
    std::fill_n(picture.pixels.begin() + 24, 8, 255);
    const Image half = smallerLevels(picture).front();
    ASSERT_EQ(std::pair(half.width, half.height), std::pair(3, 2));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const auto at = [&](int column, int row) {
                    return picture.pixels[4 * (row * 6 + column) + channel];
                };
                // The bytes are promoted to int before they are added, so four of them cannot
                // overflow.
                const int sum =
                    at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
                // Adding 2 before the division rounds to the nearest and halves upwards: a sum of
                // 710 gives 712 / 4 = 178.
                EXPECT_EQ(half.pixels[4 * (y * 3 + x) + channel], (sum + 2) / 4)
                    << x << ", " << y << " #" << channel;
            }
        }
    }
}

TEST(Mipmaps, APictureOnePixelWideAveragesDownItsColumnAlone) {
    // A grey ramp in a buffer that ends with the picture, so that a read past it is an overflow.
    Image column{1, 5, {}};
    for (const std::uint8_t grey : {0, 40, 80, 120, 250}) column.pixels.insert(column.pixels.end(), 4, grey);
    column.pixels.shrink_to_fit();
    const std::vector<Image> levels = smallerLevels(column);
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(std::pair(levels[0].width, levels[0].height), std::pair(1, 2));
    // Rows are taken in pairs, (0 + 40) / 2 = 20 and (80 + 120) / 2 = 100. The fifth row, 250, has
    // no partner and is left out; if it leaked in, the last level would not be 60.
    EXPECT_EQ(levels[0].pixels, (std::vector<std::uint8_t>{20, 20, 20, 20, 100, 100, 100, 100}));
    EXPECT_EQ(levels[1].pixels, (std::vector<std::uint8_t>{60, 60, 60, 60}));
}

TEST_F(Drawing, APictureDrawnSmallerShowsTheMeanOfWhatItCovers) {
    // Blue in every fourth column, so that a sample between two red ones would show no blue at all.
    drive::Picture stripes{{16, 16}, std::vector(256, kRed)};
    // The width of 16 is a multiple of 4, so every fourth pixel falls into the same columns on
    // each row.
    for (int pixel = 0; pixel < 256; pixel += 4) stripes.pixels[pixel] = kBlue;
    ASSERT_TRUE(stripes.savePng(folder / "stripes.png"));
    stage->add(Sprite::create(folder / "stripes.png"), {50, 50})->setScale(0.25F);
    draw();
    const Rgba mean = at(50, 50);
    // Three columns in four are red and one is blue: 255 * 3 / 4 is about 191 and 255 / 4 about
    // 64.
    EXPECT_NEAR(mean[0], 191, 3);
    EXPECT_NEAR(mean[2], 64, 3);
}

TEST_F(Drawing, OnlyWhatHidesAllBehindItIsDrawnWithoutBlending) {
    const auto flagBatch = [&] {
        const auto& batches = director().record({kSide, kSide}).batches();
        const auto found = std::ranges::find_if(
            batches, [&](const Batch& batch) { return batch.texture && batch.texture->name() == flag; });
        EXPECT_NE(found, batches.end());
        // The expectation above is not fatal, and a fatal one cannot be used in a lambda that
        // returns a value, so an empty batch stands in rather than reading past the end.
        return found == batches.end() ? Batch{} : *found;
    };
    // A blue backdrop behind both flags: it takes the first of the two calls, and it is what the
    // faded flag blends with.
    stage->addChild(ColorLayer::create({0, 0, 255}, kOpaque, {kSide, kSide}));
    stage->add(Sprite::create(flag), {20, 50});
    Node* const faded = stage->add(Sprite::create(flag), {60, 50});
    faded->setOpacity(128);
    // One call for both, so that the faded one makes the whole batch blend.
    EXPECT_EQ(draw(), 2);
    EXPECT_FALSE(flagBatch().opaque);
    EXPECT_EQ(at(20, 55), kRed);
    const Rgba blended = at(60, 55);
    // An opacity of 128 keeps 128 parts in 255 of the red, and the backdrop fills in the remaining
    // 127 of blue.
    EXPECT_NEAR(blended[0], 128, 1);
    EXPECT_NEAR(blended[2], 127, 1);

    faded->removeFromParent();
    draw();
    EXPECT_TRUE(flagBatch().opaque);
    EXPECT_EQ(at(20, 55), kRed);
    EXPECT_EQ(at(20, 45), kBlue);

    drive::Picture holed{{4, 4}, std::vector(16, kRed)};
    // One transparent pixel among sixteen is enough to make the whole texture count as not opaque.
    holed.pixels[5] = {0, 0, 0, 0};
    ASSERT_TRUE(holed.savePng(folder / "holed.png"));
    EXPECT_FALSE(textures::require(folder / "holed.png")->opaque());
    EXPECT_TRUE(textures::require(flag)->opaque());
}

TEST_F(Drawing, OnlyAPictureDrawnSmallerThanItsPixelsAsksForItsSmallerLevels) {
    // Clears the stage first, so that the last recorded batch is the one of the new sprite.
    const auto reduced = [&](float scale, float angle) {
        stage->removeAllChildren();
        stage->add(Sprite::create(flag), {50, 50})->setScale(scale);
        stage->getChildren().back()->setRotation(angle);
        return director().record({kSide, kSide}).batches().back().reduced;
    };
    EXPECT_FALSE(reduced(1, 0));
    // Turning alone changes no size: a sprite at scale 1 must not count as reduced at 45 degrees,
    // and one at 0.28 still must at 30.
    EXPECT_FALSE(reduced(1, 45));
    EXPECT_FALSE(reduced(2.5F, 0));
    EXPECT_TRUE(reduced(0.9F, 0));
    EXPECT_TRUE(reduced(0.28F, 30));
}

TEST_F(Drawing, PicturesPreloadedOnAWorkerAreCachedAndHeld) {
    const textures::Preloaded ahead({flag, folder / "absent.png"});
    awaitJobs();
    step();
    EXPECT_EQ(ahead.readyCount(), 1);
    // With the file gone from disk, the load below can succeed only from the cache.
    std::filesystem::remove(flag);
    EXPECT_NE(textures::load(flag), nullptr);
    // A preload that finds no file leaves it out of the count without reporting it as missing.
    EXPECT_THAT(missingResources(), testing::Not(testing::Contains(folder / "absent.png")));
}

TEST_F(Drawing, ALabelIsAsCrispScaledAsAtThatFontSize) {
    // Measures softness as touched pixels per fully lit one. Blurred edges add partly lit pixels
    // and take away lit ones, so the ratio grows.
    const auto blurOf = [&](float fontSize, float scale) {
        stage->removeAllChildren();
        stage->add(Label::create("H星", "any.ttf", fontSize), {50, 50})->setScale(scale);
        draw();
        const int solid = pixelsWhere([](int red) { return red == 255; });
        // Makes sure that there is real text to measure before the ratio is formed.
        EXPECT_GT(solid, 200);
        return static_cast<float>(pixelsWhere([](int red) { return red > 0; })) / static_cast<float>(solid);
    };
    const float plain = blurOf(42, 1);
    // Each label ends up about 42 points high on the canvas, as 150 * 0.28 = 42 and 21 * 2 = 42,
    // so only the way it is rendered can tell them apart.
    EXPECT_NEAR(blurOf(150, 0.28F), plain, 0.2);
    EXPECT_NEAR(blurOf(21, 2), plain, 0.2);
}

TEST_F(Drawing, ACounterMakesNoPictureForEachNumberAndLooksAsIfItDid) {
    const auto outlined = [](const char* text) {
        Label* const label = Label::create(text, "", 30);
        label->setOutline({0, 0, 255});
        return label;
    };
    Label* const counter = stage->add(outlined("0"), {50, 50});
    counter->setScale(0.75F);
    draw();
    counter->setString("10");
    draw();
    // Taken after the text has changed once, so that whatever the counter makes for its first
    // change is already included. From here on the total must not move.
    const std::size_t bytes = Texture::totalBytes();
    // Steps of 7 from 11 end at 2041, so the counter grows from two digits to four on the way.
    for (int number = 11; number <= 2047; number += 7) {
        counter->setString(std::to_string(number));
        draw();
    }
    EXPECT_EQ(Texture::totalBytes(), bytes);
    const drive::Picture counted = screen();

    // The counter is still read below, so no step() may come in between: an object that nothing
    // holds goes at the end of a step, and the counter has just lost its parent.
    stage->removeAllChildren();
    // A new label with the same text, whose string has not changed since it was made, serves as
    // the model.
    stage->add(outlined(counter->getString().c_str()), {50, 50})->setScale(0.75F);
    draw();
    // Compares the three colour channels and leaves out alpha; a difference of exactly `by` is
    // still accepted.
    const auto differs = [](const Rgba& a, const Rgba& b, int by) {
        return std::ranges::any_of(std::array{0, 1, 2}, [&](int c) { return std::abs(a[c] - b[c]) > by; });
    };
    // Each character may stand up to half a pixel away from where the whole picture puts it.
    const auto nearby = [&](int x, int y) {
        // Only the counter's picture is shifted, and only sideways. The clamp keeps x inside the
        // picture at its left and right borders.
        return std::ranges::any_of(std::array{-1, 0, 1}, [&](int dx) {
            return !differs(counted.at(std::clamp(x + dx, 0, kSide - 1), y), screen().at(x, y), 96);
        });
    };
    int inked = 0;
    int unlike = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            inked += differs(screen().at(x, y), kNothing, 0);
            unlike += !nearby(x, y);
        }
    }
    // Guards the next check: on an empty canvas no pixel would differ, and the comparison would
    // say nothing.
    EXPECT_GT(inked, 300);
    // At most about 2 percent of the inked pixels may lack a match nearby.
    EXPECT_LT(unlike, inked / 50) << counter->getString();
}

TEST_F(Drawing, ALabelKnowsItsSizeAndWrapsOrShrinksToFit) {
    const char* const absent = nullptr;
    // A null text gives a label without width, while bytes that are not valid UTF-8 still give one
    // that takes up room.
    EXPECT_EQ(Label::create(absent, "", 12)->width(), 0);
    EXPECT_GT(Label::create("\xff\xfe", "", 12)->width(), 0);
    Label* const label = Label::create("一二三四五六", "", 10);
    EXPECT_NEAR(label->width(), 60, 1);
    // Three characters of 10 points fit into 32 and a fourth does not, so six of them make two
    // lines.
    EXPECT_NEAR(Label::create("一二三四五六", "", 10, {32, 0})->height(), 2 * label->height(), 0.1);
    label->setMaxWidth(45);
    // Accepts 41 to 45: the shrunken text may fall somewhat short of the limit but must not exceed
    // it.
    EXPECT_NEAR(label->width(), 43, 2);
}

TEST_F(Drawing, ANumberIsAsWideAsItsLayoutThoughItIsNotLaidOut) {
    constexpr std::string_view kCharacters = "0123456789+-,./:%x ";
    std::mt19937 random(29);
    // Both ends are included, which is why the callers pass the size less one for an index.
    const auto pick = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    constexpr std::array kFontSizes{9.5F, 12.5F, 17.0F, 24.0F, 33.0F};
    for (int sample = 0; sample < 800; ++sample) {
        TextBlock block{.fontSize = kFontSizes.at(pick(0, static_cast<int>(kFontSizes.size()) - 1))};
        for (int length = pick(1, 9); length > 0; --length)
            block.text += kCharacters[pick(0, static_cast<int>(kCharacters.size()) - 1)];
        // Now and then too wide for its room, which the layout shrinks, or in a box of its own height.
        if (pick(0, 3) == 0) block.maxWidth = static_cast<float>(pick(10, 120));
        if (pick(0, 3) == 0) block.box.height = static_cast<float>(pick(10, 60));
        // The same block is measured by both ways, and the results must be equal to the last bit,
        // not merely close.
        const Size counted = measureText(block);
        const Size laidOut = measureByLayout(block);
        ASSERT_EQ(counted.width, laidOut.width) << '"' << block.text << "\" at " << block.fontSize;
        ASSERT_EQ(counted.height, laidOut.height) << '"' << block.text << "\" at " << block.fontSize;
    }
}

TEST_F(Drawing, AParticleFileSetsTheEmitterUpWithAPictureBesideIt) {
    folder.write("puff.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>5</integer>
  <key>duration</key><real>0.001</real>
  <key>emissionRate</key><real>5000</real>
  <key>life</key><real>2</real>
  <key>gravityY</key><real>-30</real>
  <key>startSize</key><real>20</real>
  <key>endSize</key><real>20</real>
  <key>texture</key><string>flag.png</string>
</dict></plist>)");
    // The picture's name in the file has no folder, so it has to be found beside the plist.
    ParticleSystem* const puff = stage->add(ParticleSystem::createFromFile(folder / "puff.plist"), {50, 50});
    step();
    // 5000 particles a second for 0.001 seconds makes exactly the 5 allowed, and with a life of 2
    // seconds all are still there after one step.
    EXPECT_EQ(puff->getParticleCount(), 5);
    EXPECT_FALSE(puff->isActive());
    EXPECT_EQ(puff->config().gravity, Vec2(0, -30));
    draw();
    // The particles keep a size of 20, and gravity has moved them by less than a hundredth of a
    // point, so they show the flag from 40 to 60, and nothing at 65.
    EXPECT_EQ(at(50, 55), kRed);
    EXPECT_EQ(at(50, 45), kBlue);
    EXPECT_EQ(at(50, 65), kNothing);
}

TEST_F(Drawing, DamagedFilesAreReportedAndShowNothing) {
    // 40 bytes hold the PNG signature and header, 33 in all, and break off inside the next chunk.
    folder.write("cut.png", folder.read("flag.png").substr(0, 40));
    folder.write("bad.plist", "<plist><dict><key>frames</key><true/>");
    EXPECT_EQ(textures::load(folder / "cut.png"), nullptr);
    EXPECT_FALSE(frames::addSheet(folder / "bad.plist"));
    // None of the three has anything to show; they must get through a step and a draw without
    // costing a call.
    stage->addChild(Sprite::create(folder / "cut.png"));
    stage->addChild(Sprite::createWithFrame("unknown.png"));
    stage->addChild(ParticleSystem::createFromFile(folder / "bad.plist"));
    step();
    EXPECT_EQ(draw(), 0);
    EXPECT_THAT(missingResources(), testing::IsSupersetOf({folder / "cut.png", folder / "bad.plist"}));
}

TEST_F(Drawing, NoDamagedOrForeignPictureHangsOrLoads) {
    const std::string whole = folder.read("flag.png");
    // The signature takes 8 bytes. The header chunk takes 25: length 4, type 4, data 13 and
    // checksum 4.
    constexpr std::size_t kSignatureAndHeader = 8 + 25;
    std::vector<std::pair<std::string, std::string>> damaged{
        {"a chunk longer than the file",
         whole.substr(0, kSignatureAndHeader) + std::string("\0\0\1\0bKGD", 8)},
        {"no header", whole.substr(0, 8) + whole.substr(whole.size() - 12)},
        {"a picture",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)"},
    };
    // Every proper prefix of the file, from the empty one to the one that lacks only its last
    // byte.
    for (std::size_t length = 0; length < whole.size(); ++length)
        damaged.emplace_back(fmt::format("cut to {} bytes", length), whole.substr(0, length));
    // Flips one bit in each byte behind the signature, checksums and the closing chunk included,
    // and every such file must be refused.
    for (std::size_t at = 8; at < whole.size(); ++at) {
        std::string garbled = whole;
        garbled[at] ^= 0x10;
        damaged.emplace_back(fmt::format("byte {} garbled", at), garbled);
    }
    // Writes a picture of the given size to line.png, replacing the last one, and returns its
    // bytes. The closing loop uses only the file.
    const auto line = [&](desktop::PixelSize size) {
        const auto pixels = static_cast<std::size_t>(size.width) * size.height;
        // The inner parentheses keep the macro from splitting its argument at the commas within
        // the braces.
        EXPECT_TRUE((drive::Picture{size, std::vector(pixels, kRed)}.savePng(folder / "line.png")));
        return folder.read("line.png");
    };
    damaged.emplace_back("wider than any texture", line({4097, 1}));
    damaged.emplace_back("taller than any texture", line({1, 4097}));

    // The decoder loops for good on some of these: a hang ends the test program.
    constexpr unsigned kSecondsForAll = 20;
    // SIGALRM ends the process by default, which is the only way out of a decoder that does not
    // return.
    alarm(kSecondsForAll);
    for (const auto& [name, bytes] : damaged) {
        folder.write("damaged.png", bytes);
        EXPECT_EQ(textures::load(folder / "damaged.png"), nullptr) << name;
        // All cases share one file name, so the cache must forget it before the next one is
        // written.
        textures::remove(folder / "damaged.png");
    }
    // Cancels the pending alarm, which would otherwise end the program during a later test.
    alarm(0);
    EXPECT_NE(textures::load(flag), nullptr);
    // As long a side as a texture may have still loads.
    for (const desktop::PixelSize size : {desktop::PixelSize{4096, 1}, {1, 4096}}) {
        line(size);
        EXPECT_NE(textures::load(folder / "line.png"), nullptr) << size.width << " x " << size.height;
        textures::remove(folder / "line.png");
    }
}

}  // namespace

// A scene in which something of every kind changes at each step: a picture turning at a fraction of a pixel,
// one that moves inside a stencil's hole, a fading ornament, a counter, and a clip that scrolls.
TEST_F(Drawing, AFrameDrawnOnlyWhereItChangedShowsWhatDrawingItWholeShows) {
    // Five times 20 points makes a backdrop of 100, so the changes happen over a picture and not
    // over empty canvas.
    stage->add(Sprite::create(flag), {50, 50})->setScale(5);
    Node* const turning = stage->add(Sprite::create(flag), {30.3F, 70.6F});
    ClippingNode* const clip = ClippingNode::create(square(30));
    // A threshold below one makes the clip go by the stencil's alpha instead of cutting a plain
    // rectangle.
    clip->setAlphaThreshold(0.5F);
    stage->add(clip, {55, 10});
    Node* const inHole = clip->add(Sprite::create(flag), {0, 0});
    Node* const ornament = stage->add(square(6), {10, 10});
    ornament->setAmbient(true);
    Label* const counter = stage->add(Label::create("9", "", 14), {80, 80});
    counter->setString("10");
    ScrollView* const scroll = stage->add(ScrollView::create({12, 12}), {5, 40});
    scroll->getContainer()->addChild(Sprite::create(flag));

    for (const Viewport viewport : {Viewport{0, 0, kSide, kSide}, Viewport{10, 4, 80, 92}}) {
        const Size pixels(viewport.width, viewport.height);
        Canvas before = director().record(pixels);
        for (int change = 1; change <= 6; ++change) {
            turning->setRotation(static_cast<float>(change) * 13.7F);
            inHole->setPosition({static_cast<float>(change) * 3.4F, static_cast<float>(change) * 2.2F});
            // Falls from 215 to 15 over the six changes, so the value fits its byte and the
            // ornament does not vanish altogether.
            ornament->setOpacity(static_cast<std::uint8_t>(255 - change * 40));
            counter->setString(std::to_string(10 + change));
            scroll->getContainer()->setPosition({-static_cast<float>(change), 0});
            const Canvas after = director().record(pixels);
            const Changes changes = Changes::between(before, after);
            // If everything or nothing counted as changed, the comparison below would no longer
            // test drawing in parts.
            ASSERT_FALSE(changes.isEverywhere());
            ASSERT_FALSE(changes.isNowhere());

            // The older frame has to be on the surface first, as the partial drawing leaves it
            // standing wherever nothing changed.
            drawnOnDevice(before, viewport, Changes::everywhere());
            const drive::Picture inParts = drawnOnDevice(after, viewport, changes);
            const drive::Picture whole = drawnOnDevice(after, viewport, Changes::everywhere());
            // Compared as a single truth value, so that a failure does not print every pixel.
            EXPECT_TRUE(inParts.pixels == whole.pixels) << "change " << change << " in " << viewport.width;
            before = after;
        }
    }
}

// A quad that covers a pixel only in part is drawn in a box that holds that pixel alone: its edges at a
// quarter and at a half of a pixel, where a centre lies on the edge, inside a viewport at the surface's
// corner or off it.
TEST_F(Drawing, APixelAQuadCoversInPartIsDrawnInABoxOfItsOwn) {
    for (const Viewport viewport : {Viewport{0, 0, kSide, kSide}, Viewport{10, 4, 80, 92}}) {
        // The first quad ends at 20.25 and 40.75, the second at 20.5 and 40.5, right on the
        // centres of pixels 20 and 40.
        for (const Rect area : {Rect{20.25F, 20.25F, 20.5F, 20.5F}, Rect{20.5F, 20.5F, 20, 20}}) {
            Canvas nothing;
            nothing.reset(Size(viewport.width, viewport.height));
            Canvas quad = nothing;
            quad.rect({}, textures::white(), area, {0, 0, 1, 1});
            const drive::Picture whole = drawnOnDevice(quad, viewport, Changes::everywhere());
            // One pixel wide, each column and row about the quad's edges.
            for (const int line : {19, 20, 21, 39, 40, 41}) {
                for (const PixelBox box :
                     {PixelBox{line, 0, 1, viewport.height}, {0, line, viewport.width, 1}}) {
                    // Empties the surface for each box, so that pixels from the box before cannot
                    // pass for newly drawn ones.
                    drawnOnDevice(nothing, viewport, Changes::everywhere());
                    Changes changes;
                    changes.add(box);
                    const drive::Picture inParts = drawnOnDevice(quad, viewport, changes);
                    for (int x = box.x; x < box.maxX(); ++x) {
                        for (int y = box.y; y < box.maxY(); ++y) {
                            // A box counts from the viewport's lower left corner; the picture
                            // counts from the surface's upper left one.
                            const int across = viewport.x + x;
                            const int down = kSide - 1 - (viewport.y + y);
                            ASSERT_EQ(inParts.at(across, down), whole.at(across, down))
                                << "at " << x << ", " << y << " of a quad from " << area.minX();
                        }
                    }
                }
            }
        }
    }
}

// A clip's edges fall between pixels: a pixel is drawn where its centre lies inside, as a quad's would be.
TEST_F(Drawing, AClipBetweenPixelsDrawsThosePixelsWhoseCentresItHolds) {
    const Viewport viewport{10, 4, 80, 92};
    Canvas clipped;
    clipped.reset(Size(viewport.width, viewport.height));
    clipped.pushScissor({10.7F, 10.3F, 20, 20.4F});
    clipped.rect({}, textures::white(), {0, 0, 80, 92}, {0, 0, 1, 1});
    clipped.popClip();
    for (const Changes& changes : {Changes::everywhere(), [] {
                                       Changes box;
                                       box.add({0, 0, 20, 20});
                                       return box;
                                   }()}) {
        Canvas nothing;
        nothing.reset(clipped.size());
        drawnOnDevice(nothing, viewport, Changes::everywhere());
        const drive::Picture drawn = drawnOnDevice(clipped, viewport, changes);
        // The clip spans 10.7 to 30.7 across: the centre of pixel 10, at 10.5, lies outside and
        // that of pixel 30 inside, which leaves 11 to 30, 20 columns. Upwards from 10.3 to 30.7 it
        // holds 10 to 30, 21 rows. The box ends at 20 and cuts this to 9 by 10.
        const PixelBox expected = changes.isEverywhere() ? PixelBox{11, 10, 20, 21} : PixelBox{11, 10, 9, 10};
        for (int x = 0; x < viewport.width; ++x) {
            for (int y = 0; y < viewport.height; ++y) {
                // A pixel lies inside when its intersection with the expected box is the whole
                // pixel again.
                const bool inside = expected.intersection({x, y, 1, 1}) == PixelBox{x, y, 1, 1};
                ASSERT_EQ(drawn.at(viewport.x + x, kSide - 1 - (viewport.y + y))[0], inside ? 255 : 0)
                    << "at " << x << ", " << y;
            }
        }
    }
}
