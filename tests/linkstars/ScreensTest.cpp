/*
 * Walks through the package list, the level grid and the way back to the main menu. Packages open
 * either by reaching the last level of the one before or by watching a video, and the saved
 * settings show which did. Several tests put touches or video replies at awkward moments, such as
 * during a change of screen, by leaving out the usual wait.
 */
#include "classic/hub/MainLayer.h"
#include "desktop/Options.h"
#include "linkstars/screens/SelectBagLayer.h"
#include "linkstars/screens/nowLevelsLayer.h"
#include "tests/linkstars/LinkStarsTest.h"

namespace {

TEST_F(LinkStars, ReachingAPackagesLastLevelOpensTheNextPackage) {
    plant("Gamelevel03", openUpTo(29));
    play({.videos = false}, [](Player& player) {
        enterLevel(player, "Meteor 7×7", 29);
        EXPECT_FALSE(settings::has("Gamelevel04"));
        // Winning level 29 opens level 30, and reaching that is enough to open package 4; level 30
        // need not be won. Package 5 stays shut and names package 4 as its condition.
        solve(player, 29);
        tapAndWait(player, "popupClose.png");
        EXPECT_EQ(settings::getString("Gamelevel04"), "level1|0");
        EXPECT_FALSE(settings::has("Gamelevel05"));
        EXPECT_TRUE(player.seesTextWith("Reach the last level\nof Comet 8×8 to unlock"));
    });
}

TEST_F(LinkStars, AVideoOpensItsPackageAndTheListKeepsItsPlace) {
    play([](Player& player) {
        enterList(player);
        scrollTo(player, "Cosmos 14×14");
        const Vec2 offset = player.find<ScrollView>()->getContentOffset();
        player.tap("deblock_video.png");
        // A skipped video earns nothing, and the same button must work again afterwards.
        player.skipVideo();
        EXPECT_FALSE(settings::has("Gamelevel10"));
        player.tap("deblock_video.png");
        player.watchVideo();
        player.wait(kArrivalSeconds);
        EXPECT_EQ(settings::getString("Gamelevel10"), "level1|0");
        // The row's state has changed by now, yet the list must not jump back to its top.
        EXPECT_EQ(player.find<ScrollView>()->getContentOffset(), offset);
    });
}

TEST_F(LinkStars, ALateVideoResultHarmsNoOpenPackage) {
    plant("Gamelevel01", "level1|2;level2|0");
    play([](Player& player) {
        enterList(player);
        scrollTo(player, "Cosmos 14×14");
        player.tap("deblock_video.png");
        player.skipVideo();
        scrollTo(player, "Spark 5×5");
        // There is no wait after this tap, so the late reply arrives while the grid is still on
        // its way in.
        player.tap("Spark 5×5");
        player.reply(kReplyVideoWatched);
        player.wait(kArrivalSeconds);
        EXPECT_EQ(settings::getString("Gamelevel01"), "level1|2;level2|0");
        // The reward goes to the package whose video was asked for, not to the one the player has
        // entered since. Package 1 keeps its results, and the player is not sent back to the list.
        EXPECT_EQ(settings::getString("Gamelevel10"), "level1|0");
        EXPECT_TRUE(player.sees<nowLevelsLayer>());
        EXPECT_FALSE(player.sees<SelectBagLayer>());
    });
}

TEST_F(LinkStars, ScrollingTheListSlowlyOpensNothing) {
    play([](Player& player) {
        enterList(player);
        Vec2 finger = player.find("Meteor 7×7")->worldBox().center();
        player.press(finger);
        // Each step of 2 is small, but together they move the finger 80 away, so the release must
        // count as the end of a scroll and not as a tap on the row.
        for (int i = 0; i < 40; ++i) player.moveTo(finger += Vec2(0, 2));
        player.release(finger);
        player.wait(kArrivalSeconds);
        EXPECT_FALSE(player.heard("click.mp3"));
    });
}

TEST_F(LinkStars, TheGridTakesOneTapAndNoneOnALockedLevel) {
    plant("Gamelevel01", openUpTo(2));
    play([](Player& player) {
        enterList(player);
        tapAndWait(player, "Spark 5×5");
        // All three numbers are looked up before the first tap, as the grid may be leaving by the
        // second. Level 3 is locked and ignored, level 2 opens, and the tap on level 1 comes too
        // late.
        for (Node* number : {player.find("3"), player.find("2"), player.find("1")}) player.tap(number);
        player.wait(kArrivalSeconds);
        EXPECT_EQ(player.findAll<GamePlay>().size(), 1);
        EXPECT_TRUE(player.sees("Level 2"));
    });
}

TEST_F(LinkStars, BrokenDataStillLeavesAWayBack) {
    namespace fs = std::filesystem;
    // Works on a copy of the assets, so the damage never reaches the bundled ones.
    TempFolder assets;
    fs::copy(desktop::bundledAssetFolder(), assets.path(), fs::copy_options::recursive);
    fs::remove(assets.path() / "flowRes/Language_English.txt");
    fs::remove(assets.path() / "flowRes/data/Topic.csv");
    assets.write("flowRes/data/Package.csv",
                 "content,state,state_value,count\nGamelevel01,0,0,7\nOther,1,9,1\n");
    // A 5 by 5 board has cells 0 to 24, so the path through 99 and 100 makes the level unplayable,
    // and no bricks appear.
    assets.write("flowRes/data/Gamelevel01.csv", "row,col,data\n5,5,1|2|3;99|100\n");
    play({.videos = false, .allowMissing = true, .assets = assets.path()}, [](Player& player) {
        enterList(player);
        // Without the language file the row cannot be found by its usual title, so it is tapped by
        // its count of finished levels.
        tapAndWait(player, "0/7");
        tapAndWait(player, "1");
        EXPECT_FALSE(player.sees<Brick>());
        tapAndWait(player, "promptBut.png");
        // A hint asked for on the empty board must not be used up.
        EXPECT_TRUE(player.sees("x1"));
        tapAndWait(player, "return.png");
        EXPECT_TRUE(player.sees<nowLevelsLayer>());
    });
}

TEST_F(LinkStars, VideosGoElsewhereOnceTheModeIsLeft) {
    play([](Player& player) {
        enterLevel(player, "Spark 5×5", 1);
        // Three steps back: from the board to the grid, to the list, to the main menu.
        for (int screen = 0; screen < 3; ++screen) tapAndWait(player, "return.png");
        const int before = g_mainLayer->luckyStars;
        MainLayer::watchForGiftStars();
        player.watchVideo();
        // The reward must now reach the gift stars; a package list still listening for video
        // results would have taken it.
        player.waitUntil([&] { return g_mainLayer->luckyStars > before; }, 5);
    });
}

}  // namespace
