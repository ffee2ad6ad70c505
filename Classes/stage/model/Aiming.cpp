/*
 * Handles the armed prop, which takes two taps. The first tap aims: strike outlines the stars that
 * would be hit and remembers the target. A second tap on a fitting star fires, which pops those
 * stars and spends the prop. A tap on no star ends the prop's use through the layer.
 */
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"

EBlock* GameManager::getOneBlock() const {
    Stars stars = allStars();
    std::erase_if(stars, [](const EBlock* star) { return star->cell.row == kStageBoardSide - 1; });
    return stars.empty() ? nullptr : stars[roll(static_cast<int>(stars.size()))];
}

void GameManager::handleProp(EBlock* star) {
    switch (layer_->armedProp()->kind) {
        case kPropBomb: return handleBoom(star);
        case kPropRocket: return handleRocket(star);
        default: return handleMagic(star);
    }
}

void GameManager::handleBoom(EBlock* star) {
    if (!star) return layer_->endBoom();
    // The bomb fires just on the star it was aimed at, while the rocket and magic fire on any
    // outlined star. The test must come before strike, which clears both the outlines and the
    // target.
    const bool fire = star == propTarget_;
    visitBoom(*star, fire);
    if (!fire) layer_->runBoomAction(star->cell);
}

void GameManager::handleRocket(EBlock* star) {
    if (!star) return layer_->endRocket();
    const bool fire = star->isSelected();
    visitRocket(*star, fire);
    layer_->runRocketAction(star->cell.col, fire);
}

void GameManager::handleMagic(EBlock* star) {
    if (!star) return layer_->endMagic();
    const bool fire = star->isSelected();
    visitMagic(*star, fire);
    if (!fire) layer_->runMagicAction();
}

void GameManager::visitBoom(EBlock& target, bool fire) {
    strike(target, starsAt(stage::bombCells(layout(), target.cell)), fire);
}

void GameManager::visitRocket(EBlock& target, bool fire) {
    strike(target, starsAt(stage::rocketCells(layout(), target.cell)), fire);
}

void GameManager::visitMagic(EBlock& target, bool fire) {
    Stars stars = starsAt(stage::magicCells(layout(), target.cell));
    // The shuffled list goes to popInTurn as it stands, so the stars do not go in board order.
    shuffle(stars);
    strike(target, stars, fire);
}

void GameManager::strike(EBlock& target, const Stars& stars, bool fire) {
    clearSelection();
    if (fire) {
        popInTurn(stars);
        layer_->spendArmedProp();
        return;
    }
    // Set after clearSelection, which would forget it again.
    propTarget_ = &target;
    for (EBlock* star : stars) star->onSelect();
}
