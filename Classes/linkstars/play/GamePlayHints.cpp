/*
 * Sells and draws hints, and offers a video that earns more of them. A hint is paid for with an
 * owned one or with lucky stars, then drawn by the board and committed like a stroke. The offer
 * floats over certain levels; its reward arrives through a static callback that finds the current
 * level layer, adds the hints and takes the offer away.
 */
#include "app/ads/AdBridge.h"
#include "app/text/LanguageUtil.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "linkstars/play/GamePlay.h"
#include "linkstars/screens/PopupBase.h"
#include "linkstars/widgets/ButtonSprite.h"
#include "linkstars/widgets/LinkStyle.h"

namespace {

// The tag is how a later call finds the notice to remove it.
constexpr int kPriceNoticeTag = 20170109;
constexpr float kPriceNoticeSeconds = 2;
constexpr float kPriceFadeSeconds = 1;

constexpr int kFirstPackageWithOffers = 4;
constexpr int kLevelsPerOffer = 5;
constexpr int kHintsPerVideo = 2;
constexpr float kRewardDelaySeconds = 0.1F;
constexpr std::string_view kOfferFrameName = "linkstar_v{}.png";
constexpr int kOfferFrames = 4;
constexpr float kOfferFrameSeconds = 0.15F;

int ownedHints() {
    return settings::getCount("PromptNum", settings::kLargestCount, 1);
}

/// The sheet holds a run of frames for each language.
int firstOfferFrame() {
    switch (LanguageUtil::_currLanguageType) {
        case kLanguageSimplifiedChinese: return 1;
        case kLanguageTraditionalChinese: return 1 + kOfferFrames;
        default: return 1 + 2 * kOfferFrames;
    }
}

Sprite* makeOfferSprite() {
    frames::addSheet("plist/love.plist");
    const int first = firstOfferFrame();
    Sprite* sprite = Sprite::createWithFrame(fmt::format(kOfferFrameName, first));
    sprite->runAction(act::repeatForever(
        animateNumbered(kOfferFrameName, first, first + kOfferFrames - 1, kOfferFrameSeconds)));
    return sprite;
}

}  // namespace

void GamePlay::promptLine() {
    // The order matters: payment is tried only when a path is left to hint, so nothing is charged
    // for a hint that cannot be drawn.
    if (!board_.canHint() || !payForHint()) return;
    board_.drawHint();
    // Ends the stroke that the hint has drawn, which also updates the ticks and may win the level.
    operationLine();
}

/// With an owned hint, else with lucky stars. Too few of those open the shop.
bool GamePlay::payForHint() {
    if (ownedHints() > 0) {
        g_mainLayer->removeProp(kPropHint, 1);
        refreshHintCount();
        return true;
    }
    const int price = hintPrice_.getPromptPrice();
    // Stars equal to the price are enough. On a shortfall nothing is taken and no hint is drawn.
    if (price > g_mainLayer->luckyStars) {
        MainLayer::onShop();
        return false;
    }
    g_mainLayer->luckyStars -= price;
    g_mainLayer->saveData();
    // The notice shows the price just paid; counting the purchase afterwards affects only the next
    // one.
    showItemPrice(price);
    hintPrice_.countPurchase();
    return true;
}

void GamePlay::refreshHintCount() {
    // This shows the count even when it is x0; the bubble takes its place only through `getVideo`.
    hintCountLabel->setString(fmt::format("x{}", ownedHints()));
    hintCountLabel->setVisible(true);
    hintPriceBubble->setVisible(false);
}

/// Shows that hints cost lucky stars, in place of a count of none.
void GamePlay::getVideo() {
    hintCountLabel->setVisible(ownedHints() > 0);
    hintPriceBubble->setVisible(ownedHints() <= 0);
}

void GamePlay::showItemPrice(int price) {
    // A notice that has faded out is still a child, so the old one is removed before a new one
    // takes its tag.
    hideItemPrice();
    Label* notice = makeLinkLabel(localized("useThisItemCostStars1", price), 16);
    notice->setAnchorPoint(anchor::kTop);
    notice->runAction(act::sequence(act::delay(kPriceNoticeSeconds), act::fadeOut(kPriceFadeSeconds)));
    add(notice, {winSize().width / 2 - 30, buttonY() - hintButton->height()}, 0, kPriceNoticeTag);
}

void GamePlay::hideItemPrice() {
    removeChildByTag(kPriceNoticeTag);
}

void GamePlay::addVideoOffer() {
    // Offers appear from package 4 on, at levels 5, 10, 15 and so on.
    if (getBag() < kFirstPackageWithOffers || levelNumber % kLevelsPerOffer != 0) return;
    // A level whose offer was claimed gets no second one. Without an offer, `floatingVideoItem` is
    // not set here.
    if (!AdBridge::isVideoAvailable() || claimedVideoOffers.contains({getBag(), levelNumber})) return;
    floatingVideoItem = MenuItem::create(makeOfferSprite(), [this] { lookVideo(); });
    floatingVideoItem->setPosition({baseLayer->width() / 2 + 120, buttonY() - 55});
    floatingVideoItem->setScale(0.8F);
    baseLayer->addChild(Menu::create({floatingVideoItem}));
}

/// Menus are asked before the popup, which therefore cannot shield the offer.
void GamePlay::lookVideo() {
    // The tutorial gate is asked first, so a tap during the tutorial advances it.
    if (!isCheckTouch() || PopupMngr::GetInstance()->isShowing()) return;
    MainLayer::onShowWatch();
    MainLayer::trackInBothLanguages("点击星星连线漂浮物",
                                    fmt::format("Click linkstar level {} piaofu video", levelNumber));
    if (AdBridge::isVideoAvailable()) MainLayer::trackEvent("有效点击星星连线漂浮物");
}

void GamePlay::videoCallBack(bool watched) {
    // The callback belongs to no instance, and the level may be gone by the time the video ends,
    // hence the check for a current layer.
    if (watched && currentPlayLayer)
        currentPlayLayer->scheduleOnce(&GamePlay::videoRewards, kRewardDelaySeconds);
}

void GamePlay::videoRewards() {
    // The missing offer makes a repeated call harmless, so one offer pays out once.
    if (!floatingVideoItem) return;
    MainLayer::getOpt("toast:" + localized("gameplay_tips1"));
    MainLayer::trackEvent("成功领取星星连线漂浮物");
    claimedVideoOffers.emplace(getBag(), levelNumber);
    g_mainLayer->addProp(kPropHint, kHintsPerVideo);
    // The item sits in a menu of its own, so its parent is removed with it. The member is emptied
    // first and keeps no stale pointer.
    std::exchange(floatingVideoItem, nullptr)->getParent()->removeFromParent();
    refreshHintCount();
}
