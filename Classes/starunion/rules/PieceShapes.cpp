/*
 * Holds the table of pieces and looks them up by id. The shapes are built once and handed out by
 * reference, so callers share them and nothing is copied. Ids outside the table still get a valid
 * shape, so a lookup cannot fail.
 */
#include "starunion/rules/PieceShapes.h"

#include <array>

namespace {

using enum StarUnionBlockColor;

// Cells go row by row from the lowest corner. From -1, index 5 gives {0, 1}, and the anchor is the
// middle star.
std::vector<GridCell> largeSquareFrom(int corner) {
    std::vector<GridCell> stars;
    stars.reserve(9);
    for (int index = 0; index < 9; ++index) stars.push_back({corner + index / 3, corner + index % 3});
    return stars;
}

// The lookup uses the id as the index, so each entry must stand at the position of its own id.
const std::array<PieceShape, kPieceShapeCount> kShapes{{
    {0, Purple, 1, 1, {{0, 0}}},
    {1, Yellow, 5, 1, {{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}}},
    {2, Yellow, 1, 5, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
    {3, Red, 2, 1, {{0, 0}, {0, 1}}},
    {4, Red, 1, 3, {{-1, 0}, {0, 0}}},
    {5, Blue, 3, 3, {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}},
    {6, Blue, 3, 3, {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}}},
    {7, LightGreen, 2, 3, {{-1, 0}, {-1, 1}, {0, 0}, {0, 1}}},
    {8, Orange, 1, 3, {{-1, 0}, {0, 0}, {1, 0}}},
    {9, Orange, 3, 1, {{0, -1}, {0, 0}, {0, 1}}},
    {10, Pink, 1, 5, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}}},
    {11, Pink, 4, 1, {{0, -2}, {0, -1}, {0, 0}, {0, 1}}},
    {12, Green, 2, 1, {{1, 0}, {0, 0}, {0, 1}}},
    {13, Green, 2, 3, {{0, 0}, {0, 1}, {-1, 1}}},
    {14, BlueGreen, 3, 3, largeSquareFrom(-1)},
}};

const PieceShape kNoPiece{kEmptySlotId, Purple, 0, 0, {}};
const PieceShape kUnknownPiece{13, BlueGreen, 3, 1, largeSquareFrom(0)};

}  // namespace

const PieceShape& pieceShape(int id) {
    if (id == kEmptySlotId) return kNoPiece;
    // The empty id, 21, is tested first because it too lies past the table and would otherwise
    // give a square. Both -1 and 15 end at `kUnknownPiece`.
    return id >= 0 && id < kPieceShapeCount ? kShapes[id] : kUnknownPiece;
}
