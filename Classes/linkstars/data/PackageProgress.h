#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// How an open level stands. The numbers are stored.
enum LinkResult : int { kLevelOpen = 0, kLevelPassed = 1, kLevelPerfect = 2 };

/// The open levels of one package, stored as "level1|2;level2|1;level3|0" in the text order of their keys.
class PackageProgress {
public:
    explicit PackageProgress(std::string_view stored = {});

    std::string toString() const;

    int openCount() const { return static_cast<int>(entries_.size()); }
    /// Of the package's levels; an entry for any other key does not count.
    int perfectCount(int levelCount) const;
    /// Nothing while the level is locked.
    std::optional<LinkResult> resultOf(int level) const;

    /// A level that has been passed keeps its result.
    void open(int level);
    /// Opens the next level too. A perfect result is never lowered.
    void record(int level, LinkResult result, int levelCount);

private:
    std::map<std::string, std::string> entries_;
};
