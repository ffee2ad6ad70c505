/*
 * Opens the settings, the daily award and the credits over the running game and uses them by
 * touches. Each has to close cleanly: the view is gone, the hub takes input again and no tap has
 * reached what lies underneath. What the views change, such as the sound, the tap mode or the
 * lucky stars, is looked at again in a new run to show that it was saved.
 */
#include "app/SoundManager.h"
#include "app/text/LanguageUtil.h"
#include "app/widgets/AlertView.h"
#include "rewards/views/CreditLayer.h"
#include "rewards/views/SettingsView.h"
#include "rewards/views/TodayAwardView.h"
#include "tests/rewards/RewardsGame.h"

using testing::Contains;

namespace {

class Views : public RewardsGame {
protected:
    // The values are positions in the list of boxes that findAll returns, so their order has to
    // follow the order of the boxes on the screen.
    enum Box { kSoundOn, kSoundOff, kOneTap, kTwoTaps };

    static void tick(Player& player, Box box) { player.tap(player.findAll("sound_box.png").at(box)); }
};

TEST_F(Views, TheSettingsChangeOnlyWhenTheOtherBoxIsTicked) {
    play([](Player& player) {
        player.open("settings-view");
        EXPECT_THAT(player.mailbox(), Contains(mailboxValue(Request::Interstitial)));
        // The sound is on at first, so off and on again are two real changes that cancel out.
        tick(player, kSoundOff);
        tick(player, kSoundOn);
        EXPECT_TRUE(SoundManager::sharedManager()->isSoundOn);
        player.forgetEvents();
        // Both of these boxes are ticked already, so neither tap may make a sound. The earlier
        // ones were forgotten just before.
        tick(player, kSoundOn);
        tick(player, kOneTap);
        EXPECT_TRUE(player.sounds().empty());
        tick(player, kSoundOff);
        tick(player, kTwoTaps);
        // One mark for each pair of boxes, however often they were tapped.
        EXPECT_EQ(player.findAll("daily_mark.png").size(), 2U);
        player.tap("text_ok.png");
        EXPECT_FALSE(player.sees<SettingsView>() || hub().inputLocked);
    });
    play([](Player&) { EXPECT_FALSE(SoundManager::sharedManager()->isSoundOn || hub().isOneTapMode); });
}

TEST_F(Views, TheSettingsLeadBackToTheMenuAndKeepTheGame) {
    play([](Player& player) {
        startNewGame(player);
        // Read before the settings open, to compare with the board after the game was left twice.
        const Rows dealt = board();
        // The second time they lie over the menu.
        for (int visit = 0; visit < 2; ++visit) {
            player.open("settings-view");
            player.tap("text_back.png");
            waitForState(player, StateId::Menu);
            player.wait(2);
        }
        continueGame(player);
        waitForState(player, StateId::Play);
        EXPECT_EQ(board(), dealt);
    });
}

TEST_F(Views, TodaysAwardPaysOnceAndClosesItself) {
    play([](Player& player) {
        const Node* const start = player.waitFor("menu_start.png");
        player.open("today-award");
        // The pop-up hides the button, which still hears a tap where it lies.
        player.tap(start);
        player.wait(2);
        player.tap("quit_button.png");
        EXPECT_FALSE(player.sees<TodayAwardView>());
        EXPECT_EQ(hub().getCurStateId(), StateId::Menu);
        EXPECT_EQ(earned(), 0);

        // The quit question would open behind the view.
        player.open("today-award");
        player.pressBack();
        player.wait(0.5);
        EXPECT_FALSE(player.sees<AlertView>());
        // The first button pays and starts the closing. The other two fall into that time and must
        // neither pay again nor end it early, so the view is still there right after them and gone
        // 1.1 later.
        for (const char* button : {"daily_ok.png", "daily_ok.png", "quit_button.png"}) player.tap(button);
        EXPECT_TRUE(player.sees<TodayAwardView>());
        player.wait(1.1);
        EXPECT_FALSE(player.sees<TodayAwardView>() || hub().inputLocked);
        player.pressBack();
        // Back works again once the view has gone, so the lock was really lifted.
        EXPECT_NE(player.waitFor(localized("doYouWantToExistGame")), nullptr);
    });
    expectEarnedAfterRestart(10);
}

TEST_F(Views, TheCreditsRollRoundUntilATapThatGoesNoFurther) {
    play([](Player& player) {
        player.open("credits");
        EXPECT_TRUE(player.seesTextWith("Thank you for playing!"));
        const auto& rolling = player.find<creditLayer>()->getChildren();
        const Node* text = std::ranges::find_if(rolling, [](const auto& child) {
                               return dynamic_cast<Label*>(child.get());
                           })->get();
        // The text first leaves wholly over the top edge and then has to turn up again near the
        // bottom, which shows that it starts over.
        player.waitUntil([&] { return text->boundingBox().minY() > winSize().height; });
        player.waitUntil([&] { return text->getPositionY() < 5; }, 1);
        // The start button lies under the credits. The tap may close them, but the hub has to stay
        // in the menu.
        player.tap("menu_start.png");
        player.wait(2);
        EXPECT_FALSE(player.sees<creditLayer>() || hub().inputLocked);
        EXPECT_EQ(hub().getCurStateId(), StateId::Menu);
    });
}

}  // namespace
