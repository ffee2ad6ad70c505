/*
 * Follows experience from a pop on the board to a new level, its award pop-up and the stars paid
 * for it. Most tests plant a level just short of the next, resume a small board and tap it, which
 * raises the pop-up, then claim the award directly or through a video. The pop-up locks the hub's
 * input until the last award is closed. Paying is checked against the balance, often once more
 * after a restart.
 */
#include "rewards/level/LevelIndicator.h"
#include "rewards/level/LevelUpAwardLayer.h"
#include "rewards/level/PersonalProfile.h"
#include "tests/rewards/RewardsGame.h"

namespace {

/// Five red stars, worth seven points of experience, beside a pair that keeps the stage going.
const SavedGame kFiveReds{.board = {"RRRRRGG"}};

class Level : public RewardsGame {
protected:
    // Writes to the saved settings, so it has to come before the play that should start from these
    // values.
    void plantLevel(int level, int experience) {
        plant("profile_level", level);
        plant("profile_exp", experience);
    }

    static PersonalProfile& profile() { return *Singleton<PersonalProfile>::get(); }

    /// Pops the player from level 4 to 5, which pays three stars.
    void reachLevelFive(const Play& body) {
        // Five reds give 7 points, and 437 + 7 = 444. Level 4 needs 439, so the player reaches
        // level 5 with 5 points left over.
        plantLevel(4, 437);
        resumeWith(kFiveReds, [&](Player& player) {
            player.tap(at(0, 0));
            ASSERT_TRUE(player.sees<LevelUpAwardLayer>());
            body(player);
        });
    }
};

TEST_F(Level, AnAwardIsClaimedOnceAndKept) {
    reachLevelFive([](Player& player) {
        EXPECT_TRUE(hub().inputLocked);
        EXPECT_TRUE(player.sees("×3"));
        player.tap("SettleAccounts/get.png");
        EXPECT_FALSE(player.sees<LevelUpAwardLayer>());
        EXPECT_FALSE(hub().inputLocked);
        EXPECT_EQ(earned(), 3);
    });
    expectEarnedAfterRestart(3, [](Player& player) {
        EXPECT_TRUE(player.sees("Lv.5"));
        EXPECT_EQ(profile().experience(), 5U);
        EXPECT_FALSE(player.sees<LevelUpAwardLayer>());
    });
}

/// Whether the node is the pop-up or lies inside it.
bool inAward(const Node* node) {
    for (; node; node = node->getParent()) {
        if (dynamic_cast<const LevelUpAwardLayer*>(node)) return true;
    }
    return false;
}

// Eleven reds earn both a level and a cheer at once. The cheer may be drawn over the pop-up only
// where it leaves the pop-up's text uncovered.
TEST_F(Level, ACheerEarnedWithTheLevelLiesUnderTheAward) {
    plantLevel(4, 437);
    resumeWith({.board = {"RRRRRR", "RRRRRG"}}, [](Player& player) {
        player.tap(at(0, 0));
        ASSERT_TRUE(player.sees<LevelUpAwardLayer>());
        int framesCheered = 0;
        for (int frame = 0; frame < 4 * 60; ++frame, player.step()) {
            const std::vector<Node*> shown = drive::visibleNodes();
            // The nodes come in drawing order, so this is the first one drawn for the pop-up. With
            // no pop-up on screen it is the end, and every cheer then counts as lying under it.
            const auto award = std::ranges::find_if(shown, inAward);
            for (auto cheer = shown.begin(); cheer != shown.end(); ++cheer) {
                if ((*cheer)->pictureName().find("combo_awesome") == std::string::npos) continue;
                ++framesCheered;
                // Drawn before the pop-up, it lies under it.
                if (cheer < award) continue;
                for (const Node* text : shown) {
                    if (!inAward(text) || text->shownText().empty()) continue;
                    EXPECT_FALSE(drive::boxInFrame(**cheer).intersects(drive::boxInFrame(*text)))
                        << "frame " << frame << ", " << text->shownText();
                }
            }
        }
        // Without this the test would pass if no cheer had appeared at all.
        EXPECT_GT(framesCheered, 60);
    });
}

TEST_F(Level, AVideoDoublesTheAwardAndASkippedOneLeavesItOnOffer) {
    reachLevelFive([](Player& player) {
        player.tap("SettleAccounts/video_get.png");
        // The skipped video must pay nothing and leave the button in place, since the same button
        // is tapped again below. The watched one then pays 2 × 3 = 6.
        player.skipVideo();
        player.wait(2.1);
        EXPECT_EQ(earned(), 0);
        player.tap("SettleAccounts/video_get.png");
        player.watchVideo();
        settle(player);
        EXPECT_FALSE(player.sees<LevelUpAwardLayer>());
    });
    expectEarnedAfterRestart(6);
}

TEST_F(Level, AVideoThatEndsAfterTheClaimPaysNothing) {
    reachLevelFive([](Player& player) {
        player.tap("SettleAccounts/video_get.png");
        player.skipVideo();
        player.wait(2.1);
        player.tap("SettleAccounts/get.png");
        // The answer for the video arrives after the plain claim. It must neither double the 3
        // stars nor pay them again.
        player.reply(kReplyVideoWatched);
        player.wait(3);
        EXPECT_EQ(earned(), 3);
    });
}

TEST_F(Level, StackedAwardsEachPayWhatTheyShow) {
    launch.videos = false;
    plantLevel(1, 5000);
    play([](Player& player) {
        // Four pops lead from level 1 to 5, and two of the levels on the way carry an award: level
        // 2 with 2 stars and level 5 with 3. The later one lies on top, so 3 is paid first. Input
        // stays locked until the second is closed.
        for (int pop = 0; pop < 4; ++pop) profile().AddExpByBlocks(2);
        EXPECT_EQ(profile().level(), 5U);
        EXPECT_FALSE(player.sees("SettleAccounts/video_get.png"));
        player.tap("SettleAccounts/get.png");
        EXPECT_EQ(earned(), 3);
        EXPECT_TRUE(hub().inputLocked);
        player.tap("SettleAccounts/get.png");
        EXPECT_EQ(earned(), 3 + 2);
        EXPECT_FALSE(hub().inputLocked);
    });
    expectEarnedAfterRestart(3 + 2, [](Player& player) { EXPECT_FALSE(player.sees<LevelUpAwardLayer>()); });
}

TEST_F(Level, TheReviveOfferWaitsForAnAwardFromTheLastPop) {
    plantLevel(4, 437);
    // The five reds are the whole board, so this one pop both ends the stage and raises the level.
    resumeWith({.board = {"RRRRR"}, .stage = 5}, [](Player& player) {
        player.tap(at(0, 0));
        // A long wait with the award still open. The offer to revive must not get lost or take the
        // award's place in that time.
        player.wait(30);
        player.tap("SettleAccounts/get.png");
        EXPECT_EQ(earned(), 3);
        player.waitFor("life_title.png", 1);
    });
}

TEST_F(Level, EventGamesAndTheLastLevelEarnNothing) {
    // Level 98 needs 94418340 points, so any counted pop reaches level 99. In the Refill mode the
    // same pop leaves the level at 98.
    plantLevel(98, 2'000'000'000);
    play([](Player&) {
        hub().eventSubMode = EventSubMode::Refill;
        profile().AddExpByBlocks(5);
        EXPECT_EQ(profile().level(), 98U);
        hub().eventSubMode = EventSubMode::Plain;
        profile().AddExpByBlocks(5);
        // At level 99 a further pop must not add to the experience either, so the stored number
        // cannot grow without end.
        const unsigned atTheTop = profile().experience();
        profile().AddExpByBlocks(5);
        EXPECT_EQ(profile().level(), 99U);
        EXPECT_EQ(profile().experience(), atTheTop);
    });
}

TEST_F(Level, TheBadgeOpensItsDialogWithStoredNonsenseClamped) {
    // Level -7 is taken as 1, which is why the dialog names level 2 as the next. Level 1 needs 200
    // points, and with 5000 stored the rest would be -4800, but it is shown as 0.
    plantLevel(-7, 5000);
    plant("closeAllChallenge", 1);
    play([](Player& player) {
        EXPECT_FLOAT_EQ(player.find("progress.png")->getScaleX(), 56);
        player.tap("bg_indicator.png");
        settle(player);
        EXPECT_TRUE(hub().inputLocked);
        EXPECT_TRUE(player.sees("0"));
        EXPECT_TRUE(player.sees("Lv:2"));
        player.tap("text_ok_en.png");
        EXPECT_FALSE(hub().inputLocked);
        EXPECT_FALSE(settings::getBool("showdot", true));
    });
    // Above the range, 500 is taken as 99, and the level-50 request is still sent for it.
    plantLevel(500, 0);
    play([](Player& player) {
        EXPECT_TRUE(player.sees("Lv.99"));
        EXPECT_THAT(player.mailbox(), testing::Contains(mailboxValue(Request::ReachedLevel50)));
    });
}

TEST_F(Level, OverTheMenuThePopUpCoversTheTitlesButtonWholeThoughItIsStillGrowingIn) {
    launch.size = {720, 1280};
    play([](Player& player) {
        // The button, which holds its picture.
        Node* titles = player.find("menu_button.png")->getParent();
        ASSERT_TRUE(dynamic_cast<MenuItem*>(titles));
        // Holds the button at size zero when the pop-up opens, then lets it grow for a second. A
        // pop-up placed by the button's size at that moment would fall short of its final one.
        titles->setScale(0);
        titles->runAction(act::scaleTo(1, 1));
        hub().ShowLevelUpAwardDial();
        player.wait(2);
        // Compares lower edges in world coordinates once the button has its full size. The
        // pop-up's background must reach at least as far down as the button.
        EXPECT_LE(player.find("t_bg.png")->worldBox().minY(), titles->worldBox().minY())
            << "the caption shows under the pop-up";
    });
}

}  // namespace
