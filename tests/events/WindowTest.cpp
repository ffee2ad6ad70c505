/*
 * Drives the events window by touch inside a running game and checks what is shown, what is paid
 * and what is still there in the next run. Records come in one of two ways: receive hands over a
 * reply at once, while configure and awaitAnswer make the game fetch it from a local server. The
 * tests then open a tab, tap what they find by image or text, and dismiss the pop-up that names
 * the reward. Payments are checked against an opening stock of 20 lucky stars and 1 of each prop
 * that is counted.
 */
#include "app/ConfigManager.h"
#include "classic/hub/MainLayer.h"
#include "desktop/Options.h"
#include "events/invite/Invite.h"
#include "events/server/ActiveHttpRequest.h"
#include "events/tabs/ASignLayer.h"
#include "events/tabs/AshareLayer.h"
#include "events/tabs/OldFriendLayer.h"
#include "events/tabs/RedPacketLayer.h"
#include "events/window/ActiveCenterLayer.h"
#include "events/window/ActiveTipLayer.h"
#include "rewards/shop/ShopLayer.h"
#include "tests/events/EventsTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using enum kActiveItemType;

class EventsWindow : public EventsTest {
protected:
    /// Points the game at the server, and tells it of a configuration with newer events.
    static void configure(const LoopbackServer& server) {
        Invite::get()->Server = Invite::get()->Mobile = server.url();
        ConfigManager::getInstance()->LoadServerConfig();
        // Version 7 is above the 1 that the game reports in its request, which makes it ask for
        // events once configReceived is set.
        ConfigManager::getInstance()->eventsDataVersion = 7;
        ConfigManager::getInstance()->configReceived = true;
    }

    static void awaitAnswer(Player& player) {
        // The first step lets the game send its request, awaitJobs waits for that work, and the
        // second step lets the game take up the answer. The writes this starts must end before a
        // test relies on the files.
        player.step();
        awaitJobs();
        player.step();
        finishWrites();
        player.wait(0.1);
    }

    static int props(PROPTYPE kind) { return g_mainLayer->getPropNum(kind); }

    /// The game's own assets, but for the addresses of its services, which `addressEverythingTo` writes.
    static void linkAssetsButAddresses(const TempFolder& assets) {
        for (const auto& entry : std::filesystem::directory_iterator(desktop::bundledAssetFolder())) {
            const std::filesystem::path name = entry.path().filename();
            // The address file must stay out: a link under its name would stand where the test
            // writes its own copy, and the write could reach the bundled file. The link targets
            // are the paths as iterated, so the bundled folder has to be an absolute path.
            if (name != kAddresses) std::filesystem::create_symlink(entry, assets.path() / name);
        }
    }

    static void addressEverythingTo(const LoopbackServer& server, const TempFolder& assets) {
        Json::Value addresses =
            parseJson(files::read((desktop::bundledAssetFolder() / kAddresses).string()).value_or(""));
        ASSERT_TRUE(addresses.isObject());
        // Each name becomes a path of its own on the server: the entry `server` turns into
        // "/server/", so a request shows which service it was meant for.
        for (const std::string& name : addresses.getMemberNames())
            addresses[name] = server.url("/" + name + "/");
        assets.write(kAddresses, compactJson(addresses));
    }

    static constexpr std::string_view kAddresses = "invite_server.json";
};

TEST_F(EventsWindow, AnOrdinaryRunShowsNoButtonAndOpensNoConnection) {
    const TempFolder assets;
    linkAssetsButAddresses(assets);
    launch.assets = assets.path();
    launch.fromSplash = true;
    play([&](Player& player) {
        ASSERT_EQ(g_mainLayer, nullptr) << "the hub must read the addresses after they are written";
        const LoopbackServer server;
        addressEverythingTo(server, assets);
        player.waitFor("menu_start.png", 10);
        player.wait(3);
        EXPECT_FALSE(player.sees("item_event.png") || player.sees("item_sign.png"));
        // Not even a configuration with newer events sends a request while every tab is off.
        ConfigManager::getInstance()->eventsDataVersion = 7;
        ConfigManager::getInstance()->configReceived = true;
        awaitAnswer(player);
        player.wait(2);
        EXPECT_EQ(Invite::get()->getServer(), server.url("/server/"));
        EXPECT_THAT(server.requests(), testing::IsEmpty());
    });
}

TEST_F(EventsWindow, EventsFromTheServerAreClaimedByTouchAndStayClaimed) {
    play([](Player& player) {
        LoopbackServer server;
        server.serve("/getSummerEvent", fullReply());
        // The tabs must be on before the configuration arrives, as the game sends no request while
        // they are all off.
        model().switches.fill(true);
        configure(server);
        awaitAnswer(player);
        EXPECT_THAT(server.requests(),
                    ElementsAre(StartsWith("/getSummerEvent?channel=desktop&game_id=desktop&dataVersion=1")));
        model().updateChallengeProgress(ChallengeCellModel::kClassic, 5000, 0, false);
        model().welfareRows.at(0)->updateProgress(6);

        openWindow(player, Challenge);
        player.tap("text_get.png");
        dismiss(player, "恭喜您获得了3个炸弹道具");
        EXPECT_TRUE(player.sees("text_toget.png"));

        // A pack may be bought again and again.
        g_mainLayer->addProp(kPropLuckyStars, 20);
        player.tap("item_giftbag.png");
        for (int purchase = 0; purchase < 2; ++purchase) {
            player.tap(player.findAll("cell_button.png").at(0));
            dismiss(player, "恭喜您获得了2个锤子道具,3个重排道具,4个画笔道具");
        }

        player.tap("item_oldfriend.png");
        player.tap("领取红包");
        dismiss(player, "恭喜您获得了8个幸运星，2个火箭道具");
        EXPECT_TRUE(player.sees("倒计时领取："));

        player.tap("item_pay.png");
        player.tap("text_get.png");
        dismiss(player, "恭喜您获得了4个魔方道具");
        EXPECT_TRUE(player.sees("text_toget.png"));
        // Each claim must reach the file through its own write-back, not through the save at the exit.
        ActiveCenterModel::isShow = false;
    });
    play([](Player& player) {
        EXPECT_EQ(ActiveCenterModel::ver, 7);
        EXPECT_TRUE(model().challenges.at(0)->isClaimed());
        EXPECT_TRUE(model().welfareRows.at(0)->isClaimed());
        EXPECT_EQ(model().redPackets.size(), 1U);
        // The props began at 1: the bomb gains 3 from the challenge, the brush 4 from each of two
        // packs, the rocket 2 from the red packet and the cube 4 from the welfare row.
        EXPECT_THAT((std::array{props(kPropLuckyStars), props(kPropBomb), props(kPropBrush),
                                props(kPropRocket), props(kPropMagicCube)}),
                    ElementsAre(8, 4, 9, 3, 5));

        // The same events sent again are claimed anew.
        receive(player);
        EXPECT_FALSE(model().challenges.at(0)->isClaimed() || model().welfareRows.at(0)->isClaimed());
        EXPECT_EQ(model().redPackets.size(), 2U);
    });
}

TEST_F(EventsWindow, AQuickSecondTouchPaysNothingMore) {
    play([](Player& player) {
        receive(player);
        openWindow(player, RedPacket);
        // The place is kept because the caption may be gone after the first touch, and the second
        // must still land on the same spot.
        const Vec2 open = player.find("领取红包")->worldBox().center();
        player.tap(open);
        player.tap(open);
        dismiss(player, "恭喜您获得了8个幸运星，2个火箭道具");
        EXPECT_EQ(props(kPropLuckyStars), 28);

        model().welfareRows[0]->updateProgress(6);
        ActiveCenterModel::isPayTipShow = true;
        player.wait(1);
        const Vec2 confirm = player.find("t_text_sure.png")->worldBox().center();
        // The first touch pays 4 onto the 1 in stock, and the second must find nothing left to
        // pay.
        for (int touch = 0; touch < 2; ++touch) {
            player.tap(confirm);
            EXPECT_EQ(props(kPropMagicCube), 5);
        }
    });
}

TEST_F(EventsWindow, TheRedPacketPaidIsTheOneThatWasChecked) {
    play([](Player& player) {
        receive(player);
        openWindow(player, RedPacket);
        // The packet is valid when touched but has ended by the time it would be paid. The payment
        // must still be its 8 stars, and must not pass to the next packet.
        model().redPackets[0]->end = wallClock() + 60;
        player.tap("领取红包");
        player.skipClock(120);
        player.wait(0.5);
        EXPECT_EQ(props(kPropLuckyStars), 28);
        EXPECT_FALSE(model().redPackets[1]->isAward);
    });
}

TEST_F(EventsWindow, APackCountsTheSecondsLeftAndIsNotSoldOnCreditOrAfterItsEnd) {
    // Thirty seconds before midnight, so the pack's end 50 seconds on falls on the next date. A
    // count of dates would call that a day; the caption has to speak of seconds.
    launch.clock += Launch::kDay / 2 - 30;
    play([](Player& player) {
        receive(player);
        openWindow(player, GiftPack);
        model().giftPacks[0]->end = wallClock() + 50;
        player.step();
        EXPECT_TRUE(player.sees("秒结束"));

        player.skipClock(50);
        player.step();
        const auto buttons = player.findAll("cell_button.png");
        // Both touches must cost nothing: the first pack has reached its end, and the second costs
        // more than the 20 stars in stock.
        player.tap(buttons.at(0));
        EXPECT_TRUE(player.sees("活动结束"));
        player.tap(buttons.at(1));
        player.waitFor("幸运星不足哦！", 1);
        EXPECT_EQ(props(kPropLuckyStars), 20);
        EXPECT_EQ(props(kPropBomb), 1);

        player.tap("t_text_pay.png");
        player.waitForScene();
        ASSERT_TRUE(player.sees<ShopLayer>());
        player.tap("option_back.png");
        player.waitForScene();
        EXPECT_TRUE(player.sees("幸运星不足哦！"));
    });
}

TEST_F(EventsWindow, ThePacketsAndTheReturningPlayersGiftCountTheSecondsLeftToo) {
    launch.clock += Launch::kDay / 2 - 20;
    play([](Player& player) {
        player.open("events-red-packet");
        // Past midnight, but not a day away.
        model().redPackets[0]->awardtime = wallClock() + 40;
        // Within the same second, so that the count is exact.
        player.find<RedPacketLayer>()->update(0);
        EXPECT_TRUE(player.sees("倒计时领取：") && player.sees("40") && player.sees("秒"));
        EXPECT_FALSE(player.sees("天"));
    });
    play([](Player& player) {
        player.open("events-returning-player");
        AtModel& events = *model().atModel;
        // The first caption reads days, hours and minutes and drops the 4 seconds; below a day it
        // reads hours, minutes and seconds, and below an hour minutes and seconds. At 0 the gift
        // can be claimed.
        for (const auto& [secondsLeft, caption] :
             {std::pair{Launch::kDay + 2 * 3600 + 3 * 60 + 4, "倒计时01:02:03"},
              {3600 + 5, "倒计时01:00:05"},
              {5 * 60 + 7, "倒计时05:07"},
              {9, "倒计时00:09"},
              {0, "可领取"}}) {
            events.o_begin = wallClock() + secondsLeft;
            player.find<OldFriendLayer>()->update(0);
            EXPECT_TRUE(player.sees(caption)) << caption;
        }
        // The end itself still counts as valid: the gift is over once the clock has passed it by a
        // second.
        events.o_invalidTime = wallClock();
        player.find<OldFriendLayer>()->update(0);
        EXPECT_TRUE(player.sees("可领取"));
        events.o_invalidTime = wallClock() - 1;
        player.find<OldFriendLayer>()->update(0);
        EXPECT_TRUE(player.sees("活动已结束"));
    });
}

TEST_F(EventsWindow, EachFormOfThePopUpAnswersOnlyWithThePartsItHas) {
    struct Form {
        const char* screen;
        const char* closer;
    };
    for (const auto& [screen, closer] : {Form{"events-tip-message", "t_text_sure.png"},
                                         {"events-tip-shop", "quit.png"},
                                         {"events-tip-sign-in", "关闭"}}) {
        play([&](Player& player) {
            player.open(screen);
            std::vector<Rect> controls;
            // No form is expected to have all of these controls. The boxes of those it has are
            // gathered first, so that the touches below go to places that must not answer.
            for (const char* control : {"cell_button.png", "quit.png", "t_input.png", "t_submit.png"}) {
                for (const Node* node : player.findAll(control)) controls.push_back(node->worldBox());
            }
            // The panel is taken as the tip's second child, so this depends on the order in which
            // the tip adds its children.
            const Rect panel = player.find<ActiveTipLayer>()->getChildren().at(1)->worldBox();
            player.forgetEvents();
            for (float x = panel.minX() + 4; x < panel.maxX(); x += panel.size.width / 7) {
                for (float y = panel.minY() + 4; y < panel.maxY(); y += panel.size.height / 5) {
                    const Vec2 point{x, y};
                    if (std::ranges::none_of(controls, [&](const Rect& box) { return box.contains(point); }))
                        player.tap(point);
                }
            }
            player.wait(0.2);
            EXPECT_TRUE(player.sees<ActiveTipLayer>()) << screen;
            EXPECT_THAT(player.mailbox(), testing::IsEmpty()) << screen;

            player.tap(closer);
            player.wait(0.2);
            EXPECT_FALSE(player.sees<ActiveTipLayer>()) << screen;
            EXPECT_TRUE(player.sees<ActiveCenterLayer>()) << screen;
        });
    }
}

TEST_F(EventsWindow, GoRemovesTheWindowAndLeadsStarUnionToTheModes) {
    play([](Player& player) {
        receive(player);
        openWindow(player, Challenge);
        // The second row belongs to Star Union. Its button must also give the input back to the
        // hub and put one scene on top of it, which makes two.
        player.tap(player.findAll("text_go.png").at(1));
        player.wait(1);
        EXPECT_FALSE(g_mainLayer->getChildByTag(hub_tag::kEventsWindow));
        EXPECT_FALSE(g_mainLayer->inputLocked);
        EXPECT_EQ(director().sceneCount(), 2);
    });
}

TEST_F(EventsWindow, ATipPutsAsideTheRowButtonsItLiesAcrossAndLeavesTheOthersClearOfIt) {
    launch.size = {720, 1280};
    play([](Player& player) {
        receive(player);
        openWindow(player, Challenge);
        std::vector<const Node*> buttons;
        // The buttons are gathered before the tip opens, because it hides some and their state is
        // read afterwards. The pointers hold as long as the window keeps its rows.
        for (const Node* caption : player.findAll("text_go.png")) buttons.push_back(caption->getParent());
        ActiveCenterLayer::addActiveCenterLayer(ActiveTipLayer::create("message", false));
        player.wait(1);
        const Rect tip = player.find("t_bg.png")->worldBox();
        int putAside = 0;
        for (const Node* button : buttons) {
            if (!button->isShown()) {
                ++putAside;
            } else {
                EXPECT_FALSE(button->worldBox().intersects(tip));
            }
        }
        EXPECT_GT(putAside, 0) << "the tip lies across a row's button";
    });
}

TEST_F(EventsWindow, AHiddenTabIsNeverSelectedAndALoneStandaloneTabClosesTheWindow) {
    play([](Player& player) {
        receive(player);
        model().switches = {false, false, false, true, true, false};
        openWindow(player, Share);
        // The hidden tabs lie under this one.
        player.tap("item_share.png");
        EXPECT_TRUE(player.sees("text_share.png"));

        player.tap("item_pay.png");
        EXPECT_FALSE(player.sees("item_share.png"));
        // The pay tab is shown without the share tab's button, so there is no tab to go back to:
        // its quit button must close the whole window and release the hub's input.
        player.tap("quit.png");
        EXPECT_FALSE(player.sees<ActiveCenterLayer>());
        EXPECT_FALSE(g_mainLayer->inputLocked);
    });
}

TEST_F(EventsWindow, AnOpenWindowOutlivesTheRecordsOfANewReply) {
    play([](Player& player) {
        receive(player);
        openWindow(player, Challenge);
        // This empties two lists of the model while the window is open. The pack bought next is no
        // longer in the model, so what the window uses must stay alive apart from those lists.
        receive(player, R"([{"event": "RedPacket", "task": []}, {"event": "GiftPackage", "task": []}])");
        player.tap("item_giftbag.png");
        player.tap(player.findAll("cell_button.png").at(0));
        dismiss(player, "恭喜您获得了2个锤子道具,3个重排道具,4个画笔道具");
        for (const auto tab : {RedPacket, Share, Challenge, Welfare, SignIn}) {
            ActiveCenterLayer::getActiveCenterLayer()->onActiveItem(tab);
            player.step();
        }
        player.tap("quit.png");
        EXPECT_FALSE(player.sees<ActiveCenterLayer>());
    });
}

TEST_F(EventsWindow, SharingAndSigningInAreMarkedBeforeTheyAreWrittenBack) {
    play([](Player& player) {
        receive(player);
        openWindow(player, SignIn);
        for (int day = 1; day <= AtModel::kSignDays; ++day) {
            // The time handed over runs from six days ago, for day 1, to now, for day 7, so seven
            // sign-ins fall on seven dates without the clock being moved.
            player.find<ASignLayer>()->delayShow(wallClock() - (AtModel::kSignDays - day) * Launch::kDay);
            player.wait(0.5);
            player.tap("t_text_sure.png");
            player.wait(0.2);
            EXPECT_EQ(player.sees("可领取"), day < AtModel::kSignDays);
        }
        EXPECT_TRUE(player.sees("七颗星都点亮啦"));
        for (int share = 0; share < 2; ++share) {
            AshareLayer::provideAward();
            player.wait(0.5);
        }
        // Keeps the save at the exit from making up for a late mark.
        ActiveCenterModel::isShow = false;
    });
    play([](Player&) {
        EXPECT_EQ(model().atModel->sign_awardTimes.size(), 7U);
        EXPECT_TRUE(model().atModel->sign_isAward && model().atModel->isShare);
        // 20 at the start, 1 and 7 from signing in, and 5 for sharing, paid once although the
        // reward was asked for twice.
        EXPECT_EQ(props(kPropLuckyStars), 20 + 1 + 7 + 5);
    });
}

TEST_F(EventsWindow, ThePhoneFieldAsksTheHostUntilTheServerHasAcceptedANumber) {
    play([](Player& player) {
        LoopbackServer server;
        configure(server);
        player.open("events-tip-confirm");
        // The `&` would split the query if it went out as it is; the request must carry it as %26.
        ActiveTipLayer::setPhoneText("138&0");
        // An answer without `err` 0 leaves the field open, so a touch still asks the host for
        // text. The accepting answer comes last because it closes the field.
        for (const auto& [answer, asksAgain] : {std::pair{"{}", true}, {R"({"err": 0})", false}}) {
            server.serve("/mobileUpload", answer);
            ActiveHttpRequest::getInstance()->uploadPhoneNumber("138&0", "1");
            awaitAnswer(player);
            player.forgetEvents();
            player.tap("138&0");
            EXPECT_EQ(player.mailbox().size(), asksAgain ? 1U : 0U) << answer;
        }
        EXPECT_THAT(server.requests(), Contains(testing::EndsWith("&type=1&mobile=138%260")));
    });
}

}  // namespace
