/*
 * Sets the goals for the campaign: how hard and how long a stage should be, what shape it may have
 * and when gifts come. Stages are passed as an index from 0, while the chapter table counts from
 * 1. `drawShape` looks up the chapter and draws within its ranges, leaving the scores unset.
 */
#include "tools/levels/stages/Campaign.h"

#include <array>
#include <cmath>

namespace {

struct Range {
    int low;
    int high;
};

/// What the stages from the number `first` on may be made of.
struct Chapter {
    // Chapters must stand in rising order of this number, and the first must start at 1, or
    // `chapterOf` would step off the front of the table.
    int first;
    Range colours;
    Range width;
    Range heightLimit;
    Range stones;
    double slideChance;
};

/// Each new thing has a short chapter in which it always appears, before it is mixed with the rest.
constexpr std::array<Chapter, 15> kChapters{{
    {1, {3, 3}, {6, 6}, {10, 10}, {0, 0}, 0},
    {2, {3, 3}, {4, 8}, {10, 10}, {0, 0}, 0},
    {7, {3, 3}, {6, 10}, {10, 10}, {0, 0}, 0},
    {11, {3, 3}, {6, 10}, {10, 10}, {0, 0}, 1},
    {14, {4, 4}, {4, 8}, {10, 10}, {0, 0}, 0.5},
    {18, {3, 4}, {4, 10}, {10, 10}, {0, 0}, 0.4},
    {22, {3, 3}, {4, 8}, {10, 10}, {1, 2}, 0},
    {25, {3, 4}, {4, 10}, {10, 10}, {0, 3}, 0.4},
    {35, {3, 3}, {4, 8}, {9, 9}, {0, 0}, 0.5},
    {38, {3, 4}, {4, 10}, {9, 10}, {0, 4}, 0.4},
    {51, {5, 5}, {4, 8}, {10, 10}, {0, 0}, 0.6},
    {54, {3, 5}, {4, 10}, {9, 10}, {0, 4}, 0.5},
    {71, {3, 5}, {4, 10}, {8, 10}, {1, 5}, 0.5},
    {96, {3, 5}, {6, 10}, {7, 10}, {2, 7}, 0.5},
    {120, {5, 5}, {10, 10}, {10, 10}, {3, 6}, 1},
}};

constexpr int kOpeningStages = 10;
constexpr int kFewestStartRows = 2;
constexpr int kMostStartRows = 5;
/// Rows left free above a new board, so that no stage is lost within its first pops.
constexpr int kHeadroom = 5;

constexpr int kGiftCount = 24;
constexpr int kLuckyStars = 5;
constexpr int kBomb = 6;
constexpr int kMagicCube = 7;
constexpr int kRocket = 8;

const Chapter& chapterOf(int index) {
    // Finds the first chapter that starts after the stage and steps back one. Index 5 is stage 6:
    // the chapter from 7 is found, so the one from 2 applies.
    return *(std::ranges::upper_bound(kChapters, index + 1, {}, &Chapter::first) - 1);
}

}  // namespace

double plannedClearRate(int index) {
    if (index < kOpeningStages) return 0.98 - 0.004 * index;
    // Runs from 0.93 at index 10 to 0.3 at index 119, the last stage.
    return std::lerp(0.93, 0.3, (index - kOpeningStages) / (kStageCount - 1.0 - kOpeningStages));
}

double plannedPops(int index) {
    return std::lerp(5.0, 7.5, std::min(index / 60.0, 1.0));
}

STAGE_INFO drawShape(int index, Random& random) {
    const Chapter& chapter = chapterOf(index);
    const auto draw = [&random](Range range) { return random.between(range.low, range.high); };
    STAGE_INFO info;
    info.colours = draw(chapter.colours);
    // Draws half the width and doubles it, so widths are even: 6 to 10 gives 6, 8 or 10.
    info.cols = 2 * draw({chapter.width.low / 2, chapter.width.high / 2});
    info.endRow = draw(chapter.heightLimit);
    // A limit of 7 leaves just 2 starting rows. A lower one in the table would put the upper end
    // of this range below the lower.
    info.rows = draw({kFewestStartRows, std::min(kMostStartRows, info.endRow - kHeadroom)});
    // Stones fill at most a quarter of the starting cells: 2 rows of 6 allow 3. The rows and
    // columns must be drawn before this.
    info.stones = std::min(draw(chapter.stones), info.rows * info.cols / 4);
    info.moveLeft = random.chance(chapter.slideChance);
    return info;
}

std::vector<STAGEPOINT_INFO> planGifts() {
    constexpr std::array kRewards{kRocket, kBomb, kLuckyStars, kMagicCube};
    std::vector<STAGEPOINT_INFO> gifts;
    for (int i = 0; i < kGiftCount; ++i) {
        const int reward = kRewards[i % kRewards.size()];
        // Lucky stars grow by 5 with each round of the four rewards, from 10 to 35. The other
        // rewards come singly in the first eight gifts, then in twos, then in threes.
        const int count = reward == kLuckyStars ? 10 + 5 * (i / 4) : 1 + i / 8;
        // Multiplies before dividing, so the last gift falls exactly on the full number of stars.
        gifts.push_back({(i + 1) * kStageCount * kStarsPerStage / kGiftCount, reward, count});
    }
    return gifts;
}
