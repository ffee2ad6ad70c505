/*
 * Builds the scrolling goal table under its separator line, hands a touch to the row under it and
 * claims goals for the rows. Rows are rebuilt after a touch or once the reload flag is raised.
 */
#include "events/tabs/GoalListPanel.h"

#include "events/window/ActiveCenterLayer.h"
#include "events/window/Claims.h"

void GoalListPanel::addList(float separatorY, float gap, float bottom) {
    const float width = size_.width - 12;
    ground_->add(anchored(eventSlice("fineline.png", 0, {width, 1}), anchor::kTopLeft), {6, separatorY});
    table_ = ground_->add(TableView::create(this, {width, separatorY - gap - bottom}), {6, bottom});
    table_->setTouchPriority(getTouchPriority());
}

/// The table takes touches last, and so is asked before a panel that would swallow them.
void GoalListPanel::setVisible(bool visible) {
    EventPanel::setVisible(visible);
    if (table_) table_->setTouchEnabled(visible);
}

void GoalListPanel::update(float /*seconds*/) {
    AtModel* events = model().atModel;
    // The exchange lowers the flag as it reads it, so one payment gives one reload. It comes last
    // so that the flag stays up until there is a table to reload.
    if (table_ && events && std::exchange(events->*reloadFlag_, false)) table_->reloadData();
}

void GoalListPanel::cellTouched(TableView& table, TableCell& cell, const Touch& touch) {
    if (auto* row = dynamic_cast<GoalCell*>(&cell)) row->touchBegan(touch);
    table.reloadData();
}

void GoalListPanel::popupTipLayer(GoalRecord& goal) {
    ActiveCenterLayer::addActiveCenterLayer(claimGoal(&goal));
}
