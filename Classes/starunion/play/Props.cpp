// The refresh and the fill, their prices, and the two revives.

#include "app/CappedSum.h"
#include "app/PriceLadder.h"
#include "app/ads/AdBridge.h"
#include "app/ui/Builders.h"
#include "app/widgets/PropButton.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/hub/MainLayer.h"
#include "starunion/model/UnionKeys.h"
#include "starunion/panels/StarUnionGameOverUI.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

constexpr int kToastZ = 1000;
/// The message line waits this far outside the window, and stops between the video button and the fill.
constexpr float kMessageMargin = 200;
constexpr float kMessageWidth = 108;

/// A count that a damaged save has made negative pays the highest price.
int currentPrice(const PriceLadder& ladder) {
    // Refresh, fill and paid revive share this one count, so paying stars for any of them also
    // moves the other prices along their ladders.
    const int purchases = starUnion().continueCount;
    return purchases < 0 ? ladder.back() : priceOf(ladder, purchases);
}

/// Returns the count as it was; it starts at 1.
int countUp(std::string_view key) {
    // With nothing stored, the first call returns 1 and stores 2. cappedSum keeps a count at the
    // limit from overflowing.
    const int count = settings::getCount(key, settings::kLargestCount, 1);
    settings::setInt(key, cappedSum(count, 1));
    settings::flush();
    return count;
}

}  // namespace

int StarUnionPlayUI::getNeedLuckyStarsWithRefresh() {
    return currentPrice(kShufflePrices);
}

int StarUnionPlayUI::getNeedLuckyStarsWithTianchong() {
    return currentPrice(kHammerPrices);
}

void StarUnionPlayUI::getPropNum() {
    const int fills = settings::getCount(union_key::kOldFillCount, settings::kLargestCount);
    if (fills <= 0) return;
    // Moves the fills kept under the old key to the common store. With the key at zero the next
    // call returns early, so they are added only once.
    settings::setInt(union_key::kOldFillCount, 0);
    g_mainLayer->addProp(kPropFill, fills);
}

void StarUnionPlayUI::refreshItemCount() {
    showPropCount(refreshButton, g_mainLayer->getPropNum(kPropRefresh));
    showPropCount(fillIcon, g_mainLayer->getPropNum(kPropFill));
}

// Charges the price, or opens the shop and returns false with nothing taken. A balance equal to
// the price is enough and leaves 0.
bool StarUnionPlayUI::setLuckyStars(int price) {
    if (g_mainLayer->luckyStars < price) {
        MainLayer::onPropsShop();
        return false;
    }
    StarUnionManager::statisticsData(statistics::StarsPaid);
    g_mainLayer->luckyStars -= price;
    g_mainLayer->saveData();
    // Raises the next price. The new count is kept in memory here, and saveGame writes it out.
    starUnion().continueCount = cappedSum(starUnion().continueCount, 1);
    slideMessage(localized("useNumStars", price), std::trunc(windowCenter().x));
    return true;
}

void StarUnionPlayUI::slideMessage(Words text, float x, float scale) {
    const float y = needLabel->getPositionY();
    fitted(needLabel, kMessageWidth)->setString(std::move(text));
    scaled(needLabel, scale)->setVisible(true);
    needLabel->setPositionX(winSize().width + kMessageMargin);
    // Ends a message still on its way, whose closing hideNeedLabel would otherwise hide the new
    // one too early.
    needLabel->stopAllActions();
    needLabel->runAction(act::sequence(act::delay(0.3F), act::moveTo(0.3F, {x, y}), act::delay(1),
                                       act::moveTo(0.3F, {-kMessageMargin, y}),
                                       act::call(this, &StarUnionPlayUI::hideNeedLabel)));
}

// An owned prop is used first, and stars are charged only when removeProp can't take one. Paying
// with stars leaves the counts as they were, so only the first way refreshes them.
bool StarUnionPlayUI::payForProp(PROPTYPE kind, int price) {
    if (!g_mainLayer->removeProp(kind, 1)) return setLuckyStars(price);
    refreshItemCount();
    return true;
}

void StarUnionPlayUI::onRefreshButton() {
    // The touch test stands first, so a press at the wrong moment costs nothing.
    if (!isCheckTouch() || !payForProp(kPropRefresh, getNeedLuckyStarsWithRefresh())) return;
    StarUnionManager::statisticsData(statistics::Refresh);
    refreshPattern();
}

// The revive paid for with stars. It doesn't go through payForProp, so an owned refresh isn't used
// up.
void StarUnionPlayUI::onRefreshPattern() {
    StarUnionManager::statisticsData(statistics::Refresh);
    // Read before paying, because setLuckyStars raises the count and with it the price that the
    // message below would show.
    const int price = getNeedLuckyStarsWithRefresh();
    if (!setLuckyStars(price)) return;
    if (!MainLayer::isLanguageChinese)
        slideMessage(localized("useNumStars", price), windowCenter().x - 20, 0.8F);
    revive();
}

void StarUnionPlayUI::revive() {
    StarUnionManager& game = starUnion();
    game.isGameOverShown = false;
    // A record has cleared the save, but the game goes on and may be left before its next gain.
    game.saveableScore = game.curScore;
    // Must come before the deal: it cancels the game over timer, shows the tray again and unlocks
    // touches. The board stays as it is, and refreshAction tests the new tray for moves.
    closePanels();
    MainLayer::showVesko(VESKO::StarUnion);
    refreshPattern();
}

void StarUnionPlayUI::armFill() {
    MainLayer::trackEvent(fmt::format("点击填充道具{}次", countUp(union_key::kFillTouches)));
    fillCursor->setVisible(true);
    isFillArmed = true;
}

// Tests the cell under the cursor, which floats above the finger. A drop on anything but an empty
// cell returns before payment, so a miss is free.
void StarUnionPlayUI::onTianchongPattern() {
    StarUnionManager& game = starUnion();
    StarUnionBlock* cell = game.findBlockAt(fillCursor->getPosition());
    if (game.isTouchLocked || isPanelVisible() || !cell || !cell->isEmpty()) return;
    // The order matters: when endFillGuide returns true, this fill belongs to the tutorial and
    // nothing is charged.
    if (!endFillGuide() && !payForProp(kPropFill, getNeedLuckyStarsWithTianchong())) return;

    const int scoreBefore = game.curScore;
    countUp(union_key::kFillsPlaced);
    cell->setBlockColor(StarUnionBlockColor::FillStar);
    cell->isOccupied = true;
    game.isBlocksHasRemove({&cell, 1});
    game.addScore(1);
    runCurAddAction(scoreBefore);
    checkForMoves();
}

void StarUnionPlayUI::lookVideo() {
    if (!isCheckTouch()) return;
    MainLayer::onShowWatch();
    MainLayer::trackInBothLanguages("点击星块拼图漂浮物", "Click starunion videogift");
    if (AdBridge::isVideoAvailable()) MainLayer::trackEvent("有效点击星块拼图漂浮物");
}

void StarUnionPlayUI::videoCallBack(bool ok) {
    // The player may have left the screen while the video ran, so it can be null.
    StarUnionPlayUI* screen = getInstance();
    if (!ok || !screen) return;
    // One callback serves both videos: with the game over panel up the reward is a revive,
    // otherwise the gift of one fill and one refresh.
    screen->gameOverPanel->isVisible() ? screen->revive() : screen->payVideoGift();
}

void StarUnionPlayUI::payVideoGift() {
    addChild(ZivarLoadingTips::create(localized("starunionplayui_tips1"), true, 1), kToastZ);
    g_mainLayer->addProp(kPropFill, 1);
    g_mainLayer->addProp(kPropRefresh, 1);
    MainLayer::trackEvent("成功领取星块拼图漂浮物");
    refreshItemCount();
}
