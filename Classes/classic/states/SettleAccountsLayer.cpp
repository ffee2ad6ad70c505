/*
 * Shows the settlement of an ended game and pays its award in lucky stars. init fixes the award
 * from the score, and onCloseLayer pays it with a factor of 0 for declining, 1 for claiming or 2
 * for a watched video. A video's result arrives through the static videoCallBack, which finds the
 * open pop-up through current_. At the end removeSelf passes control to the live ResultState,
 * which ends the game.
 */
#include "classic/states/SettleAccountsLayer.h"

#include "app/ui/Builders.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/board/Scoring.h"
#include "classic/hub/MainLayer.h"
#include "classic/states/ResultState.h"

namespace {

constexpr Size kPanelSize{278, 190};
constexpr float kPanelMiddle = kPanelSize.width / 2;
constexpr int kToastZ = 2000;
/// How long the pop-up stays under the toast that tells what it paid.
constexpr float kLingerSeconds = 1.5;

}  // namespace

bool SettleAccountsLayer::init() {
    MainLayer::hideVesko();
    // Has to come before makeSummary, which prints the award, and is not worked out again when it
    // is paid.
    award_ = settlementAward(g_mainLayer->score);
    addChild(makeDimmer(128));
    Node* panel = add(makeNineSlice("ActiveCenter/t_bg.png", 20, kPanelSize), windowCenter() + Vec2{0, 15});
    scaled(panel, 0)->runAction(act::scaleTo(0.3, 1));

    panel->add(anchored(makeSummary(), anchor::kBottom), {kPanelMiddle, 62});
    Sprite* ribbon = panel->add(makeSprite("bg_gift1.png"), {kPanelMiddle, kPanelSize.height});
    ribbon->add(makeSprite("SettleAccounts/title.png"), {ribbon->width() / 2, ribbon->height() + 8});
    panel->add(fitted(makeLabel(localized("settleaccounts_tips3"), 11), 260), {kPanelMiddle, 54});
    addButtons(panel);
    return true;
}

Node* SettleAccountsLayer::makeSummary() const {
    Node* summary = makeNineSlice("ActiveCenter/itemLayer_bg.png", 30, {264, 105});
    Sprite* strip = summary->add(makeSprite("SettleAccounts/tips_bg.png"),
                                 {summary->width() / 2, summary->height() - 17});
    const float line = strip->height() / 2;
    strip->add(anchored(makeLabel(localized("settleaccounts_tips1"), 12), anchor::kLeft), {5, line});
    strip->add(makeLabel(std::to_string(g_mainLayer->score), 12), {strip->width() * 0.78F, line});

    // The caption ends at this point and grows to the left, the star starts 8 to its right, and
    // the number follows 4 after the star. A longer translation therefore never pushes into the
    // star.
    const Vec2 joint = summary->middle() - Vec2{8, 12};
    summary->add(anchored(makeLabel(localized("settleaccounts_tips2"), 20), anchor::kRight), joint);
    Sprite* star =
        summary->add(anchored(makeSprite("SettleAccounts/star.png"), anchor::kLeft), joint + Vec2{8, 0});
    summary->add(anchored(makeLabel(fmt::format("×{}", award_), 20), anchor::kLeft),
                 {star->boundingBox().maxX() + 4, joint.y});
    return summary;
}

void SettleAccountsLayer::addButtons(Node* panel) {
    menu_ = addMenu(panel);
    MenuItem* close = makeButton("ActiveCenter/quit.png", [this] { onCloseLayer(kDeclined); });
    menu_->add(anchored(close, anchor::kTopRight), {275, 187});
    menu_->add(makeButton("SettleAccounts/video_get.png", {this, &SettleAccountsLayer::lookVideo}),
               {205.72, 26});
    MenuItem* claim = makeButton("SettleAccounts/get.png", {this, &SettleAccountsLayer::onGetAward});
    // The gray is only a look: the button still works and pays the single award.
    menu_->add(claim, {72.28, 26})->getFace()->setShader(Shader::Gray);
}

void SettleAccountsLayer::onEnter() {
    MainLayer::purchase(Request::HideBanner);
    current_ = this;
    isShowSettleAccountsLayer = true;
}

void SettleAccountsLayer::onExit() {
    // A video result that comes later finds no pop-up and is dropped.
    current_ = nullptr;
    isShowSettleAccountsLayer = false;
}

void SettleAccountsLayer::onGetAward() {
    MainLayer::trackEvent("点击闯关奖励领取按钮");
    onCloseLayer(kClaimed);
}

// The pop-up stays open with its menu enabled, which videoCallBack needs in order to pay.
void SettleAccountsLayer::lookVideo() {
    MainLayer::trackEvent("点击闯关奖励奖励翻倍按钮");
    MainLayer::onShowWatch();
}

void SettleAccountsLayer::videoCallBack(bool success) {
    // A settlement that is already closing has paid.
    if (!success || !current_ || !current_->menu_->isEnabled()) return;
    isLookVideoSuccess = true;
    MainLayer::trackEvent("成功观看闯关奖励奖励翻倍视频");
    current_->onCloseLayer(kDoubled);
}

void SettleAccountsLayer::onCloseLayer(Factor factor) {
    // The disabled menu blocks a second tap and also tells videoCallBack that this settlement is
    // closing, so the award is paid once.
    setTouchEnable(false);
    if (factor == kDeclined) return removeSelf();
    // An award of 3 pays 3 when claimed and 6 when doubled.
    const int paid = award_ * factor;
    g_mainLayer->addProp(kPropLuckyStars, paid);
    g_mainLayer->addChild(ZivarLoadingTips::create(localized("settleaccounts_tips4", paid, factor), true, 1),
                          kToastZ);
    // The stars are already paid here; only the closing waits, and with it the end of the game.
    scheduleOnce(&SettleAccountsLayer::removeSelf, kLingerSeconds);
}

void SettleAccountsLayer::removeSelf() {
    removeFromParent();
    // Without a live ResultState the pop-up just closes.
    if (ResultState* result = ResultState::getResultState()) result->testGameOver();
}
