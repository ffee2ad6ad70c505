#pragma once

#include "app/PStarType.h"

inline constexpr int kPuzzleColourCount = 5;

/// A star of one of the five colours with no ice on it.
constexpr bool isPlain(PStarType type) {
    return type >= PStarType::Blue && type <= PStarType::Yellow;
}

constexpr bool isIced(PStarType type) {
    return type >= PStarType::IcedBlue && type <= PStarType::IcedYellow;
}

/// A block that has to go before a puzzle is solved.
constexpr bool isColoured(PStarType type) {
    return isPlain(type) || isIced(type);
}

constexpr bool isRocket(PStarType type) {
    return type == PStarType::RowRocket || type == PStarType::ColumnRocket;
}

constexpr bool isBlock(PStarType type) {
    return type >= PStarType::Blue && type <= PStarType::ColumnRocket;
}

/// The type without its ice, if it has any.
constexpr PStarType thawed(PStarType type) {
    return isIced(type) ? static_cast<PStarType>(static_cast<int>(type) - kPuzzleColourCount) : type;
}

/// A plain colour under ice; every other type stays as it is.
constexpr PStarType frozen(PStarType type) {
    return isPlain(type) ? static_cast<PStarType>(static_cast<int>(type) + kPuzzleColourCount) : type;
}

/// Ice does not part a star from the others of its colour.
constexpr bool isSameType(PStarType one, PStarType other) {
    return thawed(one) == thawed(other);
}
