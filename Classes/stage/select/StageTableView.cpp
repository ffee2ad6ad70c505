/*
 * Spaces the items of a row, giving each a tag that carries its column, and passes a tap that ends
 * on a row to that row before the table finishes the touch.
 */
#include "stage/select/StageTableView.h"

namespace {

constexpr int kFirstItemTag = 100;

}  // namespace

void StageRowCell::addItem(Node* item, int column, int columns, float rowWidth, float y) {
    // Two items 100 wide in a row of 320 leave 120 for three gaps of 40, so column 1 is centred at
    // 2 * 40 + 1.5 * 100 = 230.
    const float gap = (rowWidth - columns * item->width()) / (columns + 1);
    add(item, {(column + 1) * gap + (column + 0.5F) * item->width(), y}, 0, kFirstItemTag + column);
}

int StageRowCell::columnOf(const Node& item) {
    return item.getTag() - kFirstItemTag;
}

StageTableView::StageTableView(TableSource* source, Size viewSize) : TableView(source, viewSize) {
    setTouchPriority(kStageTouchPriority);
}

void StageTableView::onTouchEnded(const Touch& touch) {
    if (auto* row = dynamic_cast<StageRowCell*>(touchedCell())) row->touchBegan(touch);
    TableView::onTouchEnded(touch);
}
