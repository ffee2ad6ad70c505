#pragma once

#include <string>
#include <vector>

/// What the game has submitted on this machine, kept in the settings.
namespace desktop::records {

inline constexpr int kLeaderboardPlaces = 5;

struct Score {
    int points = 0;
    std::string day;  ///< "2031-04-09"
};

/// The game submits its best after every stage, so a day keeps only its highest and a score only its first
/// day.
void submitScore(int points);

/// Highest first.
std::vector<Score> bestScores();

void unlockAchievement(int id);
bool isUnlocked(int id);

}  // namespace desktop::records
