#pragma once

#include "desktop/cards/Card.h"

namespace desktop {

/// The best classic scores of this machine.
class LeaderboardCard : public Card {
public:
    LeaderboardCard();

private:
    Node* addPlace(int place);
};

/// The achievements that the game can unlock, and which of them it has.
class AchievementsCard : public Card {
public:
    AchievementsCard();

private:
    void addAchievement(int id, float y);
};

}  // namespace desktop
