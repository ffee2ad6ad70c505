/*
 * Plays link stars through the real screens: levels are solved by dragging along their stored
 * solutions, and results are read from saved settings, sounds, analytics and the mailbox. Progress
 * and balance are planted before a launch, since the game reads them on its way in. The tests
 * cover winning, moving between levels, the price of hints, the reward video and the tutorial.
 */
#include "classic/hub/MainLayer.h"
#include "linkstars/data/LangUtil.h"
#include "linkstars/screens/PopupBase.h"
#include "linkstars/screens/SelectBagLayer.h"
#include "rewards/shop/ShopLayer.h"
#include "tests/linkstars/LinkStarsTest.h"

namespace {

using testing::Contains;
using testing::Not;

constexpr int kInterstitial = mailboxValue(Request::Interstitial);

class LinkPackage : public LinkStars, public testing::WithParamInterface<int> {};

TEST_P(LinkPackage, EverySolutionDrawnByHandIsPerfect) {
    const std::string package = fmt::format("Gamelevel{:02}", GetParam());
    // Only the first level is open at the start, so the run also proves that each win opens the
    // level after it.
    plant(package, openUpTo(1));
    play([&](Player& player) {
        enterLevel(player, linkText(package), 1);
        for (int level = 1; level <= 30; ++level) {
            // Clears what earlier levels left, so the checks below see this level's events alone.
            player.forgetEvents();
            solve(player, level);
            ASSERT_EQ(LevelData::getLevelList(package).resultOf(level), kLevelPerfect) << "level " << level;
            // The text carries the board's size, which is the package number plus 4: level 3 of
            // package 1 contains 5*5 and 3.
            EXPECT_THAT(player.analytics(),
                        Contains(fmt::format("通过星星连线{0}*{0}第{1}关", GetParam() + 4, level)));
            // The condition serves as a count of 1 or 0: one interstitial at every fifth level
            // from package 4 on, and none in the three free packages.
            EXPECT_EQ(std::ranges::count(player.mailbox(), kInterstitial), GetParam() > 3 && level % 5 == 0);
            tapAndWait(player, level < 30 ? "Next Level" : "More Levels");
        }
        scrollTo(player, linkText(package));
        EXPECT_TRUE(player.sees("30/30"));
    });
}

// The upper end is excluded, so this runs packages 1 to 10.
INSTANTIATE_TEST_SUITE_P(All, LinkPackage, testing::Range(1, 11));

TEST_F(LinkStars, ASolvedBoardOfTheLargestSizeIsDrawnInFewBatches) {
    plant("Gamelevel10", openUpTo(5));
    play([](Player& player) {
        enterLevel(player, "Cosmos 14×14", 5);
        solve(player, 5);
        EXPECT_LE(player.shot().draws, 40);
    });
}

TEST_F(LinkStars, AnExtraMoveOnlyPassesTheLevel) {
    play([](Player& player) {
        enterLevel(player, "Spark 5×5", 1);
        const std::vector<LinkPath> paths = solutionOf(1);
        // Draws the second path early; solve() then draws the first and this one again, which
        // takes more moves than there are paths.
        drawPath(player, paths[1]);
        EXPECT_TRUE(player.heard("m1.mp3"));
        solve(player, 1);
        EXPECT_EQ(settings::getString("Gamelevel01"), "level1|1;level2|0");
        player.wait(kArrivalSeconds);
        EXPECT_EQ(player.find<ProgressTimer>()->getPercentage(), 65);

        // The popup lies over the reset button, so this tap must not restart the board, which
        // would lose the 100%.
        tapAndWait(player, "reset.png");
        EXPECT_TRUE(player.sees("100%")) << "the popup shields the buttons";
        tapAndWait(player, "popupClose.png");
        EXPECT_TRUE(player.sees<SelectBagLayer>());
        EXPECT_THAT(player.mailbox(), Not(Contains(kInterstitial)));
    });
}

// The drag gives only the path's ends and corners, so the game has to fill in the cells that the
// finger jumped over.
TEST_F(LinkStars, AStrokeThatRushesStraightOnSkipsNoCell) {
    play([](Player& player) {
        enterLevel(player, "Spark 5×5", 1);
        const LinkPath path = solutionOf(1).front();
        LinkPath corners{path.front()};
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            // Cell numbers change by 1 sideways and by 5 downwards, so a change of step marks a
            // corner: 0, 1, 2, 7 is reduced to 0, 2, 7.
            if (path[i + 1] - path[i] != path[i] - path[i - 1]) corners.push_back(path[i]);
        }
        corners.push_back(path.back());
        // A solution made of corners alone would skip no cell and prove nothing.
        ASSERT_LT(corners.size(), path.size());
        drawPath(player, corners);
        EXPECT_TRUE(player.heard("m1.mp3"));
        EXPECT_TRUE(player.sees(fmt::format("1/{}", solutionOf(1).size())));
    });
}

TEST_F(LinkStars, TheArrowsLeadOnlyToOpenLevels) {
    plant("Gamelevel01", openUpTo(2));
    play([](Player& player) {
        enterLevel(player, "Spark 5×5", 1);
        // The arrows sit 40 to either side of the reset button. With two levels open, left of
        // level 1 and right of level 2 lead nowhere.
        for (const auto& [arrow, title] :
             {std::pair{-40, "Level 1"}, {40, "Level 2"}, {40, "Level 2"}, {-40, "Level 1"}}) {
            player.tap(player.find("reset.png")->worldBox().center() + Vec2(arrow, 0));
            player.wait(kArrivalSeconds);
            EXPECT_TRUE(player.sees(title));
            // The old board has to be gone once the new one has arrived.
            EXPECT_EQ(player.findAll<GamePlay>().size(), 1);
        }
    });
}

TEST_F(LinkStars, BoughtHintsGetDearerUntilTheNextDay) {
    plantBalance(100);
    const auto buy = [](Player& player, std::initializer_list<int> prices) {
        enterLevel(player, "Meteor 7×7", 1);
        for (int price : prices) {
            // The balance before comes from memory and the one after from the settings, so the
            // price must be saved at once.
            const int before = g_mainLayer->luckyStars;
            player.tap("promptBut.png");
            EXPECT_EQ(before - settings::getInt("luckystars"), price);
        }
    };
    play([&](Player& player) { buy(player, {0, 8, 10}); });
    play({.clock = Launch::kUsualClock + 3600}, [&](Player& player) { buy(player, {15, 20}); });
    // A new day brings the price back to 8 but no new free hint. The balance runs 100, 82, 47 and
    // then 14, too little for the next price of 20, so the last tap takes nothing and opens the
    // shop.
    play({.clock = Launch::kUsualClock + Launch::kDay}, [&](Player& player) {
        buy(player, {8, 10, 15, 0});
        player.waitForScene();
        EXPECT_TRUE(player.sees<ShopLayer>()) << "fourteen lucky stars buy no fourth hint";
    });
}

TEST_F(LinkStars, AHintWithNothingToDrawIsFreeAndAHintedWinCountsOnce) {
    plantBalance(200);
    play([](Player& player) {
        enterLevel(player, "Spark 5×5", 1);
        const std::vector<LinkPath> paths = solutionOf(1);
        player.tap("promptBut.png");
        EXPECT_EQ(player.findAll("dui.png").size(), 2);
        // Redrawing just the first two cells breaks the hinted path, which takes the marks off
        // both its dots.
        drawPath(player, {paths[0][0], paths[0][1]});
        EXPECT_FALSE(player.sees("dui.png"));
        for (std::size_t i = 1; i < paths.size(); ++i) drawPath(player, paths[i]);
        // The first path has used its hint and the others are joined, so nothing is left to draw
        // and nothing is charged.
        player.tap("promptBut.png");
        EXPECT_EQ(g_mainLayer->luckyStars, 200);

        tapAndWait(player, "reset.png");
        // After the reset the hints solve the whole board, and the win must sound once.
        for (std::size_t i = 0; i < paths.size(); ++i) player.tap("promptBut.png");
        const auto isWin = [](const auto& sound) { return sound.file.ends_with("pass.mp3"); };
        EXPECT_EQ(std::ranges::count_if(player.sounds(), isWin), 1);
    });
}

TEST_F(LinkStars, TheFloatingVideoPaysOnceEvenAfterAReplay) {
    plant("Gamelevel04", openUpTo(5));
    play([](Player& player) {
        enterLevel(player, "Comet 8×8", 5);
        // Replaying before the video is watched keeps the offer; replaying after it, further down,
        // must not bring the offer back.
        tapAndWait(player, "reset.png");
        player.tap(player.find<MenuItem>());
        player.watchVideo();
        player.waitFor("x3", 1);
        tapAndWait(player, "reset.png");
        EXPECT_FALSE(player.sees<MenuItem>());
    });
}

TEST_F(LinkStars, TheTutorialTakesTheTouchesOfItsSixSteps) {
    play([](Player& player) {
        player.open("links-tutorial");
        for (int step = 0; step < 6; ++step) {
            player.wait(2);
            // Five steps want the hint button and the sixth wants the level's title. The taps on
            // the hint button cost no hint, as the x1 afterwards shows.
            player.tap(step < 5 ? "promptBut.png" : "Level 1");
        }
        EXPECT_TRUE(player.sees("x1"));
        player.tap("promptBut.png");
        EXPECT_TRUE(player.sees("x0"));
    });
}

}  // namespace
