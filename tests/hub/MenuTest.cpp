/*
 * Works the main menu, its options panel and the hub of other modes through taps and keys. Much of
 * it concerns what lies on top of what: a question, a notice, a toast or a guide must keep taps
 * from the buttons beneath it and give them back once it goes. Where something has to be
 * remembered, a second `play` in the same test starts the game again on the same saves. Fades are
 * checked by the opacity that reaches the screen, not by a node's own.
 */
#include "app/SoundManager.h"
#include "app/effects/MovingLabel.h"
#include "app/text/LanguageUtil.h"
#include "app/widgets/AlertView.h"
#include "app/widgets/GuideLayout.h"
#include "app/widgets/HelpLayer.h"
#include "app/widgets/NewPlayerGuide.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/hub/OptionPanel.h"
#include "classic/menu/MenuState.h"
#include "classic/menu/MoreGameLayer.h"
#include "engine/io/FailedWrites.h"
#include "rewards/level/LevelIndicator.h"
#include "tests/hub/HubTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

using MainMenu = GameTest;
using Options = GameTest;
using ModesHub = GameTest;

void leaveAGameWithScore(Player& player, int score) {
    startClassicGame(player);
    // Set by hand as a mark, so a restored game can be told from a new one, which starts at 0.
    hub().score = score;
    player.pressBack();
    // Gives the menu time to come back in full.
    player.wait(1);
}

void openModesHub(Player& player) {
    player.tap("menu_moregame.png");
    player.waitForScene();
}

std::vector<const Node*> shownMenuButtons() {
    std::vector<const Node*> shown;
    for (const Node* button : hub().getChildByTag(hub_tag::kMainMenu)->getChildren()) {
        if (button->isShown()) shown.push_back(button);
    }
    return shown;
}

TEST_F(MainMenu, TheBackKeyAsksBeforeQuitting) {
    play([](Player& player) {
        // Looked up before the question opens, which may hide the button.
        const Node* const moreModes = player.waitFor("menu_moregame.png");
        player.pressBack();
        EXPECT_TRUE(hub().inputLocked);
        // Under the question, it hears no tap where it lies.
        player.tap(moreModes);
        EXPECT_EQ(director().sceneCount(), 1);

        // With the question open the same key takes it back instead of quitting.
        player.pressBack();
        EXPECT_FALSE(player.sees<AlertView>());
        EXPECT_FALSE(hub().inputLocked);

        player.pressBack();
        player.tap(localized("cancel"));
        player.wait(0.1);
        EXPECT_FALSE(player.hasQuit());

        player.pressBack();
        player.tap(localized("confirm"));
        player.wait(0.1);
        EXPECT_TRUE(player.hasQuit());
    });
}

// The lists hold the nodes themselves in order, so the very same buttons must return and not
// merely as many.
TEST_F(MainMenu, HidesTheButtonsThatAPopUpWouldCutAndShowsThemAgainOnceItGoes) {
    play([](Player& player) {
        player.waitFor("menu_moregame.png");
        player.wait(1);
        const std::vector<const Node*> before = shownMenuButtons();
        player.pressBack();
        player.wait(0.5);
        const std::vector<const Node*> under = shownMenuButtons();
        EXPECT_LT(under.size(), before.size());
        // The veil only dims: what the question does not lie across stays in sight.
        EXPECT_THAT(
            under, Contains(hub().getChildByTag(hub_tag::kMainMenu)->getChildByTag(hub_tag::kOptionsButton)));
        player.pressBack();
        EXPECT_EQ(shownMenuButtons(), before);
    });
}

TEST_F(MainMenu, ASavedGameIsOfferedAndCancelStartsANewOne) {
    play([](Player& player) {
        // With no game saved, the grey button must do nothing, even after two seconds.
        player.tap("menu_resume_disabled.png");
        player.wait(2);
        EXPECT_EQ(hub().getCurStateId(), StateId::Menu);

        leaveAGameWithScore(player, 120);
        EXPECT_TRUE(player.sees("menu_resume.png"));
        player.tap("menu_start.png");
        // Confirm takes up the saved game, hence 120; cancel, further down, deals a new one with a
        // score of 0.
        player.tap(localized("confirm"));
        waitForBoard(player);
        EXPECT_EQ(hub().score, 120);

        player.pressBack();
        player.wait(1);
        player.tap("menu_start.png");
        player.tap(localized("cancel"));
        waitForBoard(player);
        EXPECT_EQ(hub().score, 0);
    });
}

TEST_F(MainMenu, IsDeafWhileAGameStarts) {
    play([](Player& player) {
        // A point rather than the node, so the tap lands there whatever the menu does while it
        // leaves.
        const Vec2 moreModes = player.find("menu_moregame.png")->worldBox().center();
        player.tap("menu_start.png");
        player.tap(moreModes);
        player.pressBack();
        EXPECT_FALSE(player.sees<AlertView>());
        waitForBoard(player);
        EXPECT_EQ(director().sceneCount(), 1);
    });
}

/// What the node is drawn with, out of 1: its own opacity and that of each ancestor that passes it on, or
/// nothing while it is hidden.
float drawnOpacity(const Node* node) {
    // A node missing from the unhidden ones counts as 0, whatever opacity it has.
    if (!std::ranges::count(drive::unhiddenNodes(), node)) return 0;
    float opacity = node->getOpacity() / float(kOpaque);
    // Stops at the first parent that does not pass its opacity on. A node at 255 under a passing
    // parent at 51 is drawn with 0.2.
    for (; node->getParent() && node->getParent()->isCascadeOpacity(); node = node->getParent())
        opacity *= node->getParent()->getOpacity() / float(kOpaque);
    return opacity;
}

/// The menu's buttons, the title button, the best score and the level badge, whose pictures pass for a
/// button.
std::vector<const Node*> menuFaces(Player& player) {
    std::vector<const Node*> faces{player.find("menu_moregame.png"), player.find("menu_button.png"),
                                   static_cast<const Node*>(hub().bestScoreLabel)};
    for (const Node* node : drive::visibleNodes()) {
        for (const Node* above = node; above; above = above->getParent()) {
            // The badge is one ancestor at most, so no node is added twice. Parts drawn with
            // nothing are left out, as they would spoil a check for full opacity.
            if (above == hub().levelIndicator && drawnOpacity(node) > 0) faces.push_back(node);
        }
    }
    return faces;
}

void expectDrawnWith(const std::vector<const Node*>& faces, float opacity, float tolerance = 0) {
    for (const Node* face : faces)
        EXPECT_NEAR(drawnOpacity(face), opacity, tolerance) << face->pictureName() << face->shownText();
}

// The menu takes a second to fade, so after half of it each face should be near 0.5. A part that
// misses the fade would stand out at 1.
TEST_F(MainMenu, FadesAsAWholeIntoAGameAndComesBackWhole) {
    constexpr float kHalfway = 0.5F;
    play([](Player& player) {
        const std::vector<const Node*> faces = menuFaces(player);
        player.tap("menu_start.png");
        player.wait(kHalfway);
        expectDrawnWith(faces, kHalfway, 0.1);

        waitForBoard(player);
        player.pressBack();
        player.wait(1);
        // Collected anew, with no tolerance: a face left at 254 of 255 fails.
        expectDrawnWith(menuFaces(player), 1);
    });
}

// Leaves at several moments, since a fade cut short could leave part of the menu dim.
TEST_F(MainMenu, ComesBackWholeHoweverSoonAGameIsLeft) {
    play([](Player& player) {
        leaveAGameWithScore(player, 120);
        const std::size_t faces = menuFaces(player).size();
        // The game begins a second after the press, while the menu is still fading.
        for (const double stay : {1.1, 1.3, 1.5, 2.5}) {
            player.tap("menu_resume.png");
            const double pressed = player.secondsPlayed();
            player.waitUntil([] { return hub().getCurStateId() == StateId::Play; });
            // `stay` is counted from the press, so the time already spent waiting for the game is
            // taken off.
            player.wait(pressed + stay - player.secondsPlayed());
            player.pressBack();
            player.wait(2);
            SCOPED_TRACE(testing::Message() << "left after " << stay << " s");
            // A badge part that stayed invisible is not in the list at all, so only the count
            // would show its loss.
            EXPECT_EQ(menuFaces(player).size(), faces);
            expectDrawnWith(menuFaces(player), 1);
        }
    });
}

TEST_F(MainMenu, PressesOnlyMoveTheFirstRunGuideOn) {
    plant("showguide_5.0.0", 1);
    play([](Player& player) {
        std::vector<int> steps;
        // The limit of 10 ends the loop if a press fails to move the guide on.
        while (NewPlayerGuide::getInstance()->isActive() && steps.size() < 10) {
            steps.push_back(NewPlayerGuide::getInstance()->guideId());
            player.tap("menu_start.png");
        }
        ASSERT_GE(steps.size(), 4U);
        EXPECT_THAT(std::span(steps).first(4), ElementsAre(1, 16, 17, 18));
        player.wait(2);
        // Every press was aimed at the start button, yet no game may have begun.
        EXPECT_EQ(hub().getCurStateId(), StateId::Menu);
    });
    // The next run must remember that the guide has been seen.
    play([](Player&) { EXPECT_FALSE(NewPlayerGuide::getInstance()->isActive()); });
}

/// Steps until neither the toast nor a guide is up, and says whether they were ever up together, and each
/// up at all.
struct Sightings {
    bool toast = false;
    bool guide = false;
    bool together = false;

    void watch(Player& player, const std::function<void()>& moveGuideOn = {}) {
        // At most 1800 steps, so a toast or guide that does not come ends in a failed check and
        // not in a hang.
        for (int frame = 0; frame < 60 * 30; ++frame) {
            const bool toastUp = player.sees<ZivarLoadingTips>();
            const bool guideUp = NewPlayerGuide::getInstance()->isActive();
            toast = toast || toastUp;
            guide = guide || guideUp;
            together = together || (toastUp && guideUp);
            // Both must have been seen and be gone; a moment with neither up before the second
            // appears does not end the watch.
            if (toast && guide && !toastUp && !guideUp) return;
            // A guide that is still sliding is left alone. Without a callback it is only watched.
            if (guideUp && !NewPlayerGuide::getInstance()->isSliding() && moveGuideOn) moveGuideOn();
            player.step();
        }
    }
};

TEST_F(MainMenu, TheFirstRunGuideAndAToastOfASaveNeverShowTogether) {
    plant("showguide_5.0.0", 1);
    // A slot that cannot be read at a first start: the toast and the guide would come up at once.
    std::filesystem::create_directory(saves / "save_1.dat");
    play({.fromSplash = true}, [](Player& player) {
        Sightings seen;
        seen.watch(player);
        EXPECT_TRUE(seen.toast);
        EXPECT_TRUE(seen.guide);
        EXPECT_FALSE(seen.together);
    });
    // Removed so that the next run has no unreadable slot and its toast can come only from the
    // refused write.
    std::filesystem::remove(saves / "save_1.dat");

    // A save refused while the guide is up waits for its last step.
    plant("showguide_5.0.0", 1);
    play([](Player& player) {
        // The guide has to be up before the write fails, or the toast could simply come first.
        ASSERT_TRUE(player.waitUntil([] { return NewPlayerGuide::getInstance()->isActive(); }));
        engine::reportFailedWrite();
        Sightings seen;
        // Taps the guide through to its end, since the toast waits for that.
        seen.watch(player, [&] { player.tap("menu_start.png"); });
        EXPECT_TRUE(seen.toast);
        EXPECT_FALSE(seen.together);
    });
}

// Looks at each frame of the toast's life, fades included, because an overlap could last for just
// a few of them.
TEST_F(MainMenu, TheTaglineGoesWithWhatAToastLiesAcrossUntilTheToastHasFaded) {
    constexpr int kOnTop = 10000;
    for (const desktop::PixelSize size : {desktop::PixelSize{640, 960}, {720, 1280}}) {
        play({.size = size}, [](Player& player) {
            ASSERT_TRUE(player.sees("title_tagline.png"));
            hub().addChild(ZivarLoadingTips::create(localized("saveUnreadable"), false, 1), kOnTop);
            // Steps once before the first look, so that the toast has been laid out.
            for (player.step(); player.sees<ZivarLoadingTips>(); player.step()) {
                const Node* tagline = player.find("title_tagline.png");
                const Node* panel = player.find("tips_bg.png");
                ASSERT_TRUE(panel);
                // A hidden tagline is not found and passes; one in sight must keep clear of the
                // panel.
                EXPECT_FALSE(tagline && tagline->worldBox().intersects(panel->worldBox()))
                    << "at " << player.secondsPlayed() << " s";
            }
            EXPECT_TRUE(player.sees("title_tagline.png"));
        });
    }
}

TEST_F(MainMenu, TheFirstRunGuideShowsEachButtonItPointsAtThroughItsHole) {
    plant("showguide_5.0.0", 1);
    play([](Player& player) {
        const MenuState& menu = *hub().getMenueState();
        for (const auto& [step, button] : {std::pair{kGuideLinkStarsButton, menu.linkStarsButton()},
                                           std::pair{kGuideMoreModesButton, menu.moreModesButton()}}) {
            // Three taps at most to reach the step; the assertion below then says if it was not
            // reached.
            for (int taps = 0; NewPlayerGuide::getInstance()->guideId() != step && taps < 3; ++taps) {
                player.tap("menu_start.png");
            }
            ASSERT_EQ(NewPlayerGuide::getInstance()->guideId(), step);
            player.wait(0.5);
            // The menu hides buttons that an overlay would cut, which must not happen to the one
            // being pointed at.
            EXPECT_TRUE(button->isShown()) << "step " << step;
        }
    });
}

TEST_F(Options, SoundAndTapModeOutlastTheRun) {
    play([](Player& player) {
        player.tap("bottom_5.png");
        // Opened from the menu, the panel has no button that leads home; the test of Home finds it
        // during a game.
        EXPECT_FALSE(player.sees("text_mainpage.png"));
        player.tap("sound_box.png");
        player.tap("text_clear_mode.png");
        EXPECT_TRUE(player.sees(localized("havedSwitchto2mode")));

        // The notice is still open, so this tap must not reach the panel's own close button.
        player.tap("ActiveCenter/quit.png");
        player.wait(1);
        EXPECT_TRUE(player.sees<OptionPanel>()) << "the notice lies over the panel";

        player.tap("OK");
        player.tap("ActiveCenter/quit.png");
        player.wait(0.5);
        EXPECT_FALSE(player.sees<OptionPanel>());
        EXPECT_FALSE(hub().inputLocked);
    });
    // A new run, so both settings must come from what was saved.
    play([](Player&) {
        EXPECT_FALSE(SoundManager::sharedManager()->isSoundOn);
        EXPECT_FALSE(hub().isOneTapMode);
    });
}

// The button that closes the help has a different picture in English and in Chinese. Closing it
// must also clear `subPanelOpen`.
TEST_F(Options, HelpGivesThePanelBackInEveryLanguage) {
    for (const auto& [language, button] : {std::pair{DeviceLanguage::English, "ok_mission.png"},
                                           std::pair{DeviceLanguage::ChineseElsewhere, "text_know.png"}}) {
        // Copied under its own name, because a lambda could not capture a structured binding
        // before C++20.
        play({.language = language}, [button = button](Player& player) {
            player.tap("bottom_5.png");
            player.tap("text_xiaotishi.png");
            player.tap(button);
            EXPECT_FALSE(player.sees<HelpLayer>());
            EXPECT_FALSE(hub().subPanelOpen);
        });
    }
}

TEST_F(Options, TheAboutBoxKeepsTheButtonsUnderItOutOfReach) {
    play([](Player& player) {
        player.tap("bottom_5.png");
        player.wait(1);
        // Collected before the box opens, while the panel's buttons are all that is on top.
        const std::vector<Node*> options = player.findAll("bg_button1.png");
        hub().showAbout();
        player.step();
        int covered = 0;
        for (const Node* option : options) {
            const Vec2 middle = option->worldBox().center();
            // Still the top button at its middle, so the box does not cover it and it may answer.
            if (player.buttonOnTopAt(middle)) continue;
            ++covered;
            EXPECT_EQ(player.buttonAnswering(middle), nullptr);
        }
        // Without this the test would pass if the box covered no button at all.
        EXPECT_GT(covered, 0);
    });
}

TEST_F(Options, HomeWaitsOutTheGuardThenSavesAndAsksForAnInterstitial) {
    play([](Player& player) {
        startClassicGame(player);
        player.tap("option_button.png");
        player.wait(0.5);
        const Vec2 home = player.find("text_mainpage.png")->worldBox().center();
        player.tap(home);
        // Half a second after the panel was asked for, Home is still ignored; 0.2 s later the same
        // tap works.
        EXPECT_EQ(hub().getCurStateId(), StateId::Play);

        player.wait(0.2);
        // Empties the mailbox, so the one request found below must come from Home.
        player.forgetEvents();
        player.tap(home);
        EXPECT_EQ(hub().getCurStateId(), StateId::Menu);
        EXPECT_THAT(player.mailbox(), ElementsAre(mailboxValue(Request::Interstitial)));
        player.wait(1);
        EXPECT_TRUE(player.sees("menu_resume.png"));
    });
}

// While the hammer or the brush is armed, the menu key opens nothing and the back key only disarms
// it. The game goes on, where the back key would otherwise leave it.
TEST_F(Options, TheKeysRespectAnArmedProp) {
    play([](Player& player) {
        player.pressMenu();
        EXPECT_FALSE(player.sees<OptionPanel>()) << "in the menu";

        startClassicGame(player);
        for (MenuItem* prop : {hub().hammerButton, hub().brushButton}) {
            player.tap(prop);
            player.pressMenu();
            EXPECT_FALSE(player.sees<OptionPanel>());
            player.pressBack();
            EXPECT_FALSE(hub().hammerMode || hub().brushMode);
            EXPECT_EQ(hub().getCurStateId(), StateId::Play);
        }
        player.pressMenu();
        EXPECT_TRUE(player.sees<OptionPanel>());
    });
}

TEST_F(ModesHub, ATapBesideARowLeavesEverythingWorking) {
    play([](Player& player) {
        openModesHub(player);
        const Rect row = player.find("moregame_1.png")->worldBox();
        player.tap({row.minX() - 3, row.center().y});
        // Two scenes, the menu and this hub: the tap just outside the row has opened nothing, and
        // the table must still take touches.
        EXPECT_EQ(director().sceneCount(), 2);
        EXPECT_TRUE(player.find<MoreGameTableView>()->isTouchEnabled());

        player.tap("option_back.png");
        player.waitForScene();
        EXPECT_EQ(director().runningLayer(), g_mainLayer);
    });
}

// Each row gets a run of its own, so an event from one tap cannot be taken for another's.
TEST_F(ModesHub, EachRowAnnouncesItsOwnMode) {
    const std::array events{"Click moregame starunion", "Click moregame save star",
                            "Click moregame puzzle star"};
    for (std::size_t row = 0; row < events.size(); ++row) {
        play([&](Player& player) {
            openModesHub(player);
            player.tap(fmt::format("moregame_{}.png", row));
            EXPECT_THAT(player.analytics(), Contains(events[row]));
        });
    }
}

TEST_F(ModesHub, TheBackKeyClosesTheQuestionAndThenTheScreen) {
    play([](Player& player) {
        openModesHub(player);
        // Opened directly, as there is no saved game to ask about. The callbacks are null because
        // the back key gives no answer.
        player.find<MoreGameLayer>()->askToResume(nullptr, nullptr);
        player.pressBack();
        EXPECT_FALSE(player.sees<AlertView>());
        EXPECT_FALSE(hub().inputLocked);
        // One press closes one thing: it must not go through to the screen behind the question.
        EXPECT_FALSE(director().isChangingScene());

        player.pressBack();
        player.waitForScene();
        EXPECT_EQ(director().runningLayer(), g_mainLayer);
    });
}

}  // namespace
