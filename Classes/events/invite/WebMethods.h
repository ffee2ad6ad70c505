/*
 * Builds the full address of each web method by joining a base and the method's name, once, when
 * the object is made. Changing `base` afterwards leaves the addresses as they were, so a new base
 * calls for a new object.
 */
#pragma once

#include <string>

/// The address of each method of the game's web service. Without a base they are all empty.
struct WebMethods {
    // Nothing is put between the two parts, so the base must bring its own separator: "host/" and
    // "doLottery" give "host/doLottery".
    std::string at(const char* method) const { return base.empty() ? "" : base + method; }

    std::string base;
    // `base` has to stay declared above these members: they are initialised in order of
    // declaration, and each reads it.
    std::string getLevelCardWeights = at("getLevelCardWeights");
    std::string doLottery = at("doLottery");
    std::string getLotteryResult = at("getLotteryResult");
    std::string getLotteryItem = at("getLotteryItem");
    std::string getUserMailList = at("getUserMailList");
    std::string getUserMailContent = at("getUserMailContent");
    std::string getTodayConstellation = at("getTodayConstellation");
    std::string checkAndGetPlayerInfo = at("checkAndGetPlayerInfo");
    std::string playerBind = at("playerBind");
    std::string updatePlayerGameData = at("updatePlayerGameData");
    std::string getPlayerGameData = at("getPlayerGameData");
    std::string getPlayerInfo = at("getPlayerInfo");
    // Leads to the same method as `checkAndGetPlayerInfo`.
    std::string checkPlayerInfo = at("checkAndGetPlayerInfo");
    std::string receiveShareAward = at("receiveShareAward");
    std::string playerShare = at("playerShare");
    std::string getPlayerStarCard = at("getPlayerStarCard");
    std::string checkUserStarCardInfo = at("checkUserStarCardInfo");
    std::string updatePlayerStarCard = at("updatePlayerStarCard");
    std::string starCardExchange = at("starCardExchange");
    std::string checkPlayerStarCardExchanged = at("checkPlayerStarCardExchanged");
    std::string completeUserStarCardAddress = at("completeUserStarCardAddress");
    std::string getPlayerStarCardInfo = at("getPlayerStarCardInfo");
    std::string getAdConfig = at("getAdConfig");
    // From here on the member names differ from some of the methods they call; the string is what
    // counts.
    std::string SaveUserInfo = at("saveUserInfo");
    std::string Statistics = at("statistics");
    std::string RewardList = at("getRewardList");
    std::string PlayerOrderSubmit = at("PlayerOrderSubmit");
};
