/*
 * Shows the invitation pop-up and leads the player through sharing, leaving a phone number and
 * claiming the award. The task's numbers are copied in when it opens; each switch of tab or
 * confirmed step then throws the content away and builds it again from those copies. Typed text
 * takes a detour: a field is marked as waiting, the host delivers the text through a static
 * method, and the next update draws it. The texts are static too, so they outlive the pop-up.
 */
#include "events/invite/UserIdLayer.h"

#include "app/ui/Motions.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "events/invite/Invite.h"
#include "events/window/Pieces.h"

namespace {

constexpr Size kFrameSize{260, 350};
constexpr Size kContentSize{233, 265};
constexpr int kTouchPriority = kMenuTouchPriority - 1;
constexpr int kDimmed = 128;
constexpr Color kInputColor{48, 71, 131};

Label* writeOn(Node* field, const std::string& text) {
    return field->add(fitted(makeLabel(text, 12, kInputColor), field->width() - 12), field->middle());
}

}  // namespace

bool UserIdLayer::init() {
    isAddYear = false;
    // Comes before the tabs are filled, because their rows are built from these copies.
    readTask();
    frame_ = add(NineSlice::create(ResourcePath::makeImagePath("bg_blue6.png"), {24, 0, 24, 0}, kFrameSize),
                 windowCenter());
    frame_->setScale(Block::s_scale);
    frame_->add(makeSprite("invite/invite_title.png"), {kFrameSize.width / 2, kFrameSize.height + 8});
    closeButton_ = makeSprite("quit_button.png");
    frame_->add(closeButton_, kFrameSize.topRight() - closeButton_->getContentSize().topRight() + Vec2{0, 5},
                1);
    ownTab_ = addTab("invite/text_join.png", true);
    friendTab_ = addTab("invite/text_submit.png", false);
    // Forced, because the static `isJoin` may still be true from an earlier pop-up; without force
    // the switch would return early and leave the content empty.
    onSwitch(true, true);

    enableTouch(TouchMode::Swallow, kTouchPriority);
    scheduleUpdate();
    MainLayer::trackEvent("点击用户邀请按钮");
    return true;
}

void UserIdLayer::readTask() {
    userId_ = Invite::get()->UserId;
    const Task* task = Invite::get()->CurrentTask;
    if (!task) return;
    taskTitle_ = task->title;
    goal_ = task->Target;
    likes_ = task->Schedule;
    award_ = task->Award;
    awardPaid_ = task->Awardable == Task::kAwardPaid;
    // A paid award implies an accepted number: Awardable 2 sets both flags, 3 sets only this one.
    phoneAccepted_ = awardPaid_ || task->Awardable == Task::kPhoneAccepted;
}

// Both faces of a tab lie on the same spot, and `onSwitch` shows one of them. The left tab is
// anchored at its right edge and mirrored, so the two tabs meet at the middle of the frame, x =
// 130.
UserIdLayer::Tab UserIdLayer::addTab(std::string_view caption, bool left) {
    const auto addFace = [&](std::string_view picture) {
        Sprite* face = anchored(makeSprite(picture), left ? anchor::kRight : anchor::kLeft);
        face->setFlipX(left);
        face->add(makeSprite(caption), face->middle());
        return frame_->add(face, {kFrameSize.width / 2, 30});
    };
    // The order is that of `Tab`, open face first: the open tab shows btn_unselect.png.
    return {addFace("invite/btn_unselect.png"), addFace("invite/btn_select.png")};
}

void UserIdLayer::onSwitch(bool leftTab, bool force) {
    if (isJoin == leftTab && !force) return;
    isJoin = leftTab;
    for (const auto& [tab, open] : {std::pair{ownTab_, leftTab}, {friendTab_, !leftTab}}) {
        tab.open->setVisible(open);
        tab.closed->setVisible(!open);
    }

    if (content_) content_->removeFromParent();
    // The old controls went with the old content, so their pointers must not be kept.
    controls_ = {};
    // With no field waiting, `setInputText` drops an answer meant for the old tab, which would
    // otherwise be stored as the text of the new one.
    waitingField_ = nullptr;
    content_ = frame_->add(anchored(makeNineSlice("bg_blue7.png", 13, kContentSize), anchor::kTop),
                           {kFrameSize.width / 2, kFrameSize.height - 30});
    content_->add(makeSprite("bg_effect1.png"), content_->middle())->runAction(spinForever(30, 360));
    if (leftTab) {
        addOwnTab();
    } else {
        addFriendTab();
    }
}

Node* UserIdLayer::addRow(Node* node, float depth) {
    // Long labels are held to 233 - 12 = 221 points, inside the panel.
    if (auto* label = dynamic_cast<Label*>(node)) label->setMaxWidth(kContentSize.width - 12);
    return content_->add(node, {kContentSize.width / 2, kContentSize.height - depth});
}

void UserIdLayer::addField(const char* placeholder, float depth) {
    controls_.field = addRow(makeSprite("invite/bg_textfield.png"), depth);
    // Text entered earlier is shown again after a switch of tab or a new opening; the paler
    // placeholder appears only while there is none.
    if (enteredText().empty()) {
        writeOn(controls_.field, placeholder)->setOpacity(200);
    } else {
        writeOn(controls_.field, enteredText());
    }
}

void UserIdLayer::addPitch(float depth, float titleDepth) {
    addRow(makeLabel(fmt::format("叫上{}个好友一起玩Kelvara即可参与", goal_), 12), depth);
    addRow(makeLabel(taskTitle_, 15, {255, 231, 94}), titleDepth);
}

void UserIdLayer::addOwnTab() {
    content_->add(makeLabel("我的星ID", 12), {40, kContentSize.height - 20});
    addRow(makeLabel(userId_, 25, {251, 220, 91}), 50);
    addNextStep();
    addLikes();
}

// Picks the one step that is open. With a goal of 5, 3 likes offer sharing; 5 likes ask for the
// phone number; once that is accepted the award can be claimed; and after it is paid, sharing is
// offered again.
void UserIdLayer::addNextStep() {
    if (likes_ < goal_ || awardPaid_) {
        addPitch(80, 100);
        controls_.share = addRow(makeSprite("invite/btn_share.png"), 135);
    } else if (phoneAccepted_) {
        addRow(makeLabel(fmt::format("点击领取获得{}个幸运星", award_), 15), 90);
        controls_.claim = addRow(makeSprite("bg_button1.png"), 135);
        controls_.claim->add(makeSprite("text_get.png"), controls_.claim->middle());
    } else {
        addField("点击输入手机号码", 90);
        controls_.submit = addRow(makeSprite("invite/btn_submitnum.png"), 135);
    }
}

void UserIdLayer::addLikes() {
    addRow(makeSprite("invite/sepline.png"), 165)->setScaleX((kContentSize.width - 20) / 2);
    content_->add(makeLabel("我的亲友团:", 12), {40, kContentSize.height - 185});
    // With 3 likes of 5 this names the 2 still lacking; from the goal on it is empty, so the
    // number is never zero or negative.
    const std::string lacking = likes_ < goal_ ? fmt::format("还差{}个赞哦！", goal_ - likes_) : "";
    addRow(makeLabel(fmt::format("已收到{}/{}个赞！{}", likes_, goal_, lacking), 13), 210);
    addRow(makeParagraph(fmt::format("集齐{}个赞,提交手机号码，抽奖结果会第一时间联系你哦！", goal_), 12,
                         {kContentSize.width - 30, kContentSize.height / 4}, HAlign::Left, VAlign::Center),
           240);
}

void UserIdLayer::addFriendTab() {
    content_->add(makeLabel("输入好友的星ID", 12), {60, kContentSize.height - 20});
    addField("点击输入好友星ID", 70);
    addPitch(120, 150);
    controls_.submit = addRow(makeSprite("invite/btn_submitnum.png"), 190);
}

void UserIdLayer::onEnter() {
    _instance = this;
    _isShow = true;
    g_mainLayer->showPopup(true);
}

void UserIdLayer::onExit() {
    _instance = nullptr;
    _isShow = false;
    waitingField_ = nullptr;
    g_mainLayer->showPopup(false);
}

bool UserIdLayer::onTouchBegan(const Touch& touch) {
    // Returning false here is what lets touches through to whatever lies below.
    if (isAddYear) return false;
    // Tested before `busy_`, so the player can leave while a request is out.
    if (hits(closeButton_, touch)) {
        removeFromParent();
    } else if (!busy_) {
        touchContent(touch);
    }
    // Claimed even when nothing was hit, so a touch beside the buttons does not reach the layers
    // below.
    return true;
}

void UserIdLayer::touchContent(const Touch& touch) {
    if (hits(ownTab_.closed, touch) || hits(friendTab_.closed, touch)) {
        onSwitch(!isJoin, false);
    } else if (hits(controls_.submit, touch)) {
        submit();
    } else if (hits(controls_.field, touch)) {
        askForText();
    } else if (hits(controls_.share, touch)) {
        share();
    } else if (hits(controls_.claim, touch)) {
        // Blocks a second claim until `switchState` clears it.
        busy_ = true;
        Invite::get()->receiveAward();
    }
}

void UserIdLayer::submit() {
    if (enteredText().empty()) return;
    // This only dims the button; it is `busy_` that keeps further touches from submitting again.
    setButtonEnable(controls_.submit, false);
    busy_ = true;
    if (isJoin) {
        Invite::get()->uploadPhoneNumber(inpuTextPhone);
    } else {
        Invite::get()->friendHelp(inpuTextUserID);
    }
}

void UserIdLayer::askForText() {
    // The field has to be waiting before the host is asked, since `setInputText` ignores text that
    // no field waits for.
    popInputDial(controls_.field);
    MainLayer::purchase(isJoin ? Request::EnterPhoneNumber : Request::EnterFriendId);
    if (!isJoin) MainLayer::trackEvent("用户邀请点击提交用户ID");
}

void UserIdLayer::share() const {
    if (userId_.empty()) return;
    // The call serves to hand the id to the host; its result is not used.
    MainLayer::getOpt("shareuid:" + userId_);
    MainLayer::trackEvent("用户邀请点击通知好友按钮");
}

void UserIdLayer::setButtonEnable(Node* button, bool enabled) {
    button->setOpacity(enabled ? kOpaque : kDimmed);
}

void UserIdLayer::popInputDial(Node* field) {
    // The first field keeps its claim until its text is drawn, the content is rebuilt or the
    // pop-up closes.
    if (!waitingField_) waitingField_ = field;
}

void UserIdLayer::setInputText(std::string text) {
    if (!waitingField_) return;
    // `isJoin` decides which text is replaced, so the tab must still be the one that asked.
    enteredText() = std::move(text);
    inputArrived_ = true;
}

void UserIdLayer::update(float /*seconds*/) {
    // The flag is cleared even when the field has gone; left set, it would make a later field
    // count as answered before its text came.
    if (!std::exchange(inputArrived_, false) || !waitingField_) return;
    waitingField_->removeAllChildren();
    // An empty answer leaves the field blank; the placeholder returns when the content is next
    // built.
    if (!enteredText().empty()) writeOn(waitingField_, enteredText());
    waitingField_ = nullptr;
}

void UserIdLayer::switchState(Confirmed confirmed) {
    busy_ = false;
    if (confirmed == Confirmed::PhoneAccepted) {
        // Every other confirmation is taken to mean that the award was paid.
        phoneAccepted_ = true;
    } else if (!std::exchange(awardPaid_, true)) {
        // The exchange lets this run once per pop-up: a repeated confirmation finds `awardPaid_`
        // already true and adds no more stars.
        g_mainLayer->addProp(kPropLuckyStars, award_);
        g_mainLayer->flyingStar(content_->worldBox().center());
    }
    // The tab stays the same, so the switch must be forced to show the next step. It comes last
    // because the stars fly from the content it replaces.
    onSwitch(isJoin, true);
}
