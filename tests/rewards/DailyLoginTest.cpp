/*
 * Lets a player come back after hours or days and checks what the login pop-up pays. Each visit
 * starts the game with the clock moved on, goes through a classic game and returns to the menu,
 * where the pop-up may appear. Days reached and paid are kept from visit to visit, so the order of
 * the visits decides the sums. The days of a run pay 2, 3, 5, 6, 8 and 9 stars.
 */
#include "rewards/login/DailyItem.h"
#include "rewards/login/DailyLogin.h"
#include "tests/rewards/RewardsGame.h"

namespace {

class Login : public RewardsGame {
protected:
    Login() { plant("classic_achievement_lock", "0:1"); }

    /// Starts the game that long after noon of the first day, and comes back to the menu from a game.
    void visit(std::int64_t later, const Play& body) {
        plantGame({.board = {"RRGG"}});
        Launch options = launch;
        options.clock = Launch::kUsualClock + later;
        options.greetings = true;
        play(options, [&](Player& player) {
            // The pop-up does not greet the player at the start, only on the way back from a game.
            EXPECT_FALSE(player.sees<DailyLogin>());
            continueGame(player);
            waitForRest(player);
            player.pressBack();
            settle(player);
            body(player);
        });
    }

    // The total covers all claims so far, not this day's alone.
    void claimOn(int day, int expectedTotal) {
        visit(day * Launch::kDay, [&](Player& player) {
            player.tap("SettleAccounts/get.png");
            // The menu stays deaf a moment longer, but the veil goes with the pop-up.
            ASSERT_TRUE(player.waitUntil([&] { return !player.sees<DailyLogin>(); }, 2));
            EXPECT_EQ(hub().getChildByTag(hub_tag::kVeil), nullptr);
            EXPECT_TRUE(hub().inputLocked);
            player.wait(2);
            EXPECT_EQ(earned(), expectedTotal) << "day " << day;
            EXPECT_FALSE(player.sees<DailyLogin>());
            EXPECT_FALSE(hub().inputLocked);
        });
    }

    // Reaches the day but leaves its stars unpaid, for a later claim to collect.
    void lookOn(int day) {
        visit(day * Launch::kDay, [](Player& player) { EXPECT_TRUE(player.sees<DailyLogin>()); });
    }

    static int propsOwned() {
        int count = 0;
        for (int kind = kPropHammer; kind <= kPropHint; ++kind) count += hub().getPropNum(PROPTYPE{kind});
        return count;
    }
};

TEST_F(Login, ARunOfDaysPaysWhatWasLeftAndAMissedDayStartsItAgain) {
    claimOn(0, 2);
    lookOn(1);
    // Pays the day that was only looked at as well, 3 + 5. Day 3 is then missed, so day 4 begins a
    // new run with 2.
    claimOn(2, 2 + 3 + 5);
    claimOn(4, 10 + 2);
    expectEarnedAfterRestart(12);
}

TEST_F(Login, AVideoDoublesTheUnpaidDaysAndAddsOneProp) {
    lookOn(0);
    visit(Launch::kDay, [](Player& player) {
        const int before = propsOwned();
        player.tap("SettleAccounts/video_get.png");
        player.watchVideo();
        // A second reply for the same video must not pay again.
        player.reply(kReplyVideoWatched);
        settle(player);
        EXPECT_TRUE(player.seesTextWith("You got 10× Lucky Stars, 1× "));
        EXPECT_EQ(propsOwned(), before + 1);
    });
    // Two unpaid days are worth 2 + 3 = 5, and twice that is 10.
    expectEarnedAfterRestart(10);
}

TEST_F(Login, AVideoThatEndsAfterTheClaimPaysNothing) {
    lookOn(0);
    visit(Launch::kDay, [](Player& player) {
        player.tap("SettleAccounts/video_get.png");
        player.skipVideo();
        player.wait(2.1);
        player.tap("SettleAccounts/get.png");
        player.wait(1);
        EXPECT_FALSE(player.sees<DailyLogin>());
        // The reply comes late, when the claim has already paid the 5 stars and closed the pop-up.
        player.reply(kReplyVideoWatched);
        player.wait(3);
        EXPECT_EQ(earned(), 2 + 3);
    });
    expectEarnedAfterRestart(2 + 3);
}

TEST_F(Login, WithoutAVideoReadyTheClaimIsOfferedAlone) {
    launch.videos = false;
    lookOn(0);
    visit(Launch::kDay, [](Player& player) {
        EXPECT_FALSE(player.sees("SettleAccounts/video_get.png"));
        EXPECT_FALSE(player.sees("Watch a video for twice the stars and a surprise prop!"));
        player.tap("SettleAccounts/get.png");
        player.wait(2);
        EXPECT_FALSE(player.sees<DailyLogin>());
    });
    expectEarnedAfterRestart(2 + 3);
}

TEST_F(Login, TouchingAReachedDayPaysOnce) {
    lookOn(0);
    visit(Launch::kDay, [](Player& player) {
        const auto days = player.findAll<DailyItem>();
        // The third day is not reached yet, so touching it pays nothing.
        player.tap(days[2]);
        EXPECT_EQ(earned(), 0);
        // Pays both open days at once; the two taps that follow add nothing.
        player.tap(days[1]);
        player.tap(days[0]);
        player.tap("SettleAccounts/video_get.png");
        EXPECT_FALSE(player.sees<DailyLogin>());
        EXPECT_EQ(earned(), 5);
    });
}

TEST_F(Login, ANewDayBeginsAtSixteenHundredUniversalTime) {
    constexpr int kFourHours = 4 * 3600;
    lookOn(0);
    // The usual clock stands at noon, so this is 15:59. The first day is still unpaid, but it has
    // been shown once and does not come up again.
    visit(kFourHours - 60, [](Player& player) { EXPECT_FALSE(player.sees<DailyLogin>()); });
    visit(kFourHours, [](Player&) { EXPECT_EQ(LoginDays::load().reached, 2); });
}

TEST_F(Login, CountsOutOfRangeAndFarDatesDoNoHarm) {
    constexpr int kAfter2038 = 6000;
    lookOn(kAfter2038);
    plant("total_login_days", 5);
    plant("total_award_days", -9);
    // The planted 5 becomes the sixth day, and the negative count of paid days is taken as none,
    // so all six are paid: 33 stars.
    claimOn(kAfter2038 + 1, 2 + 3 + 5 + 6 + 8 + 9);
    plant("total_login_days", 400);
    // A run of 400 days is not carried on; the count starts again with the 2 stars of a first day.
    claimOn(kAfter2038 + 2, 33 + 2);
}

}  // namespace
