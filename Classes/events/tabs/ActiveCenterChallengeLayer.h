#pragma once

#include "events/tabs/GoalListPanel.h"

/// The tab of the daily challenges, each of which leads into the mode it is played in.
class ActiveCenterChallengeLayer : public GoalListPanel {
public:
    ActiveCenterChallengeLayer(Vec2 corner, Size size)
        : GoalListPanel(corner, size, &AtModel::isChallengeReload) {}

    bool init() override;
    int numberOfCells(const TableView& /*table*/) override { return std::ssize(model().challenges); }
    TableCell* cellAtIndex(TableView& table, int index) override;
    void pursue(GoalRecord& goal) override;

private:
    /// Answers the height at which the lines end.
    float addHeader();
    static void toCompleteChallenge(int gameType);
};
