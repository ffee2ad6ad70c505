/*
 * Supplies what the video offers share: growing into view, blocking the screen below, a titled
 * panel with a close button, a balance display and the flying star. Buttons below are disabled
 * from `init` and given back in `onExit`, while the owner is told on each entry and exit whether
 * it is covered. Derived offers call `init` first and then add the parts they need.
 */
#include "app/ads/AdvVideoView.h"

#include "app/ui/Builders.h"
#include "app/widgets/BalanceLabel.h"
#include "classic/hub/MainLayer.h"
#include "classic/states/LifeLayer.h"
#include "puzzle/popups/PStarResultLayer.h"

namespace {

constexpr int kDimOpacity = 120;
/// What the hub may have put up while it waited for the offer.
constexpr int kHubWaitingTag = 205;
constexpr int kFlyingStarZ = 10;
/// The balance's place, and the room it keeps from a button beside it.
Vec2 balancePlace() {
    return fromTop(270, 460);
}
constexpr float kBalanceGap = 4;

void enableButtonsBelow(bool enabled) {
    LifeLayer::setLifeTouch(enabled);
    PStarResultLayer::setTouch(enabled);
}

}  // namespace

bool AdvVideoView::init() {
    enableButtonsBelow(false);
    // Added before any panel, so that it is drawn beneath the offer's own content.
    dimmer_ = add(hidden(makeDimmer(kDimOpacity)), {0, 0});
    return true;
}

void AdvVideoView::onEnter() {
    if (std::exchange(firstEntry_, false)) {
        setScale(0);
        runAction(act::scaleTo(kGrowSeconds, 1));
        // The dimmer is a child and would grow with the offer, so it waits until full size. It is
        // shown only if the life layer is up at that moment.
        scheduleOnce("dim", kGrowSeconds, [this] { dimmer_->setVisible(LifeLayer::isShowLifeLayer); });
    }
    setBelowCovered(true);
}

void AdvVideoView::onExit() {
    enableButtonsBelow(true);
    setBelowCovered(false);
    g_mainLayer->removeChildByTag(kHubWaitingTag);
}

void AdvVideoView::showOn(Node* screen) {
    screen->removeChildByTag(kTag);
    // The earlier offer gave the buttons back as it left.
    enableButtonsBelow(false);
    screen->addChild(this, kTag, kTag);
}

void AdvVideoView::close() {
    playSound(Sound::Button);
    removeFromParent();
}

void AdvVideoView::playVideo() {
    MainLayer::watchForGiftStars();
}

Sprite* AdvVideoView::addPanel(const std::string& titlePicture) {
    Sprite* panel = add(makeSprite("bg_blue6.png"), windowCenter());
    panel->setCoversMenus(true);
    addTitle(panel, titlePicture);
    MenuItem* quit = anchored(makeButton("quit_button.png", {this, &AdvVideoView::close}), anchor::kTopRight);
    // The menu's z order of 2 keeps the close button above the gift, which `addTitle` puts at 1.
    addMenu(panel, 2)->add(quit, panel->getContentSize().topRight());
    return panel;
}

void AdvVideoView::addTitle(Node* panel, const std::string& titlePicture) {
    Sprite* gift = panel->add(makeSprite("bg_gift1.png"), {panel->width() / 2, panel->height()}, 1);
    gift->add(makeSprite(titlePicture), gift->middle() + Vec2{0, 5});
}

void AdvVideoView::addBalanceHeader() {
    balanceHeader_ = add(hidden(makeSprite("shop.png")), balancePlace());
    BalanceLabel::addTo(balanceHeader_, {68, 13.5});
    balanceHeader_->runAction(act::sequence(act::delay(kGrowSeconds), act::show()));
}

void AdvVideoView::keepBalanceClearOf(const Rect& button) {
    // Needs `addBalanceHeader` to have run, and a rectangle in this layer's coordinates. If the
    // balance ends at 320 and the button begins at 300, it moves left by 320 - 300 + 4 = 24 and
    // ends at 296.
    const Rect balance = balanceHeader_->boundingBox();
    if (!balance.intersects(button)) return;
    balanceHeader_->setPosition(balanceHeader_->getPosition() -
                                Vec2{balance.maxX() - button.minX() + kBalanceGap, 0});
}

Vec2 AdvVideoView::balanceShift() const {
    return balanceHeader_->getPosition() - balancePlace();
}

void AdvVideoView::flyStar(Node* parent, Vec2 from, Vec2 to, float seconds, std::function<void()> onArrival) {
    Sprite* star = parent->add(makeSprite("lucky_star.png"), from, kFlyingStarZ);
    // The callback comes `seconds` plus 0.6 after the start, once the fade is done. The star is
    // then hidden, not removed, and stays a child of `parent`.
    star->runAction(act::sequence(act::moveTo(seconds, to),
                                  act::spawn(act::scaleTo(0.6F, 1.2F), act::fadeTo(0.6F, 30)),
                                  act::call(std::move(onArrival)), act::hide()));
}

void AdvVideoView::setBelowCovered(bool covered) {
    // Under a pop-up of its own the screen is covered already, and must stay so.
    if (owner_ && !LifeLayer::isShowLifeLayer && !PStarResultLayer::_isShowLayer)
        owner_->setShowPopup(covered);
}
