// What the host tells the game.

#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "classic/states/LifeLayer.h"
#include "rewards/shop/ShopLayer.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

constexpr float kUnlockDelay = 0.3F;
constexpr float kVideoRewardDelay = 0.2F;

/// Replies that have reached the game thread and wait for the hub to exist.
std::vector<int> waitingReplies;

void offerCustomPhone(int stars) {
    MainLayer::s_custom_phone = true;
    MainLayer::s_custom_phone_stars = stars;
}

}  // namespace

// The two splash codes take effect at once on the calling thread. Every other code is posted to
// the game thread, where the waiting list is filled, so the list needs no lock for this.
void MainLayer::setMessage(int code) {
    if (code == kReplyHoldSplash || code == kReplyReleaseSplash) {
        needWaiting = code == kReplyHoldSplash;
        return;
    }
    postToGameThread([code] {
        waitingReplies.push_back(code);
        deliverReplies();
    });
}

void MainLayer::deliverReplies() {
    // Without a hub the replies stay in the list, and a later call delivers them in the order they
    // came.
    if (!g_mainLayer) return;
    // The list is emptied before the first reply is handled, so a reply that arrives during
    // handling goes into a fresh list and does not disturb this loop.
    for (const int code : std::exchange(waitingReplies, {})) g_mainLayer->handleReply(code);
}

void MainLayer::handleReply(int code) {
    switch (code) {
        case kReplyReleaseLock: showDelayMission(kUnlockDelay); break;
        case kReplyShowWeb: s_showWeb = true; break;
        case kReplyWebAuto: s_WebAuto = true; break;
        case kReplyCustomPhone: offerCustomPhone(10); break;
        case kReplyCustomPhoneLarge: offerCustomPhone(30); break;
        case kReplyChristmas: _isShowChristmasView = true; break;
        case kReplyTelecom: _isTELCOM = true; break;
        case kReplyShopAvailable: _isShop = ShopLayer::isOfferedByHost = true; break;
        case kReplyVideoWatched:
            // The reward is not paid inside the reply but 0.2 seconds later, and videoRewards()
            // picks the receiver by what is on screen at that moment.
            videoTimer_->scheduleOnce("reward", kVideoRewardDelay, [this] { videoRewards(); });
            break;
        case kReplyPromoVideoReady: LifeLayer::isPrompWindowVideoPrepare = true; break;
        case kReplyFullTouchMode: MenuState::isOpenFullTouchMode = true; break;
        case kReplyVideoOffers: s_video_ios = true; break;
        case kReplyResumeStarUnion: StarUnionPlayUI::UnionResume(); break;
        default:
            // A code of 1025 pays 25 lucky stars. Exactly 1000 pays nothing, and unknown codes
            // below it are ignored.
            if (code > kReplyLuckyStarsBase) addProp(kPropLuckyStars, code - kReplyLuckyStarsBase);
    }
}
