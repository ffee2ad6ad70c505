#pragma once

#include "app/Prelude.h"
#include "linkstars/rules/BoardLayout.h"
#include "linkstars/rules/LinkCell.h"

/// Shows one cell of the board. What lies on the cell belongs to the board's node too, each kind of picture
/// at a z of its own, so that a whole board is drawn in a few batches.
class Brick : public Sprite {
public:
    /// Adds the cell and its pictures to `boardNode`. The cell must outlive the sprite's last refresh.
    static Brick* spriteWithData(Node& boardNode, const LinkCell& cell, Vec2 position,
                                 const BoardLayout& layout);

    /// The star of a dot of that colour, untinted. Each colour has a shape of its own, so that no two dots
    /// are told apart by colour alone.
    static Sprite* makeDot(int color);

    Brick(const LinkCell& cell, float pitch) : Sprite("flowRes/brick.png"), cell_(cell), pitch_(pitch) {}

    /// Shows the path through the cell as it is now.
    void refresh();
    /// As `refresh`, after the theme has changed.
    void resetColor();
    /// Tints a cell without a dot, until its next refresh.
    void setColorBrick(Color tint);
    /// A tick takes the place of the dot's letter.
    void showTick(bool shown);
    /// Greets the path that has reached this dot.
    void flash();

private:
    Sprite* addOnTop(Sprite* sprite, int z);
    void setSpot();
    void setline();

    const LinkCell& cell_;
    float pitch_;
    Sprite* lineSprite = nullptr;
    Sprite* dotSprite = nullptr;
    Sprite* tickSprite = nullptr;
    Label* letterLabel = nullptr;
};
