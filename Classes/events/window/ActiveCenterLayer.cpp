/*
 * Builds the events window and switches between its panels. `tabs_` ties each kind to its panel,
 * tracking event, button and selection mark, and the rest of the code looks tabs up there. A touch
 * that begins on a button and ends on a tab goes to `onActiveItem`, which shows that panel and
 * hides others. While the window is on stage `open_` points to it, so that other code can lay
 * pop-ups over it.
 */
#include "events/window/ActiveCenterLayer.h"

#include "classic/hub/MainLayer.h"
#include "events/tabs/AGiftBagLayer.h"
#include "events/tabs/ASignLayer.h"
#include "events/tabs/ActiveCenterChallengeLayer.h"
#include "events/tabs/ActiveCenterPayLayer.h"
#include "events/tabs/AshareLayer.h"
#include "events/tabs/ClaimButton.h"
#include "events/tabs/GoalCells.h"
#include "events/tabs/RedPacketLayer.h"

namespace {

using enum kActiveItemType;

constexpr Size kFrameSize{277, 410};
constexpr int kStripZ = 10;
// Counts among the window's own children, so pop-ups lie over the whole frame, whereas `kStripZ`
// orders things inside the frame and the strip.
constexpr int kPopupZ = 100;
constexpr float kCloseDelay = 0.1F;

bool isOn(kActiveItemType kind) {
    return ActiveCenterModel::getInstance()->isTabOn(kind);
}

template <class Panel>
Node* addPanel(Node* frame, int z) {
    return frame->add(hidden(make<Panel>(EventPanel::kCorner, EventPanel::kSize)), {0, 0}, z);
}

}  // namespace

ActiveCenterLayer* ActiveCenterLayer::openOverHub() {
    return g_mainLayer->add(create(), {0, 0}, hub_tag::kEventsWindow, hub_tag::kEventsWindow);
}

void ActiveCenterLayer::addActiveCenterLayer(Node* popup) {
    if (open_) open_->addChild(popup, kPopupZ);
}

bool ActiveCenterLayer::init() {
    frame_ = add(NineSlice::create(activeImage("bg.png"), {20, 40, 20, 20}, kFrameSize), windowCenter());
    frame_->add(eventSprite("bg_title.png"), {kFrameSize.width / 2, kFrameSize.height - 9});
    growIn(frame_);
    strip_ = frame_->add(Node::create(), {0, 0}, kStripZ);
    // The next three calls depend on their order: the buttons are stored in tabs that must exist
    // by then, and the first selection needs the marks that come with the buttons.
    addPanels();
    addTabButtons();
    selectFirstTab();
    // A child of the strip, so it disappears with the strip when a standalone tab is shown.
    closeButton_ = strip_->add(eventCloseButton(), kFrameSize.topRight() - Vec2{5, 5}, kStripZ);
    enableTouch(TouchMode::Swallow, kEventWindowPriority);
    return true;
}

void ActiveCenterLayer::addPanels() {
    // The order matters to `selectFirstTab`: with the framed tabs first, a standalone one is
    // opened at the start only if no framed tab is on. The last three panels have the higher z and
    // so cover the first three.
    tabs_ = {
        {GiftPack, addPanel<AGiftBagLayer>(frame_, 0), "点击礼包"},
        {RedPacket, addPanel<RedPacketLayer>(frame_, 0), "点击红包"},
        {Challenge, addPanel<ActiveCenterChallengeLayer>(frame_, 0), "点击挑战"},
        {Share, addPanel<AshareLayer>(frame_, 1), "点击分享"},
        {Welfare, addPanel<ActiveCenterPayLayer>(frame_, 1), "点击福利"},
        {SignIn, addPanel<ASignLayer>(frame_, 1), "点击签到"},
    };
}

void ActiveCenterLayer::addTabButtons() {
    float left = 7;
    addFramedButton(GiftPack, "item_giftbag.png", left);
    addFramedButton(RedPacket, "item_oldfriend.png", left);
    addFramedButton(Challenge, "item_challenge.png", left);
    addFramedButton(Share, "item_share.png", left);

    float right = kFrameSize.width - 10;
    addBareButton(Welfare, "item_pay.png", right);
    addBareButton(SignIn, "item_sign.png", right);
}

// Moves `left` on only for a tab that is on, so hidden ones leave no gap. If the first is off, the
// second stands at 7; if both are on and the first is 50 wide, the second stands at 57.
void ActiveCenterLayer::addFramedButton(kActiveItemType kind, std::string_view picture, float& left) {
    Node* button = strip_->add(anchored(eventSprite("item_normal.png"), anchor::kBottomLeft), {left, 324.5});
    tabOf(kind).button = button;
    tabOf(kind).selection =
        button->add(hidden(eventSprite("item_select.png")), button->middle() - Vec2{0, 1});
    button->add(eventSprite(picture), button->middle());
    button->setVisible(isOn(kind));
    if (isOn(kind)) left += button->width();
}

// Works from the right edge inwards, with 10 between buttons. It sets no `selection`, which is
// what marks the tab as standalone.
void ActiveCenterLayer::addBareButton(kActiveItemType kind, std::string_view picture, float& right) {
    Node* button = strip_->add(anchored(eventSprite(picture), anchor::kBottomRight), {right, 325});
    tabOf(kind).button = button;
    button->setVisible(isOn(kind));
    if (isOn(kind)) right -= button->width() + 10;
}

void ActiveCenterLayer::selectFirstTab() {
    const auto first = std::ranges::find_if(tabs_, isOn, &Tab::kind);
    // Challenge wins whenever it is on; otherwise the first tab in list order that is on. With
    // none on, every panel stays hidden.
    if (first != tabs_.end()) onActiveItem(isOn(Challenge) ? Challenge : first->kind);
}

void ActiveCenterLayer::onActiveItem(kActiveItemType kind) {
    const Tab& chosen = tabOf(kind);
    const bool standalone = chosen.selection == nullptr;
    for (const Tab& tab : tabs_) {
        // A standalone tab only covers the framed one, which is still there on the way back.
        if (standalone && tab.selection) continue;
        tab.panel->setVisible(tab.kind == kind);
        if (tab.selection) tab.selection->setVisible(tab.kind == kind);
    }
    strip_->setVisible(!standalone);
    MainLayer::trackEvent(chosen.event);
}

void ActiveCenterLayer::leaveStandaloneTab(Node& panel) {
    // Share is not asked about, so with Share as the only framed tab on, the window closes.
    // Otherwise hiding the panel is enough, since the framed one beneath was never hidden.
    if (isOn(GiftPack) || isOn(RedPacket) || isOn(Challenge)) {
        panel.setVisible(false);
        strip_->setVisible(true);
    } else {
        removeSelf();
    }
}

void ActiveCenterLayer::onEnter() {
    open_ = this;
    g_mainLayer->showPopup(true);
}

void ActiveCenterLayer::onExit() {
    open_ = nullptr;
    g_mainLayer->showPopup(false);
}

const ActiveCenterLayer::Tab* ActiveCenterLayer::tabAt(const Touch& touch) const {
    const auto tab = std::ranges::find_if(tabs_, [&](const Tab& each) { return hits(each.button, touch); });
    return tab != tabs_.end() ? &*tab : nullptr;
}

bool ActiveCenterLayer::onTouchBegan(const Touch& touch) {
    touchBeganOnButton_ = tabAt(touch) || hits(closeButton_, touch);
    // Takes the touch even when it hits no button, which keeps it from the hub below.
    return true;
}

void ActiveCenterLayer::onTouchEnded(const Touch& touch) {
    // Remembers only that the touch began on some button; the one under the finger at the end is
    // the one that acts.
    if (!std::exchange(touchBeganOnButton_, false)) return;
    if (const Tab* tab = tabAt(touch)) onActiveItem(tab->kind);
    if (hits(closeButton_, touch)) scheduleOnce(&ActiveCenterLayer::removeSelf, kCloseDelay);
}
