/*
 * Turns a package's stored progress into a map from level key to result and back, and applies the
 * rules for opening and recording levels. A level without an entry is locked. Changes stay in this
 * object until its toString is stored.
 */
#include "linkstars/data/PackageProgress.h"

#include "app/Prelude.h"
#include "app/text/LanguageUtil.h"
#include "app/text/Strings.h"

namespace {

std::string keyOf(int level) {
    return fmt::format("level{}", level);
}

}  // namespace

PackageProgress::PackageProgress(std::string_view stored) {
    for (const std::string& entry : stringSplit(stored, ';')) {
        const std::vector<std::string> pieces = LanguageUtil::split(entry, '|');
        // An entry without both key and result is dropped, and for a repeated key the last one
        // wins.
        if (pieces.size() >= 2) entries_[pieces[0]] = pieces[1];
    }
}

std::string PackageProgress::toString() const {
    std::string text;
    // The map sorts keys as text, so level10 comes before level2.
    for (const auto& [key, result] : entries_)
        text += fmt::format("{}{}|{}", text.empty() ? "" : ";", key, result);
    return text;
}

int PackageProgress::perfectCount(int levelCount) const {
    int perfect = 0;
    for (int level = 1; level <= levelCount; ++level) perfect += resultOf(level) == kLevelPerfect;
    return perfect;
}

std::optional<LinkResult> PackageProgress::resultOf(int level) const {
    const auto entry = entries_.find(keyOf(level));
    if (entry == entries_.end()) return std::nullopt;
    const int result = getIntValue(entry->second);
    // No play stores any other number: such a level is open, and no more.
    return result >= kLevelOpen && result <= kLevelPerfect ? static_cast<LinkResult>(result) : kLevelOpen;
}

void PackageProgress::open(int level) {
    // An empty optional compares less than any value, so this one test covers a locked level as
    // well as one already open. A passed level fails it and keeps its result.
    if (resultOf(level) <= kLevelOpen) entries_[keyOf(level)] = std::to_string(kLevelOpen);
}

void PackageProgress::record(int level, LinkResult result, int levelCount) {
    // Recording a pass of level 2 of 5 turns "level1|2;level2|0" into
    // "level1|2;level2|1;level3|0". The last level has no successor to open.
    if (level < levelCount) open(level + 1);
    if (resultOf(level) != kLevelPerfect) entries_[keyOf(level)] = std::to_string(result);
}
