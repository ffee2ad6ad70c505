/*
 * Gives the tabs their common ground, touch handling and updates. A plain panel shares its
 * touches, while a standalone one swallows them and has a close button that hands it back to the
 * window. Touches that do not close the panel end in onTap, which a tab overrides to react.
 */
#include "events/tabs/EventPanel.h"

#include "events/window/ActiveCenterLayer.h"

EventPanel::EventPanel(Vec2 corner, Size size)
    : size_(size),
      ground_(add(anchored(eventSlice("itemLayer_bg.png", 20, size), anchor::kTopLeft), corner)) {
    enableTouch(TouchMode::Share, kEventWindowPriority);
    scheduleUpdate();
}

void EventPanel::setVisible(bool visible) {
    Layer::setVisible(visible);
    setTouchEnabled(visible);
    if (visible) {
        scheduleUpdate();
        // Refreshes at once, so the panel does not appear with what it showed before it was
        // hidden.
        update(0);
    } else {
        unscheduleUpdate();
    }
}

void EventPanel::makeStandalone() {
    closeButton_ = ground_->add(eventCloseButton(), {265, 397});
    enableTouch(TouchMode::Swallow, kEventStandalonePriority);
}

void EventPanel::buildStandalone(const std::function<void()>& addContent) {
    // Must come first: addErrorLine chooses its place by closeButton_, and a panel without events
    // still needs a way out.
    makeStandalone();
    if (events_) {
        addContent();
    } else {
        addErrorLine();
    }
}

void EventPanel::addHeading(const std::string& title, const std::string& subtitle) {
    const Vec2 corner{2, size_.height + 20};
    ground_->add(
        anchored(fitted(makeOutlinedLabel(title, 20, kEventYellow), size_.width - 34), anchor::kBottomLeft),
        corner);
    ground_->add(
        anchored(makeParagraph(subtitle, 9, {size_.width, 25}, HAlign::Left, VAlign::Center), anchor::kLeft),
        corner - Vec2{0, 9});
}

/// A standalone panel has it where its heading would be.
void EventPanel::addErrorLine() {
    Label* line = makeOutlinedLabel("似乎出错了呢", 25, kEventYellow);
    if (closeButton_) {
        ground_->add(anchored(line, anchor::kBottom), {size_.width / 2, size_.height + 3});
    } else {
        ground_->add(line, size_.center());
    }
}

bool EventPanel::onTouchBegan(const Touch& touch) {
    // Closing takes a touch that both begins and ends on the button, so sliding on or off it does
    // not close the panel.
    touchBeganOnClose_ = hits(closeButton_, touch);
    return true;
}

void EventPanel::onTouchEnded(const Touch& touch) {
    ActiveCenterLayer* window = ActiveCenterLayer::getActiveCenterLayer();
    if (window && touchBeganOnClose_ && hits(closeButton_, touch)) {
        window->leaveStandaloneTab(*this);
    } else {
        onTap(touch);
    }
}
