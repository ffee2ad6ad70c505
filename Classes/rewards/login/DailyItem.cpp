/*
 * Draws one day from a background, an overlay, a mark and two labels, and turns a touch on it into
 * a claim. The overlay and the text colours follow the type, while the mark shows that the day is
 * settled and blocks further claims.
 */
#include "rewards/login/DailyItem.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "rewards/Popups.h"
#include "rewards/login/LoginDays.h"

namespace {

struct Inks {
    Color day;
    Color amount;
};

constexpr Inks kAheadInks{{73, 73, 73}, {1, 100, 127}};
constexpr Inks kReachedInks{{235, 0, 0}, {109, 73, 2}};

}  // namespace

DailyItem::DailyItem(std::function<void()> onClaim)
    : Sprite(ResourcePath::makeImagePath("bg_daileitem_0.png")), onClaim_(std::move(onClaim)) {}

bool DailyItem::init() {
    overlay_ = add(makeSprite("bg_daileitem_1.png"), middle(), 1);
    dayLabel_ = add(anchored(fitted(makeLabel("", 15), width() - 8), anchor::kBottom), {width() / 2, 5}, 2);
    amountLabel_ = add(makeLabel("", 12), {width() / 2, 30}, 2);
    mark_ = add(hidden(makeSprite("daily_mark.png")), {width() - 17, height() - 5}, 2);
    // Comes last because it reaches into the overlay and both labels, which must exist by then.
    setType(Type::Ahead);
    return true;
}

void DailyItem::setIndex(int index) {
    // The index starts at 0 and the caption at 1: index 2 reads as day 3 and shows 5 stars. The
    // lookup below is unchecked, so the index must stay within the rewards table.
    dayLabel_->setString(localized("theNumDay", index + 1));
    amountLabel_->setString(timesText(kLoginRewards[index]));
}

void DailyItem::setType(Type type) {
    type_ = type;
    const bool reached = type == Type::Reached;
    const Inks& inks = reached ? kReachedInks : kAheadInks;
    overlay_->setVisible(reached);
    dayLabel_->setColor(inks.day);
    amountLabel_->setColor(inks.amount);
}

void DailyItem::showMark(bool animated) {
    mark_->setVisible(true);
    if (animated) growIn(mark_, 0.1, 0.2);
}

void DailyItem::handleTouch(Vec2 worldPoint) {
    // The visible mark is the cell's only record of being claimed, so a second touch does nothing.
    if (type_ != Type::Reached || mark_->isVisible() || !containsWorldPoint(worldPoint)) return;
    onClaim_();
    showMark(true);
}
