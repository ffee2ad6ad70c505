/*
 * Plays the station pop-up that comes after the third stage, by touches, and then restarts the
 * game to see what was really paid. The claim button pays 2 lucky stars, and a watched video pays
 * 10 and a hammer in its place. The tests mix the two with skipped, late and missing videos to
 * show that one visit pays at most one prize.
 */
#include "rewards/station/StarGasStation.h"
#include "tests/rewards/RewardsGame.h"

namespace {

class Station : public RewardsGame {
protected:
    /// Clears the third stage and waits for the fourth's station.
    void reachStation(const Play& body) {
        resumeWith({.board = {"RR"}, .score = 9000, .stage = 2}, [&](Player& player) {
            player.tap(at(0, 0));
            player.waitFor("StarGasStation/get.png");
            settle(player);
            // The body runs with the hub locked and has to close the station itself, or the checks
            // after it fail.
            EXPECT_TRUE(hub().inputLocked);
            body(player);
            settle(player);
            EXPECT_FALSE(player.sees<StarGasStation>());
            EXPECT_FALSE(hub().inputLocked);
        });
    }
};

TEST_F(Station, ClaimingPaysTheSmallPrizeOnceWhateverFollows) {
    reachStation([](Player& player) {
        player.tap("StarGasStation/video.png");
        player.skipVideo();
        // Kept as a point, so that the second tap lands on the same spot even if the first has
        // removed the button.
        const Vec2 claim = player.find("StarGasStation/get.png")->worldBox().center();
        // This answer comes after the skip and before the claim, and must not add the large prize.
        player.reply(kReplyVideoWatched);
        player.wait(0.15);
        player.tap(claim);
        player.tap(claim);
        EXPECT_TRUE(player.sees("You got 2× Lucky Stars"));
    });
    expectEarnedAfterRestart(2, [](Player&) { EXPECT_EQ(hub().getPropNum(kPropHammer), 1); });
}

TEST_F(Station, AVideoPaysOnlyTheLargePrize) {
    reachStation([](Player& player) {
        player.tap("StarGasStation/video.png");
        player.watchVideo();
        player.waitFor("You got 10× Lucky Stars, 1× Hammer");
    });
    // 10 and not 12, because the large prize replaces the small one. The player starts with one
    // hammer, so there are two now.
    expectEarnedAfterRestart(10, [](Player&) { EXPECT_EQ(hub().getPropNum(kPropHammer), 2); });
}

TEST_F(Station, AVideoThatEndsAfterItHasClosedPaysNothing) {
    reachStation([](Player& player) {
        player.tap("StarGasStation/video.png");
        player.skipVideo();
        player.tap("StarGasStation/quit.png");
        settle(player);
        player.reply(kReplyVideoWatched);
        player.wait(1);
    });
    expectEarnedAfterRestart(0, [](Player&) { EXPECT_EQ(hub().getPropNum(kPropHammer), 1); });
}

TEST_F(Station, WithoutAVideoReadyOnlyTheClaimPays) {
    // Set before reachStation, which starts the game.
    launch.videos = false;
    reachStation([](Player& player) {
        player.tap("StarGasStation/video.png");
        EXPECT_TRUE(player.sees("No video is ready yet. Please try again later."));
        EXPECT_FALSE(player.seesVideo());
        player.waitUntil([&] { return !player.sees<ZivarLoadingTips>(); });
        player.tap("StarGasStation/get.png");
        EXPECT_TRUE(player.sees("You got 2× Lucky Stars"));
    });
    expectEarnedAfterRestart(2, [](Player&) { EXPECT_EQ(hub().getPropNum(kPropHammer), 1); });
}

TEST_F(Station, WaitsForTheHubToBeFreeAndPaysNothingWhenClosed) {
    play([](Player& player) {
        hub().lockScreenBy(1);
        EXPECT_TRUE(StarGasStation::checkEvent(&hub(), 29));
        // The hub is still locked at 0.9, so the station has to hold back although checkEvent has
        // already accepted it.
        player.wait(0.9);
        EXPECT_FALSE(player.sees<StarGasStation>());
        settle(player);
        // The station was given 29 and shows one more.
        EXPECT_TRUE(player.sees("×30"));
        player.tap("StarGasStation/quit.png");
        settle(player);
        EXPECT_FALSE(hub().inputLocked);
        EXPECT_EQ(earned(), 0);
    });
}

}  // namespace
