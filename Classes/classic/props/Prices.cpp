// What the classic props cost, how they are paid for, and the lines that tell the player.

#include "app/PriceLadder.h"
#include "app/ui/Builders.h"
#include "classic/board/BoardLayout.h"
#include "classic/board/BoardTags.h"
#include "classic/hub/MainLayer.h"
#include "classic/props/UseCountKeys.h"

namespace {

// Widest a message may be, passed to fitted along with the label.
constexpr float kMessageWidth = 300;

// Flushes on each call, so a count is stored as soon as a prop is used and not only when the game
// is saved.
void storeUseCount(std::string_view key, int uses) {
    settings::setInt(key, uses);
    settings::flush();
}

Label* makeMessage(Words text) {
    return fitted(makeOutlinedLabel(std::move(text), 16), kMessageWidth);
}

}  // namespace

int MainLayer::getHammerPrice() const {
    return priceOf(kHammerPrices, hammerUseCount);
}

int MainLayer::GetShufflePrice() const {
    return priceOf(kShufflePrices, shuffleUseCount);
}

int MainLayer::GetSelectColorPrice() const {
    return priceOf(kBrushPrices, brushUseCount);
}

// Reads the brush's price table with its own count, so a change to kBrushPrices moves both prices.
int MainLayer::GetBoomPrice() const {
    return priceOf(kBrushPrices, boomUseCount);
}

// Shares kHammerPrices with the hammer in the same way, again with a separate count.
int MainLayer::GetRocketPrice() const {
    return priceOf(kHammerPrices, rocketUseCount);
}

void MainLayer::saveHammerUsedCount() {
    storeUseCount(use_count_key::kHammer, hammerUseCount);
}

void MainLayer::saveShuffleUsedCount() {
    storeUseCount(use_count_key::kShuffle, shuffleUseCount);
}

void MainLayer::SaveSelectColorCount() {
    storeUseCount(use_count_key::kBrush, brushUseCount);
}

void MainLayer::saveBoomUsedCount() {
    storeUseCount(use_count_key::kBomb, boomUseCount);
}

void MainLayer::saveRocketUsedCount() {
    storeUseCount(use_count_key::kRocket, rocketUseCount);
}

// Prices follow from these counts, so zeroing them puts the three props back at the price for a
// count of 0. They are stored at once, so the settings agree with the new game.
void MainLayer::resetUseCounts() {
    hammerUseCount = shuffleUseCount = brushUseCount = 0;
    saveHammerUsedCount();
    saveShuffleUsedCount();
    SaveSelectColorCount();
}

void MainLayer::setPropButtonsEnabled(bool enabled) {
    for (MenuItem* button : {hammerButton, shuffleButton, brushButton}) button->setEnabled(enabled);
}

// Clears hammerMode and brushMode, so a caller that needs to know what was armed must look first,
// as OnHammerClicked does.
void MainLayer::endArmedProp() {
    if (hammerMode) endHammer();
    if (brushMode) EndColorClicked();
}

// One prop in the inventory is enough whatever the stars; otherwise the stars must cover the
// price, and exactly the price will do. Nothing is charged here, but a refusal opens the shop, so
// callers test their other conditions first.
bool MainLayer::canAffordProp(PROPTYPE kind, int price) {
    if (checkPropEnough(kind, 1) || luckyStars >= price) return true;
    onPropsShop();
    return false;
}

/// The prop goes into the inventory, so a player who then thinks better of it keeps it.
void MainLayer::buyProp(PROPTYPE kind, int price) {
    showItemPrice(price);
    if (removeProp(kPropLuckyStars, price)) addProp(kind, 1);
}

// Takes a prop from the inventory first and charges stars only when there is none. The price must
// be worked out before the use is counted, or this use would be charged at the next count's price.
void MainLayer::payForProp(PROPTYPE kind, int price) {
    if (removeProp(kind, 1)) return;
    removeProp(kPropLuckyStars, price);
    showItemPrice(price);
}

// Stays until something clears the line, unlike the price below.
void MainLayer::showItemNote(Words text) {
    clearMessageLine();
    add(makeMessage(std::move(text)), FitPoint(kMessageLine, centerUpHeight), board_z::kMessage,
        board_tag::kItemNote);
}

void MainLayer::showItemPrice(int price) {
    clearMessageLine();
    Label* label = makeMessage(localized("useThisItemCostStars", price));
    // Waits 2 seconds, fades for 1, then removes the label, so the price is gone after 3 seconds
    // without a call to hideItemPrice.
    label->runAction(act::sequence(act::delay(2), act::fadeOut(1), act::removeSelf()));
    add(label, FitPoint(kMessageLine, centerUpHeight), board_z::kMessage, board_tag::kItemPrice);
}

void MainLayer::hideItemNote() {
    removeChildByTag(board_tag::kItemNote);
}

void MainLayer::hideItemPrice() {
    removeChildByTag(board_tag::kItemPrice);
}

// The group preview, the note and the price share one line, so all three go before a new text is
// put there.
void MainLayer::clearMessageLine() {
    removeChildByTag(board_tag::kGroupPreview);
    hideItemNote();
    hideItemPrice();
}
