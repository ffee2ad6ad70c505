// What the hub does in every frame.

#include "app/ConfigManager.h"
#include "app/Skins.h"
#include "classic/hub/FlyVideo.h"
#include "classic/hub/MainLayer.h"
#include "events/invite/Invite.h"
#include "events/model/ActiveCenterModel.h"
#include "events/server/ActiveHttpRequest.h"
#include "rewards/lottery/Lottery.h"
#include "rewards/missions/AchievementManager.h"
#include "rewards/slots/Solts.h"
#include "rewards/station/StarGasStation.h"
#include "rewards/titles/TAchievementManager.h"

namespace {

constexpr int kOptionGuardFrames = 40;
/// In front of the night sky, and behind the snow.
constexpr int kRedSkyZ = -1;

}  // namespace

void MainLayer::update(float seconds) {
    // Reads and clears the flag together, so one change is handled once.
    if (std::exchange(Lottery::GetInstance()->changed, false)) updateSkin();
    updateFlyVideo();
    if (!inputLocked) openPendingPopups();
    // -1 means no guard is running. From 0 it counts up to 40, one a frame, and the frame after
    // that sets it back to -1.
    if (optionGuard >= 0) optionGuard = optionGuard < kOptionGuardFrames ? optionGuard + 1 : -1;

    stateMachine.update(seconds);
    updateScore();
    checkToRemoveFireworks();
    ++frameCount;

    titles().onUpdate();
    pollServices();
    // Comes last, so that changes made earlier in this frame show at once and cost a single
    // refresh.
    if (std::exchange(propLabelsDirty, false)) refreshPropNumTotal();
}

void MainLayer::updateSkin() {
    const int skin = activeSkin();
    if (hasSnow(skin)) addSnow(this);
    showRedBackground(this, skin == kSkinNewYear, kRedSkyZ);
}

void MainLayer::updateFlyVideo() {
    if (!flyVideo) return;
    // This runs before the state machine's update, so a gift outlives a change of state made there
    // by one frame.
    if (getCurStateId() != StateId::Play) {
        removeFlyVideo();
    } else if (flyVideo->isFlying()) {
        // Done only in flight: before that, resume() would activate a gift that was never started.
        inputLocked ? flyVideo->pause() : flyVideo->resume();
    }
}

void MainLayer::openPendingPopups() {
    // This keeps the slot machine's offer ready, though this edition never shows it.
    if (isLanguageChinese && getCurStateId() == StateId::Menu) {
        Solts::GetInstance()->getSoltData(Solts::kMenuPosition);
    }
    if (std::exchange(StarGasStation::isPrepareShowStarGasStation, false)) {
        addChild(StarGasStation::create(), StarGasStation::kZOrder);
    }
    // Asked again, because a window opened just above may have locked input since the caller's
    // check.
    if (!inputLocked) showPendingGuides();
}

void MainLayer::pollServices() {
    ConfigManager* config = ConfigManager::getInstance();
    // Cleared before the work starts, so each received configuration is saved and passed on once.
    if (std::exchange(config->configReceived, false)) {
        config->saveConfig();
        Singleton<AchievementManager>::get()->checkUpdate();
        Lottery::GetInstance()->check();
        Solts::GetInstance()->check();
        ActiveHttpRequest::refreshEvents();
    }
    if (Invite::get()->changed) Invite::get()->savaData();
    // Polled in every frame, whether or not a configuration has arrived.
    config->saveFinishedDownloads();
    ActiveCenterModel::saveChanges();
}
