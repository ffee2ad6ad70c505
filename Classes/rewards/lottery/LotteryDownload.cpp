/*
 * Replaces the whole timed-event table with a downloaded one. The reply is turned into rows before
 * the database is touched, and clearing and inserting then share one transaction. Only after that
 * succeeds does the gift bag read its data and the download count as finished.
 */
#include "app/ConfigManager.h"
#include "app/Utils.h"
#include "app/net/NetworkHelper.h"
#include "app/net/ReplyNumbers.h"
#include "app/net/Url.h"
#include "app/storage/Json.h"
#include "classic/hub/MainLayer.h"
#include "rewards/lottery/GiftBag.h"
#include "rewards/lottery/Lottery.h"

namespace {

lotteryItem itemOf(const Json::Value& element, ReplyNumbers& numbers) {
    const auto type = static_cast<PopType>(numbers.read(element, "type", reply_range::kName));
    // Rows of these two types get one time whatever the reply says; its "times" is not even read
    // for them.
    const bool onlyOnce = type == PopType::Level || type == PopType::FreeGift;
    // A level may be a score to reach.
    return {.type = type,
            .level = numbers.read(element, "level", reply_range::kScore),
            .props = numbers.read(element, "props", reply_range::kName),
            .award = numbers.read(element, "award", reply_range::kAmount),
            .begin = Utils::str2time(jsonText(element, "begin")),
            .end = Utils::str2time(jsonText(element, "end")),
            .times = onlyOnce ? 1 : numbers.read(element, "times", reply_range::kCount)};
}

/// Nothing unless the reply is an array of objects whose numbers are in range.
std::optional<Lottery::Rows> parseReply(const std::string& body) {
    const Json::Value reply = parseJson(body);
    if (!reply.isArray()) return std::nullopt;
    Lottery::Rows rows;
    // One collector serves the whole reply, so a single number out of range rejects every row, not
    // just its own.
    ReplyNumbers numbers;
    for (const Json::Value& element : reply) {
        if (!element.isObject()) return std::nullopt;
        rows.push_back(itemOf(element, numbers));
    }
    if (!numbers.allInRange()) return std::nullopt;
    return rows;
}

}  // namespace

void Lottery::check() {
    if (ConfigManager::beginDownload(ConfigManager::kEventTable)) download();
}

void Lottery::download() {
    const std::string address = ConfigManager::getInstance()->getServerAddr("getLottery");
    ::download(withQuery(address, {{"channel", MainLayer::_channelID}}),
               [this](const std::string& body) { storeReply(body); });
}

void Lottery::storeReply(const std::string& body) {
    const std::optional<Rows> rows = parseReply(body);
    // Writing fewer rows than were parsed counts as a failure. An empty array is a valid reply: 0
    // written equals 0 parsed, and the table ends up empty.
    const auto replaceRows = [&] { return db_clearTable() && db_insert(*rows) == rows->size(); };
    if (!rows || !database_->transaction(replaceRows)) return;
    GiftBag::getInstance()->readNetworkData();
    ConfigManager::_checkStatus[ConfigManager::kEventTable] = ConfigManager::Download::Finished;
}
