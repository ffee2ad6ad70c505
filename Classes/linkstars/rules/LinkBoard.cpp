/*
 * Applies the rules of drawing paths: how a head moves, what it cuts and what grows back. A stroke
 * runs from `beginStroke` through calls of `follow` to `endStroke`, which commits the cells; a
 * hint takes the same steps along the solution. Cuts change only the live fields of the cells,
 * while the committed copy lets a cut path return if the stroke withdraws.
 */
#include "linkstars/rules/LinkBoard.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <span>
#include <utility>

LinkBoard::LinkBoard(const LinkLevel& level) : rowCount(level.rows), colCount(level.cols) {
    // All cells are made before any pointer to them is taken, since a growing vector would move
    // them.
    for (int cell = 0; cell < level.cellCount(); ++cell)
        brickGrid.push_back({cell / colCount, cell % colCount});
    for (const LinkPath& cells : level.paths) {
        Path& path = solutionPaths.emplace_back();
        for (int cell : cells) path.push_back(&brickGrid[cell]);
        // The path is already in the list, so its colour is the new count: the first path gets 1.
        for (LinkCell* dot : {path.front(), path.back()}) dot->dotColor = dot->lineColor = pathCount();
        path.front()->origin = Origin::FirstDot;
        path.back()->origin = Origin::LastDot;
    }
}

int LinkBoard::joinedCount() const {
    // The starting dot has segment 1 and is not counted, so a joined pair counts once.
    return static_cast<int>(std::ranges::count_if(brickGrid, &LinkCell::isReachedDot));
}

int LinkBoard::getfg() const {
    if (brickGrid.empty()) return 0;
    const auto covered = static_cast<float>(std::ranges::count_if(brickGrid, &LinkCell::isEntered));
    // Starting dots are never entered, so one cell per path is left out of the total. A 5x5 board
    // with 5 paths has 20 to enter, and 10 entered cells make 50 percent. Fractions are dropped.
    return static_cast<int>(covered / static_cast<float>(rowCount * colCount - pathCount()) * 100.0f);
}

bool LinkBoard::isIntact(int color) const {
    const Path& path = solutionPaths[color - 1];
    return std::ranges::all_of(path, [color](const LinkCell* cell) { return cell->lineColor == color; }) &&
           std::ssize(path) == std::max(path.front()->segment, path.back()->segment);
}

bool LinkBoard::isWon() const {
    return lastStepBrick && lastStepBrick->isDot() && joinedCount() == pathCount();
}

bool LinkBoard::beginStroke(std::optional<int> touched) {
    if (touched && brickGrid[*touched].lineColor != 0) currentBrick = &brickGrid[*touched];
    if (!currentBrick) return false;
    eraseBeyond(*currentBrick);
    if (currentBrick->isDot()) currentBrick->segment = 1;
    // Going on with the colour of the latest step is no new move. The comparison follows the
    // erasing, so a last cell that was just cleared counts as another colour.
    newMovePending = !lastStepBrick || lastStepBrick->lineColor != currentBrick->lineColor;
    return true;
}

std::optional<LinkStep> LinkBoard::follow(int sideways, int downwards) {
    if (!currentBrick) return std::nullopt;
    LinkCell* beside = sideways != 0 ? cellAt(currentBrick->row, currentBrick->col + sideways) : nullptr;
    LinkCell* stacked = downwards != 0 ? cellAt(currentBrick->row + downwards, currentBrick->col) : nullptr;
    std::optional<LinkStep> step;
    if (beside) {
        step = queryLine(*beside);
        // With the finger off on a diagonal, sideways goes first, and downwards is tried only if
        // sideways was refused. A dot that refuses ends the attempt, so the path does not slip
        // past it.
        if (step != LinkStep::Rejected || beside->isDot()) return step;
    }
    return stacked ? queryLine(*stacked) : step;
}

const LinkCell* LinkBoard::endStroke() {
    committedPaths.clear();
    for (LinkCell& cell : brickGrid) {
        cell.setEndNum();
        // Dots without a path have segment 0 and stay out, so the map holds just what can grow
        // back.
        if (cell.isOnPath()) committedPaths[cell.lineColor][cell.segment] = &cell;
    }
    previousBrick = nullptr;
    const LinkCell* last = std::exchange(currentBrick, nullptr);
    return last && last->isReachedDot() ? last : nullptr;
}

bool LinkBoard::canHint() const {
    return std::ranges::any_of(solutionPaths, wantsHint);
}

void LinkBoard::drawHint() {
    const auto path = std::ranges::find_if(solutionPaths, wantsHint);
    if (path == solutionPaths.end()) return;
    currentBrick = path->front();
    // Any unfinished path of this colour goes first, so the hint starts from a bare pair.
    for (const auto& [segment, cell] : committedPaths[currentBrick->dotColor]) cell->clear();
    currentBrick->segment = 1;
    path->front()->hinted = path->back()->hinted = true;
    for (LinkCell* cell : std::span(*path).subspan(1)) queryLine(*cell);
    ++moves;
}

bool LinkBoard::wantsHint(const Path& path) {
    return !path.front()->hinted && !(path.front()->isOnPath() && path.back()->isOnPath());
}

LinkCell* LinkBoard::cellAt(int row, int col) {
    const bool inside = row >= 0 && row < rowCount && col >= 0 && col < colCount;
    return inside ? &brickGrid[row * colCount + col] : nullptr;
}

/// Touching a dot erases the whole of its path; touching another cell keeps the path up to there.
void LinkBoard::eraseBeyond(const LinkCell& start) {
    for (LinkCell& cell : brickGrid) {
        if (cell.savedLineColor != start.savedLineColor) continue;
        if (!start.isDot() && cell.savedSegment <= start.savedSegment) continue;
        cell.clear();
        cell.groundColor = 0;
    }
}

LinkStep LinkBoard::queryLine(LinkCell& next) {
    const bool ownColor = next.lineColor == currentBrick->lineColor;
    if (next.isDot() && !ownColor) return LinkStep::Rejected;
    // Keeps a path that has reached its pair from running on into the dot it started from.
    if (currentBrick->isDot() && next.isDot() && next.isOnPath()) return LinkStep::Rejected;
    if (currentBrick->isReachedDot() && !ownColor) return turnCorner(next);

    const bool back = shortens(next);
    // The cut must precede the entry, because it needs the old colour and segment of `next`, which
    // the entry overwrites.
    if (back || (!next.isDot() && next.lineColor != 0)) lookupLine(next);
    if (!back) next.enterFrom(*currentBrick);
    previousBrick = std::exchange(currentBrick, &next);
    lastStepBrick = &next;
    // Cells that this step has freed may now return to their committed paths.
    setBricksState(next);
    if (std::exchange(newMovePending, false)) ++moves;
    return next.isReachedDot() ? LinkStep::Joined : LinkStep::Moved;
}

bool LinkBoard::shortens(const LinkCell& next) const {
    return next.lineColor == currentBrick->lineColor &&
           (next.origin == currentBrick->origin || currentBrick->isDot()) &&
           (currentBrick->isEntered() || next.isEntered());
}

/// A finger that slides sideways off the dot it has reached was only cutting the corner: the path lets go of
/// the dot and takes the other way round.
LinkStep LinkBoard::turnCorner(const LinkCell& next) {
    LinkCell& dot = *currentBrick;
    const LinkCell& from = *previousBrick;
    if (std::abs(from.row - next.row) != 1 || std::abs(from.col - next.col) != 1) return LinkStep::Rejected;
    // Coming from (2,1) to a dot at (2,2) with the finger going to (3,2), the corner is (3,1).
    // Going straight on past the dot was refused above.
    LinkCell& corner = from.row == dot.row ? *cellAt(next.row, from.col) : *cellAt(from.row, next.col);
    if (corner.isDot()) return LinkStep::Rejected;

    if (corner.lineColor != 0) lookupLine(corner);
    // A corner already on the same path has just become its end and must keep its place in it.
    if (corner.lineColor != dot.lineColor) corner.enterFrom(from);
    dot.clear();
    currentBrick = &corner;
    setBricksState(corner);
    return LinkStep::TurnedCorner;
}

/// Makes `last` the end of the path it is on.
void LinkBoard::lookupLine(const LinkCell& last) {
    for (LinkCell& cell : brickGrid) {
        if (cell.lineColor != last.lineColor || cell.segment <= last.segment) continue;
        cell.clear();
        // Clearing leaves a dot its colour, so it can still be compared. Only a reached dot lies
        // beyond the cut, so unfinished paths break silently.
        if (cell.isDot() && cell.lineColor != currentBrick->lineColor && onBreak) onBreak();
    }
}

/// Regrows each path that the stroke has cut, up to the first cell that the stroke still holds.
void LinkBoard::setBricksState(const LinkCell& head) {
    for (const auto& [color, path] : committedPaths) {
        // The stroke's own colour is skipped, or the path it is replacing would come back.
        if (color == head.lineColor) continue;
        for (const auto& [segment, cell] : path) {
            if (cell->lineColor == 0 || cell->isDot()) cell->lineTemNum();
            // Segments come in ascending order. If cell 3 of 5 is held by the stroke, 1 and 2 stay
            // and the rest waits until 3 is free.
            if (cell->lineColor != color) break;
        }
    }
}
