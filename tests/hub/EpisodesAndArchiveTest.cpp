/*
 * Covers the map of planets, each with its own saved game, and the archive of stages that can be
 * started again for stars. The tests put progress straight into the slots or the store and then go
 * through the screens, which read it. Prices and the rules for recording scores are checked
 * without any screen.
 */
#include "app/Singleton.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/archive/StageLoaderLayer.h"
#include "classic/episodes/KelvaraEpisode.h"
#include "classic/saves/ClassicsManager.h"
#include "rewards/shop/ShopLayer.h"
#include "tests/hub/HubTest.h"

namespace {

using EpisodeMap = GameTest;
using StageArchive = GameTest;
using testing::ElementsAre;
using testing::Pair;

// A reference to the live slots, so what a test writes here is what the map sees.
ClassicSlots& slots() {
    return ClassicsManager::getInstance().slots;
}

// Picture names count from 1 and slots from 0: planet 2 plays `slots()[1]`.
void tapPlanet(Player& player, int index) {
    player.tap(fmt::format("play_title_{}.png", index));
}

// Opening the map is what unlocks. Best stages of 2 and 6 leave the next planets locked, 3 and 7
// open them. The fourth stays locked, as no progress is given to the third.
TEST_F(EpisodeMap, APlanetOpensOnceTheOneBeforeHasComeFarEnough) {
    play([](Player& player) {
        for (const int beyond : {0, 1}) {
            slots()[0].maxStage = 2 + beyond;
            slots()[1].maxStage = 6 + beyond;
            director().pushScene(KelvaraEpisode::scene());
            player.tap("option_back.png");
            player.waitForScene();
            EXPECT_EQ(slots()[1].locked, beyond == 0);
            EXPECT_EQ(slots()[2].locked, beyond == 0);
            EXPECT_TRUE(slots()[3].locked);
        }
        EXPECT_FALSE(player.sees<KelvaraEpisode>());
    });
}

TEST_F(EpisodeMap, ALockedPlanetLeadsDownToTheFirstThatCanBePlayed) {
    play([](Player& player) {
        player.open("episode-map");
        tapPlanet(player, 4);
        tapPlanet(player, 3);
        // The first press turns from the locked planets to planet 2 and the second starts it.
        player.tap("Episode/btn.png");
        player.wait(1);
        EXPECT_TRUE(player.sees("Episode/bg_title_2.png"));
        player.tap("Episode/btn.png");
        waitForBoard(player);
        EXPECT_EQ(hub().currentSlot, &slots()[1]);
        EXPECT_FALSE(hub().inputLocked);
    });
}

TEST_F(EpisodeMap, AGameInProgressIsAskedAboutAndResumed) {
    play([](Player& player) {
        player.open("episode-map");
        tapPlanet(player, 1);
        waitForBoard(player);
        const ColorGrid board = hub().boardColors();
        player.pressBack();

        player.open("episode-map");
        tapPlanet(player, 1);
        // Closing the question without an answer must release the lock and leave the planet ready
        // to ask again.
        player.pressBack();
        EXPECT_FALSE(hub().inputLocked);
        tapPlanet(player, 1);
        player.tap("Yes");
        waitForBoard(player);
        EXPECT_EQ(hub().boardColors(), board);
        EXPECT_FALSE(hub().inputLocked);
    });
}

std::vector<std::pair<int, int>> scoresOf(StageManager& store) {
    std::vector<std::pair<int, int>> scores;
    for (const StageData& row : store.db_query_all()) scores.emplace_back(row.stage, row.score);
    return scores;
}

// Within ten stages the price goes up by one a stage, from 3 at stage 2 to 11 at stage 10. The
// next ten begin lower, but one above the ten before: 3 at stage 11, 4 at stage 21.
TEST(StagePrices, RiseWithinEachTenStagesAndFromOneTenToTheNext) {
    for (const auto& [stage, price] :
         std::map<int, int>{{2, 3}, {10, 11}, {11, 3}, {20, 12}, {21, 4}, {101, 16}, {102, 17}}) {
        EXPECT_EQ(StageManager::getPriceByStage(stage), price) << stage;
    }
}

// The record for stage 4 is the first to be kept and brings rows for 2 and 3 with it. The one for
// stage 9 comes later and leaves 5 to 8 without rows.
TEST_F(StageArchive, TheFirstRecordFillsInEarlierStagesAndOnlyBetterScoresCount) {
    withoutGame([] {
        StageManager store;
        // Stage 1 gets no row, nor does it count as the first record.
        store.addStageScore(1, 900);
        store.addStageScore(4, 5000);
        // Clears the marks, so that the next check shows whether the lower score of 4999 set one
        // again.
        store.undateNew();
        store.addStageScore(4, 4999);
        EXPECT_FALSE(store.hasNewState());
        // Beats the score that was filled in for stage 3, so it replaces that and marks the row as
        // new.
        store.addStageScore(3, 6001);
        EXPECT_EQ(store.getStageData(3).state, StageData::kNew);
        store.addStageScore(9, 100);
    });
    // A second store has to read everything back from disk.
    withoutGame([] {
        StageManager store;
        EXPECT_THAT(scoresOf(store), ElementsAre(Pair(2, 3000), Pair(3, 6001), Pair(4, 5000), Pair(9, 100)));
        // A stage of 0 means that there is no such row.
        EXPECT_EQ(store.getStageData(5).stage, 0);
    });
}

TEST_F(StageArchive, ADamagedStoreShowsTheHelpAndTheBackKeyOnlyLeaves) {
    // Written before the game starts, so the archive finds a file that is no database.
    saves.write("stagedatas.db", std::string(4096, 'x'));
    play([](Player& player) {
        player.open("stage-archive-empty");
        // The player hears of the loss before anything else.
        EXPECT_TRUE(player.waitUntil([&] { return player.sees<ZivarLoadingTips>(); }));
        player.waitUntil([&] { return !player.sees<ZivarLoadingTips>(); });
        player.tap("btn_back.png");
        player.tap("quit_button.png");
        player.pressBack();
        player.step();
        EXPECT_FALSE(player.sees<StageLoaderLayer>());
        EXPECT_FALSE(hub().inputLocked);
    });
}

// Stage 9 costs 10 stars. With 9 the button leads to the shop; 3 more make 12, and the start
// leaves 2.
TEST_F(StageArchive, ARowStartsItsOwnStageForItsPriceOrLeadsToTheShop) {
    play([](Player& player) {
        // The shared store, which the archive's screen reads too.
        StageManager& store = *Singleton<StageManager>::get();
        store.addStageScore(2, 3100);
        store.addStageScore(9, 21000);
        hub().luckyStars = 9;
        player.open("stage-archive-empty");
        player.tap("btn_begin.png");
        player.waitForScene();
        EXPECT_TRUE(player.sees<ShopLayer>());
        player.tap("option_back.png");
        player.waitForScene();

        hub().addProp(kPropLuckyStars, 3);
        player.tap("btn_begin.png");
        player.tap("btn_back.png");
        waitForBoard(player);
        // Counts from 0, so 8 is stage 9: the row tapped was the later one, not stage 2.
        EXPECT_EQ(hub().stageIndex, 8);
        EXPECT_EQ(hub().score, 21000);
        EXPECT_EQ(settings::getInt("luckystars"), 2);
        // Both rows were new when added; going through the archive has cleared the marks.
        EXPECT_FALSE(store.hasNewState());
        EXPECT_FALSE(player.sees<StageLoaderLayer>());
    });
}

}  // namespace
