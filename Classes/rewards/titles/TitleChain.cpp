/*
 * Turns the parsed JSON of a chain file into one flat list of titles. parseTitleChain finds the
 * event, classicParse walks its sections, and appendSection adds their titles through titleOf,
 * numbered on across section borders. What holds for a whole section is filled in once its titles
 * have been added.
 */
#include "rewards/titles/TitleChain.h"

#include "app/storage/Json.h"

namespace {

// Positions in the whole chain, counted from 1, so a title added or removed earlier in the file
// shifts which ones are picked.
constexpr std::array kHeadTaskIndexes{2, 5, 8, 10};
constexpr std::size_t kMostTitles = 32;

taClassicTask titleOf(const Json::Value& entry, int index, bool testTargets) {
    taClassicTask task;
    task.index = index;
    task.isHeadTask = std::ranges::count(kHeadTaskIndexes, index) > 0;
    task.target = testTargets ? index : jsonInt(entry, "target");
    task.type = jsonInt(entry, "type");
    task.title = jsonText(entry, "title");
    for (const Json::Value& award : jsonArray(entry, "award")) {
        task.awards.push_back({jsonInt(award, "type"), jsonInt(award, "amount")});
    }
    logInfo("index = {}", index);
    return task;
}

void appendSection(std::vector<taClassicTask>& chain, const Json::Value& section, int number,
                   bool testTargets) {
    const std::size_t first = chain.size();
    for (const Json::Value& entry : jsonArray(section, "task")) {
        if (chain.size() < kMostTitles) chain.push_back(titleOf(entry, std::ssize(chain) + 1, testTargets));
    }
    // A second pass, because the section's target is that of its last title, known only now: with
    // targets 3, 5 and 8, all three get 8. A section that added nothing leaves the span empty, so
    // back() is not reached.
    for (taClassicTask& task : std::span(chain).subspan(first)) {
        task.section = number;
        task.head = jsonText(section, "head");
        task.sectionTarget = chain.back().target;
    }
}

std::vector<taClassicTask> classicParse(const Json::Value& sections, bool testTargets) {
    std::vector<taClassicTask> chain;
    if (!sections.isArray()) debugLog("classic achievement no array");
    for (int number = 1; const Json::Value& section : sections) {
        if (!jsonMember(section, "task").isArray()) {
            debugLog("task no array");
            // The sections read so far are kept and the later ones are dropped.
            break;
        }
        appendSection(chain, section, number++, testTargets);
    }
    return chain;
}

}  // namespace

std::vector<taClassicTask> parseTitleChain(const Json::Value& file, bool testTargets) {
    if (!file.isArray()) {
        debugLog("no array");
        return {};
    }
    for (const Json::Value& event : file) {
        if (jsonText(event, "event") == "classics")
            return classicParse(jsonArray(event, "data"), testTargets);
    }
    return {};
}

void debugLog(std::string_view text) {
    logInfo("TAchievementManager {}", text);
}
