#pragma once

#include <vector>

#include "app/FloodFill.h"
#include "starunion/rules/StarUnionBlockColor.h"

/// The dealer draws ids below this.
inline constexpr int kPieceShapeCount = 15;
/// The id that a save gives an empty slot of the tray.
inline constexpr int kEmptySlotId = 21;

struct PieceShape {
    int id;
    StarUnionBlockColor color;
    /// In stars. It sets how high a lifted piece floats, and for some shapes differs from their extent.
    int width;
    int height;
    /// Offsets from the anchor, which rests at the middle of a slot.
    std::vector<GridCell> stars;
};

/// An unknown id gives a large square.
const PieceShape& pieceShape(int id);
