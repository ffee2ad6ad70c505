/*
 * Fills a row of the stage select with stage buttons and turns a tap on an open one into play.
 * Each button reads its lock, mark and stars from GameManager once, when it is made, so later
 * progress shows only after setData has built the row again.
 */
#include "stage/select/StageTableViewCell.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"

namespace {

constexpr Color kNumberBrown{110, 44, 26};
constexpr Color kCurrentNumberBlue{0, 70, 119};
constexpr float kButtonY = 43;
constexpr float kOpenSeconds = 0.5F;

}  // namespace

bool StageCellItem::init() {
    setControl(true);
    const GameManager* model = GameManager::get();
    const bool current = stageIndex_ == model->unlockedStage;
    setPicture(ResourcePath::makeImagePath("endLess/img_normal.png"));
    if (current) add(makeSprite("endLess/img_current.png"), middle());
    lock_ = add(makeSprite("endLess/img_lock.png"), middle());
    add(makeLabel(std::to_string(stageIndex_ + 1), 18, current ? kCurrentNumberBlue : kNumberBrown),
        middle());
    // The furthest stage itself stays open: with unlockedStage 5, index 5 can be tapped and index
    // 6 is locked.
    setLock(stageIndex_ > model->unlockedStage);
    addStars(model->getStageStars(stageIndex_));
    return true;
}

void StageCellItem::addStars(int earned) {
    for (int index = 0; index < kStarsPerStage; ++index) {
        // The comparison prints as 1 or 0 and so picks the picture: with 2 stars earned, places 0
        // and 1 take stageStars1.png and the rest stageStars0.png.
        Sprite* star = makeSprite(fmt::format("endLess/stageStars{:d}.png", index < earned));
        add(anchored(star, anchor::kTopLeft), {index * width() / kStarsPerStage + 2, -2});
    }
}

void StageTableViewCell::setData(int row) {
    removeAllChildren();
    const int first = row * kColumns;
    // The last row may be short: of 10 stages, row 2 starts at index 8 and gets two buttons.
    for (int column = 0; column < kColumns && first + column < GameManager::get()->stageCount(); ++column) {
        addItem(StageCellItem::create(first + column), column, kColumns, kLayoutWidth, kButtonY);
    }
}

void StageTableViewCell::touchBegan(const Touch& touch) {
    const StageCellItem* button = itemAt<StageCellItem>(touch);
    // A tap in a gap between buttons finds no item and is dropped like one on a locked stage.
    if (!button || button->isLocked()) return;
    MainLayer::hideVesko();
    MainLayer::trackEvent(fmt::format("点击闯关第{}关", button->stageIndex() + 1));
    // The index counts from 0, while the event above counts from 1 as the button's label does. It
    // is stored before the play scene is built.
    GameManager::get()->stageIndex = button->stageIndex();
    playSound(Sound::Button);
    director().pushScene(EndlessLayer::scene(), Transition::slideFromRight(kOpenSeconds));
}
