/*
 * Draws one row of the title ladder and lights it when its title is claimed. The row refers to the
 * task instead of copying it, so a claim made elsewhere on the screen shows up here. A row whose
 * award is waiting polls for that in update and stops once it is lit.
 */
#include "rewards/titles/TAClassicCell.h"

#include "app/ui/Builders.h"
#include "rewards/titles/TitleParts.h"

namespace {

constexpr int kHighlightTag = 10;
constexpr int kHighlightZ = 1;
constexpr int kContentZ = 2;

}  // namespace

TAClassicCell::TAClassicCell(const taClassicTask& task)
    : Sprite(achievementImage("cell_bg1.png")), task(task) {}

bool TAClassicCell::init() {
    highlight_ = add(titleSprite("cell_bg0.png"), middle(), kHighlightZ, kHighlightTag);
    highlight_->setVisible(task.awardState == kTitleClaimed);
    add(titleSprite(fmt::format("icon{}.png", task.index)), {30, height() / 2}, kContentZ);
    add(anchored(fitted(makeLabel(task.title, 11), 94), anchor::kLeft), {58, height() / 2 + 2}, kContentZ);
    addProgress();
    if (task.awardState == kTitleReached) scheduleUpdate();
    return true;
}

void TAClassicCell::addProgress() {
    const float y = height() / 2 + 2;
    if (task.isLock) {
        add(titleSprite("lock.png"), {width() - 40, y}, kContentZ);
        return;
    }
    // getCurrentTaskScore falls to 0 once the stage count has passed the target, so a finished
    // title shows its own target as the count.
    const int cleared =
        task.isInProgress() ? TAchievementManager::getCurrentTaskScore(task, false) : task.target;
    Label* progressLabel = fitted(makeLabel(progressText(cleared, task.target), 10), 64);
    add(progressLabel, {width() - 43, y}, kContentZ);
    add(titleSprite("tab.png"), {width() / 2 + 40, y}, kContentZ);
}

void TAClassicCell::update(float /*seconds*/) {
    if (task.awardState != kTitleClaimed) return;
    highlight_->setVisible(true);
    unscheduleUpdate();
}
