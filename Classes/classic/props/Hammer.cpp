// The hammer: one touch aims it at a star, and a second touch on that star smashes it.

#include "app/CappedSum.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "classic/props/ArmedButton.h"
#include "rewards/missions/AchievementManager.h"

namespace {

constexpr int kPreviewTag = 360;
constexpr int kPreviewZ = 200;
/// From this column on the hammer swings from the left, to stay on the screen.
constexpr int kFirstMirroredColumn = 6;
constexpr float kSmashDelay = 0.12;

}  // namespace

void MainLayer::OnHammerClicked() {
    if (!takesPropPress()) return;
    const bool wasArmed = hammerMode;
    endArmedProp();
    if (!wasArmed) beginHammer();
}

void MainLayer::beginHammer() {
    Block* suggestion = blockAt(hammerSuggestion(boardColors()));
    if (!suggestion || !canAffordProp(kPropHammer, getHammerPrice())) return;
    StopAI();
    hammerMode = true;
    showArmed(hammerButton, true);
    aimHammer(suggestion);
    trackEvent("点击小锤图标");
    if (checkPropEnough(kPropHammer, 1)) {
        trackEvent("激活锤子", "7");
    } else {
        buyProp(kPropHammer, getHammerPrice());
    }
}

void MainLayer::handleHammer(Block* star) {
    if (star == hammerTarget) {
        smash(star);
    } else {
        aimHammer(star);
    }
}

/// A larger copy of the star stands over it and holds the hammer.
void MainLayer::aimHammer(Block* star) {
    hammerTarget = star;
    blockBatch->removeChildByTag(kPreviewTag);
    Block* preview = createBlock(star->color);
    blockBatch->add(preview, originBlockPositionAtRow(star->row, star->col), kPreviewZ, kPreviewTag);
    preview->setScale(Block::s_scale * 1.2F);
    preview->onSelect();

    const bool mirrored = star->col >= kFirstMirroredColumn;
    Sprite* hammer = preview->add(Sprite::createWithFrame("hammer001.png"), {mirrored ? 8 : 25, 18}, 2);
    hammer->setFlipX(mirrored);
    hammer->runAction(hammerAnimation);
}

void MainLayer::smash(Block* star) {
    isBoardBusy = true;
    star->startPopping(0, kSmashDelay);
    payForProp(kPropHammer, getHammerPrice());
    countUp(hammerUseCount);
    saveHammerUsedCount();
    endHammer();
    resetSelectCount();
    AchievementManager::AddEvent(AchievementType::PropsUsed, 1, mission_sub::kHammer);
    trackEvent("使用小锤");
    trackEvent("成功消耗锤子", "8");
}

void MainLayer::endHammer() {
    hammerMode = false;
    hammerTarget = nullptr;
    showArmed(hammerButton, false);
    if (blockBatch) blockBatch->removeChildByTag(kPreviewTag);
    hideItemPrice();
    BeginAI();
}
