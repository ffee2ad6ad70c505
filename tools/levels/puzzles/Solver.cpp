/*
 * Plays boards without a person, either by random taps or by a search for a winning series of
 * taps. Both go through `play`, which settles the board after the tap, so the verdict on a move is
 * given once the blocks have come to rest. `distinctTaps` keeps the search from trying one group
 * several times.
 */
#include "tools/levels/puzzles/Solver.h"

#include <algorithm>
#include <set>

namespace {

// Boards kept after each tap. While no more than this many turn up, none is dropped and the first
// win found is also a shortest one.
constexpr std::size_t kSearchWidth = 4000;

struct Attempt {
    PStageData board;
    Taps taps;
    int groupsLeft = 0;
};

/// A lone star counts double, since it must first be brought to another.
int groupsLeftOn(const PStageData& board) {
    const auto isLone = [&](GridCell cell) { return isColoured(board[cell]) && !isPlayable(board, cell); };
    return static_cast<int>(distinctTaps(board).size() + 2 * std::ranges::count_if(kPuzzleCells, isLone));
}

}  // namespace

void settle(PStageData& board) {
    dropBlocks(board);
    closeColumns(board);
}

void play(PStageData& board, GridCell tap) {
    if (isRocket(board[tap])) {
        for (const GridCell cell : rocketLine(board, tap)) board[cell] = PStarType::Empty;
    } else {
        for (const GridCell cell : groupAt(board, tap)) {
            // Ice takes one tap to break and leaves the block in place, so an iced block needs a
            // second tap to go.
            board[cell] = isIced(board[cell]) ? thawed(board[cell]) : PStarType::Empty;
        }
    }
    settle(board);
}

Taps distinctTaps(const PStageData& board) {
    Taps taps;
    PuzzleGrid<bool> taken;
    for (const GridCell cell : kPuzzleCells) {
        if (taken[cell] || !isPlayable(board, cell)) continue;
        taps.push_back(cell);
        // A rocket is a tap of its own, so its neighbours are not marked as taken.
        if (isRocket(board[cell])) continue;
        for (const GridCell member : groupAt(board, cell)) taken[member] = true;
    }
    return taps;
}

bool winsAtRandom(PStageData board, Random& random) {
    while (verdictOf(board) == PGameResult::Open) {
        // Picks among cells, not groups, so a large group is tapped more often than a small one.
        // The loop relies on an open board having something playable.
        GridCell tap = random.pick(kPuzzleCells);
        while (!isPlayable(board, tap)) tap = random.pick(kPuzzleCells);
        play(board, tap);
    }
    return verdictOf(board) == PGameResult::Win;
}

std::optional<Taps> solve(const PStageData& board) {
    // Shared by all depths: a board reached again by another order of taps is not followed twice.
    std::set<PStageData> seen;
    for (std::vector<Attempt> attempts{{board}}; !attempts.empty();) {
        std::vector<Attempt> longer;
        for (const Attempt& attempt : attempts) {
            for (const GridCell tap : distinctTaps(attempt.board)) {
                Attempt next = attempt;
                play(next.board, tap);
                next.taps.push_back(tap);
                const PGameResult verdict = verdictOf(next.board);
                if (verdict == PGameResult::Win) return next.taps;
                if (verdict == PGameResult::Fail || !seen.insert(next.board).second) continue;
                next.groupsLeft = groupsLeftOn(next.board);
                longer.push_back(std::move(next));
            }
        }
        // The most promising boards come first, and ties keep the order in which they were found,
        // so that the cut below is repeatable.
        std::ranges::stable_sort(longer, {}, &Attempt::groupsLeft);
        longer.resize(std::min(longer.size(), kSearchWidth));
        attempts = std::move(longer);
    }
    return std::nullopt;
}
