/*
 * Fetches the slot machine's data, turns the text into offers and awards, and puts them in place
 * of the stored rows. `download` hands the body to `storeReply`, which passes it through
 * `parseJSON` and `replaceRows`. Only when the rows are in are the cached lists marked as stale
 * and the download as finished.
 */
#include "app/ConfigManager.h"
#include "app/Utils.h"
#include "app/net/NetworkHelper.h"
#include "app/net/ReplyNumbers.h"
#include "app/net/Url.h"
#include "app/storage/Json.h"
#include "classic/hub/MainLayer.h"
#include "rewards/slots/Solts.h"

namespace {

constexpr std::string_view kUsualAwardsFile = "slots.json";
constexpr std::string_view kTestFile = "test.json";

Solts::SoltsItem offerOf(const Json::Value& element, int id, ReplyNumbers& numbers) {
    // The id is just the place in the list. It is not stored, since the table numbers its own
    // rows.
    return {.id = id,
            .times = numbers.read(element, "times", reply_range::kCount),
            .pos = numbers.read(element, "pos", reply_range::kName),
            .stars = numbers.read(element, "stars", reply_range::kPrice),
            .begin = Utils::str2time(jsonText(element, "begin")),
            .end = Utils::str2time(jsonText(element, "end")),
            .isDouble = jsonBool(element, "doubel")};
}

Solts::AwardItem awardOf(const Json::Value& element, int id, ReplyNumbers& numbers) {
    return {.id = id,
            .type = numbers.read(element, "type", reply_range::kName),
            .number = numbers.read(element, "number", reply_range::kAmount),
            .weight = numbers.read(element, "weight", reply_range::kWeight)};
}

bool isListOfObjects(const Json::Value& list) {
    // An empty list passes too.
    return list.isArray() && std::all_of(list.begin(), list.end(), std::mem_fn(&Json::Value::isObject));
}

/// Either list may be left out, but not both.
bool isReply(const Json::Value& offers, const Json::Value& awards) {
    // With both left out, the awards are null and not an array, so the text is refused here.
    if (offers.isNull()) return isListOfObjects(awards);
    return isListOfObjects(offers) && (awards.isNull() || isListOfObjects(awards));
}

}  // namespace

void Solts::check() {
    ConfigManager::beginDownload(ConfigManager::kSlotData);
}

void Solts::download() {
    ::download(withQuery(ConfigManager::getInstance()->getServerAddr("getSlots"),
                         {{"channel", MainLayer::_channelID},
                          {"game_id", MainLayer::_clientType},
                          {"dataVersion", MainLayer::_clientVersion}}),
               [this](const std::string& body) { storeReply(body); });
}

void Solts::storeReply(const std::string& body) {
    // Also taken when the database fails; the status is then not set to finished.
    if (!replaceRows(parseJSON(body))) {
        logInfo("solt error , no data");
        return;
    }
    reloadSolts = reloadAward = true;
    ConfigManager::_checkStatus[ConfigManager::kSlotData] = ConfigManager::Download::Finished;
}

void Solts::loadTestFile() {
    if (const auto text = files::read(kTestFile)) replaceRows(parseJSON(*text));
}

bool Solts::replaceRows(const SoltsAward& reply) {
    // The size must be checked first: an empty reply would clear both tables and then count as a
    // success, 0 rows of 0. With 2 offers and 8 awards, anything short of 10 rows written fails
    // the transaction.
    return reply.size() > 0 &&
           db.transaction([&] { return db_clearTable() && db_insert(reply) == reply.size(); });
}

Solts::SoltsAward Solts::parseJSON(std::string_view text) {
    const Json::Value root = parseJson(text);
    const Json::Value& offers = jsonMember(root, "slots");
    // A copy, unlike the offers, because the next steps may replace it.
    Json::Value awards = jsonMember(root, "award");
    if (!isReply(offers, awards)) return {};
    // True for a missing list as well as for an empty one.
    if (awards.empty()) awards = readJson(kUsualAwardsFile);

    SoltsAward reply;
    ReplyNumbers numbers;
    for (int id = 0; const Json::Value& element : offers)
        reply.offers.push_back(offerOf(element, id++, numbers));
    // The asset has not been through `isReply`, so its shape is checked here.
    if (awards.isArray()) {
        for (int id = 0; const Json::Value& element : awards)
            reply.awards.push_back(awardOf(element, id++, numbers));
    }
    // One reader serves both lists, so a single number out of range discards the whole reply.
    return numbers.allInRange() ? reply : SoltsAward{};
}
