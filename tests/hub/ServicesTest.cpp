#include <thread>

#include "app/ads/AdBridge.h"
#include "app/ads/AdvVideoTips.h"
#include "app/text/LanguageUtil.h"
#include "classic/board/BoardTags.h"
#include "classic/hub/AnalyticsMailbox.h"
#include "classic/hub/FlyVideo.h"
#include "classic/menu/MoreGameLayer.h"
#include "classic/states/LifeLayer.h"
#include "stage/popups/ResultLayer.h"
#include "tests/hub/HubTest.h"

namespace {

using testing::ElementsAre;

using Inventory = GameTest;
using Bridge = GameTest;
using Videos = GameTest;

/// Notes its hooks, with the state that the machine reports meanwhile.
struct NotingState : State {
    NotingState(StateMachine* machine, std::vector<std::string>* notes) : machine(machine), notes(notes) {}
    void onEnter() override { note("enter"); }
    void onUpdate(float) override { note("update"); }
    void onExit() override { note("exit"); }
    void note(const char* hook) {
        notes->push_back(fmt::format("{} in {}", hook, static_cast<int>(machine->getCurStateId())));
    }

    StateMachine* machine;
    std::vector<std::string>* notes;
};

TEST(StateMachine, ReportsTheOldStateUntilAChangeIsOver) {
    std::vector<std::string> notes;
    StateMachine machine;
    for (const StateId id : {StateId::Menu, StateId::Stage}) {
        machine.addState(make<NotingState>(&machine, &notes), id, nullptr);
    }
    drainPool();
    machine.setInitislState(StateId::Menu);
    machine.changeState(StateId::Menu);
    machine.changeState(StateId::Stage);
    machine.update(0);
    EXPECT_THAT(notes, ElementsAre("enter in 0", "exit in 0", "enter in 0", "update in 1"));
}

TEST_F(Inventory, StartsWithOneOfEachAndKeepsEveryChange) {
    play([](Player&) {
        EXPECT_EQ(hub().getPropNum(kPropLuckyStars), 20);
        EXPECT_EQ(hub().getPropNum(kPropHint), 1);
        EXPECT_EQ(hub().getPropNum(kPropLastKind), 0);

        EXPECT_FALSE(hub().removeProp(kPropHammer, 2));
        EXPECT_TRUE(hub().removeProp(kPropHammer, 1));
        EXPECT_FALSE(hub().removeProp(kPropLuckyStars, 21));
        EXPECT_TRUE(hub().removeProp(kPropLuckyStars, 20));
        hub().addProp(kPropHint, 4);
        hub().addProp(kPropBomb, 2);
        EXPECT_EQ(settings::getInt("PromptNum"), 5);
        EXPECT_EQ(settings::getInt("pack_6"), 3);
        EXPECT_FALSE(settings::has("pack_0"));
    });
    play([](Player&) {
        EXPECT_EQ(hub().luckyStars, 0);
        EXPECT_EQ(hub().getPropNum(kPropHammer), 0);
        EXPECT_EQ(hub().getPropNum(kPropHint), 5);
    });
}

TEST_F(Inventory, TheButtonsFollowTheCounts) {
    play([](Player& player) {
        startClassicGame(player);
        hub().addProp(kPropShuffle, 76);
        hub().addProp(kPropLuckyStars, 68);
        player.step();
        EXPECT_EQ(player.find("77")->getParent(), hub().shuffleButton);
        EXPECT_TRUE(player.sees("88"));
    });
}

TEST(AnalyticsMailbox, KeepsTheLastEventAndCutsLongTextsBetweenCharacters) {
    AnalyticsMailbox mailbox;
    std::string stars;
    for (int i = 0; i < 50; ++i) stars += "星";
    mailbox.post("first", stars);
    mailbox.post("second");

    EXPECT_EQ(mailbox.takeState(), AnalyticsMailbox::kEvent);
    EXPECT_EQ(mailbox.takeState(), AnalyticsMailbox::kEmpty);
    EXPECT_EQ(mailbox.event(), "second");
    EXPECT_EQ(mailbox.label(), stars.substr(0, 126));
}

TEST_F(Bridge, TheLastRequestWinsAndIsReadOnce) {
    play([](Player&) {
        MainLayer::purchase(Request::Interstitial);
        hub().hideBannerBar();
        EXPECT_EQ(MainLayer::getMessage(), 864);
        EXPECT_EQ(MainLayer::getMessage(), 0);
    });
}

TEST_F(Bridge, RepliesFromAnotherThreadWaitForTheHubExceptThoseForTheSplash) {
    play({.fromSplash = true}, [](Player& player) {
        std::thread([] {
            for (const int code : {384, 1005, 1000, 1002}) MainLayer::setMessage(code);
        }).join();
        player.wait(5);
        ASSERT_EQ(g_mainLayer, nullptr);

        player.reply(kReplyReleaseSplash);
        player.wait(0.5);
        EXPECT_EQ(settings::getInt("luckystars"), 27);
    });
}

TEST_F(Bridge, ThePromotionSlotRemembersItsPlaceUntilItIsHiddenForGood) {
    play([](Player&) {
        MainLayer::showVesko(VESKO::StageMode);
        MainLayer::tempHideVesko();
        MainLayer::showVesko(VESKO::Remembered);
        EXPECT_EQ(hub().veskoPosition, VESKO::StageMode);
        MainLayer::hideVesko();
        MainLayer::showVesko(VESKO::Remembered);
        EXPECT_EQ(hub().veskoPosition, VESKO::Remembered);
    });
}

TEST_F(Bridge, OnlyATimedLockCanBeEndedEarly) {
    play([](Player& player) {
        hub().lockScreenBy(1);
        hub().unlockScreen();
        EXPECT_FALSE(hub().inputLocked);

        hub().showPopup(true);
        hub().unlockScreen();
        player.wait(2);
        EXPECT_TRUE(hub().inputLocked);

        hub().lockScreenBy(1);
        player.wait(1.1);
        EXPECT_FALSE(hub().inputLocked);
    });
}

TEST_F(Videos, TheBridgeCallsItsLatestTargetOnceEvenOverAnotherScene) {
    play([](Player& player) {
        player.tap("menu_moregame.png");
        player.waitForScene();
        std::vector<int> calls;
        for (const int request : {1, 2}) {
            AdBridge::getInstance()->playVideo(player.find<MoreGameLayer>(),
                                               [&calls, request](float) { calls.push_back(request); });
        }
        player.watchVideo();
        player.reply(kReplyVideoWatched);
        player.wait(1);
        EXPECT_THAT(calls, ElementsAre(2));
    });
}

TEST_F(Videos, TheBridgeForgetsATargetThatHasLeftTheStage) {
    play([](Player& player) {
        const Ref<Node> popup = hub().add(Node::create(), {0, 0});
        AdBridge::getInstance()->playVideo(popup, [](float) { ADD_FAILURE() << "called back"; });
        popup->removeFromParent();
        player.watchVideo();
    });
}

TEST_F(Videos, WithNoneReadyTheBridgeSaysSo) {
    play({.videos = false}, [](Player& player) {
        AdBridge::getInstance()->playVideo(g_mainLayer, [](float) { ADD_FAILURE() << "called back"; });
        player.step();
        EXPECT_TRUE(player.sees(localized("videoNochiance")));
        EXPECT_FALSE(player.seesVideo());
    });
}

TEST_F(Videos, FreeStarsArePaidWhenTheStarArrivesAndForfeitedByClosingSooner) {
    play([](Player& player) {
        MainLayer::watchForGiftStars();
        player.watchVideo();
        EXPECT_EQ(hub().luckyStars, 20);
        player.wait(2);
        EXPECT_EQ(hub().luckyStars, 26);

        player.tap("daily_ok.png");
        player.watchVideo();
        EXPECT_EQ(player.findAll<AdvVideoTips>().size(), 1U);
        EXPECT_TRUE(hub().inputLocked);
        player.wait(0.4);
        player.tap(player.find("quit_button.png"));
        player.wait(2);
        EXPECT_EQ(hub().luckyStars, 26);
        EXPECT_FALSE(hub().inputLocked);
    });
}

// The other modes' screens let go of the video when a scene covers them; link stars keeps its flag.
TEST_F(Videos, TheShopTakesItsVideoOverLinkStars) {
    play([](Player& player) {
        player.open("links-video-offer");
        MainLayer::onShop();
        player.waitForScene();
        player.tap("video_shop.png");
        player.watchVideo();
        player.wait(2);
        EXPECT_EQ(hub().luckyStars, 20 + 3);
    });
}

TEST_F(Videos, AVideoRevivesOnlyOnceTheOfferIsUpAndPassesAStageModeThatHasGone) {
    play([](Player& player) {
        startClassicGame(player);
        hub().changeState(StateId::Result);
        player.reply(kReplyVideoWatched);
        player.wait(1);
        EXPECT_FALSE(hub().revivedJustNow);
        EXPECT_EQ(hub().getCurStateId(), StateId::Result);

        player.waitUntil([] { return LifeLayer::isShowLifeLayer; });
        ResultLayer::_isFromEndless = true;
        player.reply(kReplyVideoWatched);
        player.wait(1);
        EXPECT_EQ(hub().getCurStateId(), StateId::Stage);
        EXPECT_FALSE(ResultLayer::_isFromEndless);
    });
}

TEST_F(Videos, TheFloatingGiftRestsInTheMiddleAndPaysProps) {
    play([](Player& player) {
        startClassicGame(player);
        const Node* sign = player.waitFor("fly5.png");
        ASSERT_TRUE(sign);
        EXPECT_NEAR(sign->getPositionX(), 160, 2);
        player.tap(sign);
        player.watchVideo();

        EXPECT_FALSE(player.sees<FlyVideo>());
        EXPECT_EQ(hub().getPropNum(kPropHammer), 2);
        EXPECT_EQ(hub().getPropNum(kPropBrush), 2);
        EXPECT_EQ(hub().getPropNum(kPropShuffle), 3);
        EXPECT_EQ(settings::getInt("allowFlyStage"), 3);
    });
}

TEST_F(Videos, TheFloatingGiftStandsStillUnderAPanelAndComesBackMirrored) {
    play([](Player& player) {
        startClassicGame(player);
        const Node* gift = player.waitFor("f1.png");
        player.pressMenu();
        const float x = gift->getPositionX();
        player.wait(1);
        EXPECT_EQ(gift->getPositionX(), x);

        player.tap("ActiveCenter/quit.png");
        EXPECT_LT(player.waitFor("f5.png")->getPositionX(), 60);
    });
}

TEST_F(Videos, TheFloatingGiftCoversNoStarAndNoNoteOnAnyPhone) {
    play([](Player& player) { startClassicGame(player); });
    for (const desktop::PixelSize size :
         {desktop::PixelSize{640, 960}, {480, 800}, {720, 1280}, {1080, 2400}}) {
        play({.size = size}, [&](Player& player) {
            player.tap("menu_resume.png");
            const Node* sign = player.waitFor("fly5.png");
            ASSERT_TRUE(sign);
            const Rect box = sign->boundingBox();
            EXPECT_FALSE(hub().findBlockAt({box.center().x, box.minY() + 0.5F})) << size.width;
            EXPECT_FALSE(hub().findBlockAt({box.center().x, box.maxY() - 0.5F})) << size.width;

            // Its rim is clear, and may reach over half of a line of text.
            player.tap(hub().brushButton);
            const Node* note = hub().getChildByTag(board_tag::kItemNote);
            ASSERT_TRUE(note);
            EXPECT_LE(sign->boundingBox().maxY(), note->boundingBox().center().y + 0.5F) << size.width;
        });
    }
}

TEST_F(Videos, NoGiftFloatsOnAWideScreenOrWithoutAVideo) {
    play({.size = {768, 1024}}, [](Player& player) {
        startClassicGame(player);
        EXPECT_FALSE(player.sees<FlyVideo>());
    });
    play({.videos = false}, [](Player& player) {
        player.tap("menu_resume.png");
        waitForBoard(player);
        EXPECT_FALSE(player.sees<FlyVideo>());
    });
}

}  // namespace
