/*
 * Shows how many lucky stars the free gift holds and asks GiftBag for them when the claim button
 * is tapped. starWaits_ decides how the view ends: while it is true the close button removes the
 * view without a claim, and once the claim has cleared it the end of the star's flight does so
 * instead. The claim is made as the flight begins, not when it lands.
 */
#include "rewards/views/TodayAwardView.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/Garland.h"
#include "classic/hub/MainLayer.h"
#include "rewards/Popups.h"
#include "rewards/lottery/GiftBag.h"

namespace {

constexpr Size kPanelSize{282, 245};
constexpr float kGrowSeconds = 0.3F;
constexpr float kGlowSeconds = 1.5F;
constexpr float kFlightSeconds = 0.7F;
constexpr float kFadeSeconds = 0.3F;
constexpr int kFlyingStarZ = 10;

}  // namespace

bool TodayAwardView::init() {
    BaseView::init();
    const std::string frame = ResourcePath::makeImagePath("bg_blue6.png");
    panel_ = add(NineSlice::create(frame, {.left = 24, .right = 24}, kPanelSize), windowCenter());
    growIn(panel_, 0, kGrowSeconds);

    Node* inner = panel_->add(MainLayer::MakePanelBg(250, 145), {141, 132.5});
    inner->add(scaled(makeSprite("bg_effect1.png"), 0.8F), inner->middle())->runAction(spinForever(12, -180));
    addGarland(panel_);
    addHeader();
    addPrize();
    addButtons();
    return true;
}

void TodayAwardView::addHeader() {
    Sprite* ribbon = panel_->add(makeSprite("bg_gift1.png"), {141, 235});
    ribbon->add(makeSprite("text_todayaward.png"), ribbon->middle() + Vec2{0, 8});
}

void TodayAwardView::addButtons() {
    Menu* menu = addMenu(panel_);
    MenuItem* close =
        anchored(makeButton("quit_button.png", {this, &TodayAwardView::onClose}), anchor::kTopRight);
    menu->add(close, kPanelSize.topRight());
    claimButton_ = menu->add(makeButton("daily_ok.png", {this, &TodayAwardView::getStar}), {141, 35});
    addElement({close, claimButton_});
}

void TodayAwardView::addPrize() {
    // The star ends at this point and the amount begins there, so the two meet at the panel's
    // middle, x = 141, whatever their widths.
    const Vec2 joint = panel_->middle() + Vec2{0, 5};
    const Sprite* star = panel_->add(anchored(makeSprite("lucky_star.png"), anchor::kRight), joint, 1);
    // Added after the star but without its z of 1, so the glow stays behind it.
    panel_->add(makeSprite("bg_todayaward.png"), star->boundingBox().center())
        ->runAction(act::repeatForever(
            act::sequence(act::fadeTo(kGlowSeconds, 20), act::fadeTo(kGlowSeconds, kOpaque))));
    const int stars = GiftBag::getInstance()->getAddLuckyStarNum();
    panel_->add(anchored(makeOutlinedLabel(timesText(stars), 30), anchor::kLeft), joint);
}

void TodayAwardView::onClose() {
    if (starWaits_) BaseView::onClose();
}

void TodayAwardView::getStar() {
    // The first tap takes the star; another one during the flight finds false here and is ignored.
    if (!std::exchange(starWaits_, false)) return;
    flyStar();
    GiftBag::getInstance()->getLuckyStarByFreeBag();
}

void TodayAwardView::flyStar() {
    const Vec2 balanceStar = fromTop(270, 460) - Vec2{34, 12};
    Sprite* star =
        add(scaled(makeSprite("lucky_star.png"), 1.3F), claimButton_->worldBox().center(), kFlyingStarZ);
    // Flies for 0.7 seconds, then fades for 0.3. The last step names BaseView::onClose because the
    // override in this class does nothing once starWaits_ is false.
    star->runAction(act::sequence(
        act::spawn(act::scaleTo(kFlightSeconds, 0.7F), act::moveTo(kFlightSeconds, balanceStar)),
        act::spawn(act::fadeOut(kFadeSeconds), act::scaleTo(kFadeSeconds, 1.6F)),
        act::call([this] { BaseView::onClose(); })));
}
