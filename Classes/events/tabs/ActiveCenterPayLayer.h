#pragma once

#include "events/tabs/GoalListPanel.h"

/// The welfare tab: rewards for the amount topped up during the event.
class ActiveCenterPayLayer : public GoalListPanel {
public:
    ActiveCenterPayLayer(Vec2 corner, Size size) : GoalListPanel(corner, size, &AtModel::isPayReload) {}

    bool init() override;
    int numberOfCells(const TableView& /*table*/) override { return std::ssize(model().welfareRows); }
    TableCell* cellAtIndex(TableView& table, int index) override;
    void pursue(GoalRecord& goal) override;

private:
    void addContent();
};
