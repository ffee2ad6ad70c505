/*
 * Builds the labels, buttons and danger lines and keeps them up to date. `addToHud` notes each
 * element's resting place in `hud_` and parks it above that place; `resetUI` sets the texts,
 * rebuilds the danger lines and slides everything in. After that `updateHud` runs every frame,
 * moves the shown score towards the real one, and redraws prop counts and danger lines only when
 * their flags are set.
 */
#include "app/effects/EasyOut.h"
#include "app/ui/Builders.h"
#include "app/widgets/BalanceLabel.h"
#include "app/widgets/PropButton.h"
#include "classic/board/Scoring.h"
#include "classic/hub/MainLayer.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"

namespace {

constexpr float kHudLift = 150;
constexpr float kCaptionSize = 60;
constexpr float kCaptionScale = 0.28F;
constexpr Color kScoreYellow{254, 239, 0};

void comeInFromAbove(Node& node, Vec2 place, float lift) {
    // Stops an entry still under way, which would otherwise pull the node along together with the
    // new one.
    node.stopAllActions();
    node.setPosition(place + Vec2{0, lift});
    node.runAction(EasyOut::create(1, place, 0.15F));
}

Label* makeCaption() {
    // The text is drawn at size 60 and shrunk, so it appears at 60 * 0.28 = 16.8.
    return scaled(makeOutlinedLabel("", kCaptionSize), kCaptionScale);
}

}  // namespace

/// It waits above the screen until `resetUI` brings it in.
template <class T>
T* EndlessLayer::addToHud(Node* parent, T* node, Vec2 place) {
    hud_.push_back({node, place});
    node->setControl(true);
    return parent->add(node, place + Vec2{0, kHudLift}, kHudZ);
}

void EndlessLayer::addLabels() {
    scoreLabel_ =
        addToHud(this, scaled(makeOutlinedLabel("0", kCaptionSize, kScoreYellow), 0.5F), fromTop(160, 416));
    stageLabel_ = addToHud(this, anchored(makeCaption(), anchor::kLeft), fromTop(27, 456));
    targetLabel_ = addToHud(this, makeCaption(), fromTop(160, 456));
}

void EndlessLayer::addButtons() {
    Menu* menu = addMenu(this, kHudZ);
    addToHud(menu, makeButton("option_button.png", {this, &EndlessLayer::showOptionPanel}), fromTop(25, 416));
    addToHud(menu, makeBalanceButton({this, &EndlessLayer::onPressedShop}), fromTop(270, 460));
    addToHud(menu, makeButton("endLess/guide.png", {this, &EndlessLayer::onPressedRules}), fromTop(12, 468));
    addPropButton(menu, kBombProp, {this, &EndlessLayer::OnBoomClicked});
    addPropButton(menu, kMagicProp, {this, &EndlessLayer::OnMagicClicked});
    addPropButton(menu, kRocketProp, {this, &EndlessLayer::OnRocketClicked});
}

void EndlessLayer::addPropButton(Menu* menu, const StageProp& prop, PressHandler onPress) {
    propButtons_[prop.kind] =
        addToHud(menu, makePropButton(prop.picture, std::move(onPress)), prop.buttonPlace());
    // The button must be in the map by now, since `refreshProp` looks it up with `at`, which
    // throws for a missing kind.
    refreshProp(prop.kind);
}

void EndlessLayer::refreshProp(PROPTYPE kind) {
    showPropCount(propButtons_.at(kind), g_mainLayer->getPropNum(kind));
}

void EndlessLayer::resetUI() {
    stageLabel_->setString(localized("levelNum", model_->stageIndex + 1));
    targetLabel_->setString(localized("targetNum", model_->getClearScore()));
    clearDeadLine();
    addDeadLine();
    showUI();
}

void EndlessLayer::showUI() {
    for (const auto& [node, place] : hud_) comeInFromAbove(*node, place, kHudLift);
    // A line's own position serves as its goal, so this must follow `addDeadLine`, which has just
    // put the lines in place. Lines caught halfway through a slide would settle there.
    for (Sprite* line : dangerLines_) comeInFromAbove(*line, line->getPosition(), fromLowerMiddle(0, 220).y);
}

void EndlessLayer::addDeadLine() {
    const int firstColumn = model_->stageInfo().firstColumn();
    for (int col = firstColumn; col < firstColumn + model_->getRuleCols(); ++col) {
        const Vec2 place = GameManager::originEBlockPositionAtRow(model_->getEndRows(), col) - Vec2{0, 5};
        dangerLines_.push_back(add(Sprite::create(), place));
    }
    updateDeadLine();
}

void EndlessLayer::clearDeadLine() {
    // The list is emptied before its sprites are removed, so no pointer to a removed line stays
    // behind and a second call does nothing.
    for (Sprite* line : std::exchange(dangerLines_, {})) line->removeFromParent();
}

void EndlessLayer::updateDeadLine() {
    // The lines were added from the first column on, so counting up from it matches each line to
    // its column. With a first column of 2, the third line belongs to column 4.
    for (int col = model_->stageInfo().firstColumn(); Sprite * line : dangerLines_) {
        const int level = model_->numOfColumnStars(col++);
        line->setPicture(ResourcePath::makeImagePath(dangerLinePicture(level)));
    }
}

std::string EndlessLayer::dangerLinePicture(int level) {
    return fmt::format("endLess/line_{}.png", level);
}

void EndlessLayer::updateHud() {
    shownScore_ = countTowards(shownScore_, model_->score);
    // The count is kept as a double and cut for display: 12.7 shows as 12.
    scoreLabel_->setString(std::to_string(static_cast<int>(shownScore_)));
    // Reading the flag also clears it, so several changes within a frame cost one redraw.
    if (std::exchange(_isPropNumRefresh, false)) {
        for (const StageProp* prop : kStageProps) refreshProp(prop->kind);
    }
    if (std::exchange(model_->boardChanged, false)) updateDeadLine();
}
