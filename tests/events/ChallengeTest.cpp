/*
 * Plays the weekly challenge through changes of week, downloaded lists and restarts of the game,
 * and checks which challenge is current and in what state. Lists come from a loopback server that
 * downloadList() sets up, with times written as days from the usual launch clock. Progress is made
 * through ActiveChallenge() and passStage(), and saved progress carries over from one play() to
 * the next within a test.
 */
#include "events/challenge/Challenge.h"

#include "app/ConfigManager.h"
#include "app/Utils.h"
#include "events/invite/Invite.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using State = Challenge::State;

class WeeklyChallenge : public GameTest {
protected:
    static Challenge& challenge() { return *Challenge::GetInstance(); }

    /// A challenge of the server's that runs between two days, counted from the usual launch.
    static std::string entry(int stage, int firstDay, int lastDay) {
        // Days may be negative: entry(50, -1, 2) began a day before the launch and ends two days
        // after it, so it is running when the game starts.
        return fmt::format(R"({{"level":1,"stage":{},"award":30,"begin":{},"end":{}}})", stage,
                           Launch::kUsualClock + firstDay * Launch::kDay,
                           Launch::kUsualClock + lastDay * Launch::kDay);
    }

    static void downloadList(Player& player, const std::string& list) {
        // The server lives no longer than this call, so the download has to be over, by
        // awaitJobs(), before the function returns.
        LoopbackServer server;
        server.serve("/public/static/challenge_ios.json", list);
        Invite::get()->Server = server.url();
        ConfigManager::getInstance()->LoadServerConfig();
        ConfigManager::_checkStatus[ConfigManager::kChallengeList] = ConfigManager::Download::Wanted;
        challenge().check();
        awaitJobs();
        player.step();
    }
};

TEST_F(WeeklyChallenge, AnotherIsDrawnEachMondayFromTheRowOfThePlayersLevel) {
    plant("profile_level", 25);
    play([](Player& player) {
        EXPECT_EQ(challenge().getNextNewTime(), Utils::str2time("2024-5-20-0-0"));
        for (int week = 0; week < 20; ++week) {
            const ChallengeItem current = challenge().CurrentChallenge();
            EXPECT_THAT(settings::getInt("challengeindex"), testing::AnyOf(2, 4, 5, 6, 8));
            EXPECT_EQ(challenge().TotalAward(), current.award + 2);
            // The stage just below the goal must not complete the challenge; the goal itself does.
            challenge().passStage(current.stage - 1);
            EXPECT_EQ(challenge().CurrentState(), State::Active);
            challenge().passStage(current.stage);
            EXPECT_EQ(challenge().CurrentState(), State::Completed);

            // Moves the clock exactly to the change of week, where the whole of the new week still
            // remains, hence a remainder of 1.
            player.skipClock(challenge().getNextNewTime() - wallClock());
            challenge().checkChallenge();
            EXPECT_NE(challenge().CurrentChallenge(), current);
            EXPECT_EQ(challenge().remainderPercent(), 1);
        }
    });
}

TEST_F(WeeklyChallenge, ADownloadKeepsTheStateOnlyOfTheSameChallenge) {
    play([](Player& player) {
        downloadList(player, "[" + entry(50, -1, 2) + "]");
        challenge().ActiveChallenge();
        // The same challenge again, an object without the list around it, and text that is no
        // JSON: none of them may disturb the active challenge.
        for (const std::string& list :
             {"[" + entry(50, -1, 2) + "]", entry(60, -1, 2), std::string("oops")}) {
            downloadList(player, list);
            EXPECT_EQ(challenge().CurrentState(), State::Active) << list;
            EXPECT_EQ(challenge().CurrentChallenge().stage, 50) << list;
        }
        downloadList(player, "[" + entry(60, -1, 2) + "]");
        EXPECT_EQ(challenge().CurrentState(), State::New);
        // An empty list ends the online challenge and brings back one of the game's own, told
        // apart here by a stage below 50.
        downloadList(player, "[]");
        EXPECT_EQ(settings::getInt("onlineState"), 0);
        EXPECT_LT(challenge().CurrentChallenge().stage, 50);
    });
}

TEST_F(WeeklyChallenge, OneThatBeganWhileTheGameWasClosedDoesNotInheritACompletion) {
    play([](Player& player) {
        downloadList(player, "[" + entry(50, -1, 2) + "," + entry(60, 2, 4) + "]");
        challenge().ActiveChallenge();
        challenge().passStage(50);
    });
    // Day 1 still lies in the first challenge, which stays completed. Day 3 lies in the second,
    // from day 2 to 4, which must start as new although its predecessor was won.
    for (const auto& [day, state] : {std::pair{1, State::Completed}, {3, State::New}}) {
        launch.clock = Launch::kUsualClock + day * Launch::kDay;
        play([&](Player&) { EXPECT_EQ(challenge().CurrentState(), state) << day; });
    }
}

}  // namespace
