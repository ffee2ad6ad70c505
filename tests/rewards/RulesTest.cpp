/*
 * Tests the rules of experience, level awards, stations, login runs and mission progress as plain
 * calls, with no game running. Expected values sit in small tables that are walked row by row, and
 * many rows stand on either side of a step in the rule.
 */
#include <gmock/gmock.h>

#include "rewards/level/Experience.h"
#include "rewards/level/LevelDialog.h"
#include "rewards/level/LevelUpAwardController.h"
#include "rewards/login/LoginDays.h"
#include "rewards/missions/Achievement.h"
#include "rewards/station/StationOffer.h"

using testing::ElementsAre;

// The bonus is 0 for 4 stars, 2 from 5 to 10, 10 at 11, 20 at 21 and 30, and 50 at 31. The
// neighbours 4 and 5, 10 and 11, 30 and 31 pin where it changes.
TEST(Experience, LargerGroupsEarnABonus) {
    const std::map<unsigned, unsigned> gains{{4, 4},   {5, 7},   {10, 12}, {11, 21},
                                             {21, 41}, {30, 50}, {31, 81}};
    for (const auto& [stars, gain] : gains) EXPECT_EQ(experienceForStars(stars), gain) << stars;
}

// From level 11 to 12 the need grows by about 5 percent, from 50 to 51 by a fifth: 14940 × 1.2 =
// 17928.
TEST(Experience, NeedsGrowSlowlyToLevelFiftyAndSteeplyAfter) {
    const std::map<unsigned, unsigned> needs{{1, 200},    {11, 2228},  {12, 2339},
                                             {50, 14940}, {51, 17928}, {98, 94418340}};
    for (const auto& [level, need] : needs) EXPECT_EQ(experienceNeededAt(level), need) << level;
}

TEST(Levels, AreWrittenInBaseFour) {
    // 21 is 16 + 4 + 1, one icon for each, the largest first. 66 is 64 + 1 + 1, so an icon repeats
    // as often as its digit says and a zero digit draws none.
    EXPECT_THAT(levelIcons(21), ElementsAre("level_2.png", "level_1.png", "level_0.png"));
    EXPECT_THAT(levelIcons(66), ElementsAre("level_3.png", "level_0.png", "level_0.png"));
}

TEST(Levels, TheNextAwardLiesAboveTheLevelUntilTheLast) {
    const LevelUpAwardController awards;
    // Each value is the level of the award and its stars. Level 38 looks ahead to 40. Level 99 has
    // nothing above it and gets its own award back.
    const std::map<int, LevelAward> next{{1, {2, 2}}, {38, {40, 15}}, {95, {99, 40}}, {99, {99, 40}}};
    for (const auto& [level, award] : next) EXPECT_EQ(awards.GetNextLevelAware(level), award) << level;
}

TEST(Stations, StandAtMilestonesOnly) {
    std::vector<int> stages;
    for (int stage = 0; stage <= 65; ++stage) {
        // An empty claim is how a stage without a station is told apart.
        if (!stationOfferAt(stage).claim.empty()) stages.push_back(stage);
    }
    EXPECT_THAT(stages, ElementsAre(4, 10, 15, 20, 29, 40, 50, 60));
}

TEST(Stations, LaterOnesGrowAndRotateTheirProps) {
    EXPECT_THAT(stationOfferAt(70).video, ElementsAre(Prize{kPropLuckyStars, 50}, Prize{kPropBrush, 2}));
    EXPECT_THAT(stationOfferAt(110).claim, ElementsAre(Prize{kPropLuckyStars, 45}));
    EXPECT_THAT(stationOfferAt(110).video, ElementsAre(Prize{kPropLuckyStars, 70}, Prize{kPropHammer, 4}));
}

TEST(LoginRun, GoesOnAfterOneDayAndStartsAgainWhenBrokenOrFull) {
    const LoginDays third{3, 1};
    // A negative gap, as when the clock was set back, changes nothing, and neither does the same
    // day.
    EXPECT_EQ(third.after(-2), third);
    EXPECT_EQ(third.after(0), third);
    EXPECT_EQ(third.after(1), (LoginDays{4, 1}));
    EXPECT_EQ(third.after(2), (LoginDays{1, 0}));
    // The run ends at seven days. The next day starts at 1, with the second number cleared as
    // after a broken run.
    EXPECT_EQ((LoginDays{7, 7}.after(1)), (LoginDays{1, 0}));
}

TEST(MissionTasks, CountOrCompareAsTheirKindAsks) {
    using enum AchievementType;
    const auto of = [](AchievementType type, int sub, int amount) {
        return Achievement{type, sub, amount, 0, 0, ""};
    };
    struct Case {
        Achievement goal;
        std::vector<Achievement> events;
        int progress;
    };
    // Popped stars add up: with subtype 6 every colour counts, and 60 + 60 is capped at 100, while
    // subtype 2 takes only its own 60. Levels are compared, so 6 and then 7 give 7 and not 13. A
    // score of 950 is capped at 900, and the 20 after it does not pull it down.
    const std::vector<Case> cases{
        {of(StarsPopped, 6, 100), {of(StarsPopped, 1, 60), of(StarsPopped, 2, 60)}, 100},
        {of(StarsPopped, 2, 100), {of(StarsPopped, 1, 60), of(StarsPopped, 2, 60)}, 60},
        {of(PlayerLevel, 1, 10), {of(PlayerLevel, 1, 6), of(PlayerLevel, 0, 1), of(PlayerLevel, 1, 7)}, 7},
        {of(StagesPassed, 0, 2), {of(StagesPassed, 1, 9), of(StagesPassed, 0, 1), of(PlayerLevel, 0, 1)}, 1},
        {of(PropsUsed, 1, 2), {of(PropsUsed, 1, 1), of(PropsUsed, 2, 1)}, 1},
        {of(StarUnionScore, 1, 900), {of(StarUnionScore, 0, 950), of(StarUnionScore, 0, 20)}, 900},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(completionEventOf(test.goal));
        AchievementEvent task(test.goal);
        // Counting also feeds the events to the task, so its progress may only be read afterwards.
        // handleEvent returns true just for the event that finishes the task, hence at most once.
        const auto completions = std::ranges::count_if(
            test.events, [&](const Achievement& event) { return task.handleEvent(event); });
        EXPECT_EQ(task.complete, test.progress);
        EXPECT_EQ(completions, test.progress == test.goal.amount ? 1 : 0);
    }
}
