#pragma once

#include "app/FloodFill.h"
#include "app/Prelude.h"
#include "starunion/rules/StarUnionBlockColor.h"

/// A cell of the board, or a star of a waiting piece.
class StarUnionBlock : public Sprite {
public:
    /// The scale of a cell that has never been filled, and of one that has.
    static constexpr float kFreshScale = 0.9F;
    static constexpr float kFilledScale = 0.96F;
    /// The gap between two cells.
    static constexpr float kGap = 1;

    /// Of a piece's star, the offsets from the piece's anchor.
    int row = 0;
    int col = 0;
    StarUnionBlockColor color = StarUnionBlockColor::Empty;
    /// What the fit and line tests read. The callers of `setBlockColor` keep it.
    bool isOccupied = false;
    /// Where a star stands in its piece: when lifted, and in the tray.
    Vec2 CheckPoint{0, 0};
    Vec2 OriginalPoint{0, 0};

    static StarUnionBlock* create(GridCell cell, StarUnionBlockColor color);
    static StarUnionBlock* createWithFile(std::string_view picture);
    using Sprite::Sprite;

    /// Of a cell as it is drawn.
    static Size cellSize();
    static Vec2 centreOf(GridCell cell);

    GridCell cell() const { return {row, col}; }
    bool isEmpty() const { return color == StarUnionBlockColor::Empty; }
    void setPos(int newRow, int newCol);
    /// A colour shows at once and ends any wipe. `Empty` wipes an occupied cell after `delay`.
    void setBlockColor(StarUnionBlockColor newColor, float delay = 0);

    /// The scale that the cell's animations end at.
    void setRestingScale(float scale);
    /// The cell's box at rest, so that no animation makes it harder to hit.
    Rect dropBox() const;

private:
    void showColor(StarUnionBlockColor shown);
    void wipe(float delay);

    float restingScale_ = 1;
};
