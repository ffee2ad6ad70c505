#pragma once

#include "app/Prelude.h"
#include "rewards/level/ILevelListener.h"

struct LevelAward {
    int level;
    int luckyStars;

    bool operator==(const LevelAward&) const = default;
};

/// Knows which levels pay lucky stars, and has the hub open the award when the player reaches one.
class LevelUpAwardController : public Object, public ILevelListener {
public:
    /// 0 for a level that pays nothing.
    int GetAwardBylevel(int level) const;
    /// The first award above `level`; at the last level, that level's own.
    LevelAward GetNextLevelAware(int level) const;

    void addExp(unsigned /*exp*/) override {}
    void LevelUp(unsigned level, unsigned exp, bool initial) override;
};
