/*
 * Works out a stage's station, builds its pop-up and pays one of two prize lists. checkEvent keeps
 * the offer in two file-level lists, and create builds a station from them, at once or later if
 * the hub's input is locked. The station then holds its own copy. The claim button and a watched
 * video both end in pay, which also closes the pop-up. The menu's enabled state records that the
 * station is closing.
 */
#include "rewards/station/StarGasStation.h"

#include "app/ads/AdBridge.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "engine/io/SettingsBatch.h"
#include "events/model/ActiveCenterModel.h"

namespace {

constexpr float kShortDelay = 0.1;

/// What the last check found, for a station that opens later.
std::vector<Prize> stationClaimList;
std::vector<Prize> stationVideoList;

Sprite* stationSprite(std::string_view name) {
    return makeSprite(fmt::format("StarGasStation/{}", name));
}

}  // namespace

bool StarGasStation::checkEvent(Node* hub, int stage) {
    const StationOffer offer = stationOfferAt(stage);
    stationClaimList = offer.claim;
    stationVideoList = offer.video;
    if (stationClaimList.empty()) return false;
    if (g_mainLayer->inputLocked) {
        // The lists outlive this call, so the waiting station can be built later by create()
        // without naming the stage. A further check before then replaces the offer.
        isPrepareShowStarGasStation = true;
    } else {
        hub->addChild(create(), kZOrder);
    }
    return true;
}

StarGasStation* StarGasStation::create() {
    return make<StarGasStation>(StationOffer{stationClaimList, stationVideoList});
}

bool StarGasStation::init() {
    // After a check that found no station the lists are empty, and failing here is what makes
    // create() yield null.
    if (offer_.claim.empty()) return false;
    Sprite* background = add(stationSprite("bg.png"), windowCenter());
    const float middle = background->width() / 2;
    background->add(anchored(stationSprite("title.png"), {0.5, 0.6}), {middle, background->height() - 68});
    background->add(anchored(stationSprite("tips.png"), anchor::kBottom), {middle, 17});
    addPrizes(background);
    addButtons(background);
    growIn(background, 0, 0.23);
    return true;
}

void StarGasStation::addPrizes(Node* background) const {
    const float middle = background->width() / 2;
    background->add(anchored(stationSprite("section1_tips.png"), anchor::kTopLeft), {54, 283});
    background->add(createHubbleItem(offer_.claim.front()), {middle - 8, 247});
    background->add(stationSprite("section2_title.png"), {middle, 193});
    background->add(stationSprite("hot.png"), {63, 180});
    // The first prize lands at x 104 and the exchange puts any later one at 195, so two prizes
    // stand side by side and a third would cover the second.
    for (float x = 104; const Prize& prize : offer_.video) {
        background->add(anchored(createHubbleItem(prize), anchor::kBottom), {std::exchange(x, 195), 93});
    }
}

Node* StarGasStation::createHubbleItem(Prize prize) {
    Sprite* bubble = stationSprite("hubble.png");
    Sprite* icon = Sprite::createWithTexture(ActiveCenterModel::getImageCarrier(prize.kind));
    bubble->add(icon, bubble->middle() + Vec2{-2, 3});
    Label* count = makeOutlinedLabel(timesText(prize.count), 18);
    bubble->add(anchored(count, anchor::kBottomLeft), {bubble->width() - 15, 11});
    return bubble;
}

void StarGasStation::addButtons(Node* background) {
    menu_ = addMenu(background);
    menu_->add(MenuItem::create(stationSprite("get.png"), {this, &StarGasStation::onClickButton}), {77, 56});
    menu_->add(MenuItem::create(stationSprite("video.png"), {this, &StarGasStation::playVideo}), {203, 58});
    menu_->add(MenuItem::create(stationSprite("quit.png"), {this, &StarGasStation::onCloseLayer}),
               {285, 322});
}

void StarGasStation::onEnter() {
    g_mainLayer->showPopup(true);
}

void StarGasStation::onExit() {
    g_mainLayer->showPopup(false);
}

void StarGasStation::onClickButton() {
    pay(offer_.claim, "点击星星加油站立即领取按钮");
}

void StarGasStation::playVideo() {
    MainLayer::trackEvent("点击星星加油站奖励翻倍按钮");
    AdBridge::getInstance()->playVideo(this, callback(this, &StarGasStation::videoCallBack));
}

void StarGasStation::videoCallBack(float result) {
    // Any other result leaves the station open with its menu enabled, so the player can start the
    // video again or take the smaller prize.
    if (result == kVideoWatched) scheduleOnce(&StarGasStation::delayShowReward, kShortDelay);
}

void StarGasStation::delayShowReward() {
    pay(offer_.video, "成功观看星星加油站奖励翻倍按钮");
}

/// A station that is closing has paid already, or been turned down.
void StarGasStation::pay(const std::vector<Prize>& prizes, std::string_view event) {
    if (!menu_->isEnabled()) return;
    MainLayer::trackEvent(event);
    // Held until the function returns, so that it spans the addProp calls for the whole list.
    const settings::Batch payment;
    for (const Prize& prize : prizes) g_mainLayer->addProp(prize.kind, prize.count);
    announcePrizes(prizes);
    onCloseLayer();
}

void StarGasStation::onCloseLayer() {
    // Disabled at once because the layer lives on for another 0.1 seconds. pay tests this state,
    // so a video reward that arrives in that time is not added to a claim.
    menu_->setEnabled(false);
    scheduleOnce(&StarGasStation::removeSelf, kShortDelay);
}
