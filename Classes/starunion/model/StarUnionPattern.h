#pragma once

#include "starunion/model/StarUnionBlock.h"

/// A waiting piece.
struct Pattern {
    int id = 0;
    /// The children of `node`.
    std::vector<StarUnionBlock*> blockList;
    /// Also what placing the piece scores.
    int count = 0;
    Ref<Node> node;
    StarUnionBlockColor color = StarUnionBlockColor::Purple;
    /// In points; a lifted piece floats half this height above the finger.
    Size size;
};

/// Builds pieces as they lie in the tray.
class StarUnionPattern {
public:
    static constexpr float kTrayScale = 0.5F;

    static std::unique_ptr<Pattern> getPatternCountById(int id);

private:
    static StarUnionBlock* createBlockAtRow(int row, int col, StarUnionBlockColor color, Node* node);
};
