/*
 * Turns the JSON asset into one constant structure that is read once and then shared by reference
 * for the rest of the run.
 */
#include "app/GameConfig.h"

#include "app/Prelude.h"
#include "app/storage/Json.h"

namespace {

constexpr std::string_view kConfigFile = "config.json";

GameConfig readConfig() {
    const Json::Value json = readJson(kConfigFile);
    if (!json.isObject()) reportMissing(kConfigFile);
    const Json::Value& test = jsonMember(json, "test");
    const Json::Value& table = jsonMember(json, "scrambledTable");
    // The mask is cut to its low eight bits, so 300 in the file would become 44.
    return {
        .saveKey = jsonText(json, "saveKey"),
        .cipherKey = jsonText(json, "cipherKey"),
        .contentServer = jsonText(json, "contentServer"),
        .testAccessCode = jsonText(test, "accessCode"),
        .testConfigServer = jsonText(test, "configServer"),
        .testInviteServer = jsonText(test, "inviteServer"),
        .testInviteOverseasServer = jsonText(test, "inviteOverseasServer"),
        .tableTag = jsonText(table, "tag"),
        .tableMask = static_cast<std::uint8_t>(jsonInt(table, "mask")),
    };
}

}  // namespace

const GameConfig& gameConfig() {
    // A local static is initialised once even if several threads arrive together; the others wait
    // until the reading is done.
    static const GameConfig config = readConfig();
    return config;
}
