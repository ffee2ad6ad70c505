/*
 * Follows the game from its first picture to the hub and checks how the pictures fit screens of
 * different shapes. The fixture makes each run begin at the splash, and tests change `launch`
 * before play(), which starts the game with it. Timing tests look shortly before or after an
 * expected change. Shape tests compare a node's box with the visible part of the screen, both in
 * layout units and not in pixels.
 */
#include "app/ScreenFit.h"
#include "classic/hub/MainLayer.h"
#include "tests/support/GameTest.h"

namespace {

class Launching : public GameTest {
protected:
    Launching() { launch.fromSplash = true; }
};

TEST_F(Launching, TheSplashAndTheLogoEachStayASecondBeforeTheHub) {
    play([](Player& player) {
        // The looks come at 0.9, 1.9 and 2.3 seconds, while the changes are due at about 1 and 2.
        player.wait(0.9);
        EXPECT_TRUE(player.sees("splash.png"));
        player.wait(1);
        EXPECT_TRUE(player.sees("tavro_logo.png"));
        EXPECT_FALSE(player.sees("splash.png"));
        player.wait(0.4);
        EXPECT_TRUE(player.sees<MainLayer>());
        EXPECT_TRUE(MainLayer::_isShop && MainLayer::s_video_ios) << "the host's first replies are lost";
    });
}

TEST_F(Launching, TheHostCanHoldTheLogo) {
    play([](Player& player) {
        player.reply(kReplyHoldSplash);
        // Far longer than the two seconds or so that a start takes, so only the hold can keep the
        // logo up. After the release the hub has just 0.15 seconds to appear.
        player.wait(10);
        EXPECT_TRUE(player.sees("tavro_logo.png"));
        player.reply(kReplyReleaseSplash);
        player.wait(0.15);
        EXPECT_TRUE(player.sees<MainLayer>());
    });
}

TEST_F(Launching, WithoutASplashPictureTheLogoFillsTheScreenInItsOwnShapeAtOnce) {
    const TempFolder assets;
    // The picture is removed from a copy, so the bundled assets stay whole for other tests. The
    // copy has to outlive both runs below.
    std::filesystem::copy(std::filesystem::canonical(desktop::bundledAssetFolder()), assets.path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets / "Images-android/splash.png");
    launch.assets = assets.path();
    for (const desktop::PixelSize frame : {desktop::PixelSize{640, 960}, {1536, 2048}}) {
        launch.size = frame;
        play([&](Player& player) {
            SCOPED_TRACE(frame.width);
            // With no time to wait, the logo must be there from the start. The cast gives null
            // both for no node and for one that is not a Sprite, and the assertion then leaves
            // only this lambda.
            const Sprite* logo = dynamic_cast<const Sprite*>(player.waitFor("tavro_logo.png", 0));
            ASSERT_NE(logo, nullptr);
            const Size own = logo->getContentSize();
            const Rect box = logo->worldBox();
            const Rect screen{visibleOrigin(), visibleSize()};
            EXPECT_NEAR(box.size.width / box.size.height, own.width / own.height, 0.01);
            // The larger of the two shares is 1, so the logo touches two opposite edges and passes
            // none. A box of 320 by 240 on a screen of 320 by 480 gives max(1, 0.5) = 1.
            EXPECT_NEAR(std::max(box.size.width / screen.size.width, box.size.height / screen.size.height), 1,
                        0.01);
            EXPECT_NEAR(box.center().x, screen.center().x, 0.01);
            EXPECT_NEAR(box.center().y, screen.center().y, 0.01);
            // Enough for the logo's one second, but not for a splash's second as well.
            player.wait(1.3);
            EXPECT_TRUE(player.sees<MainLayer>());
        });
    }
}

TEST_F(Launching, TheSplashRestsInTheBackgroundAndCanBeClosed) {
    play([](Player& player) {
        player.background();
        // Longer than the whole way to the hub, so the splash is still up only if its time stood
        // still. The run then ends with the splash showing, which must work too.
        player.wait(5);
        player.foreground();
        EXPECT_TRUE(player.sees("splash.png"));
    });
}

/// The picture keeps the 2:3 shape of the layout and its middle is the screen's. A sky covers all that shows.
void expectInShape(const Node* picture, bool covers) {
    // Ends only this helper, so the caller goes on to its next check.
    ASSERT_NE(picture, nullptr);
    const Rect box = picture->worldBox();
    const Rect screen{visibleOrigin(), visibleSize()};
    EXPECT_NEAR(box.size.width / box.size.height, kLayoutWidth / kLayoutHeight, 0.01);
    EXPECT_NEAR(box.center().x, screen.center().x, 0.01);
    EXPECT_NEAR(box.center().y, screen.center().y, 0.01);
    // On a visible area of 360 by 480, a 2:3 picture that covers it is at least 360 by 540, and
    // one that fits inside is at most 320 by 480.
    if (covers) {
        EXPECT_TRUE(box.size.width >= screen.size.width - 0.01 &&
                    box.size.height >= screen.size.height - 0.01);
    } else {
        EXPECT_TRUE(box.size.width <= screen.size.width + 0.01 &&
                    box.size.height <= screen.size.height + 0.01);
    }
}

TEST_F(Launching, TheSplashAndTheSkyKeepTheirShapeOnTallAndWideScreens) {
    for (const desktop::PixelSize frame : {desktop::PixelSize{1080, 2340}, {1536, 2048}, {640, 960}}) {
        launch.size = frame;
        play([&](Player& player) {
            SCOPED_TRACE(frame.width);
            expectInShape(player.waitFor("splash.png", 0), false);
            expectInShape(player.find("background_layer0.png"), true);
            player.wait(2.5);
            // The same sky is looked up again below, so this makes sure that it is now the hub's
            // and not the splash's.
            ASSERT_TRUE(player.sees<MainLayer>());
            expectInShape(player.find("background_layer0.png"), true);
        });
    }
}

TEST_F(Launching, OneVisibleSideIsAlwaysThatOfTheLayout) {
    // Each case is the frame in pixels, the window size and its visible part. The window is the
    // smallest 2:3 shape that covers the visible part. For 720 by 1280, 320 units of width show
    // 320 * 1280 / 720 = 568.89 of height, and two thirds of that make the window 379.26 wide.
    const std::vector<std::tuple<desktop::PixelSize, Size, Size>> cases{
        {{640, 960}, {320, 480}, {320, 480}},
        {{720, 1280}, {379.26, 568.89}, {320, 568.89}},
        {{1536, 2048}, {360, 540}, {360, 480}},
    };
    for (const auto& [frame, window, visible] : cases) {
        launch.size = frame;
        play([&](Player&) {
            EXPECT_NEAR(winSize().width, window.width, 0.01);
            EXPECT_NEAR(winSize().height, window.height, 0.01);
            EXPECT_NEAR(visibleSize().width, visible.width, 0.01);
            EXPECT_NEAR(visibleSize().height, visible.height, 0.01);
        });
    }
}

}  // namespace
