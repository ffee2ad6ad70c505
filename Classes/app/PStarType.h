#pragma once

/// What a cell of a puzzle holds. The puzzle files store these numbers, and the order of the colours is
/// not that of `BlockColor`.
enum class PStarType {
    Empty = -1,
    Blue,
    Green,
    Purple,
    Red,
    Yellow,
    IcedBlue,
    IcedGreen,
    IcedPurple,
    IcedRed,
    IcedYellow,
    Stone,
    RowRocket,
    ColumnRocket,
};
