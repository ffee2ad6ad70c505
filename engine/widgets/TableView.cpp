/*
 * Turns the heights that the source gives into one rectangle per row, and keeps cells only for
 * rows that overlap the view. Measuring comes before any scrolling, since the container's length
 * sets the offsets; offset changes then reach `onScrolled`, which adds and drops cells. A touch
 * remembers its cell until it ends or becomes a drag.
 */
#include "engine/widgets/TableView.h"

namespace engine {

TableView::TableView(TableSource* source, Size viewSize, FillOrder order)
    : ScrollView(viewSize), source_(source), order_(order) {}

bool TableView::init() {
    measureRows();
    scrollToStart();
    return true;
}

void TableView::reloadData() {
    // `cells_` must be empty before `onScrolled` runs, or rows still listed there would not be
    // made again.
    for (const auto& [index, cell] : std::exchange(cells_, {})) cell->removeFromParent();
    touched_ = nullptr;
    const Size before = getContainerSize();
    measureRows();
    // With the same length a glide or a spring-back that is under way goes on.
    if (getContainerSize() == before) return onScrolled();
    setContentOffset(clampOffset(getContentOffset()));
}

TableCell* TableView::cellAtIndex(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

void TableView::measureRows() {
    rows_.clear();
    float total = 0;
    for (int index = 0, count = source_->numberOfCells(*this); index < count; ++index) {
        rows_.emplace_back(0, total, width(), source_->cellHeight(*this, index));
        total = rows_.back().maxY();
    }
    // The total is known only after the loop, so rows are stacked upwards first and then mirrored.
    // Heights 30 and 50 give y 0 and 30, which become 50 and 0.
    if (order_ == FillOrder::TopDown) {
        for (Rect& row : rows_) row.origin.y = total - row.maxY();
    }
    setContainerSize({width(), total});
}

void TableView::onScrolled() {
    // An offset of -120 in a view 200 high shows 120 to 320 of the container. A row that only
    // touches an edge is out of view.
    const float bottom = -getContentOffset().y;
    for (int index = 0; index < std::ssize(rows_); ++index) {
        const bool inView = rows_[index].maxY() > bottom && rows_[index].minY() < bottom + height();
        if (inView && !cells_.contains(index)) showRow(index);
        if (!inView && cells_.contains(index)) cells_.extract(index).mapped()->removeFromParent();
    }
}

void TableView::showRow(int index) {
    TableCell* const cell = source_->cellAtIndex(*this, index);
    // A null cell leaves no entry, so the source is asked again at the next scroll.
    if (!cell) return;
    cell->index_ = index;
    cell->setContentSize(rows_[index].size);
    cells_[index] = getContainer()->add(cell, rows_[index].origin);
}

TableCell* TableView::cellAt(Vec2 worldPoint) const {
    for (const auto& [index, cell] : cells_) {
        if (cell->containsWorldPoint(worldPoint)) return cell;
    }
    return nullptr;
}

bool TableView::onTouchBegan(const Touch& touch) {
    const bool claimed = ScrollView::onTouchBegan(touch);
    touched_ = claimed ? cellAt(touch.location) : nullptr;
    return claimed;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (isTouchMoved()) touched_ = nullptr;
}

void TableView::onTouchEnded(const Touch& touch) {
    // The strong reference keeps the cell alive through both calls below, even if the source
    // reloads the table in answer to the tap.
    const Ref<TableCell> cell = std::exchange(touched_, nullptr).get();
    ScrollView::onTouchEnded(touch);
    if (cell && isShownAt(touch.location) && cell->containsWorldPoint(touch.location)) {
        source_->cellTouched(*this, *cell.get(), touch);
    }
}

}  // namespace engine
