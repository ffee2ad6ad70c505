/*
 * Shows the welfare event's dates, its list of top-up goals and a tip, and sends the player to the
 * shop from a goal not yet reached. The layout runs from the top down: the list starts 5 below the
 * dates, and the tip hangs under the list.
 */
#include "events/tabs/ActiveCenterPayLayer.h"

#include "classic/hub/MainLayer.h"

namespace {

std::string dayText(std::int64_t time) {
    const ActiveTime date = ActiveCenterModel::convertTime(time);
    return fmt::format("{}月{}日", date.months, date.days);
}

}  // namespace

bool ActiveCenterPayLayer::init() {
    buildStandalone([this] { addContent(); });
    return true;
}

void ActiveCenterPayLayer::addContent() {
    constexpr float kListBottom = 33;
    addHeading(events_->pay_gtitle, events_->pay_gtip);
    Label* dates = makeLabel(dayText(events_->pay_begin) + "-" + dayText(events_->pay_end), 14);
    ground_->add(dates, {size_.width / 2, size_.height - dates->height()});
    addList(dates->boundingBox().minY() - 5, 7, kListBottom);

    Label* tip = makeParagraph("Tips：" + events_->pay_tip, 11, {cellSize().width - 32, 29}, HAlign::Center,
                               VAlign::Center);
    tip->setColor(kEventPaleBlue);
    // The tip's top is at 31 and its box is 29 high, so it ends 2 above the panel's lower edge.
    ground_->add(anchored(tip, anchor::kTop), {size_.width / 2, kListBottom - 2});
}

TableCell* ActiveCenterPayLayer::cellAtIndex(TableView& table, int index) {
    if (index >= numberOfCells(table)) return TableCell::create();
    return make<PayCell>(*this, cellSize(), model().welfareRows[index]);
}

// The goal is ignored, as every row leads to the same shop.
void ActiveCenterPayLayer::pursue(GoalRecord& /*goal*/) {
    MainLayer::trackEvent("福利页面点击去充值");
    MainLayer::onShop();
}
