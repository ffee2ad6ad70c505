// The ways from the hub to the screens where lucky stars are got or spent.

#include "classic/hub/MainLayer.h"
#include "classic/states/LifeLayer.h"
#include "rewards/level/LevelUpAwardLayer.h"
#include "rewards/shop/ShopLayer.h"

namespace {

constexpr float kShopEntrySeconds = 0.5;
constexpr int kLevelUpAwardZ = 900;

}  // namespace

void MainLayer::onPressedShopButton() {
    // The guide is asked first; a press it takes goes no further.
    if (passPressToGuide()) return;
    if (hammerMode || brushMode || inputLocked || getCurStateId() == StateId::Stage) return;
    onShop();
    trackEvent("点击游戏中商城", "9");
}

void MainLayer::onShop() {
    // Keeps a second press from pushing another shop scene while one is showing.
    if (ShopLayer::_isShowShop) return;
    director().pushScene(ShopLayer::scene(), Transition::moveFromTop(kShopEntrySeconds));
}

void MainLayer::onShowShop() {
    hideVesko();
    onShop();
}

void MainLayer::onPropsShop() {
    // Opens the shop if either flag is set; the host's kReplyShopAvailable sets both together.
    if (_isShop || ShopLayer::isOfferedByHost) onShop();
}

void MainLayer::showLifeLayer(int cost) {
    showPopup(true);
    // One constant serves as both z-order and tag, so changing it moves the layer and also changes
    // the tag it is found by.
    addChild(LifeLayer::create(cost), hub_tag::kReviveOffer, hub_tag::kReviveOffer);
}

void MainLayer::ShowLevelUpAwardDial() {
    addChild(LevelUpAwardLayer::create(levelUpAwardController), kLevelUpAwardZ);
}
