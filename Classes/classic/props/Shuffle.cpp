// The shuffle: every star moves to a cell that another star leaves.

#include "app/CappedSum.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "rewards/missions/AchievementManager.h"

namespace {

constexpr float kShuffleSeconds = 0.3;
constexpr int kMoreStarsQuestionTag = 103;
constexpr int kPriceQuestionTag = 105;

}  // namespace

void MainLayer::OnShuffleClicked() {
    if (!takesPropPress()) return;
    endArmedProp();
    // Read before useShuffle, which raises the count that the price depends on.
    const int price = GetShufflePrice();
    // The empty board is tested first, so that a shuffle with nothing to move does not open the
    // shop.
    if (numberOfBlocks() == 0 || !canAffordProp(kPropShuffle, price)) return;
    useShuffle();
    AchievementManager::AddEvent(AchievementType::PropsUsed, 1, mission_sub::kShuffle);
    payForProp(kPropShuffle, price);
}

void MainLayer::useShuffle() {
    BeginShuffle();
    countUp(shuffleUseCount);
    saveShuffleUsedCount();
    trackEvent("使用重排");
    trackEvent("使用重排", "10");
}

/// The stars have their new cells at once, so a game saved in mid-shuffle keeps what was paid for.
void MainLayer::BeginShuffle() {
    // Touch comes back in EndShuffle, which is reached only from a star's finished move. With no
    // stars there would be no such call and the board would stay locked, so both OnShuffleClicked
    // and onShufflePriceDlgYES check numberOfBlocks first.
    setTouchEnabled(false);
    StopAI();
    deselectAll();
    resetSelectCount();
    shuffling = true;
    for (Block* star : moveBlocks(shufflingMoves(boardColors()))) {
        ++pendingShuffleMoves;
        star->runAction(
            act::sequence(act::moveTo(kShuffleSeconds, originBlockPositionAtRow(star->row, star->col)),
                          act::call(this, &MainLayer::ShuffleResultAction)));
    }
    shuffleButton->runAction(act::rotateBy(kShuffleSeconds, 360));
}

void MainLayer::ShuffleResultAction() {
    // Each moving star calls this once. With 40 stars, the first 39 calls return here and the
    // last, bringing the count to 0, ends the shuffle.
    if (--pendingShuffleMoves > 0) return;
    isBoardBusy = true;
    EndShuffle();
}

void MainLayer::EndShuffle() {
    shuffling = false;
    setTouchEnabled(true);
    BeginAI();
}

void MainLayer::onShufflePriceDlgYES() {
    onShufflePriceDlgNO();
    // The stars are taken here, so payForProp is not called as well. The price is read before
    // useShuffle counts the use, and if the stars cannot be taken nothing moves.
    if (numberOfBlocks() > 0 && removeProp(kPropLuckyStars, GetShufflePrice())) useShuffle();
}

void MainLayer::onShufflePriceDlgNO() {
    removeChildByTag(kPriceQuestionTag);
    showPopup(false);
}

void MainLayer::onGetMoreStarYES() {
    onGetMoreStarNO();
    onShop();
}

void MainLayer::onGetMoreStarNO() {
    removeChildByTag(kMoreStarsQuestionTag);
    showPopup(false);
}
