#pragma once

#include "app/Prelude.h"

/// The stage select and the gift list are asked about a touch before any menu is.
inline constexpr int kStageTouchPriority = -130;

constexpr int rowsFor(int items, int columns) {
    return (items + columns - 1) / columns;
}

/// A row of equal items with equal gaps, each of which may be tapped.
class StageRowCell : public TableCell {
public:
    /// Takes a touch that ended on the row without scrolling the table.
    virtual void touchBegan(const Touch& touch) = 0;

protected:
    /// Spreads `columns` places over `rowWidth`, and puts the item in one of them.
    void addItem(Node* item, int column, int columns, float rowWidth, float y);

    static int columnOf(const Node& item);

    template <class Item>
    Item* itemAt(const Touch& touch) const {
        for (Node* item : getChildren()) {
            if (item->containsWorldPoint(touch.location)) return dynamic_cast<Item*>(item);
        }
        return nullptr;
    }
};

/// A table that hands its taps to its `StageRowCell`s.
class StageTableView : public TableView {
public:
    static StageTableView* create(TableSource* source, Size viewSize) {
        return make<StageTableView>(source, viewSize);
    }
    StageTableView(TableSource* source, Size viewSize);

    void onTouchEnded(const Touch& touch) override;
};
