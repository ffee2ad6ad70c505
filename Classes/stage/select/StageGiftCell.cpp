/*
 * Shows the star gifts row by row and pays one out when it is tapped. A row builds its items from
 * the gift table in GameManager and sets their lock and collected mark. Whether a tap counts is
 * then read back from the visibility of those two sprites, so they are state as well as
 * decoration.
 */
#include "stage/select/StageGiftCell.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "stage/model/GameManager.h"
#include "stage/play/StageProp.h"

namespace {

constexpr Color kCountBrown{109, 73, 2};
constexpr Color kThresholdBrown{110, 44, 26};

std::string_view iconOf(int propId) {
    for (const StageProp* prop : kStageProps) {
        if (prop->kind == propId) return prop->picture;
    }
    // Stands in for any reward that is not one of the three stage props.
    return "lucky_star.png";
}

}  // namespace

bool StageGiftCellItem::init() {
    setPicture(ResourcePath::makeImagePath("endLess/gift_normal.png"));
    icon_ = add(makeSprite(iconOf(gift_.propId)), {width() / 2, 48});
    Label* count = makeLabel(fmt::format("×{}", gift_.count), 13, kCountBrown);
    add(count, icon_->getPosition() + Vec2{24, -9});
    lock_ = add(makeSprite("endLess/gift_lock.png"), middle());
    threshold_ = add(makeLabel(std::to_string(gift_.starsNeeded), 18), {width() / 2 + 5, 16});
    mark_ = add(hidden(makeSprite("daily_mark.png")), {width() - 12, height() - 10}, 2);
    // An item starts out locked; the row opens it once it has compared the stars.
    setLock(true);
    return true;
}

void StageGiftCellItem::setLock(bool locked) {
    lock_->setVisible(locked);
    threshold_->setColor(locked ? kWhite : kThresholdBrown);
}

void StageGiftCellItem::setGot() {
    MainLayer::trackEvent("领取闯关关卡红包人数");
    // The mark is visible from the first frame of its animation, so a second tap during it is
    // already refused.
    showMark();
    scaled(mark_, 0.1F)->runAction(act::scaleTo(0.2F, 1));
    playSound(Sound::GetProp);
    animationScale(0.3F, icon_, 2);
}

void StageGiftCellItem::addProps() const {
    g_mainLayer->addProp(MainLayer::getPropTypeByID(gift_.propId), gift_.count);
}

void StageGiftCellItem::animationScale(float seconds, Node* node, int times) {
    // Each round ends at exactly 1, so repeats do not add up. The collected icon pulses twice, for
    // 1.2 seconds in all.
    node->runAction(act::repeat(act::sequence(act::scaleBy(seconds, 1.3F), act::scaleTo(seconds, 1)), times));
}

void StageGiftCell::setData(int row) {
    const GameManager* model = GameManager::get();
    // Clears the old items, so that the same cell can be filled again for another row.
    removeAllChildren();
    firstGift_ = row * kColumns;
    // Row 2 starts at gift 6; with 8 gifts it gets two items and the third place stays empty.
    for (int column = 0; column < kColumns && firstGift_ + column < std::ssize(model->gifts); ++column) {
        const STAGEPOINT_INFO& gift = model->gifts[firstGift_ + column];
        StageGiftCellItem* item = StageGiftCellItem::create(gift);
        item->setLock(model->getStageAllStars() < gift.starsNeeded);
        if (model->isGiftClaimed(firstGift_ + column)) item->showMark();
        addItem(item, column, kColumns, kSize.width, kSize.height / 2);
    }
}

void StageGiftCell::touchBegan(const Touch& touch) {
    StageGiftCellItem* item = itemAt<StageGiftCellItem>(touch);
    if (!item || item->isLocked() || item->isMark()) return;
    // The claim is recorded under the gift's index in the whole table, hence the row's first index
    // plus the column.
    GameManager::get()->claimGift(firstGift_ + columnOf(*item));
    item->setGot();
    item->addProps();
}
