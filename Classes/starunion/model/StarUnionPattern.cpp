/*
 * Turns a shape from the piece table into a small node tree for the tray, one star for each cell.
 * The stars hang on a single node, and the returned Pattern refers to that node and lists the
 * stars in the order of the shape's cells.
 */
#include "starunion/model/StarUnionPattern.h"

#include "starunion/rules/PieceShapes.h"

std::unique_ptr<Pattern> StarUnionPattern::getPatternCountById(int id) {
    const PieceShape& shape = pieceShape(id);
    auto piece = std::make_unique<Pattern>();
    piece->id = shape.id;
    piece->color = shape.color;
    // A shape without stars would still count as 1.
    piece->count = std::max<int>(1, shape.stars.size());
    piece->node = Node::create();
    for (const GridCell offset : shape.stars) {
        StarUnionBlock* star = createBlockAtRow(offset.row, offset.col, shape.color, piece->node);
        piece->blockList.push_back(star);
        piece->size = {shape.width * star->width(), shape.height * star->height()};
    }
    return piece;
}

StarUnionBlock* StarUnionPattern::createBlockAtRow(int row, int col, StarUnionBlockColor color, Node* node) {
    StarUnionBlock* star = StarUnionBlock::create({row, col}, color);
    const Vec2 offset(col, row);
    const Vec2 cell = StarUnionBlock::cellSize().topRight();
    // Only this full-size position includes the gap between cells. Were a cell 40 points wide,
    // column 2 would lie at 2 * (40 + gap) here, but at 2 * 40 * 0.5 = 40 in the tray.
    star->CheckPoint = offset * (cell + StarUnionBlock::kGap);
    star->OriginalPoint = offset * cell * kTrayScale;
    star->setScale(kTrayScale);
    return node->add(star, star->OriginalPoint);
}
