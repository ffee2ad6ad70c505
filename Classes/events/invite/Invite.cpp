/*
 * Gathers what the game needs to talk to its services: addresses from a JSON file, and the
 * player's and device's identity from the settings and the host. Both are read once, in the
 * constructor, so later changes to those sources go unnoticed. Saving is separate and covers the
 * user id, the invitation number and the raw text of the tasks.
 */
#include "events/invite/Invite.h"

#include "app/ConfigManager.h"
#include "app/GameConfig.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr std::string_view kUserIdKey = "USER_ID";
constexpr std::string_view kTasksFile = "Tasks.json";

// Outside Chinese the overseas base is used, and a test run takes either base from the game's
// configuration instead of the file.
std::string webBase(const Json::Value& servers) {
    if (!MainLayer::isLanguageChinese) {
        return MainLayer::isTest ? gameConfig().testInviteOverseasServer
                                 : jsonText(servers, "webOverseasServer");
    }
    const std::string base = jsonText(servers, "webServer");
    logInfo("server = {}", base);
    return MainLayer::isTest ? gameConfig().testInviteServer : base;
}

}  // namespace

Invite::Invite() {
    const Json::Value servers = readJson("invite_server.json");
    if (!servers.isObject()) return;
    readAddresses(servers);
    readIdentity();
}

void Invite::readAddresses(const Json::Value& servers) {
    Account = jsonText(servers, "account");
    Taskorder = jsonText(servers, "taskorder");
    Mobile = jsonText(servers, "mobile");
    Taskindex = jsonText(servers, "taskindex");
    Tasks = jsonText(servers, "tasks");
    MailServer = jsonText(servers, "mail");
    Server = jsonText(servers, "server");
    // The whole object is made anew because its addresses are put together only on construction;
    // setting `base` alone would leave them as they were.
    web = {webBase(servers)};
}

void Invite::readIdentity() {
    UserId = settings::getString(kUserIdKey);
    GameId = "kelvara";
    ChannelId = MainLayer::getOpt("channel");
    DeviceId = MainLayer::getOpt("deviceID");
    Device_imei = MainLayer::getOpt("imei");
    Device_mac = MainLayer::getOpt("mac");
    Device_sim = MainLayer::getOpt("sim");
    Device_name = MainLayer::getOpt("name");
    Device_resolution = MainLayer::getOpt("resolution");
    Device_os = MainLayer::getOpt("os");
    Device_platform = "android";
    // Must follow the reading of the IMEI above.
    hasIdentity = !Device_imei.empty();
}

void Invite::savaData() {
    settings::setString(kUserIdKey, UserId);
    settings::setInt(kInvitationKey, ConfigManager::getInstance()->userInvitation);
    settings::flush();
    changed = false;
}

// Replaces the whole file, so the text must hold the full list.
bool Invite::savaTasks(std::string_view text) const {
    return files::replace(files::writable(kTasksFile), text);
}

// Only tests the file; neither `TaskArray` nor `CurrentTask` is filled from it.
bool Invite::readTaskContent() const {
    return !readJson(files::writable(kTasksFile)).isNull();
}
