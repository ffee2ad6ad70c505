// Who gets the reward of a watched video. The host's reply does not say who asked for it.

#include "app/ads/AdBridge.h"
#include "app/ads/AdvRewardView.h"
#include "app/ads/AdvVideoTips.h"
#include "app/text/LanguageUtil.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/hub/FlyVideo.h"
#include "classic/hub/MainLayer.h"
#include "classic/states/LifeLayer.h"
#include "classic/states/ResultState.h"
#include "classic/states/SettleAccountsLayer.h"
#include "linkstars/screens/MainScene.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "rewards/shop/ShopLayer.h"
#include "stage/model/GameManager.h"
#include "stage/popups/ResultLayer.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

constexpr int kGiftStars = 6;
constexpr int kToastZ = 1000;
constexpr int kGiftPromptTag = 206;
/// A reward keeps the floating video away for the rest of this stage and the next.
constexpr int kFlyVideoStageGap = 3;

}  // namespace

void MainLayer::watchForGiftStars() {
    // Marks the coming video as a request for gift stars. videoCallBack() reads the mark and
    // clears it when it pays.
    _isGiftStar = true;
    onShowWatch();
}

// The order of the tests is the order of precedence. The first screen that claims the video gets
// it and the rest are not asked, so a new receiver's place in this list decides whom it outranks.
void MainLayer::videoRewards() {
    if (AdBridge::isFromPlayVideo) return AdBridge::getInstance()->videoCallBack(true);
    if (ShopLayer::_isShowShop) return ShopLayer::videoCallBack(true);
    if (MainScene::isShowMainScene) return MainScene::videoCallBack(true);
    if (StarUnionPlayUI::isShowStarUnionPlayUI) return StarUnionPlayUI::videoCallBack(true);
    if (DororAvuruzScene::_instance) return DororAvuruzScene::videoCallBack(true);
    // A rescue whose play screen has gone passes the video on.
    if (std::exchange(ResultLayer::_isFromEndless, false) && GameManager::get()->getCurLayer())
        return GameManager::get()->rescue();
    if (AdvRewardView::isShowAdvRewardView) return AdvRewardView::getAdvRewardView()->runStarFlyAnimation();
    // No other screen claimed the video, so the hub looks among its own offers.
    videoCallBack(true);
}

void MainLayer::videoCallBack(bool success) {
    if (!success) return;
    if (SettleAccountsLayer::isShowSettleAccountsLayer) return SettleAccountsLayer::videoCallBack(true);
    // An active floating video comes before the gift. If both are pending, the gift mark stays set
    // for a later video; under an input lock the floating video is passed over and the gift gets
    // its turn.
    if (flyVideo && flyVideo->isActive() && !inputLocked) return payFlyVideoReward();
    if (std::exchange(_isGiftStar, false)) return payGiftStars();

    ResultState* result = ResultState::getResultState();
    // The last claim is a revival, which needs both a result state and an open life layer. Without
    // them the video pays nothing here.
    if (!result || !LifeLayer::isShowLifeLayer) return;
    revivedJustNow = true;
    result->completeVideo();
}

void MainLayer::payFlyVideoReward() {
    trackInBothLanguages("成功领取漂浮物奖励", "Watch piaofu video succesful");
    // With stageIndex 5 the stored stage is 8.
    FlyVideo::saveFlyStage(stageIndex + kFlyVideoStageGap);
    removeFlyVideo();
    showBannerBar();
    addChild(ZivarLoadingTips::create(localized("fly_video_all"), true, 1), kToastZ);
    addProp(kPropHammer, 1);
    addProp(kPropBrush, 1);
    addProp(kPropShuffle, 2);
}

void MainLayer::payGiftStars() {
    removeChildByTag(kGiftPromptTag);
    AdvVideoTips* offer = AdvVideoTips::create(this, kGiftStars);
    offer->showStarFlyView();
    offer->showOn(this);
}

void MainLayer::showAdvVideoTips(Node* screen, VideoOffer kind) {
    if (kind == VideoOffer::Consolation) {
        revivedJustNow = true;
        // The remainder runs from 0 to 5, so the consolation offers 3 to 8 stars. This branch
        // always shows on the hub and ignores the screen passed in.
        return AdvVideoTips::create(this, 3 + static_cast<int>(lrand48() % 6))->showOn(this);
    }
    // Only the shop's offer opens on the caller's screen; the other kinds are moved to the hub.
    if (kind != VideoOffer::InShop) screen = this;
    // The cast yields null if the screen is not a ShowPopupOne. The offer is still shown on the
    // screen itself below.
    AdvVideoTips* offer = AdvVideoTips::create(dynamic_cast<ShowPopupOne*>(screen), kGiftStars);
    if (kind == VideoOffer::InShop) offer->showStarFlyView();
    offer->showTimeLabel();
    offer->showOn(screen);
}
