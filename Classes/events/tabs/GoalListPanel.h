#pragma once

#include "events/tabs/EventPanel.h"
#include "events/tabs/GoalCells.h"

/// A tab that lists goals under a heading.
class GoalListPanel : public EventPanel, public TableSource, public GoalCellDelegate {
public:
    /// `reloadFlag` is raised by a pop-up that has paid one of this list's goals.
    GoalListPanel(Vec2 corner, Size size, bool AtModel::*reloadFlag)
        : EventPanel(corner, size), reloadFlag_(reloadFlag) {}

    void setVisible(bool visible) override;
    void update(float seconds) override;

    float cellHeight(const TableView& /*table*/, int /*index*/) override { return cellSize().height; }
    void cellTouched(TableView& table, TableCell& cell, const Touch& touch) override;
    void popupTipLayer(GoalRecord& goal) override;

protected:
    Size cellSize() const { return {size_.width - 16, 80}; }
    /// The list, from `bottom` up to a little under the line that it draws at `separatorY`.
    void addList(float separatorY, float gap, float bottom);

private:
    bool AtModel::*reloadFlag_;
    TableView* table_ = nullptr;
};
