/*
 * Plays the whole game through a scripted Player and checks what the desktop host does for it:
 * touches, videos, records, achievements, toasts and requests. A test hands play() a lambda, in
 * which simulated time passes by calls such as wait() and step(). Two play() calls in one test
 * stand for a restart, so the second sees only what the first one saved. Where a test must know
 * what reached the game, it puts a Witness in front and reads its counts. The last test plays
 * nothing and checks the child process helper instead.
 */
#include <gtest/gtest-spi.h>

#include <glm/geometric.hpp>

#include "classic/hub/MainLayer.h"
#include "desktop/cards/RecordCards.h"
#include "desktop/cards/Toast.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

using DesktopHost = GameTest;

/// Takes every touch before the game does, and counts the steps that the game is given.
class Witness : public Layer {
public:
    // Needs a running scene, so it is called inside play(). The scene holds the node, and the
    // reference is good only while that scene lives.
    static Witness& addToScene() {
        auto* witness =
            director().getRunningScene()->add(make<Witness>(), {0, 0}, std::numeric_limits<int>::max());
        witness->enableTouch(TouchMode::Swallow, std::numeric_limits<int>::min());
        witness->scheduleUpdate();
        return *witness;
    }

    void update(float) override { ++steps; }
    // The count has just been raised, so the answer is true and the touch is claimed. Its moves
    // and its cancellation then come here too.
    bool onTouchBegan(const Touch&) override { return ++touches > 0; }
    void onTouchMoved(const Touch& touch) override { moves.push_back(glm::length(touch.delta())); }
    void onTouchCancelled(const Touch&) override { ++cancellations; }

    int steps = 0;
    int touches = 0;
    int cancellations = 0;
    std::vector<float> moves;
};

TEST_F(DesktopHost, ALongMotionArrivesInShortStepsAndTheBackgroundEndsTheTouch) {
    play({.size = {1080, 2340}}, [](Player& player) {
        const Witness& witness = Witness::addToScene();
        player.press({100, 100});
        player.moveTo({160, 180});
        // From (100, 100) to (160, 180) is a way of 100, as 60 and 80 are the sides of a right
        // angle. Moves of at most 8 need 100 / 8 = 12.5, so 13 of them.
        EXPECT_THAT(witness.moves, testing::AllOf(testing::SizeIs(13), testing::Each(testing::Le(8))));
        player.background();
        EXPECT_EQ(witness.cancellations, 1);
    });
}

TEST_F(DesktopHost, AVideoHoldsTheGameForThreeSecondsAndPaysOnce) {
    play([](Player& player) {
        const Witness& witness = Witness::addToScene();
        const int balance = g_mainLayer->luckyStars;
        MainLayer::_isGiftStar = true;
        MainLayer::onShowWatch();
        // Asked again while the first video is up. The balance must still rise by 6 once, not
        // twice.
        MainLayer::onShowWatch();
        // 2.9 seconds and the later 0.2 lie on either side of the three that the video lasts.
        player.wait(2.9);
        player.tap(Vec2(20, 20));
        EXPECT_TRUE(player.seesVideo());
        // Both counts only grow, so a sum of zero means that neither a step nor the tap came
        // through.
        EXPECT_EQ(witness.steps + witness.touches, 0);
        player.wait(0.2);
        EXPECT_FALSE(player.seesVideo());
        // Leaves time for a late or second payment to show up before the balance is compared.
        player.wait(10);
        EXPECT_EQ(g_mainLayer->luckyStars, balance + 6);
    });
}

TEST_F(DesktopHost, ASkippedVideoPaysNothingAndTheKeyGoesNoFurther) {
    play([](Player& player) {
        const int balance = g_mainLayer->luckyStars;
        // The texts from before the video are compared with those after it, so a skip key that
        // also acted on the menu, for example by opening a question, would show.
        const auto menu = player.texts();
        MainLayer::_isGiftStar = true;
        MainLayer::onShowWatch();
        player.skipVideo();
        player.wait(10);
        EXPECT_EQ(player.texts(), menu);
        EXPECT_EQ(g_mainLayer->luckyStars, balance);
    });
}

TEST_F(DesktopHost, WithoutVideosNoneIsReadyAndAskingSaysSo) {
    play({.videos = false}, [](Player& player) {
        EXPECT_NE(MainLayer::getOpt("isvideoprepared"), "ok");
        MainLayer::onShowWatch();
        player.wait(0.5);
        EXPECT_FALSE(player.seesVideo());
        EXPECT_TRUE(player.sees("No video is ready"));
    });
}

TEST_F(DesktopHost, TheLeaderboardKeepsEachDaysRecordAcrossRestarts) {
    play([](Player& player) {
        // The best of the first day is 3400. The same score a day later is no new record and gets
        // no row, while 5600 on the third day does, which leaves rows for the 15th and the 17th.
        for (const int score : {0, 1200, 3400, 2000}) MainLayer::submitScroe(score);
        player.skipClock(Launch::kDay);
        MainLayer::submitScroe(3400);
        player.skipClock(Launch::kDay);
        MainLayer::submitScroe(5600);
    });
    play([](Player& player) {
        player.open("host-leaderboard");
        auto shown = player.texts();
        // Drops the menu's texts in front of the title. Six texts are then kept: the title, two
        // rows of score and date, and the dash of the first empty row. Without a title all would
        // be erased and resize() would fill up with empty strings, which fails the match.
        shown.erase(shown.begin(), std::ranges::find(shown, "Leaderboard"));
        shown.resize(6);
        EXPECT_THAT(shown, ElementsAre("Leaderboard", "5600", "2024-05-17", "3400", "2024-05-15", "—"));
        player.tap("host/close.png");
        EXPECT_FALSE(player.sees<desktop::Card>());
    });
}

TEST_F(DesktopHost, AchievementsStayUnlocked) {
    play([](Player&) { MainLayer::unlockAchievement(2); });
    play([](Player& player) {
        player.open("host-achievements");
        ASSERT_EQ(player.findAll("host/cup.png").size(), 1U);
        // A shared parent shows that the one cup stands in the row of this achievement and not in
        // another.
        EXPECT_EQ(player.find("host/cup.png")->getParent(),
                  player.find("Clear classic stage 10")->getParent());
    });
}

TEST_F(DesktopHost, AToastReplacesTheLastAndLeavesByItself) {
    play([](Player& player) {
        MainLayer::getOpt("toast:first");
        // No time passes between the two toasts, so the second has to take the place of the first
        // while that one is still new.
        MainLayer::getOpt("toast:活动结束");
        player.wait(1);
        EXPECT_TRUE(player.sees("活动结束"));
        EXPECT_FALSE(player.sees("first"));
        player.wait(2);
        EXPECT_FALSE(player.sees<desktop::Toast>());
    });
}

TEST_F(DesktopHost, BothMailboxesArePolledAndOneValueQuits) {
    play([](Player& player) {
        // Clears what the start of the game has reported, so that the lists below hold only this
        // test's events.
        player.forgetEvents();
        MainLayer::trackEvent("完成关卡1 ");
        MainLayer::trackEventInEnglish("Finish level 1");
        MainLayer::purchase(Request::Interstitial);
        player.wait(1);
        EXPECT_FALSE(player.hasQuit());
        MainLayer::purchase(Request::Quit);
        player.step();
        EXPECT_TRUE(player.hasQuit());
        EXPECT_THAT(player.mailbox(), ElementsAre(862, 851));
        // The English event is listed first although it was sent second, so this list does not
        // follow the order of sending.
        EXPECT_THAT(player.analytics(), ElementsAre("Finish level 1", "完成关卡1 "));
    });
}

TEST(ChildProcess, ItsCrashOrFailureFailsTheTest) {
    // EXPECT_FATAL_FAILURE passes only if its statement causes one fatal failure whose message
    // holds the text. The first child dies by a signal and the second ends normally with status 1,
    // and each has its own message.
    EXPECT_FATAL_FAILURE(inChildProcess([] { std::abort(); }), "died");
    EXPECT_FATAL_FAILURE(inChildProcess([] { std::_Exit(1); }), "failed");
}

}  // namespace
