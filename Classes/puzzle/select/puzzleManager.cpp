/*
 * Keeps the player's puzzle progress in memory and mirrors it in the settings. The constructor
 * loads the values, and `passStage` and `setDoubleClick` write the whole set back through
 * `saveData`. Spending stars writes the star count alone. The first-play flag has no field and is
 * read from the settings at each call.
 */
#include "puzzle/select/puzzleManager.h"

#include "app/CappedSum.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr std::string_view kEasyPassedKey = "eazyComplete";
constexpr std::string_view kHardPassedKey = "hardComplete";
constexpr std::string_view kPuzzleStarsKey = "awardStarsPuzzle";
constexpr std::string_view kDoubleClickKey = "isDoubleClickPuzzle";
constexpr std::string_view kFirstPlayKey = "isfirstplaypuzzle";

}  // namespace

bool puzzleManager::isFirstPlay() {
    return settings::getBool(kFirstPlayKey, true);
}

void puzzleManager::finishFirstPlay() {
    settings::setBool(kFirstPlayKey, false);
    settings::flush();
}

void puzzleManager::loadData() {
    easyPassed = settings::getCount(kEasyPassedKey, kEasyCount, MainLayer::isTest ? kEasyCount : 0);
    hardPassed = settings::getCount(kHardPassedKey, kHardCount);
    puzzleStars = settings::getCount(kPuzzleStarsKey, settings::kLargestCount);
    isDoubleClick = settings::getBool(kDoubleClickKey, true);
}

void puzzleManager::saveData() const {
    settings::setInt(kEasyPassedKey, easyPassed);
    settings::setInt(kHardPassedKey, hardPassed);
    settings::setBool(kDoubleClickKey, isDoubleClick);
    settings::setInt(kPuzzleStarsKey, puzzleStars);
    settings::flush();
}

void puzzleManager::passStage(int stage) {
    if (stage < 1 || stage > kEasyCount) return;
    // Replaying an earlier stage keeps the progress: with 7 passed, winning stage 3 leaves 7 and
    // still adds a star.
    easyPassed = std::max(easyPassed, stage);
    puzzleStars = cappedSum(puzzleStars, 1);
    saveData();
}

void puzzleManager::setDoubleClick(bool twoTaps) {
    isDoubleClick = twoTaps;
    saveData();
}

bool puzzleManager::spendPuzzleStars(int count) {
    // With too few stars nothing changes, so the caller has nothing to undo.
    if (puzzleStars < count) return false;
    puzzleStars -= count;
    settings::setInt(kPuzzleStarsKey, puzzleStars);
    return true;
}
