/*
 * Opens the events panel at a chosen tab, lays other layers over it, and shows the invitation
 * window on its own. openTab loads the sample model, opens the panel and then picks the tab, so
 * tips and the returning player's layer find the panel in place. The invitation goes past the
 * panel and fills the Invite object before its layer is created.
 */
#include "classic/hub/MainLayer.h"
#include "events/invite/Invite.h"
#include "events/invite/UserIdLayer.h"
#include "events/tabs/OldFriendLayer.h"
#include "events/window/ActiveCenterLayer.h"
#include "events/window/ActiveTipLayer.h"
#include "tools/drive/Screens.h"

namespace {

using enum kActiveItemType;

// Runs the model's test() at each call, before handing the model out.
ActiveCenterModel& samples() {
    ActiveCenterModel::getInstance()->test();
    return *ActiveCenterModel::getInstance();
}

void openTab(kActiveItemType tab) {
    samples();
    ActiveCenterLayer::openOverHub()->onActiveItem(tab);
}

void openTip(kActiveItemType tab, ActiveTipLayer* tip) {
    openTab(tab);
    ActiveCenterLayer::addActiveCenterLayer(tip);
}

/// It has no tab, so it is laid over the panel of one.
void openReturningPlayer() {
    openTab(Share);
    // Relies on the frame being the panel's first child.
    Node* frame = ActiveCenterLayer::getActiveCenterLayer()->getChildren().front();
    frame->addChild(make<OldFriendLayer>(EventPanel::kCorner, EventPanel::kSize), 2);
}

UserIdLayer* openInvitation(int likes, int awardable = 0) {
    Invite* invite = Invite::get();
    // The new task is appended and also becomes the current one, so opening the invitation again
    // adds another task and shows the newest.
    Task* task = invite->TaskArray.emplace_back(Task::create());
    task->title = "抽取星空大礼包";
    task->Target = 5;
    // Progress counts against the target of 5: 3 leaves the task unfinished and 5 completes it.
    // The layer is returned so that a caller can go on with it, as "invitation-friend" does.
    task->Schedule = likes;
    task->Award = 30;
    task->Awardable = awardable;
    invite->CurrentTask = task;
    invite->UserId = "20481024";
    return g_mainLayer->add(UserIdLayer::create(), {0, 0}, hub_tag::kEventsWindow);
}

const drive::ScreenList kScreens{
    {"events-gift-packs", [] { openTab(GiftPack); }},
    {"events-red-packet", [] { openTab(RedPacket); }},
    {"events-challenges", [] { openTab(Challenge); }},
    {"events-share", [] { openTab(Share); }},
    {"events-welfare", [] { openTab(Welfare); }},
    {"events-sign-in", [] { openTab(SignIn); }},
    {"events-returning-player", openReturningPlayer},
    {"events-tip-message",
     [] { openTip(Challenge, ActiveTipLayer::create("恭喜您获得了1个锤子道具", false)); }},
    {"events-tip-shop", [] { openTip(GiftPack, ActiveTipLayer::create("幸运星不足哦！", true)); }},
    {"events-tip-confirm", [] { openTip(Welfare, ActiveTipLayer::create(samples().welfareRows[1].get())); }},
    {"events-tip-sign-in", [] { openTip(SignIn, ActiveTipLayer::create(samples().atModel.get())); }},
    {"invitation", [] { openInvitation(3); }},
    {"invitation-phone", [] { openInvitation(5); }},
    {"invitation-award", [] { openInvitation(5, Task::kPhoneAccepted); }},
    {"invitation-friend", [] { openInvitation(3)->onSwitch(false, false); }},
};

}  // namespace
