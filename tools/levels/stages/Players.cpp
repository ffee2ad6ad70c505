#include "tools/levels/stages/Players.h"

#include <limits>

#include "classic/board/Scoring.h"

using namespace stage;

namespace {

/// What the planner would give, in points, for not being one row nearer to losing at the very limit.
constexpr int kCrowdingPenalty = 240;

void popAndSettle(Board& board, const STAGE_INFO& info, const Cells& group) {
    for (GridCell cell : group) board[cell].reset();
    Moves slides;
    do {
        applyMoves(board, fallMoves(board));
        slides = slideMoves(board, info);
        applyMoves(board, slides);
    } while (!slides.empty());
}

/// The points lying ready on a board: its largest group in full, and a share of the others.
int promiseOf(const Board& board) {
    int best = 0;
    int total = 0;
    for (const Cells& group : allGroups(board)) {
        best = std::max(best, getScore(std::ssize(group)));
        total += getScore(std::ssize(group));
    }
    return best + (total - best) / 3;
}

/// Every star near the limit counts against a board, a quarter as much for each row further from it.
int crowdingOf(const Board& board, const STAGE_INFO& info) {
    int penalty = 0;
    for (GridCell cell : kAllCells) {
        const int freeRows = std::max(info.heightLimit() - 2 - cell.row, 0);
        if (board[cell]) penalty += kCrowdingPenalty >> (2 * freeRows);
    }
    return penalty;
}

int worthOfPopping(const Cells& group, Board board, const STAGE_INFO& info, int score) {
    score += getScore(std::ssize(group));
    if (score >= info.target) return score;
    popAndSettle(board, info, group);
    if (boardHeight(board) >= info.heightLimit()) return std::numeric_limits<int>::min();
    return score + promiseOf(board) - crowdingOf(board, info);
}

}  // namespace

Cells greedyPlayer(const Board& board, const STAGE_INFO&, int) {
    return largestGroup(board);
}

Cells planningPlayer(const Board& board, const STAGE_INFO& info, int score) {
    Cells best;
    int bestWorth = 0;
    for (Cells& group : allGroups(board)) {
        const int worth = worthOfPopping(group, board, info, score);
        if (!best.empty() && worth <= bestWorth) continue;
        best = std::move(group);
        bestWorth = worth;
    }
    return best;
}

GameResult playStage(const STAGE_INFO& info, const Player& player, Random& random, int maxPops) {
    const Dice dice = [&random](int count) { return random.below(count); };
    Board board = dealBoard(info, dice);
    GameResult result;
    while (result.pops < maxPops) {
        const Cells group = player(board, info, result.score);
        popAndSettle(board, info, group);
        result.score += getScore(std::ssize(group));
        ++result.pops;
        result.cleared = result.score >= info.target;
        const std::optional<Moves> rise = riseMoves(board, info);
        if (result.cleared || !rise) break;
        applyMoves(board, *rise);
        dealBottomRow(board, info, dice);
    }
    return result;
}
