// The ways in which stars leave the board.

#include "starunion/model/StarUnionAudioPlayer.h"
#include "starunion/model/StarUnionManager.h"
#include "starunion/model/UnionKeys.h"
#include "starunion/play/StarUnionPlayUI.h"

using union_rules::Line;

namespace {

/// The wait between one cell of a wipe and the next.
constexpr float kRowStep = 0.05F;
// Also the step of `cleanOneRowOrCol`, for rows as well as columns.
constexpr float kColumnStep = 0.005F;
constexpr float kRingStep = 0.15F;
/// The rain's wipe waits for the drop to arrive.
constexpr float kRainDelay = 0.1F;

// The flag must fall after the colour is set, because `setBlockColor` starts a wipe only on a cell
// that is still occupied. Colour and flag change at once and only the picture waits for the delay,
// so the next fit test already finds the cell free.
void clearCell(StarUnionBlock* block, float delay) {
    block->setBlockColor(StarUnionBlockColor::Empty, delay);
    block->isOccupied = false;
}

// One to three lines choose among three sounds and four lines between two: 4 gives su_4_1 or
// su_4_2. Any other count outside 1 to 6 gives an empty name, which the player drops as too short.
std::string clearSoundOf(int lines) {
    if (lines < 1 || lines > 6) return {};
    if (lines == 5) return "su_5_1";
    if (lines == 6) return "su_6_2";
    return fmt::format("su_{}_{}", lines, lrand48() % (lines == 4 ? 2 : 3) + 1);
}

}  // namespace

// The cells in `filled` must already be marked occupied. All full lines are collected before the
// first wipe, so a cell where a row and a column cross counts for both.
void StarUnionManager::isBlocksHasRemove(std::span<StarUnionBlock* const> filled) {
    const std::vector<Line> lines = union_rules::fullLines(occupancy());
    const int count = static_cast<int>(lines.size());
    statisticsRemoveData(count);
    addScore(union_rules::scoreOfLines(count));

    // Each wipe starts at a cell just filled; the search for it goes on where the last one stopped.
    std::vector<StarUnionBlock*> starts(filled.begin(), filled.end());
    for (const Line line : lines) {
        const auto start =
            std::ranges::find_if(starts, [=](auto* block) { return line.holds(block->cell()); });
        if (start == starts.end()) continue;
        wipeLine(line, (*start)->cell());
        // Moves the cell just used, and those before it, to the back. From A, B, C, a wipe that
        // starts at A leaves B, C, A, so the next line tries B first and comes back to A only if
        // neither B nor C lies on it.
        std::rotate(starts.begin(), start + 1, starts.end());
    }
    if (count > 0) {
        removeBlockPlayAudio(count);
        chargeWeather(count);
    }
    // The occupancy is taken again here because the wipes above have changed it.
    if (!settings::getBool(union_key::kFillGuideShown) && !union_rules::linesLacking(occupancy(), 1).empty())
        isHasShowTianChong = true;
}

void StarUnionManager::wipeLine(Line line, GridCell start) {
    float delay = 0;
    // The cells go in the order of `wipeOrder`, each a step later than the one before: the third
    // waits 0.1 seconds in a row and 0.01 in a column.
    for (const int along : union_rules::wipeOrder(line.placeOf(start))) {
        clearCell(blockAt(line.cell(along)), delay);
        delay += line.isRow ? kRowStep : kColumnStep;
    }
}

void StarUnionManager::chargeWeather(int lines) {
    const int charge = settings::getCount(union_key::kWeatherCharge, kFullWeatherCharge) + lines;
    // Charge beyond the full amount is lost: 11 and 3 more lines store 12, not 14.
    settings::setInt(union_key::kWeatherCharge, std::min(charge, kFullWeatherCharge));
    settings::flush();
    if (playUI) playUI->updateWeatherMenu();
}

void StarUnionManager::removeBlockPlayAudio(int lines) {
    playUnionEffect(clearSoundOf(lines));
}

void StarUnionManager::cleanOneStar(StarUnionBlock* block) {
    if (!block || block->isEmpty()) return;
    clearCell(block, 0);
    addScore(1);
    removeBlockPlayAudio(1);
}

// Picks evenly among the lines that hold at least one star, so a try is not spent on an empty one.
// When there is none, `rainLine` keeps its old value.
bool StarUnionManager::cleanOneRowOrCol(bool rows) {
    std::vector<Line> candidates;
    for (int index = 0; index < kBoardSide; ++index) {
        const Line line{rows, index};
        const auto isStarOfLine = [=](const auto& block) {
            return line.holds(block->cell()) && !block->isEmpty();
        };
        if (std::ranges::any_of(blocks, isStarOfLine)) candidates.push_back(line);
    }
    if (candidates.empty()) return false;

    rainLine = candidates[lrand48() % candidates.size()];
    for (int along = 0; along < kBoardSide; ++along) {
        StarUnionBlock* block = blockAt(rainLine->cell(along));
        if (block->isEmpty()) continue;
        // The delay follows the place on the line, not the number of stars: a star at place 4
        // waits 0.1 + 4 * 0.005 = 0.12 seconds even if the places before it were empty.
        clearCell(block, kRainDelay + kColumnStep * along);
        addScore(1);
    }
    removeBlockPlayAudio(1);
    return true;
}

void StarUnionManager::gameoverBlocksRemoveAction() {
    // Cells of ring 0 wait 0.15 seconds and those of ring 2 wait 0.45. The occupied flags stay set
    // here; `reStartGame` lowers them.
    for (StarUnionBlock* block : blocks)
        block->setBlockColor(StarUnionBlockColor::Empty,
                             (union_rules::ringOf(block->cell()) + 1) * kRingStep);
}
