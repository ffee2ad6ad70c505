/*
 * Builds the shop's scene, keeps the shown balance current by polling, and answers a press on the
 * video button with either a video or a countdown offer. `init` marks the shop as shown and
 * `onExit` takes that back, so the mark covers the making of the scene as well as its time on
 * stage. The outcome of a video arrives in the static `videoCallBack`, which reaches the shop
 * through the weak `current_`. While `showPop` is set, both buttons do nothing.
 */
#include "rewards/shop/ShopLayer.h"

#include "app/ads/AdvManager.h"
#include "app/ads/AdvVideoTips.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "classic/pause/OptionLayer.h"
#include "starunion/model/StarUnionManager.h"
#include "starunion/panels/StarUnionPauseUI.h"

namespace {

constexpr int kBackgroundZ = -999;
constexpr int kBalanceTag = 1437;
/// Its z order as well.
constexpr int kVeilTag = 200;

constexpr int kVeilOpacity = 128;
/// The offer's line on the stall's plate, in the stall's points.
constexpr float kOfferFontSize = 15;
constexpr float kOfferWidth = 200;
constexpr float kOfferHeight = 29;
constexpr float kBalancePollInterval = 0.1;
constexpr int kVideoStars = 3;
constexpr int kCountdownOfferStars = 6;

}  // namespace

bool ShopLayer::init() {
    current_ = this;
    _isShowShop = true;
    showPop = false;
    addBackground();
    addStall();
    addButtons();

    balanceLabel_ = add(fitted(makeOutlinedLabel("", 30), 240), fromTop(140, 435), 0, kBalanceTag);
    // The limit applies before scaling: 240 / 0.7 is about 343 points, which the scale of 0.7
    // brings back to 240 on the screen.
    if (!MainLayer::isLanguageChinese) scaled(balanceLabel_, 0.7)->setMaxWidth(240 / 0.7);
    // Fills the label at once, so that it is not empty until the first poll.
    refreashLabel();
    schedule(&ShopLayer::refreashLabel, kBalancePollInterval);
    return true;
}

void ShopLayer::addBackground() {
    add(makeBackdrop("background_layer0.png"), windowCenter(), kBackgroundZ);
}

void ShopLayer::addStall() {
    const Vec2 middle = windowCenter() + Vec2{0, -4};
    add(scaled(makeSprite("bg_effect2.png"), 1.7), middle)->runAction(spinForever(40, 360));
    Sprite* stall = add(makeSprite("shop_stall.png"), middle);
    Sprite* keeper = stall->add(makeSprite("shop_keeper.png"), {stall->width() / 2, 176});
    offerLabel_ =
        stall->add(fitted(makeOutlinedLabel(localized("shopVideoOffer"), kOfferFontSize), kOfferWidth),
                   {stall->width() / 2, kOfferHeight});
    // The two moves cancel out, +6 and then -6, so the keeper is back in place every 2.4 seconds
    // and does not drift.
    const auto bob = [](float rise) { return act::easeSineInOut(act::moveBy(1.2, {0, rise})); };
    keeper->runAction(act::repeatForever(act::sequence(bob(6), bob(-6))));
}

void ShopLayer::addButtons() {
    Menu* menu = addMenu(this);
    backButton_ =
        menu->add(makeButton("option_back.png", {this, &ShopLayer::onPressedResume}), fromTop(292, 435));
    MenuItem* freeStars = makeButton("video_shop.png", {this, &ShopLayer::video_freeStar});
    MainLayer::animationScale(0.8, menu->add(freeStars, fromBottom(160, 35)), 0.8, 1.0, true);
}

void ShopLayer::refreashLabel() {
    balanceLabel_->setString(localized("youHaveNumStars", g_mainLayer->luckyStars));
}

void ShopLayer::onEnter() {
    MainLayer::tempHideVesko();
    // With the options open over a result, the banner is left as it is.
    const bool pausedOnResult = OptionLayer::current() && g_mainLayer->getCurStateId() == StateId::Result;
    if (g_mainLayer->bannerShown && !pausedOnResult) MainLayer::purchase(Request::HideBanner);
}

void ShopLayer::onExit() {
    _isShowShop = false;
    starUnion().isTouchLocked = false;
    // Or the next video of another screen would be taken for the one that was asked for here.
    MainLayer::_isGiftStar = false;
    if (g_mainLayer->bannerShown) MainLayer::purchase(Request::ShowBanner);
    if (!StarUnionPauseUI::isShowStarUnionPauseUI) MainLayer::showVesko(VESKO::Remembered);
}

void ShopLayer::setShowPopup(bool shown) {
    showPop = shown;
    // The old veil goes first in both cases, so two calls with `true` in a row do not stack two
    // veils and darken the shop twice.
    removeChildByTag(kVeilTag);
    if (shown) addChild(makeDimmer(kVeilOpacity), kVeilTag, kVeilTag);
    // The pop-up is the video offer, which shows the balance in its own header, close above this one. Its
    // panel ends across the stall's plate, so the plate's line goes with it rather than be cut in two.
    balanceLabel_->setVisible(!shown);
    offerLabel_->setVisible(!shown);
}

void ShopLayer::onPressedResume() {
    if (showPop) return;
    playSound(Sound::Button);
    director().popScene();
}

void ShopLayer::video_freeStar() {
    if (showPop) return;
    // With an award to be had, the video starts at once; otherwise the press leads to the offer
    // with a countdown, made for six stars instead of three.
    if (AdvManager::getInstance()->isGetAward()) {
        MainLayer::trackInBothLanguages("点击商城看视频按钮", "Click shop watch video");
        MainLayer::watchForGiftStars();
        return;
    }
    AdvVideoTips* offer = AdvVideoTips::create(this, kCountdownOfferStars);
    offer->showTimeLabel();
    showOffer(offer);
}

void ShopLayer::showOffer(AdvVideoTips* offer) {
    offer->keepBalanceClearOf(backButton_->boundingBox());
    offer->showOn(this);
}

void ShopLayer::videoCallBack(bool success) {
    // The shop may have closed while the video ran. `current_` is then empty, and there is no
    // layer to put the offer on.
    if (!success || !current_) return;
    AdvVideoTips* offer = AdvVideoTips::create(current_.get(), kVideoStars);
    offer->showStarFlyView();
    current_->showOffer(offer);
    MainLayer::trackEventInEnglish("Success to get shop watch video");
}
