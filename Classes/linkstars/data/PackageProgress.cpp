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
        if (pieces.size() >= 2) entries_[pieces[0]] = pieces[1];
    }
}

std::string PackageProgress::toString() const {
    std::string text;
    for (const auto& [key, result] : entries_)
        text += fmt::format("{}{}|{}", text.empty() ? "" : ";", key, result);
    return text;
}

int PackageProgress::perfectCount() const {
    const auto isPerfect = [](const auto& entry) { return getIntValue(entry.second) == kLevelPerfect; };
    return static_cast<int>(std::ranges::count_if(entries_, isPerfect));
}

std::optional<LinkResult> PackageProgress::resultOf(int level) const {
    const auto entry = entries_.find(keyOf(level));
    if (entry == entries_.end()) return std::nullopt;
    return static_cast<LinkResult>(getIntValue(entry->second));
}

void PackageProgress::open(int level) {
    if (resultOf(level) <= kLevelOpen) entries_[keyOf(level)] = std::to_string(kLevelOpen);
}

void PackageProgress::record(int level, LinkResult result, int levelCount) {
    if (level < levelCount) open(level + 1);
    if (resultOf(level) != kLevelPerfect) entries_[keyOf(level)] = std::to_string(result);
}
