/*
 * Keeps the player's current challenge: one from the server while one is running, else a local one
 * drawn anew each week. loadParse takes in the server's list and checkOnlineChallenge picks from
 * it, while checkLocalChallenge replaces the local one when its time is up. News of stages,
 * experience and levels all ends in checkComplete, which tests it against the current goals.
 * Progress is kept in the settings and the server's list in a file.
 */
#include "events/challenge/Challenge.h"

#include "app/ConfigManager.h"
#include "app/Utils.h"
#include "app/net/NetworkHelper.h"
#include "app/net/ReplyNumbers.h"
#include "classic/hub/MainLayer.h"
#include "rewards/level/LevelIndicator.h"
#include "rewards/level/PersonalProfile.h"

namespace {

/// The name of the asset with the local challenges, of the server's list, and of the saved copy of that.
constexpr std::string_view kListFile = "challenge_ios.json";

constexpr std::string_view kIndexKey = "challengeindex";
constexpr std::string_view kUnreadKey = "hasUnreadNews";
constexpr std::string_view kNextTimeKey = "nextChallengeTime";
constexpr std::string_view kLocalStateKey = "challengeState";
constexpr std::string_view kOnlineStateKey = "onlineState";
constexpr std::string_view kOnlineChallengeKey = "onlineChallenge";

constexpr int kDaysPerWeek = 7;
constexpr std::int64_t kSecondsPerWeek = kDaysPerWeek * 86400;

struct WeekRow {
    int fromLevel;
    std::array<int, 5> indexes;
};

// Ordered from the highest level down, because the first row that fits is taken: level 35 misses
// 70 and 50 and gets the row from 30. The row from 0 guarantees a match.
constexpr auto kWeekTable = std::to_array<WeekRow>({
    {70, {5, 7, 10, 12, 13}},
    {50, {4, 6, 9, 10, 12}},
    {30, {3, 5, 7, 9, 10}},
    {10, {2, 4, 5, 6, 8}},
    {0, {0, 1, 2, 3, 4}},
});

int playerLevel() {
    return static_cast<int>(Singleton<PersonalProfile>::get()->level());
}

LevelIndicator* levelBadge() {
    return g_mainLayer ? g_mainLayer->levelIndicator : nullptr;
}

// Gives the coming midnight at the start of a Monday, never today's. Wednesday (3) adds 1 + 4 = 5
// days, Sunday (0) adds 1, and Monday (1) adds 1 + 6 = 7. mktime carries a day past the month's
// end into the next month, and -1 lets it work out daylight saving itself.
std::int64_t nextMonday() {
    std::tm day = Utils::calendarOf(wallClock());
    day.tm_mday += 1 + (kDaysPerWeek - day.tm_wday) % kDaysPerWeek;
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    return std::mktime(&day);
}

// Range errors gather in numbers, so a caller can read a whole list first and then accept or
// refuse it.
ChallengeItem itemOf(const Json::Value& json, ReplyNumbers& numbers) {
    return {
        numbers.read(json, "level", reply_range::kCount), numbers.read(json, "stage", reply_range::kCount),
        numbers.read(json, "award", reply_range::kAmount), jsonInt64(json, "begin"), jsonInt64(json, "end")};
}

// The keys must match those in itemOf, which reads the saved copies back.
Json::Value jsonOf(const ChallengeItem& item) {
    Json::Value json;
    json["level"] = item.level;
    json["stage"] = item.stage;
    json["award"] = item.award;
    json["begin"] = item.begin;
    json["end"] = item.end;
    return json;
}

}  // namespace

Challenge* Challenge::GetInstance() {
    return Singleton<Challenge>::get();
}

void Challenge::showPopup() {
    if (ConfigManager::getInstance()->closeAllChallenge) return;
    if (GetInstance()->hasUnread() && levelBadge()) levelBadge()->showDiallog();
}

Challenge::Challenge() {
    // The saved state comes first: the local check needs the stored time and index, and loadParse
    // compares the running challenge with the stored one.
    load();
    checkLocalChallenge();
    if (!loadParse(readJson(files::writable(kListFile)))) {
        onlineState_ = State::None;
        files::keepBeforeReplacing(files::writable(kListFile));
    }
    Singleton<PersonalProfile>::get()->AddListener(this);
}

ChallengeItem Challenge::CurrentChallenge() const {
    if (isOnline()) return online_;
    const auto local = localChallenges_.find(localIndex_);
    // An index that is not in the asset, such as the initial -1, gives an empty challenge.
    return local != localChallenges_.end() ? local->second : ChallengeItem{};
}

// Despite the name this is a fraction: with half of the time left it gives 0.5. The length is a
// double, so the division keeps its decimals.
float Challenge::remainderPercent() const {
    const double length = isOnline() ? static_cast<double>(online_.end) - online_.begin : kSecondsPerWeek;
    return static_cast<float>((getNextNewTime() - wallClock()) / length);
}

int Challenge::TotalAward() const {
    // Every ten full levels add one: level 37 adds 3.
    return CurrentChallenge().award + playerLevel() / 10;
}

void Challenge::setUnread(bool unread) {
    unread_ = unread;
    save();
}

void Challenge::announce() {
    unread_ = true;
    if (levelBadge()) levelBadge()->showDot(true);
}

void Challenge::ActiveChallenge() {
    if (onlineState_ == State::New) onlineState_ = State::Active;
    if (!isOnline()) localState_ = State::Active;
    save();
}

void Challenge::FinishChallenge() {
    localState_ = State::Completed;
    save();
}

void Challenge::finishOnline() {
    onlineState_ = State::None;
    const auto finished = std::ranges::find(serverChallenges_, online_);
    // Taken out of the list as well, or the next checkOnlineChallenge would pick it again while it
    // still runs.
    if (finished != serverChallenges_.end()) serverChallenges_.erase(finished);
    saveToFile();
    save();
}

void Challenge::passStage(int stage) {
    checkComplete(playerLevel(), stage);
}

void Challenge::addExp(unsigned /*exp*/) {
    checkComplete(playerLevel(), g_mainLayer->stageIndex);
}

void Challenge::LevelUp(unsigned level, unsigned /*exp*/, bool initial) {
    // Uses the level from the notice rather than asking the profile.
    if (!initial) checkComplete(static_cast<int>(level), g_mainLayer->stageIndex);
}

// Both goals have to be met, and only an Active challenge can be completed, so further news about
// a completed one changes nothing. Play in the event sub-mode does not count.
void Challenge::checkComplete(int level, int stage) {
    if (g_mainLayer->inEventSubMode() || CurrentState() != State::Active) return;
    if (level < CurrentChallenge().level || stage < CurrentChallenge().stage) return;
    (isOnline() ? onlineState_ : localState_) = State::Completed;
    save();
}

void Challenge::checkChallenge() {
    if (isOnline()) checkOnlineChallenge();
    checkLocalChallenge();
}

void Challenge::checkLocalChallenge() {
    if (wallClock() < nextLocalTime_) return;
    // Counted from now and not from the missed date, so an absence of several weeks leads to a
    // single draw.
    nextLocalTime_ = nextMonday();
    MakeNewChallenge();
    save();
}

void Challenge::MakeNewChallenge() {
    const auto& indexes = std::ranges::find_if(kWeekTable, [](const WeekRow& row) {
                              return playerLevel() >= row.fromLevel;
                          })->indexes;
    // Last week's challenge is not repeated. The loop ends because each row holds five different
    // indexes, of which at most one is last week's.
    const int lastWeeks = localIndex_;
    while (localIndex_ == lastWeeks) localIndex_ = indexes[lrand48() % indexes.size()];
    localState_ = State::Active;
    announce();
}

void Challenge::check() {
    if (!ConfigManager::beginDownload(ConfigManager::kChallengeList)) return;
    download(ConfigManager::getInstance()->getServerAddr(kListFile, "public/static/"),
             [this](const std::string& body) {
                 // A refused reply leaves the current list in place and the download is not marked
                 // as finished.
                 if (!loadParse(parseJson(body))) return;
                 ConfigManager::_checkStatus[ConfigManager::kChallengeList] =
                     ConfigManager::Download::Finished;
             });
}

bool Challenge::loadParse(const Json::Value& list) {
    if (!list.isArray()) return false;
    // Read into a separate list, so that one number out of range refuses the whole reply without
    // touching the challenges in use.
    std::vector<ChallengeItem> items;
    ReplyNumbers numbers;
    for (const Json::Value& item : list) items.push_back(itemOf(item, numbers));
    if (!numbers.allInRange()) return false;
    serverChallenges_ = std::move(items);
    checkOnlineChallenge();
    return true;
}

void Challenge::checkOnlineChallenge() {
    const std::int64_t now = wallClock();
    std::erase_if(serverChallenges_, [now](const ChallengeItem& item) { return item.end <= now; });
    // Searched from the back, so of several running challenges the last in the list wins. A
    // challenge runs from begin up to, but not including, end.
    const auto running = std::find_if(serverChallenges_.rbegin(), serverChallenges_.rend(),
                                      [now](const ChallengeItem& item) { return item.begin <= now; });
    if (running == serverChallenges_.rend()) {
        onlineState_ = State::None;
    } else {
        // Older saves do not say which challenge their state belongs to: it is taken to be this one.
        const bool isSame = isOnline() && (online_ == *running || online_ == ChallengeItem{});
        // isSame has to be worked out before this, or the new challenge would be compared with
        // itself. When it is the same, its state stays, so a completed one is not announced again.
        online_ = *running;
        if (!isSame) {
            onlineState_ = State::New;
            announce();
        }
    }
    saveToFile();
    save();
}

void Challenge::load() {
    const Json::Value asset = readJson(kListFile);
    for (const Json::Value& item : jsonArray(asset, "data")) {
        localChallenges_[jsonInt(item, "index")] = {
            .level = 1, .stage = jsonInt(item, "stage"), .award = jsonInt(item, "base")};
    }
    // The default -1 is in no row of the table, so the first draw is free to take any index of its
    // row.
    localIndex_ = settings::getInt(kIndexKey, -1);
    unread_ = settings::getBool(kUnreadKey, true);
    // Read as unsigned, the stored int lasts beyond 2038.
    nextLocalTime_ = static_cast<std::uint32_t>(settings::getInt(kNextTimeKey));
    localState_ = State{settings::getInt(kLocalStateKey, static_cast<int>(State::New))};
    onlineState_ = State{settings::getInt(kOnlineStateKey)};
    ReplyNumbers numbers;
    online_ = itemOf(parseJson(settings::getString(kOnlineChallengeKey)), numbers);
    // Left empty, it counts as a match for whichever challenge runs in checkOnlineChallenge, so a
    // stored online state survives.
    if (!numbers.allInRange()) online_ = {};
}

void Challenge::save() const {
    settings::setInt(kIndexKey, localIndex_);
    settings::setBool(kUnreadKey, unread_);
    // The cast may turn the time negative: 2200000000 is stored as -2094967296, and load turns it
    // back.
    settings::setInt(kNextTimeKey, static_cast<int>(nextLocalTime_));
    settings::setInt(kLocalStateKey, static_cast<int>(localState_));
    settings::setInt(kOnlineStateKey, static_cast<int>(onlineState_));
    settings::setString(kOnlineChallengeKey, compactJson(jsonOf(online_)));
    settings::flush();
}

// Writes a bare array, the form loadParse expects when the constructor reads the file at the next
// start.
void Challenge::saveToFile() const {
    Json::Value list(Json::arrayValue);
    for (const ChallengeItem& item : serverChallenges_) list.append(jsonOf(item));
    files::replace(files::writable(kListFile), compactJson(list));
}
