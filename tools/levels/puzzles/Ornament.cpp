#include "tools/levels/puzzles/Ornament.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

constexpr int kHalf = kPuzzleSide / 2;
constexpr int kLast = kPuzzleSide - 1;
constexpr int kLastLowStage = 10;

constexpr double kHardestMirror = 2.5;

using Palette = std::vector<PStarType>;

/// Names the patch that a place lies in: `x` counts from the middle of the board outwards, `y` upwards.
/// `shift`, from 0 to 5, varies the pattern.
using Patch = std::pair<int, int>;
using Pattern = Patch (*)(int x, int y, int shift);

/// Rows or columns away from the middle of the board.
constexpr int fold(int y) {
    return y < kHalf ? kHalf - 1 - y : y - kHalf;
}

constexpr Pattern kPatterns[] = {
    // Quilt.
    [](int x, int y, int shift) {
        return Patch{(x + 1) / 2, (y + shift % 2) / 2};
    },
    // Chevrons, cut once.
    [](int x, int y, int shift) {
        return Patch{(y + x + shift % 2) / 2, x > shift / 2 + 1};
    },
    // Square rings with their corners apart.
    [](int x, int y, int shift) {
        return Patch{std::max(x, fold(y)), std::min(x, fold(y)) > shift % 3 ? 2 : shift > 2 && x > fold(y)};
    },
    // Brickwork.
    [](int x, int y, int shift) {
        return Patch{(x + 1 + (y / 2 + shift) % 2 * 2) / 4, y / 2};
    },
    // Diamonds.
    [](int x, int y, int shift) {
        return Patch{(x + fold(y) + shift % 2) / 2, x == 0 || (shift > 1 && fold(y) == 0)};
    },
    // Arches.
    [](int x, int y, int shift) {
        const int rise = y - shift;
        return Patch{std::max(x, rise), x > rise && y < shift / 2 + 2};
    },
    // A carpet, mirrored from top to bottom as well.
    [](int x, int y, int shift) {
        return Patch{(x + shift % 2) / 2, (fold(y) + shift / 3) / 2};
    },
    // Wings.
    [](int x, int y, int shift) {
        return Patch{(y - x + kHalf + shift % 2) / 2, x > shift / 2};
    },
    // Organ pipes.
    [](int x, int y, int shift) {
        return Patch{x, (y + x + shift) / 4};
    },
    // Basket weave.
    [](int x, int y, int shift) {
        const int across = x + 1, up = fold(y) + shift % 2;
        const bool upright = (across / 2 + up / 2 + shift / 3) % 2 == 0;
        return upright ? Patch{across, up / 2 * 2} : Patch{across / 2 * 2, up};
    },
    // A flower, the same from all four sides.
    [](int x, int y, int shift) {
        return Patch{(std::max(x, fold(y)) + shift % 2) / 2, (std::min(x, fold(y)) + shift / 3) / 2};
    },
};

/// Column heights from the middle outwards.
using Outline = std::array<int, kHalf>;
constexpr Outline kOutlines[] = {
    {10, 10, 10, 10, 10}, {9, 8, 7, 6, 5},  {8, 8, 8, 8, 8},     {10, 10, 9, 8, 6},    {6, 7, 8, 9, 10},
    {10, 10, 10, 9, 8},   {9, 7, 7, 9, 9},  {10, 8, 8, 6, 6},    {10, 10, 10, 10, 10}, {7, 8, 9, 8, 7},
    {10, 9, 8, 9, 10},    {6, 6, 8, 8, 10}, {10, 10, 10, 10, 9},
};

GridCell mirrorOf(GridCell cell) {
    return {cell.row, kLast - cell.col};
}

void setMirrored(PStageData& board, GridCell cell, PStarType type) {
    board[cell] = board[mirrorOf(cell)] = type;
}

GridCell anyBlock(const PStageData& board, Random& random) {
    GridCell cell = random.pick(kPuzzleCells);
    while (!isColoured(board[cell])) cell = random.pick(kPuzzleCells);
    return cell;
}

Palette somePalette(int size, Random& random) {
    Palette colours{PStarType::Blue, PStarType::Green, PStarType::Purple, PStarType::Red, PStarType::Yellow};
    random.shuffle(colours);
    colours.resize(size);
    return colours;
}

/// Early boards are lower, so that they are soon played.
void cutOutline(PStageData& board, int stage) {
    const Outline& outline = kOutlines[stage % std::size(kOutlines)];
    const int lowered = stage <= kLastLowStage ? 2 : 0;
    for (const GridCell cell : kPuzzleCells) {
        if (cell.row >= outline[fold(cell.col)] - lowered) board[cell] = PStarType::Empty;
    }
}

/// Freezes a whole group, or the part of it that lies in a band of rows.
void addIce(PStageData& board, Random& random) {
    const GridCell start = anyBlock(board, random);
    const int reach = random.pick(std::array{1, 2, kPuzzleSide, kPuzzleSide});
    for (const GridCell cell : groupAt(board, start)) {
        if (std::abs(cell.row - start.row) >= reach) continue;
        for (const GridCell side : {cell, mirrorOf(cell)}) board[side] = frozen(board[side]);
    }
}

/// A pair of lone stars, which must be brought to others of their colour.
void addGems(PStageData& board, const Palette& colours, Random& random) {
    const GridCell cell = anyBlock(board, random);
    setMirrored(board, cell, random.pick(colours));
}

void addRockets(PStageData& board, Random& random) {
    const GridCell cell = anyBlock(board, random);
    setMirrored(board, cell, random.chance(0.5) ? PStarType::RowRocket : PStarType::ColumnRocket);
}

/// Turns a small group to stone, or else a single block.
void addStones(PStageData& board, Random& random) {
    const GridCell start = anyBlock(board, random);
    std::vector<GridCell> cells = groupAt(board, start);
    if (cells.size() > 6) cells = {start};
    for (const GridCell cell : cells) setMirrored(board, cell, PStarType::Stone);
}

PStageData weave(Pattern pattern, const Palette& colours, Random& random) {
    const int shift = random.below(6);
    std::map<Patch, PStarType> colourOf;
    PStageData board;
    for (const GridCell cell : kPuzzleCells) {
        const Patch patch = pattern(fold(cell.col), cell.row, shift);
        if (!colourOf.contains(patch)) colourOf[patch] = random.pick(colours);
        board[cell] = colourOf[patch];
    }
    return board;
}

/// The next colour among the first `count` of the palette, round and round; the others stay.
PStarType nextColour(PStarType colour, const Palette& colours, int count) {
    const int index = static_cast<int>(std::ranges::find(colours, colour) - colours.begin());
    return index < count ? colours[(index + 1) % count] : colour;
}

/// Exchanges colours in the right half, as on a coat of arms. Groups that reach the middle may be spared.
PStageData counterchange(const PStageData& board, const Palette& colours, Random& random) {
    PuzzleGrid<bool> spared;
    if (random.chance(0.6)) {
        for (int row = 0; row < kPuzzleSide; ++row) {
            for (const GridCell cell : groupAt(board, {row, kHalf})) spared[cell] = true;
        }
    }
    const int count = random.between(2, static_cast<int>(colours.size()));
    PStageData changed = board;
    for (const GridCell cell : kPuzzleCells) {
        if (cell.col >= kHalf && !spared[cell]) changed[cell] = nextColour(board[cell], colours, count);
    }
    return changed;
}

}  // namespace

PStageData designOrnament(const Plan& plan, Random& random) {
    // The stages take the patterns in turn, but may stray from one that has nothing hard enough.
    const int style = plan.stage + (random.chance(0.15) ? random.below(std::size(kPatterns)) : 0);
    const Palette colours = somePalette(plan.colours, random);
    PStageData board = weave(kPatterns[style % std::size(kPatterns)], colours, random);
    if (random.chance(0.3)) addGems(board, colours, random);

    // A perfect mirror image nearly always clears itself from the middle outwards, unless stones stand in the
    // way. Harder boards keep the symmetry of their shapes and give up that of their colours.
    if (plan.gamesPerWin > kHardestMirror && !plan.stones) board = counterchange(board, colours, random);
    cutOutline(board, plan.stage);
    if (plan.ice) addIce(board, random);
    if (plan.stones) addStones(board, random);
    if (plan.rockets) addRockets(board, random);
    return board;
}
