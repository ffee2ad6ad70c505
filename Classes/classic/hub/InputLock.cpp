// The hub's input lock and the veils that show it.

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr int kVeilOpacity = 160;

}  // namespace

void MainLayer::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    inputLocked = !enabled;
}

void MainLayer::showPopup(bool shown, bool second) {
    if (!second) inputLocked = shown;
    const int veil = second ? hub_tag::kSecondVeil : hub_tag::kVeil;
    removeChildByTag(veil);
    if (shown) addChild(makeDimmer(kVeilOpacity), veil, veil);
}

/// Keeps a tap meant for a pop-up that has just gone from reaching the screen below. The veil went with the
/// pop-up: there is nothing left to dim.
void MainLayer::lockScreenBy(float seconds) {
    inputLocked = true;
    scheduleOnce(&MainLayer::freeLockScreen, seconds);
}

void MainLayer::freeLockScreen() {
    unschedule(&MainLayer::freeLockScreen);
    showPopup(false);
}

void MainLayer::unlockScreen() {
    if (isScheduled(&MainLayer::freeLockScreen)) freeLockScreen();
}

void MainLayer::DelayMission() {
    unlockScreen();
    if (!newDay) showPopup(false);
}

void MainLayer::showDelayMission(float delay) {
    scheduleOnce(&MainLayer::DelayMission, delay);
}
