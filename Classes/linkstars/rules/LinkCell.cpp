/*
 * Holds the changes of a single cell: joining a path, leaving it, committing and restoring. The
 * board decides when each happens.
 */
#include "linkstars/rules/LinkCell.h"

namespace {

Side sideOf(const LinkCell& neighbour, const LinkCell& cell) {
    if (neighbour.row != cell.row) return neighbour.row < cell.row ? Side::Above : Side::Below;
    return neighbour.col < cell.col ? Side::Left : Side::Right;
}

}  // namespace

void LinkCell::enterFrom(const LinkCell& neighbour) {
    lineColor = neighbour.lineColor;
    segment = neighbour.segment + 1;
    direction = sideOf(neighbour, *this);
    // A dot's origin tells which end of the pair it is, so entering must not overwrite it.
    if (!isDot()) origin = neighbour.origin;
}

void LinkCell::clear() {
    direction = Side::None;
    segment = 0;
    if (isDot()) return;
    lineColor = 0;
    origin = Origin::None;
}

void LinkCell::setEndNum() {
    savedLineColor = lineColor;
    savedDirection = direction;
    savedOrigin = origin;
    savedSegment = segment;
    groundColor = isOnPath() ? lineColor : 0;
}

void LinkCell::lineTemNum() {
    // A cell that was not entered, such as a starting dot, has nothing to restore and keeps its
    // live segment.
    if (savedDirection == Side::None) return;
    lineColor = savedLineColor;
    direction = savedDirection;
    origin = savedOrigin;
    segment = savedSegment;
}
