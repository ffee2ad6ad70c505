/*
 * Plays the shop's videos for stars, from the button in the shop and from the offer that follows a
 * paid video. The balance is read on screen, through the hub and after a restart. The remaining
 * tests cover skipped, late and unavailable videos, and the banner that has to go while the shop
 * is open.
 */
#include "rewards/shop/ShopLayer.h"
#include "tests/rewards/RewardsGame.h"

namespace {

class Shop : public RewardsGame {
protected:
    static void enter(Player& player) {
        player.tap("shop.png");
        player.waitFor("video_shop.png");
    }

    static void leave(Player& player) {
        player.tap("option_back.png");
        player.waitForScene();
    }
};

TEST_F(Shop, EveryVideoPaysThreeStars) {
    play([](Player& player) {
        enter(player);
        EXPECT_TRUE(player.sees("You have 100 lucky stars"));
        for (const char* button : {"video_shop.png", "daily_ok.png"}) {
            player.tap(button);
            player.watchVideo();
            player.wait(2);
        }

        // This first attempt must fail, since the offer lies over the back button. Only after the
        // offer is closed does the second one reach the main layer.
        leave(player);
        EXPECT_TRUE(ShopLayer::_isShowShop) << "the offer covers the way out";
        player.tap("quit_button.png");
        EXPECT_TRUE(player.sees("You have 106 lucky stars"));
        leave(player);
        EXPECT_EQ(director().runningLayer<MainLayer>(), g_mainLayer);
    });
    expectEarnedAfterRestart(6);
}

TEST_F(Shop, AskingForTheNextVideoAtOnceLosesNoStarsButClosingDoes) {
    play([](Player& player) {
        enter(player);
        // There is no wait between the videos, so each is asked for before the stars of the last
        // have settled. Three videos would be worth 9, but closing at once drops the last 3, which
        // leaves 6.
        for (const char* button : {"video_shop.png", "daily_ok.png", "daily_ok.png"}) {
            player.tap(button);
            player.watchVideo();
        }
        player.tap("quit_button.png");
        player.wait(3);
        EXPECT_EQ(earned(), 6);
    });
}

TEST_F(Shop, ASkippedVideoPaysNothingAndIsForgottenOnLeaving) {
    play([](Player& player) {
        enter(player);
        player.tap("video_shop.png");
        player.skipVideo();
        leave(player);
        // The reply comes when the shop is already gone, so it must find no video waiting to be
        // paid.
        player.reply(kReplyVideoWatched);
        player.wait(3);
    });
    expectEarnedAfterRestart(0);
}

TEST_F(Shop, WithoutAVideoNoStarsAreGiven) {
    launch.videos = false;
    play([](Player& player) {
        enter(player);
        player.tap("video_shop.png");
        EXPECT_TRUE(player.sees("No video is ready"));
        EXPECT_FALSE(player.seesVideo());
        player.wait(3);
        EXPECT_TRUE(player.sees("You have 100 lucky stars"));
        leave(player);
    });
    expectEarnedAfterRestart(0);
}

TEST_F(Shop, TheBannerMakesWayForIt) {
    resumeWith({.board = {"RRGG"}}, [](Player& player) {
        // Clears what the start of the game has sent, so that the exact list below holds only the
        // shop's own two requests.
        player.forgetEvents();
        enter(player);
        leave(player);
        EXPECT_THAT(player.mailbox(), testing::ElementsAre(mailboxValue(Request::HideBanner),
                                                           mailboxValue(Request::ShowBanner)));
    });
}

}  // namespace
