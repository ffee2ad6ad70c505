/*
 * Pop-ups are opened by name and worked as a player would, with taps, drags, keys and waits, while
 * `hub()` gives direct access to the game's state. Two things are checked again and again: that
 * stars are paid in the right amount, and that `inputLocked` is released once a pop-up has gone.
 * Other tests measure where pictures lie, so that no guide cuts a button in two. The pause
 * overlay's tests come last and go on into a real board.
 */
#include "app/tutorial/TutorialsManager.h"
#include "app/widgets/CustomPageView.h"
#include "app/widgets/PopupLayer.h"
#include "app/widgets/SharePopupView.h"
#include "classic/menu/MenuState.h"
#include "classic/pause/OptionLayer.h"
#include "rewards/views/CreditLayer.h"
#include "tests/hub/HubTest.h"
#include "tools/drive/Inspect.h"

namespace {

using DormantPopups = GameTest;
using PauseOverlay = GameTest;

/// Whether `over` lies across a part of `under`: neither clear of it nor over the whole of it.
bool liesAcrossPartOf(const Rect& over, const Rect& under) {
    const bool whole = over.minX() <= under.minX() && under.maxX() <= over.maxX() &&
                       over.minY() <= under.minY() && under.maxY() <= over.maxY();
    return over.intersects(under) && !whole;
}

/// A button's box holds a soft shadow around its face.
Rect faceOf(const Node& button) {
    // Taken off every side: a box of 60 by 60 at (10, 10) has a face of 52 by 52 at (14, 14). A
    // picture that touches just the shadow thus cuts nothing.
    constexpr float kShadow = 4;
    const Rect box = button.worldBox();
    return {box.origin + Vec2{kShadow, kShadow},
            Size{box.size.width - 2 * kShadow, box.size.height - 2 * kShadow}};
}

/// What a guide or a tip lays over the screen, at rest, lies across no button in part.
void expectNoButtonCutBy(Player& player, const std::vector<std::string_view>& pictures) {
    // Gives whatever slides or fades in time to come to rest before it is measured.
    player.wait(1);
    for (const MenuItem* button : player.findAll<MenuItem>()) {
        // A button that has been hidden cannot look cut, so hiding it is a valid way to pass.
        if (!button->isShown()) continue;
        for (const std::string_view picture : pictures) {
            // A guide's ring is cut off in its middle, where `find` looks.
            const auto nodes = drive::unhiddenNodes();
            const auto over = std::ranges::find_if(
                nodes, [&](const Node* node) { return node->pictureName().ends_with(picture); });
            // A missing picture must fail here, or a renamed one would let the whole check pass
            // unnoticed.
            ASSERT_NE(over, nodes.end()) << picture;
            EXPECT_FALSE(liesAcrossPartOf((*over)->worldBox(), faceOf(*button)))
                << picture << " over " << drive::nameOf(*const_cast<MenuItem*>(button));
        }
    }
}

// Two shapes of screen, 2:3 and the taller 9:16, since the layout shifts between them.
const std::vector<desktop::PixelSize> kPhones{{640, 960}, {720, 1280}};

// The amount is the text of the last child beside the face; `std::stoi` throws if it does not
// begin with a number.
int starsOn(const Node* rewardFace) {
    return std::stoi(rewardFace->getParent()->getChildren().back()->shownText());
}

TEST_F(DormantPopups, TheRewardViewPaysOneOfItsTwoAmountsOnce) {
    play([](Player& player) {
        for (const bool video : {false, true}) {
            player.open("video-reward");
            const char* button = video ? "btn_reward2.png" : "btn_reward1.png";
            // Worked out before the tap, which changes the balance.
            const int expected = hub().luckyStars + starsOn(player.find(button));
            player.tap(button);
            if (video) player.watchVideo();
            // A payment has been made by now, by this button or by the other, so this tap must add
            // nothing.
            player.tap("btn_reward1.png");
            player.tap("btnClose.png");
            player.wait(2);
            // Reads the saved setting, not the live count, so the payment must have been stored
            // too.
            EXPECT_EQ(settings::getInt("luckystars"), expected);
            EXPECT_FALSE(hub().inputLocked);
        }
        // With this flag off the second button is not offered, and closing unpaid must release the
        // lock as well.
        MainLayer::s_video_ios = false;
        player.open("video-reward");
        EXPECT_FALSE(player.sees("btn_reward2.png"));
        player.tap("btnClose.png");
        EXPECT_FALSE(hub().inputLocked);
    });
}

TEST_F(DormantPopups, TheVideoGuideLeadsToSixFreeStars) {
    play([](Player& player) {
        const int before = hub().luckyStars;
        player.open("video-guide");
        player.tap("video_play.png");
        player.watchVideo();
        player.wait(2);
        EXPECT_EQ(hub().luckyStars, before + 6);
        player.tap("quit_button.png");
        EXPECT_FALSE(hub().inputLocked);
    });
}

TEST_F(DormantPopups, TheQuestionFollowsTheBalanceAndTheShareCardHoldsTheLock) {
    play([](Player& player) {
        player.open("yes-no");
        // The balance hangs from the dialog's lower edge, not over the menu below it.
        const Rect dialog = player.find("panel_bg.png")->worldBox();
        const Rect plate = player.find("bg_blue7.png")->worldBox();
        // Y grows upwards, so `minY` is the lower edge. With that edge at 300 and a plate 60 high,
        // the plate's top must lie between 300 and 330: it overlaps the dialog by less than half
        // its height.
        EXPECT_TRUE(dialog.minY() < plate.maxY() && plate.maxY() < dialog.minY() + plate.size.height / 2);
        EXPECT_TRUE(dialog.minX() < plate.minX() && plate.maxX() < dialog.maxX());
        // Set behind the dialog's back, which has to notice the new balance by itself within the
        // wait.
        hub().luckyStars = 77;
        player.wait(0.15);
        EXPECT_TRUE(player.sees("×  77"));
        player.tap("option_no.png");
        EXPECT_FALSE(player.sees<PopupLayer>() || hub().inputLocked);

        player.open("share-score");
        // While one share card is open, a second cannot be made.
        EXPECT_EQ(SharePopupView::create(), nullptr);
        player.tap("delete.png");
        EXPECT_FALSE(hub().inputLocked);
    });
}

struct SquarePages : CustomPageViewDelegate {
    Size pageSize() override { return {100, 100}; }
    void pageViewDidScroll(CustomPageView&) override {}
};

// Both axes go through the same drags, measured in the direction that leads to later pages:
// upwards for the view as created, to the left once it is set horizontal.
TEST_F(DormantPopups, APageViewSnapsAndTurnsAlongItsOwnAxis) {
    struct Drag {
        float distance;
        int page;
    };
    play([](Player& player) {
        // Static, so that the delegate outlives the views that are given its address.
        static SquarePages pages;
        const Vec2 middle{200, 200};
        for (const Vec2 forward : {Vec2{0, 1}, Vec2{-1, 0}}) {
            auto* view = hub().add(CustomPageView::create({100, 100}, &pages, 3), middle - 50.0F, 500);
            if (forward.x != 0) view->setDirection(ScrollView::Direction::Horizontal);
            for (int count = 1; count <= 3; ++count) EXPECT_EQ(view->addPage(Node::create()), count);
            const auto expectToSettleOn = [&](int page) {
                player.wait(0.6);
                const Vec2 corner = view->getPageAtIndex(page)->convertToWorldSpace({0, 0});
                // The view's corner lies at (150, 150), so the page that fills it has coordinates
                // adding up to 300. A neighbour is 100 off along the axis in use, which makes one
                // sum do for both directions.
                EXPECT_NEAR(corner.x + corner.y, 300, 0.01) << page;
            };
            // From page 0, -80 has nowhere to go and 50 falls back. Then 150 reaches page 2, -80
            // returns to page 1, and 190 stops at page 2, the last.
            for (const Drag drag : {Drag{-80, 0}, Drag{50, 0}, Drag{150, 2}, Drag{-80, 1}, Drag{190, 2}}) {
                player.drag(middle, middle + forward * drag.distance);
                expectToSettleOn(drag.page);
            }
            // Two turns asked for at once count as one: from page 2 the view settles on 1, not 0.
            view->pageTurn(PageTurnDirection::Back);
            view->pageTurn(PageTurnDirection::Back);
            expectToSettleOn(1);
            view->removeFromParent();
        }

        player.open("page-view");
        const Vec2 centre = winSize().center();
        player.drag(centre, centre + Vec2{0, 100});
        player.wait(0.6);
        // The label counts from 1, so this is the page after the first.
        EXPECT_TRUE(player.sees("2 / 3"));
        player.tap("quit_button.png");
        EXPECT_FALSE(player.sees("2 / 3") || hub().inputLocked);
    });
}

// A tutorial left at step 2 is read back as 6, the same value as after the farewell. Its pop-ups
// can still be opened by name, and the last one pays.
TEST_F(DormantPopups, TheOldTutorialCountsAsDoneButWorksWhenRun) {
    plant("tutorial_step", 2);
    play([](Player& player) {
        TutorialsManager& tutorial = TutorialsManager::GetInstance();
        EXPECT_EQ(settings::getInt("tutorial_step"), 6);

        // Looked up before the pop-up hides it; the tap below needs to know where it lies.
        const Node* const start = player.waitFor("menu_start.png");
        player.open("tutorial-welcome");
        // The pop-up hides the button, which still hears a tap where it lies.
        player.tap(start);
        player.tap("text_pass.png");
        player.wait(2);
        EXPECT_FALSE(player.sees("text_pass.png"));
        // The tap on the hidden button must not have begun a game, even after the two seconds'
        // wait.
        EXPECT_EQ(hub().getCurStateId(), StateId::Menu);

        player.open("tutorial-pause-button");
        player.tap("option_button.png");
        director().pushScene(OptionLayer::scene());
        // The order matters: the mode button and Resume are tapped on the overlay after Main Menu,
        // so that first tap must not have left it.
        for (const char* button : {"option_mainmenu.png", "mode_1.png", "OK", "option_resume.png"}) {
            player.tap(button);
        }
        EXPECT_TRUE(tutorial.ReadyFor(TutorialsManager::kFarewell));

        const int before = hub().luckyStars;
        player.open("tutorial-farewell");
        player.tap("text_complate.png");
        EXPECT_EQ(hub().luckyStars, before + 5);
        EXPECT_EQ(settings::getInt("tutorial_step"), 6);
        EXPECT_FALSE(hub().inputLocked);
    });
}

TEST_F(DormantPopups, TheTapModeTipAndTheBombGuideCutNoButton) {
    for (const desktop::PixelSize size : kPhones) {
        play({.size = size}, [](Player& player) {
            player.open("tutorial-tap-mode");
            expectNoButtonCutBy(player, {"tut_rect1.png", "tut_down.png", "bg_actguide.png"});
        });
        // A second run, so that nothing of the first guide is still on the screen.
        play({.size = size}, [](Player& player) {
            player.open("guide-bomb");
            expectNoButtonCutBy(player, {"tut_rect1.png", "bg_actguide.png"});
        });
    }
}

// The finger must touch neither the badge nor the frame around it, on either screen.
TEST_F(DormantPopups, TheCollectionGuideShowsTheLevelBadgeInItsFrameAndPointsFromUnderIt) {
    for (const desktop::PixelSize size : kPhones) {
        play({.size = size}, [](Player& player) {
            player.open("guide-collection");
            player.wait(1);
            const Node* finger = player.find("guide_finger.png");
            ASSERT_TRUE(finger);
            for (const char* badge : {"bg_indicator.png", "level_0.png"}) {
                const Node* picture = player.find(badge);
                ASSERT_TRUE(picture) << badge;
                EXPECT_FALSE(finger->worldBox().intersects(picture->worldBox())) << badge;
            }
        });
    }
}

TEST_F(DormantPopups, TheCreditsRollOverNoneOfTheMenusButtons) {
    play([](Player& player) {
        player.open("credits");
        const Node* credits = player.find<creditLayer>();
        ASSERT_TRUE(credits);
        // Climbs from a node to the credits or past the root. A null node gives false, so a button
        // that nothing opaque covers fails the test.
        const auto ownedByCredits = [&](const Node* node) {
            while (node && node != credits) node = node->getParent();
            return node == credits;
        };
        for (const Node* button : hub().getChildByTag(hub_tag::kMainMenu)->getChildren()) {
            if (!button->isShown()) continue;
            // The last opaque picture drawn there hides the button or is the button.
            const Vec2 middle = button->worldBox().center();
            const Node* hiding = nullptr;
            for (Node* node : drive::visibleNodes()) {
                // A plain colour layer has no picture name but hides what is under it just as
                // well.
                const bool picture = !node->pictureName().empty() || dynamic_cast<ColorLayer*>(node);
                // Anything translucent is passed over, since the button would show through it.
                if (picture && node->getOpacity() == kOpaque && node->containsWorldPoint(middle))
                    hiding = node;
            }
            EXPECT_TRUE(ownedByCredits(hiding)) << drive::nameOf(*const_cast<Node*>(button));
        }
    });
}

// Resume is tapped and the back key pressed while each pop-up is open, and the overlay has to
// survive both.
TEST_F(PauseOverlay, EachPopupHoldsItUntilClosed) {
    play([](Player& player) {
        player.open("pause-overlay");
        struct Popup {
            const char* opener;
            const char* closer;
            /// How to Play closes on the back key as on its button; the others hear no key.
            bool closesOnBack;
        };
        for (const auto& [opener, closer, closesOnBack] :
             {Popup{"menu_help.png", "ok_mission.png", true},
              Popup{"mission_button.png", "text_know.png", false}, Popup{"mode_1.png", "OK", false}}) {
            player.tap(opener);
            player.wait(0.5);
            player.tap("option_resume.png");
            player.pressBack();
            ASSERT_TRUE(player.sees<OptionLayer>()) << opener;
            // The back key has closed How to Play, so its button is gone; the other two must still
            // show theirs and are closed by it.
            EXPECT_NE(player.sees(closer), closesOnBack) << opener;
            if (!closesOnBack) player.tap(closer);
        }
        EXPECT_FALSE(hub().isOneTapMode);
        player.tap("sound_on.png");
        EXPECT_TRUE(player.sees("sound_off.png"));
        // The same button that was blocked under the pop-ups works now that none is open.
        player.tap("option_resume.png");
        waitForBoard(player);
        EXPECT_FALSE(hub().inputLocked);
    });
}

TEST_F(PauseOverlay, TheMainMenuButtonKeepsTheGame) {
    play([](Player& player) {
        startClassicGame(player);
        // Noted before leaving; equal colours afterwards mean that the same board came back and
        // not a newly dealt one.
        const ColorGrid board = hub().boardColors();
        director().pushScene(OptionLayer::scene());
        player.tap("option_mainmenu.png");
        player.tap("menu_resume.png");
        waitForBoard(player);
        EXPECT_EQ(hub().boardColors(), board);
    });
}

}  // namespace
