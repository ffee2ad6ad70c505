#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "linkstars/rules/LinkCell.h"
#include "linkstars/rules/LinkLevel.h"

/// What came of moving the head of the path by one cell.
enum class LinkStep { Rejected, Moved, Joined, TurnedCorner };

/// The paths that the player draws on one level, stroke by stroke.
class LinkBoard {
public:
    /// The level must be playable, or empty.
    explicit LinkBoard(const LinkLevel& level);

    // The board points into its own cells.
    LinkBoard(const LinkBoard&) = delete;
    LinkBoard& operator=(const LinkBoard&) = delete;

    /// Called when a path that had joined its pair is cut by another.
    std::function<void()> onBreak;

    std::span<const LinkCell> cells() const { return brickGrid; }
    int indexOf(const LinkCell& cell) const { return cell.row * colCount + cell.col; }
    const LinkCell* head() const { return currentBrick; }
    int moveCount() const { return moves; }
    int pathCount() const { return static_cast<int>(solutionPaths.size()); }
    int joinedCount() const;

    /// How much of the board the paths cover, in percent.
    int getfg() const;

    /// Whether the solution's path of that colour lies on the board, drawn from either end.
    bool isIntact(int color) const;

    bool isWon() const;

    /// Starts a stroke at the touched cell, if any, and says whether there is a head to move.
    bool beginStroke(std::optional<int> touched);

    /// Moves the head at most one cell towards the finger. Each argument is the side to which the finger
    /// has left the head: -1, 0 or 1, right and down being positive. Nothing if no step was tried.
    std::optional<LinkStep> follow(int sideways, int downwards);

    /// Commits the board. Gives the dot that the stroke ended on, if it joined a pair there.
    const LinkCell* endStroke();

    /// Whether a path is left that is neither joined nor hinted already.
    bool canHint() const;

    /// Draws the first such path as a finger would; `endStroke` must follow.
    void drawHint();

private:
    using Path = std::vector<LinkCell*>;

    static bool wantsHint(const Path& path);

    LinkCell* cellAt(int row, int col);
    void eraseBeyond(const LinkCell& start);
    LinkStep queryLine(LinkCell& next);
    bool shortens(const LinkCell& next) const;
    LinkStep turnCorner(const LinkCell& next);
    void lookupLine(const LinkCell& last);
    void setBricksState(const LinkCell& head);

    int rowCount;
    int colCount;
    std::vector<LinkCell> brickGrid;
    std::vector<Path> solutionPaths;
    /// By colour, then by segment.
    std::map<int, std::map<int, LinkCell*>> committedPaths;

    /// The head of the path being drawn, and the cell it was reached from.
    LinkCell* currentBrick = nullptr;
    LinkCell* previousBrick = nullptr;
    /// Where the latest step ended, in this stroke or an earlier one.
    LinkCell* lastStepBrick = nullptr;

    /// A stroke counts as a move only once it changes something, and only if it changes colour.
    bool newMovePending = false;
    int moves = 0;
};
