/*
 * Builds the pop-up in one of four forms: plain message, shop tip, goal prize or sign-in prize.
 * The `create` functions choose the form, and the nodes that it leaves null tell the touch
 * handlers what they may do. The host's answers about the phone number arrive through static
 * functions, which find the pop-up on stage through `open_`; the text waits in `phoneStr` until
 * the next update. Closing drops `open_` at once and removes the layer a moment later.
 */
#include "events/window/ActiveTipLayer.h"

#include "classic/hub/MainLayer.h"
#include "events/Host.h"
#include "events/model/ActiveCenterFile.h"
#include "events/window/Claims.h"
#include "events/window/Pieces.h"

namespace {

constexpr float kWidth = 230;
constexpr float kMessageHeight = 140;
constexpr float kPrizeHeight = 155;
constexpr float kCloseDelay = 0.05F;

Label* messageLabel(const std::string& message, float fontSize) {
    return makeParagraph(message, fontSize, {170, 50}, HAlign::Center, VAlign::Center);
}

}  // namespace

ActiveTipLayer* ActiveTipLayer::create(const std::string& message, bool shop) {
    auto* tip = make<ActiveTipLayer>();
    if (shop) {
        tip->initShopTip(message);
    } else {
        tip->initMessage(message);
    }
    ActiveCenterFile::saveData();
    return tip;
}

// Nothing is paid or saved yet, although the text already congratulates; both wait for the button
// in `onButton`.
ActiveTipLayer* ActiveTipLayer::create(GoalRecord* goal) {
    auto* tip = make<ActiveTipLayer>();
    tip->goal_ = goal;
    tip->initPrize(congratulateOn(std::array{goal->reward()}), eventSprite("t_text_sure.png"));
    return tip;
}

ActiveTipLayer* ActiveTipLayer::create(const AtModel* events) {
    auto* tip = make<ActiveTipLayer>();
    tip->initPrize(events->sign_gtip, makeOutlinedLabel("关闭", 15));
    ActiveCenterFile::saveData();
    return tip;
}

bool ActiveTipLayer::init() {
    addChild(makeDimmer(128));
    enableTouch(TouchMode::Swallow, kEventTipPriority);
    return true;
}

// Must run before anything else is added to `panel_`. The inner slice is 33 shorter than the panel
// and starts 6 up, which leaves 27 above it for either height.
void ActiveTipLayer::addPanel(float height) {
    panel_ = add(eventSlice("t_bg.png", 50, {kWidth, height}), windowCenter() + Vec2{0, 20});
    panel_->add(anchored(eventSlice("itemLayer_bg.png", 30, {218, height - 33}), anchor::kBottom), {115, 6});
    growIn(panel_);
}

void ActiveTipLayer::addButton(Node* caption, Vec2 position) {
    button_ = panel_->add(eventButton(), position);
    button_->add(caption, button_->middle());
}

void ActiveTipLayer::initMessage(const std::string& message) {
    addPanel(kMessageHeight);
    panel_->add(eventMascot(0.3F), {32, 80});
    panel_->add(messageLabel(message, 13), {135, 80});
    addButton(eventSprite("t_text_sure.png"), {115, 35});
}

void ActiveTipLayer::initShopTip(const std::string& message) {
    addPanel(kMessageHeight);
    panel_->add(scaled(makeSprite("endLess/star_cry.png"), 0.33F), {38, 80});
    panel_->add(messageLabel(message, 16), {125, 80});
    addButton(eventSprite("t_text_pay.png"), {115, 35});
    closeButton_ = panel_->add(eventCloseButton(), {kWidth - 5, kMessageHeight - 5});
}

void ActiveTipLayer::initPrize(const std::string& message, Node* caption) {
    addPanel(kPrizeHeight);
    const Node* mascot = panel_->add(eventMascot(0.3F), {32, 100});
    panel_->add(messageLabel(message, 13), {135, 100});
    addButton(caption, {115, 28});
    // The field hangs 10 below the mascot, so the mascot has to be placed first: if its lower edge
    // is at 76, the field's top is at 66.
    addPhoneField(mascot->boundingBox().minY() - 10);
    // Only the prize forms ask for updates, because `update` uses the phone labels without a null
    // test.
    scheduleUpdate();
}

void ActiveTipLayer::addPhoneField(float top) {
    phoneField_ = panel_->add(anchored(eventSprite("t_input.png"), anchor::kTopLeft), {21, top});
    placeholder_ = phoneField_->add(makeLabel("请输入手机号", 11, {123, 161, 227}), phoneField_->middle());
    phoneLabel_ =
        phoneField_->add(fitted(makeLabel("", 12), phoneField_->width() - 8), phoneField_->middle());
    submitButton_ = panel_->add(anchored(eventSprite("t_submit.png"), anchor::kRight),
                                {kWidth - 26, top - phoneField_->middle().y});
}

void ActiveTipLayer::onExit() {
    // A newer pop-up may have taken `open_` over, and its entry must stay.
    if (open_ == this) open_ = nullptr;
}

void ActiveTipLayer::update(float /*seconds*/) {
    if (!std::exchange(isNeedUpdate, false)) return;
    phoneLabel_->setString(phoneStr);
    placeholder_->setVisible(phoneStr.empty());
}

void ActiveTipLayer::onTouchEnded(const Touch& touch) {
    // One chain serves all forms, since `hits` answers false for a node that is null.
    if (hits(button_, touch)) {
        onButton();
    } else if (hits(phoneField_, touch) && !uploadDone_) {
        MainLayer::purchase(Request::EnterEventPhoneNumber);
    } else if (hits(closeButton_, touch)) {
        close();
    }
}

void ActiveTipLayer::onButton() {
    // Only the shop tip has a close button. Its main button opens the shop and leaves the pop-up
    // on stage.
    const bool leadsToShop = closeButton_ != nullptr;
    if (leadsToShop) {
        MainLayer::onShop();
        return;
    }
    if (goal_) {
        // A second tap before the layer is removed pays nothing more, because `payGoal` skips a
        // claimed goal.
        payGoal(*goal_);
        // The record's type tells which list has to be redrawn: a `PayCellModel` raises the
        // welfare flag, any other goal the challenge flag.
        if (AtModel* events = ActiveCenterModel::getInstance()->atModel) {
            (dynamic_cast<PayCellModel*>(goal_.get()) ? events->isPayReload : events->isChallengeReload) =
                true;
        }
        // Has to follow `payGoal`, or the claim would be missing from what is saved.
        ActiveCenterFile::saveData();
    }
    close();
}

void ActiveTipLayer::close() {
    // From here on, answers from the host are ignored, even though the layer lives for another
    // 0.05 seconds.
    if (open_ == this) open_ = nullptr;
    if (!isScheduled(&ActiveTipLayer::removeSelf)) scheduleOnce(&ActiveTipLayer::removeSelf, kCloseDelay);
}

void ActiveTipLayer::setPhoneText(std::string text) {
    if (!open_) return;
    phoneStr = std::move(text);
    isNeedUpdate = true;
}

void ActiveTipLayer::requestCallBack(bool accepted) {
    if (!open_) return;
    if (accepted) {
        open_->uploadDone_ = true;
        // The plain message and the shop tip have no submit button to grey.
        if (open_->submitButton_) open_->submitButton_->setColor(kEventGrey);
    }
    showHostToast(accepted ? "发送成功！" : "发送失败，请检查网络是否连接！");
}
