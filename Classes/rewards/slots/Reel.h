#pragma once

#include "app/Prelude.h"

/// A window on a strip of equal cells. The strip repeats its first cell at its end, so that it turns
/// without a seam.
class Reel : public Sprite {
public:
    static constexpr int kCellHeight = 84;

    /// `cells` does not count the repeated one.
    Reel(const std::string& stripPath, float windowWidth, int cells, int firstShown);

    void spinTo(int cell) { target_ = cell; }
    /// One frame's turn. The reel passes its cell by for as long as it `mustRoll`.
    void turn(bool mustRoll);
    bool isTurning() const { return target_.has_value(); }
    int shownCell() const { return offset_ / kCellHeight; }

private:
    void showWindow() { setTextureRect({0, offset_, windowWidth_, kCellHeight}); }

    float windowWidth_;
    int length_;
    int offset_;
    std::optional<int> target_;
};
