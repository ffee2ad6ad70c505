/*
 * Reads the stored settings into public fields once, when the object is made, and writes them back
 * in groups, each through its own save method. Content versions are saved apart from the switches:
 * an item goes from Wanted to Running in `beginDownload`, and once it is Finished,
 * `saveFinishedDownloads` writes its version and returns it to Idle. These states are static,
 * while the versions and switches belong to the shared object.
 */
#include "app/ConfigManager.h"

#include "app/CappedSum.h"
#include "app/GameConfig.h"
#include "app/Singleton.h"
#include "classic/hub/MainLayer.h"
#include "events/invite/Invite.h"
#include "rewards/lottery/GiftBag.h"
#include "rewards/missions/AchievementManager.h"

namespace {

constexpr std::string_view kRefreshCountKey = "refreshConut";
constexpr std::string_view kChallengesClosedKey = "closeAllChallenge";
constexpr std::string_view kShareIdKey = "shareid";
constexpr std::string_view kNoticeKey = "Notice";
constexpr std::array<std::string_view, ConfigManager::kCheckItemCount> kVersionKeys{"lottery", "challengver",
                                                                                    "solts"};

}  // namespace

ConfigManager* ConfigManager::getInstance() {
    return Singleton<ConfigManager>::get();
}

bool ConfigManager::beginDownload(CheckItems item) {
    // Only the first call after an item becomes Wanted gets true, so one wish cannot start two
    // downloads.
    if (_checkStatus[item] != Download::Wanted) return false;
    _checkStatus[item] = Download::Running;
    return true;
}

// `Singleton` stores its pointer only after this constructor returns, so nothing called from here
// may ask for `getInstance()`: it would find null and build another manager.
ConfigManager::ConfigManager()
    : refreshCount(settings::getCount(kRefreshCountKey, settings::kLargestCount)),
      shareId(settings::getInt(kShareIdKey, 1)),
      userInvitation(settings::getInt(Invite::kInvitationKey)),
      notice(settings::getString(kNoticeKey, "你消你有礼，精彩活动不能停！")),
      stageDataVersion(settings::getInt("stageData_v")),
      closeAllChallenge(settings::getBool(kChallengesClosedKey)) {
    for (int item = 0; item < kCheckItemCount; ++item) versions[item] = settings::getInt(kVersionKeys[item]);
    LoadServerConfig();
    missionVersion = Singleton<AchievementManager>::get()->catalogueVersion();
    GiftBag::getInstance();
}

std::string ConfigManager::getServerAddr(std::string_view file, std::string_view dir) const {
    return fmt::format("{}{}{}", baseAddress_, dir, file);
}

void ConfigManager::LoadServerConfig() {
    baseAddress_ = Singleton<Invite>::get()->getServer();
    // The test address has to come second, since it replaces the one from `Invite`.
    if (MainLayer::isTest) baseAddress_ = gameConfig().testConfigServer;
}

void ConfigManager::saveConfig() const {
    settings::setBool(kChallengesClosedKey, closeAllChallenge);
    settings::setInt(kShareIdKey, shareId);
    settings::setString(kNoticeKey, notice);
    settings::flush();
}

void ConfigManager::saveAfterDownload(CheckItems item) const {
    // `kCheckItemCount` is one past the last index of both arrays, so for it only the flush is
    // done.
    if (item < kCheckItemCount) settings::setInt(kVersionKeys[item], versions[item]);
    settings::flush();
}

void ConfigManager::saveFinishedDownloads() const {
    for (const CheckItems item : {kEventTable, kChallengeList, kSlotData}) {
        if (_checkStatus[item] != Download::Finished) continue;
        // Without this step the next frame would write and flush the same version again.
        _checkStatus[item] = Download::Idle;
        saveAfterDownload(item);
    }
}

void ConfigManager::saveRefreshCount() const {
    settings::setInt(kRefreshCountKey, refreshCount);
    settings::flush();
}

void ConfigManager::ResetRefreshCount() {
    refreshCount = 0;
    saveRefreshCount();
}

void ConfigManager::IncRefreshCount() {
    // At 2147483647 the count stays there instead of overflowing.
    refreshCount = cappedSum(refreshCount, 1);
    saveRefreshCount();
}
