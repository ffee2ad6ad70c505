/*
 * Covers the invitation screens: which web addresses are used, how tasks are saved, and how typed
 * text and confirmations move the screen on. Text arrives through UserIdLayer::setInputText() and
 * confirmations through switchState(), called directly in place of the keyboard and the server.
 */
#include "classic/hub/MainLayer.h"
#include "events/invite/Invite.h"
#include "events/invite/UserIdLayer.h"
#include "tests/events/EventsTest.h"

namespace {

using Invitation = EventsTest;

TEST_F(Invitation, TheWebServiceDependsOnTheLanguageAndTheTestMode) {
    withoutGame([] {
        // A fresh Invite is built for each check because the addresses follow the flags set before
        // it. With both flags on, the test mode wins over the language.
        EXPECT_EQ(Invite().web.checkPlayerInfo, "https://overseas.kelvara.invalid/checkAndGetPlayerInfo");
        MainLayer::isLanguageChinese = true;
        EXPECT_EQ(Invite().web.RewardList, "https://web.kelvara.invalid/getRewardList");
        MainLayer::isTest = true;
        EXPECT_EQ(Invite().web.doLottery, "http://127.0.0.1:4002/doLottery");
    });
}

TEST_F(Invitation, TasksThatCouldNotBeSavedSaySo) {
    withoutGame([&] {
        EXPECT_FALSE(Invite::get()->readTaskContent());
        EXPECT_TRUE(Invite::get()->savaTasks("[]") && Invite::get()->readTaskContent());
        // The folder does not exist, so the write fails and the result has to say so.
        files::setWritablePath(saves / "absent");
        EXPECT_FALSE(Invite::get()->savaTasks("[]"));
    });
}

TEST_F(Invitation, APhoneNumberLeadsToTheAwardWhichIsPaidOnce) {
    play([](Player& player) {
        player.open("invitation-phone");
        player.tap("点击输入手机号码");
        EXPECT_THAT(player.mailbox(), testing::Contains(mailboxValue(Request::EnterPhoneNumber)));
        UserIdLayer::setInputText("13800");
        player.waitFor("13800", 1);
        player.tap("btn_submitnum.png");
        player.tap("text_submit.png");
        EXPECT_TRUE(UserIdLayer::isJoin);

        UserIdLayer::_instance->switchState(UserIdLayer::Confirmed::PhoneAccepted);
        player.tap("text_get.png");
        // The payment is confirmed twice, yet the sum of 50 stars holds the award once.
        for (int time = 0; time < 2; ++time)
            UserIdLayer::_instance->switchState(UserIdLayer::Confirmed::AwardPaid);
        EXPECT_EQ(g_mainLayer->luckyStars, 20 + 30);
        player.tap("text_submit.png");
        EXPECT_FALSE(UserIdLayer::isJoin);
    });
}

TEST_F(Invitation, TextForAFieldThatHasGoneIsDroppedAndABusyScreenCanBeClosed) {
    play([](Player& player) {
        player.open("invitation-friend");
        EXPECT_TRUE(player.sees("叫上5个好友一起玩Kelvara即可参与"));
        player.tap("点击输入好友星ID");
        player.tap("text_join.png");
        // The tap on join has left the page with the field, so this text has no owner; the joined
        // strings are empty only if both are.
        UserIdLayer::setInputText("late");
        EXPECT_EQ(UserIdLayer::inpuTextPhone + UserIdLayer::inpuTextUserID, "");

        UserIdLayer::inpuTextUserID = "777";
        player.tap("text_submit.png");
        player.tap("btn_submitnum.png");
        player.tap("quit_button.png");
        // One check for two flags: the screen must be gone and the main layer must accept input
        // again, even with a submission just sent.
        EXPECT_FALSE(UserIdLayer::_isShow || g_mainLayer->inputLocked);
    });
}

}  // namespace
