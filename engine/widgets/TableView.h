#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

/// A row of a table, placed by its lower left corner. The table gives it its size and index.
class TableCell : public Node {
public:
    static TableCell* create() { return make<TableCell>(); }
    int getIndex() const { return index_; }

private:
    friend class TableView;

    int index_ = 0;
};

/// Supplies a table's rows and hears of taps on them. It must outlive the table's time on stage.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int numberOfCells(const TableView& table) = 0;
    virtual float cellHeight(const TableView& table, int index) = 0;
    /// A new cell: rows are made as they scroll into view and dropped as they leave it.
    virtual TableCell* cellAtIndex(TableView& table, int index) = 0;
    /// A touch began and ended on the cell without becoming a drag.
    virtual void cellTouched(TableView& /*table*/, TableCell& /*cell*/, const Touch& /*touch*/) {}
};

/// A vertical list. It loads its rows when it is made and starts at the top; content offset 0 shows
/// the bottom.
class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    static TableView* create(TableSource* source, Size viewSize, FillOrder order = FillOrder::TopDown) {
        return make<TableView>(source, viewSize, order);
    }
    TableView(TableSource* source, Size viewSize, FillOrder order = FillOrder::TopDown);
    bool init() override;

    /// Makes every row anew, keeping the offset as far as the new length allows.
    void reloadData();
    /// Null for a row that is out of view.
    TableCell* cellAtIndex(int index) const;
    /// The cell under the current touch; null once that has become a drag, or when it began outside.
    TableCell* touchedCell() const { return touched_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onScrolled() override;

private:
    void measureRows();
    void showRow(int index);
    TableCell* cellAt(Vec2 worldPoint) const;

    TableSource* source_;
    FillOrder order_;
    std::vector<Rect> rows_;
    std::map<int, Ref<TableCell>> cells_;
    Weak<TableCell> touched_;
};

}  // namespace engine
