/*
 * Checks the chain of titles that cleared stages earn: how it is read from its file, how progress
 * moves along it, and how its screen, prize dialog and guide behave. Progress is either earned by
 * play or planted as saved settings before the game starts. Prizes are then counted after a
 * restart, so a prize paid twice or not saved shows up there. The last tests leave play aside and
 * read the chain files directly.
 */
#include "app/storage/Json.h"
#include "app/widgets/NewPlayerGuide.h"
#include "rewards/titles/TAPrizeLayer.h"
#include "rewards/titles/TAchievementLayer.h"
#include "rewards/titles/TAchievementManager.h"
#include "tests/rewards/RewardsGame.h"

namespace {

class Titles : public RewardsGame {
protected:
    // Both strings have one entry for each title from the first on, and may be shorter than the
    // chain of ten. In the award states, 2 is a title already paid and 1 is one reached but not
    // yet claimed. It has to run before play(), which reads the settings.
    void plantProgress(const std::string& locks, const std::string& awardStates) {
        plant("classic_achievement_lock", locks);
        plant("classic_achievement_awardstate", awardStates);
    }

    static void openScreen(Player& player) {
        player.tap("Achievement/menu_button.png");
        settle(player);
        EXPECT_TRUE(player.sees<TAchievementLayer>());
    }

    static void closeScreen(Player& player) {
        player.tap("ActiveCenter/quit.png");
        EXPECT_FALSE(player.sees<TAchievementLayer>());
        EXPECT_FALSE(hub().inputLocked);
    }

    /// Taps until no guide is left, and lists the steps that were shown.
    static std::vector<int> tapThroughGuide(Player& player) {
        std::vector<int> steps;
        // The bound of nine keeps a guide that does not end from hanging the test. The list then
        // differs from the expected one and the test fails.
        for (const auto* guide = NewPlayerGuide::getInstance(); guide->isActive() && steps.size() < 9;) {
            steps.push_back(guide->guideId());
            settle(player);
            player.tap(winSize().center());
        }
        return steps;
    }
};

TEST_F(Titles, ClearingTheStagesEarnsATitleThatPaysOnce) {
    // Stages count from 0, so clearing stage 1 makes two cleared stages. That earns the first
    // title and shows as 2/4 on the next.
    resumeWith({.board = {"RR"}, .score = 9000, .stage = 1}, [](Player& player) {
        EXPECT_EQ(titles().tasks()[0].awardState, kTitleInProgress);
        player.tap(at(0, 0));
        // Both states are awaited in turn, since waiting for Play alone could be met by the stage
        // that is just ending.
        waitForState(player, StateId::Stage);
        waitForState(player, StateId::Play);
        waitForRest(player);
        player.pressBack();
        player.wait(1);
        EXPECT_TRUE(player.sees("Achievement/dot.png"));

        openScreen(player);
        // The second press finds the title already paid, so the restart below counts 3 stars and
        // not 6.
        for (int press = 0; press < 2; ++press) {
            player.tap("Achievement/get.png");
            player.wait(3);
        }
        EXPECT_TRUE(player.sees("cell_bg0.png"));
        EXPECT_TRUE(player.sees("2/4 stages"));
        closeScreen(player);
        EXPECT_FALSE(player.sees("Achievement/dot.png"));
    });
    // Titles count from 1 in index but from 0 in tasks(), so 2 is the one right after the title
    // just paid.
    expectEarnedAfterRestart(3, [](Player&) { EXPECT_EQ(titles().getCurrentTask()->index, 2); });
}

TEST_F(Titles, AHeadTitleIsClaimedInItsOwnDialog) {
    plantProgress("0:0:1", "2:0");
    // Stage 4 means four cleared stages, which is the second title's target. The title is planted
    // as not reached, so the game has to notice it.
    plantGame({.board = {"RR"}, .stage = 4});
    play([](Player& player) {
        openScreen(player);
        EXPECT_THAT(tapThroughGuide(player), testing::ElementsAre(33));
        player.tap("Achievement/get.png");
        settle(player);
        player.tap("p_get.png");
        // Sharing after the prize was taken must not pay again: 5 stars and one more hammer are
        // all that the restart may find.
        notifications::post(TAPrizeLayer::kSharedNotification);
        player.wait(3);
        EXPECT_TRUE(player.sees("Navigator"));
        closeScreen(player);
    });
    expectEarnedAfterRestart(5, [](Player&) { EXPECT_EQ(hub().getPropNum(kPropHammer), 2); });
}

TEST_F(Titles, SharingAHeadTitlePaysTwiceOverAndOnce) {
    plantProgress("0:0:0", "2:1");
    // With 0 planted here, the claim needs no tap through a guide first, unlike in the test above.
    plant("is_first_complete_achievement", 0);
    play([](Player& player) {
        openScreen(player);
        player.tap("Achievement/get.png");
        settle(player);
        // One share doubles the prize to 10 stars and two hammers, which with the first hammer
        // makes 3. The second post has to be ignored.
        for (int share = 0; share < 2; ++share) notifications::post(TAPrizeLayer::kSharedNotification);
        player.wait(3);
        closeScreen(player);
    });
    expectEarnedAfterRestart(10, [](Player&) { EXPECT_EQ(hub().getPropNum(kPropHammer), 3); });
}

TEST_F(Titles, ANewPlayerIsShownTheButtonAndThenTheScreenOnce) {
    launch.greetings = true;
    play([](Player& player) {
        EXPECT_THAT(tapThroughGuide(player), testing::ElementsAre(28, 29));
        openScreen(player);
        EXPECT_THAT(tapThroughGuide(player), testing::ElementsAre(30, 31, 32));
        closeScreen(player);
        openScreen(player);
        EXPECT_THAT(tapThroughGuide(player), testing::IsEmpty());
    });
    play([](Player& player) { EXPECT_THAT(tapThroughGuide(player), testing::IsEmpty()); });
}

TEST_F(Titles, PressingTheLevelBadgeOnlyMovesTheWelcomeOn) {
    launch.greetings = true;
    play([](Player& player) {
        settle(player);
        // The guide's first step is up, so this tap counts as the one that moves it on. The badge
        // must not open anything, and only step 29 is left.
        player.tap("bg_indicator.png");
        EXPECT_FALSE(player.sees("text_level.png"));
        EXPECT_THAT(tapThroughGuide(player), testing::ElementsAre(29));
    });
}

TEST_F(Titles, TheListOpensAtTheTitleInProgressAndCanBeDraggedAnywhere) {
    // Four titles are paid and the fifth is reached. The sixth has no entry in either list and
    // must still be opened as the one in progress.
    plantProgress("1:0:0:0:0", "2:2:2:2:1");
    play([](Player& player) {
        EXPECT_EQ(titles().taskInProgress()->index, 6) << "a title that follows a reached one is opened";
        // Taken before the screen covers the button. Dragging from this point shows that the
        // hidden button does not swallow the touch.
        const Vec2 overButton = player.find("Achievement/menu_button.png")->worldBox().center();
        openScreen(player);
        const auto* list = player.find<ScrollView>();
        // The offset is where the content's lower edge lies. At view height minus content height
        // the upper edges meet, and at 0 the lower ones do, so dragging upwards ends at 0.
        EXPECT_FLOAT_EQ(list->getContentOffset().y, list->height() - list->getContainerSize().height);
        for (int drag = 0; drag < 3; ++drag) player.drag(overButton, overButton + Vec2{0, 150});
        player.wait(3);
        EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
    });
    plantProgress("0:0:0:0:0:0:0:0:0:0", "2:2:2:2:2:2:2:2:2:2");
    play([](Player& player) {
        openScreen(player);
        EXPECT_TRUE(player.seesTextWith("every title"));
        EXPECT_FLOAT_EQ(player.find<ScrollView>()->getContentOffset().y, 0);
    });
}

TEST_F(Titles, WithoutAChainTheScreenStillOpensAndCloses) {
    play([](Player& player) {
        const std::string assets = files::fullPath("");
        const TempFolder noAssets;
        files::setAssetFolder(noAssets.path().string());
        // Built while the asset folder is empty, so it finds no chain to read. The real folder
        // comes back at once, because the screen below needs its pictures.
        TAchievementManager empty;
        files::setAssetFolder(assets);
        auto* usual = std::exchange(Singleton<TAchievementManager>::instance, &empty);
        empty.onUpdate();
        hub().addChild(make<TAchievementLayer>(), 300);
        settle(player);
        EXPECT_FALSE(player.sees("Achievement/get.png"));
        closeScreen(player);
        // The manager made above is a local and ends with this block, so the singleton must not go
        // on pointing at it.
        Singleton<TAchievementManager>::instance = usual;
    });
}

TEST(TitleChain, SkipsEmptySectionsAndStopsAtABrokenOne) {
    // A adds no title but still counts as a section, which makes B the second. C's task is no list
    // and ends the chain there, so D is not read although it is sound.
    const Json::Value file =
        parseJson(R"([{"event": "other", "data": [{"task": [{}]}]}, {"event": "classics", "data": [
        {"head": "A", "task": []},
        {"head": "B", "task": [{"target": 3}, {"target": 7}]},
        {"head": "C", "task": 1},
        {"head": "D", "task": [{"target": 9}]}]}])");
    const auto chain = parseTitleChain(file, false);
    ASSERT_EQ(chain.size(), 2U);
    // The section target is that of the section's last title, so B's first title carries 7 beside
    // its own target of 3.
    EXPECT_EQ(std::tie(chain[0].section, chain[0].head, chain[0].sectionTarget), std::tuple(2, "B", 7));
    EXPECT_EQ(parseTitleChain(file, true)[0].sectionTarget, 2);
}

TEST_F(Titles, BothLanguagesHaveTheSameRisingChain) {
    withoutGame([] {
        const auto english = parseTitleChain(readJson("t_achievement_en.json"), false);
        const auto chinese = parseTitleChain(readJson("t_achievement_ch.json"), false);
        ASSERT_EQ(english.size(), 10U);
        ASSERT_EQ(chinese.size(), 10U);
        for (std::size_t index = 0; index < english.size(); ++index) {
            const taClassicTask& task = english[index];
            EXPECT_EQ(task.target, chinese[index].target);
            EXPECT_EQ(task.awards, chinese[index].awards);
            EXPECT_EQ(task.isHeadTask, task.target == task.sectionTarget);
            // The first target is compared with 0, so it has to be positive, and each later one
            // has to be greater than the one before.
            EXPECT_GT(task.target, index > 0 ? english[index - 1].target : 0);
        }
    });
}

}  // namespace
