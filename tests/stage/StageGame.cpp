/*
 * Turns the steps of a stage test into touches and waits. Navigation goes through the real
 * buttons, while a wanted board is dropped straight into the model. Most steps end in settle, so
 * the next touch is not lost while stars still move.
 */
#include "tests/stage/StageGame.h"

void StageGame::openStageSelect(Player& player) {
    player.tap("menu_moregame.png");
    player.tap("moregame_1.png");
    player.waitFor("title_text.png");
}

void StageGame::openStage(Player& player, int number) {
    player.tap(std::to_string(number));
    player.waitForScene();
    settle(player);
}

void StageGame::startWith(Player& player, const Rows& rows) {
    openStageSelect(player);
    openStage(player, 1);
    deal(player, rows);
}

void StageGame::deal(Player& player, const Rows& rows) {
    model().dropIn(boardOf(rows));
    settle(player);
}

void StageGame::settle(Player& player) {
    player.waitUntil([&] {
        const EndlessLayer* layer = model().getCurLayer();
        // A finished stage takes no more taps, so the result has to end the wait too.
        return layer && (layer->takesInput() || player.sees<ResultLayer>());
    });
}

void StageGame::tapCell(Player& player, GridCell cell) {
    player.tap(GameManager::originEBlockPositionAtRow(cell.row, cell.col));
}

void StageGame::pop(Player& player, GridCell cell) {
    tapCell(player, cell);
    settle(player);
}

void StageGame::useProp(Player& player, const StageProp& prop, GridCell cell) {
    player.tap(prop.picture);
    // Compared by address, so prop has to be the game's own object and not a copy.
    ASSERT_EQ(model().getCurLayer()->armedProp(), &prop);
    // It starts out aimed at a random star, so the first tap may fire it already.
    tapCell(player, cell);
    // Once the prop has fired, another tap would count as an ordinary one on the board.
    if (model().getCurLayer()->armedProp()) tapCell(player, cell);
    settle(player);
}

int StageGame::selectedStars(const Player& player) {
    return static_cast<int>(std::ranges::count_if(player.findAll<EBlock>(), &EBlock::isSelected));
}
