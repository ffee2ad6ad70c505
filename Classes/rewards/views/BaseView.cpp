/*
 * Darkens the screen and takes the touches that fall outside a list of elements, and blocks the
 * hub's back key until it leaves.
 */
#include "rewards/views/BaseView.h"

#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"

namespace {

constexpr int kDimOpacity = 128;
/// Ahead of every menu.
constexpr int kTouchPriority = -1000;

}  // namespace

BaseView::BaseView() : ColorLayer(kBlack, kDimOpacity) {}

bool BaseView::init() {
    enableTouch(TouchMode::Swallow, kTouchPriority);
    setCoversMenus(true);
    return true;
}

void BaseView::onEnter() {
    g_mainLayer->backKeyBlocked = true;
}

void BaseView::onExit() {
    g_mainLayer->backKeyBlocked = false;
    if (!MenuState::isShowMenuState) MainLayer::purchase(Request::ShowBanner);
}

void BaseView::addElement(std::initializer_list<Node*> elements) {
    elements_.insert(elements_.end(), elements.begin(), elements.end());
}

// Claiming a touch keeps it from the menus behind; false lets it through to the element's own
// menu. Until a subclass sets panel_, every touch is claimed.
bool BaseView::onTouchBegan(const Touch& touch) {
    if (!panel_) return true;
    const Vec2 point = panel_->convertToNodeSpace(touch.location);
    return std::ranges::none_of(
        elements_, [point](const Ref<Node>& element) { return element->boundingBox().contains(point); });
}
