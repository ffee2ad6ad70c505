#pragma once

/// The side from which a path entered a cell.
enum class Side { None, Above, Below, Left, Right };

/// The dot of its pair that a path was started from.
enum class Origin { None, FirstDot, LastDot };

/// One cell of the board. Colours count from 1, and 0 is none. The plain fields change during a stroke; their
/// saved twins keep what the last stroke left, so that a path that is cut can grow back.
struct LinkCell {
    int row = 0;
    int col = 0;
    int dotColor = 0;
    bool hinted = false;

    int lineColor = 0;
    Side direction = Side::None;
    Origin origin = Origin::None;
    /// The place along the path, from 1 for the dot it starts at; 0 off any path.
    int segment = 0;

    int savedLineColor = 0;
    Side savedDirection = Side::None;
    Origin savedOrigin = Origin::None;
    int savedSegment = 0;

    /// The colour that the cell's ground is lit in.
    int groundColor = 0;

    bool isDot() const { return dotColor != 0; }
    bool isOnPath() const { return lineColor != 0 && segment >= 1; }
    bool isEntered() const { return lineColor != 0 && segment >= 2; }
    bool isReachedDot() const { return isDot() && isEntered(); }

    /// Continues the path that ends on `neighbour` into this cell.
    void enterFrom(const LinkCell& neighbour);

    /// Takes the cell off its path. A dot keeps its colour.
    void clear();

    /// Commits the cell.
    void setEndNum();

    /// Brings back the committed path through the cell.
    void lineTemNum();
};
