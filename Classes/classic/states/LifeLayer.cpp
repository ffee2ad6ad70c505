/*
 * Shows the offer to revive after a failed stage and turns the player's answer into a revive or a
 * settlement. init chooses between two revive buttons: the video one also starts a countdown that
 * ends in onLifeCancel, while the paid one checks the lucky stars and hands over to the live
 * ResultState. The static _isLife makes all three answers do nothing while something covers the
 * offer, and onExit clears it for the next offer.
 */
#include "classic/states/LifeLayer.h"

#include "app/ConfigManager.h"
#include "app/ads/AdBridge.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/BalanceLabel.h"
#include "classic/hub/MainLayer.h"
#include "classic/states/ResultState.h"
#include "classic/states/SettleAccountsLayer.h"

namespace {

constexpr float kGrowSeconds = 0.3;
constexpr float kFirstTickDelay = 1.5;
constexpr float kPromoWindowLift = 40;

}  // namespace

bool LifeLayer::init() {
    // Decided once, so that the show request in onEnter and the hide request in onExit stay paired
    // even if the flags behind it change meanwhile.
    withPromoWindow_ = isPrompWindowVideoPrepare && ConfigManager::getInstance()->promotionSlotOn;
    const Vec2 center = windowCenter() + Vec2{0, withPromoWindow_ ? kPromoWindowLift : 0};
    // Stays hidden until showShop, so that it does not grow along with the layer.
    balance_ = add(hidden(makeSprite("shop.png")), fromTop(271, 461));
    BalanceLabel::addTo(balance_);
    Sprite* rays = add(makeSprite("bg_effect2.png"), center + Vec2{0, 20});
    rays->runAction(spinForever(12, -180));
    addStar(center + Vec2{0, 50});

    Menu* menu = addMenu(this);
    const bool free = MainLayer::s_video_ios && AdBridge::isVideoAvailable();
    MenuItem* revive = menu->add(free ? makeVideoButton() : makePayButton(), center + Vec2{0, -90});
    menu->add(
        anchored(makeButton("endLess/btnClose.png", {this, &LifeLayer::onLifeCancel}), anchor::kTopRight),
        rays->getPosition() + rays->middle() - Vec2{20, 0});
    add(fitted(makeOutlinedLabel(localized("lifelayer_tips"), 14), 300), revive->getPosition() - Vec2{0, 47});
    MainLayer::hideVesko();
    return true;
}

void LifeLayer::addStar(Vec2 place) {
    add(makeSprite("bg_star2.png"), place);
    Sprite* star = add(scaled(makeSprite("life_star.png"), 1.1), place);
    Sprite* ribbon = star->add(makeSprite("bg_gift1.png"), {star->width() / 2, -10});
    ribbon->add(makeSprite("life_title.png"), {ribbon->width() / 2, ribbon->height() + 5});
}

MenuItem* LifeLayer::makeVideoButton() {
    MenuItem* button = makeButton("free_video.png", {this, &LifeLayer::showVideoView});
    countdownLabel_ = button->add(makeOutlinedLabel(fmt::format("{} S", countdown_), 15),
                                  {button->width() * 0.84F, button->height() / 2});
    scheduleOnce(&LifeLayer::scheduleTimerLabel, kFirstTickDelay);
    return button;
}

MenuItem* LifeLayer::makePayButton() {
    MenuItem* button = makeButton("life_continue.png", {this, &LifeLayer::onLifeConsume});
    button->add(makeOutlinedLabel(fmt::format("×{}", result_need), 15), {25, button->height() / 2});
    return button;
}

void LifeLayer::onEnter() {
    isShowLifeLayer = true;
    MainLayer::purchase(Request::HideBanner);
    MainLayer::_isShop = true;
    // The layer can be entered more than once, but it grows from nothing only the first time.
    if (std::exchange(firstEntry_, false)) {
        setScale(0);
        runAction(act::scaleTo(kGrowSeconds, 1));
        scheduleOnce(&LifeLayer::showShop, kGrowSeconds);
    }
    if (withPromoWindow_) MainLayer::getOpt("showPromoWindowVideo");
}

/// The banner's request goes as the offer leaves, before whatever comes next makes its own: the host reads
/// only the last request of a frame, and the offer is destroyed only at the frame's end.
void LifeLayer::onExit() {
    MainLayer::purchase(Request::ShowBanner);
    MainLayer::_isShop = false;
    isShowLifeLayer = false;
    _isLife = false;
    if (withPromoWindow_) MainLayer::getOpt("hidePromoWindowVideo");
}

void LifeLayer::showShop() {
    balance_->setVisible(true);
}

// Schedules itself again after each tick. Starting from 5, the label changes after 1.5, 2.5, 3.5,
// 4.5 and 5.5 seconds, and the tick at 6.5 finds 0 and gives up for the player.
void LifeLayer::scheduleTimerLabel() {
    if (countdown_ == 0) return onLifeCancel();
    countdownLabel_->setString(fmt::format("{} S", --countdown_));
    playSound(Sound::Timer);
    scheduleOnce(&LifeLayer::scheduleTimerLabel, 1);
}

void LifeLayer::showVideoView() {
    if (_isLife) return;
    // Without this the countdown would go on under the video and could cancel the offer.
    unschedule(&LifeLayer::scheduleTimerLabel);
    MainLayer::_isGiftStar = false;
    MainLayer::trackEvent("点击经典玩法免费复活");
    MainLayer::onShowWatch();
}

void LifeLayer::onLifeConsume() {
    if (_isLife) return;
    if (g_mainLayer->luckyStars < result_need) {
        // Set before the shop opens, so the buttons beneath it are dead until setLifeTouch(true)
        // frees them.
        _isLife = true;
        return MainLayer::onPropsShop();
    }
    MainLayer::trackEvent("点击经典玩法立即复活");
    // The stars are taken by paymentSucess, which works out the price again and removes this layer
    // by its tag through revive.
    if (ResultState* result = ResultState::getResultState()) result->paymentSucess();
}

void LifeLayer::onLifeCancel() {
    if (_isLife) return;
    // Removal runs onExit first, so the banner is asked for before the settlement's onEnter hides
    // it again, and the hiding request is the last one.
    removeFromParent();
    // Untagged, or giving up would remove the settlement a second time, as the offer.
    g_mainLayer->addChild(SettleAccountsLayer::create(), hub_tag::kReviveOffer);
}
