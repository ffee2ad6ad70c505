/*
 * Keeps the best scores and the unlocked achievements as numbered settings. submitScore reads the
 * list back with bestScores, merges the new points, sorts and has store write it again, so places
 * follow the order of points. Each change is flushed at once.
 */
#include "desktop/host/Records.h"

#include <fmt/chrono.h>

#include "app/Prelude.h"
#include "engine/io/Settings.h"

namespace desktop::records {
namespace {

std::string pointsKey(int place) {
    return fmt::format("host_score_{}", place);
}

std::string dayKey(int place) {
    return fmt::format("host_score_day_{}", place);
}

std::string achievementKey(int id) {
    return fmt::format("host_achievement_{}", id);
}

void store(const std::vector<Score>& scores) {
    // A sixth entry falls off here. submitScore never passes a shorter list than it read, so no
    // old place needs clearing.
    for (int place = 0; place < std::min<int>(scores.size(), kLeaderboardPlaces); ++place) {
        settings::setInt(pointsKey(place), scores[place].points);
        settings::setString(dayKey(place), scores[place].day);
    }
    settings::flush();
}

}  // namespace

void submitScore(int points) {
    auto scores = bestScores();
    if (points <= 0 || std::ranges::count(scores, points, &Score::points) > 0) return;
    const std::string today = fmt::format("{:%Y-%m-%d}", fmt::localtime(wallClock()));
    // With 300 from today stored, 400 raises that entry and 200 leaves it as it is.
    if (const auto earlier = std::ranges::find(scores, today, &Score::day); earlier != scores.end()) {
        earlier->points = std::max(earlier->points, points);
    } else {
        scores.push_back({points, today});
    }
    std::ranges::sort(scores, std::greater{}, &Score::points);
    store(scores);
}

std::vector<Score> bestScores() {
    std::vector<Score> scores;
    for (int place = 0; place < kLeaderboardPlaces; ++place) {
        const int points = settings::getInt(pointsKey(place));
        // A place with no points above 0 counts as empty.
        if (points > 0) scores.push_back({points, settings::getString(dayKey(place))});
    }
    return scores;
}

void unlockAchievement(int id) {
    settings::setBool(achievementKey(id), true);
    settings::flush();
}

bool isUnlocked(int id) {
    return settings::getBool(achievementKey(id));
}

}  // namespace desktop::records
