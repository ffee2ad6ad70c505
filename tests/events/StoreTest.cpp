/*
 * Checks how the events records change under replies, scores, dates and restarts. A test usually
 * alters them inside play, with the game running, and reads them in withoutGame or a further play,
 * where they have been loaded again from the saved files. The clock in launch is set between these
 * blocks, so that the next one starts at the new time. Counting and date arithmetic need no
 * restart and are checked by calling the functions directly.
 */
#include "app/Utils.h"
#include "classic/hub/MainLayer.h"
#include "events/model/ActiveCenterFile.h"
#include "events/model/Columns.h"
#include "events/server/ActiveHttpRequest.h"
#include "tests/events/EventsTest.h"

namespace {

using testing::ElementsAre;
using EventsStore = EventsTest;
using Rewards = EventsTest;

// Replaces the last occurrence, so the parts of a long reply before it stay as they were. The text
// must hold `old`: rfind would otherwise give npos, for which replace throws std::out_of_range.
std::string replaced(std::string text, std::string_view old, std::string_view with) {
    return text.replace(text.rfind(old), old.size(), with);
}

TEST_F(Rewards, WhateverIsNoPropIsPaidInLuckyStarsAndSaved) {
    play([](Player&) {
        // Five kinds that are no prop pay 3 stars each, the 15 added to the opening 20 in the
        // second run. The hint is a prop, so its 2 go to the prop count, 1 + 2 = 3.
        for (const int kind : {0, 5, 12, 100, -1}) ActiveCenterModel::provideRewards(kind, 3);
        ActiveCenterModel::provideRewards(kPropHint, 2);
        for (int kind = 0; kind <= 12; ++kind) EXPECT_TRUE(ActiveCenterModel::getImageCarrier(kind)) << kind;
        EXPECT_EQ(g_mainLayer->getPropNum(kPropHint), 3);
    });
    play([](Player&) { EXPECT_EQ(g_mainLayer->luckyStars, 20 + 15); });
}

TEST(ChallengeCount, AStoredCountCountsUpToItsTargetAndNoFurther) {
    using Progress = decltype(ChallengeCellModel::progress);
    // With a target of 3, a stored 2 becomes 3, while 3 and a 7 already beyond it stay. The
    // largest value must stay too, as one more would not fit the type.
    for (const auto& [stored, counted] :
         {std::pair<Progress, Progress>{0, 1},
          {2, 3},
          {3, 3},
          {7, 7},
          {std::numeric_limits<Progress>::max(), std::numeric_limits<Progress>::max()}}) {
        ChallengeCellModel challenge;
        challenge.stage = 5;
        challenge.number = 3;
        challenge.progress = stored;
        challenge.updateStageWithScore(5, 0);
        EXPECT_EQ(challenge.progress, counted) << "stored " << stored;
    }
}

TEST_F(EventsStore, TheDaysBetweenTwoTimesAreThoseOfTheirDates) {
    withoutGame([] {
        const auto between = [](const char* from, const char* to) {
            return ActiveCenterModel::getDifTime(Utils::str2time(to), Utils::str2time(from));
        };
        // 22 hours pass but the date moves on by one, so the result holds 1 day beside the 22
        // hours; dividing the elapsed time by a day would give 0.
        EXPECT_EQ(between("2024-3-1-12-0", "2024-3-2-10-0"), (ActiveTime{true, 0, 1, 22, 0, 0, true}));
        EXPECT_EQ(between("2023-12-31-23-59", "2024-1-1-0-1"), (ActiveTime{true, 0, 1, 0, 2, 0, true}));
        EXPECT_EQ(between("2023-1-10-8-0", "2024-1-10-8-0").days, 365);
        EXPECT_FALSE(between("2024-3-1-0-0", "2024-3-1-23-59").dayChanged);
        EXPECT_EQ(between("2024-3-1-0-0", "2024-3-1-0-0"), ActiveTime{});
    });
}

TEST_F(EventsStore, AReplyComesBackAfterARestartWithoutWhatIsNotRunning) {
    play([](Player& player) { receive(player); });
    withoutGame([] {
        ASSERT_EQ(model().giftPacks.size(), 2U);
        EXPECT_EQ(model().giftPacks[0]->rewards[2].amount, 4);
        EXPECT_EQ(model().challenges.at(0)->target, 5000);
        EXPECT_EQ(model().challenges.at(1)->target, 2);
        EXPECT_TRUE(model().welfareRows.at(0)->ispop);
        EXPECT_EQ(model().redPackets.at(1)->awardtime, Utils::str2time("2024-5-16-0-0"));
        EXPECT_EQ(model().atModel->share_title, "It's a starry night");
        EXPECT_EQ(model().atModel->share_star, 5);
        EXPECT_THAT(model().atModel->sign_props, ElementsAre(5, 1, 2, 3, 6, 8, 5));
        EXPECT_FALSE(model().updateItemSwitch());
    });
}

TEST_F(EventsStore, AnEarlyFileIsWidenedAndReadByPosition) {
    withoutGame([] {
        AwardTimes awardTimes{};
        const Table active = tableOf(*AtModel::create(), awardTimes);
        const auto early = std::span(active.columns).first(active.columns.size() - kLateActiveColumns);
        std::string columns = "ID INTEGER PRIMARY KEY";
        std::string values = "0";
        // Each cell holds its own column number, with ID at 0, so a field's value tells which
        // position it was read from: `o_rewards[3].amount` must come out as 8.
        for (int column = 1; column <= std::ssize(early); ++column) {
            // Columns 32 to 38 are zeroed but for 34, and an award time of 0 counts as none, so
            // the list read back has the single entry 34.
            const bool isOtherAwardTime = column >= 32 && column <= 38 && column != 34;
            columns += fmt::format(", \"{}\"", early[column - 1].name);
            values += fmt::format(", {}", isOtherAwardTime ? 0 : column);
        }
        Database store(files::writable("activecenter.db"));
        EXPECT_TRUE(store.execute(fmt::format("CREATE TABLE Active({})", columns)));
        EXPECT_TRUE(store.execute(fmt::format("INSERT INTO Active VALUES({})", values)));
    });
    withoutGame([&] {
        const AtModel& events = *model().atModel;
        EXPECT_EQ(events.o_rewards[3].amount, 8);
        EXPECT_EQ(events.share_end, 17);
        EXPECT_THAT(events.sign_awardTimes, ElementsAre(34));
        EXPECT_EQ(events.challenge_tip, "47");
        EXPECT_EQ(events.c_event3, "56");
        EXPECT_EQ(Database(saves / "activecenter.db").query("SELECT * FROM Active").at(0).cells.size(), 63U);
    });
}

TEST_F(EventsStore, AReplyOfTheWrongShapeOrWithABadTimeChangesNothing) {
    play([](Player& player) {
        // The last case is a full reply with one date cut to three parts; a reader that applied
        // records as it went would leave some behind.
        for (const std::string& reply :
             {std::string("oops"), std::string(R"({"event": "Share"})"), std::string("[1]"),
              std::string(R"([{"event": "GiftPackage", "task": ["x"]}])"),
              replaced(fullReply(), "2024-5-20-0-0", "2024-5-20")}) {
            receive(player, reply);
            EXPECT_FALSE(ActiveCenterModel::isRequest) << reply;
            EXPECT_FALSE(model().atModel || !model().giftPacks.empty()) << reply;
        }
    });
}

TEST_F(EventsStore, AReplyReplacesOnlyTheTablesItCarried) {
    play([](Player& player) {
        receive(player);
        receive(player, R"([{"event": "RedPacket", "task": []}])");
    });
    launch.clock = 1'711'972'800;  // 1 April, when only the third gift pack runs.
    // The third pack is left out when the store is loaded at the usual clock, so finding it here
    // shows that the file keeps records which loading passes over.
    withoutGame([] { EXPECT_EQ(model().giftPacks.size(), 1U); });
    launch.clock = Launch::kUsualClock;
    withoutGame([] {
        EXPECT_TRUE(model().redPackets.empty());
        EXPECT_EQ(model().challenges.size(), 2U);
        EXPECT_TRUE(model().atModel);
    });
}

TEST_F(EventsStore, ANewDayReopensTheChallengesForGoodOnceATabIsOn) {
    play([](Player& player) {
        receive(player);
        // The target is 2: the first score makes the count 1 and returns nullptr, the second
        // fulfils the challenge and returns it.
        EXPECT_EQ(model().updateChallengeProgress(ChallengeCellModel::kStarUnion, 1500, 0, false), nullptr);
        ChallengeCellModel* done =
            model().updateChallengeProgress(ChallengeCellModel::kStarUnion, 1600, 0, false);
        ASSERT_TRUE(done);
        done->state = GoalRecord::kClaimed;
        ActiveCenterFile::saveData();
    });
    launch.clock += Launch::kDay;
    const auto expectReopened = [](bool reopened) {
        EXPECT_NE(model().challenges.at(1)->isClaimed(), reopened);
        EXPECT_EQ(model().challenges.at(1)->progress == 0, reopened);
        EXPECT_EQ(settings::getString("ActiveChallengeTime") == std::to_string(wallClock()), reopened);
    };
    // With every tab off the events are dormant, and the store keeps what it holds.
    withoutGame([&] { expectReopened(false); });
    withoutGame([&] {
        model().switches.fill(true);
        ActiveHttpRequest::refreshEvents();
        expectReopened(true);
    });
    // No tab is switched on in this run, so the reopened state must come from what the run before
    // it stored.
    withoutGame([&] { expectReopened(true); });
}

}  // namespace
