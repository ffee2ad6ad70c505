/*
 * Holds the events centre's state and decides which of its tabs may show. The first getInstance
 * call creates the model, and its init restores the saved version and reset time, has
 * ActiveCenterFile load the events and starts a repeating welfare check. After that, finished
 * games come in through updateChallengeProgress, while saveChanges writes out whatever the static
 * flags ask for. A flag is cleared as it is served, so setting it again is what asks for the next
 * run.
 */
#include "events/model/ActiveCenterModel.h"

#include "app/ResourcePath.h"
#include "app/Singleton.h"
#include "events/model/ActiveCenterFile.h"
#include "events/window/Claims.h"

namespace {

constexpr std::string_view kVersionKey = "SummerEventVersiong";
constexpr std::string_view kChallengeTimeKey = "ActiveChallengeTime";
constexpr float kWelfareCheckInterval = 0.5F;
constexpr int kWelfareTipTag = 1100;

// Both ends count as inside, so an event still shows in the very second of its end.
bool isNowWithin(std::int64_t begin, std::int64_t end) {
    const std::int64_t now = wallClock();
    return begin <= now && now <= end;
}

}  // namespace

std::string activeImage(std::string_view name) {
    return ResourcePath::makeImagePath(fmt::format("ActiveCenter/{}", name));
}

// Testing the pointer first makes init run once, on the call that finds no instance.
ActiveCenterModel* ActiveCenterModel::getInstance() {
    // The store fills the model through this very function, so the model is in place before it is loaded.
    if (!Singleton<ActiveCenterModel>::instance) Singleton<ActiveCenterModel>::get()->init();
    return Singleton<ActiveCenterModel>::instance;
}

void ActiveCenterModel::saveChanges() {
    if (!isSaveTime && !isSave) return;
    // Each exchange clears its flag while reading it, so later frames leave at the first line and
    // do not flush the settings again.
    if (std::exchange(isSaveTime, false))
        settings::setString(kChallengeTimeKey, std::to_string(oldChallengeTime));
    if (std::exchange(isSave, false)) settings::setInt(kVersionKey, ver);
    settings::flush();
}

// The list comes by value, so the sort reorders a copy of the references and the model's own list
// keeps its order.
void ActiveCenterModel::bubble_sort(Records<RedPacketModel> packets) {
    std::ranges::stable_sort(packets, {}, [](const RedPacketModel* packet) { return packet->begin; });
    for (const RedPacketModel* packet : packets) logInfo("redpacket begin = {}", packet->begin);
}

bool ActiveCenterModel::init() {
    ver = settings::getInt(kVersionKey, -1);
    // Text that does not start with a number reads as 0.
    oldChallengeTime = std::strtoll(settings::getString(kChallengeTimeKey, "0").c_str(), nullptr, 10);
    ActiveCenterFile::getInstance()->init();
    schedule(&ActiveCenterModel::updateIsShowTipLayer, kWelfareCheckInterval);
    return true;
}

void ActiveCenterModel::updateIsShowTipLayer() {
    Node* screen = director().runningLayer();
    // The screen is tested before the flag is taken, so a request made while no layer runs stays
    // pending. Once taken, it is spent even if no row is due.
    if (!screen || !std::exchange(isPayTipShow, false)) return;
    // The search runs from the back: if rows 0 and 1 are both claimable, row 1 is the one that
    // opens, and row 0 waits for another request.
    const auto due = std::find_if(welfareRows.rbegin(), welfareRows.rend(),
                                  [](const PayCellModel* row) { return row->isClaimable(); });
    if (due != welfareRows.rend()) screen->addChild(claimGoal(*due), kWelfareTipTag, kWelfareTipTag);
}

bool ActiveCenterModel::hasContent(kActiveItemType tab) const {
    // This also guards against a null atModel, because the share and sign-in cases read its dates
    // only when hasEvent holds.
    const bool hasEvent = atModel && atModel->hasTabEvent();
    switch (tab) {
        case kActiveItemType::GiftPack: return !giftPacks.empty();
        case kActiveItemType::RedPacket: return !redPackets.empty();
        case kActiveItemType::Challenge: return atModel && !challenges.empty();
        case kActiveItemType::Share: return hasEvent && isNowWithin(atModel->share_begin, atModel->share_end);
        case kActiveItemType::Welfare: return atModel && !welfareRows.empty();
        case kActiveItemType::SignIn: return hasEvent && isNowWithin(atModel->sign_begin, atModel->sign_end);
    }
    return false;
}

bool ActiveCenterModel::updateItemSwitch() {
    for (int index = 0; index < kTabCount; ++index) {
        // Tab numbers start at 1, so index 0 stands for GiftPack. A tab is only ever switched off
        // here, and content that arrives later does not bring it back.
        if (!hasContent(kActiveItemType{index + 1})) switches[index] = false;
    }
    return isAnyTabOn();
}

ChallengeCellModel* ActiveCenterModel::updateChallengeProgress(int gameType, std::int64_t score, int stage,
                                                               bool asFirstStage) {
    if (!isShow || !isTabOn(kActiveItemType::Challenge)) return nullptr;
    ChallengeCellModel* completed = nullptr;
    for (ChallengeCellModel* challenge : challenges) {
        // A challenge that is reached but unclaimed is not skipped, so it can be returned again
        // after a later game.
        if (challenge->gameType != gameType || challenge->isClaimed()) continue;
        challenge->updateStageWithScore(asFirstStage ? 1 : stage, score);
        if (challenge->isReached()) completed = challenge;
    }
    return completed;
}
