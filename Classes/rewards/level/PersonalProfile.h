#pragma once

#include <vector>

#include "app/Singleton.h"
#include "rewards/level/ILevelListener.h"

/// The player's level, and the experience gathered inside it. Reached through `Singleton`.
class PersonalProfile {
public:
    static constexpr unsigned MaxLevel = 99;

    PersonalProfile() { load(); }

    unsigned level() const { return level_; }
    unsigned experience() const { return experience_; }
    /// What is left to earn for the next level.
    unsigned missingExperience() const;

    /// Brings every listener up to date, not only the new one.
    void AddListener(ILevelListener* listener);
    /// Counts one removal of stars. Only the plain classic game earns experience.
    void AddExpByBlocks(unsigned stars);

    void load();
    void save() const;
    void reload();

private:
    void checkLevelUp();
    void nodifyLevelUp(bool initial) const;
    void nodifyAddExp() const;

    unsigned level_ = 1;
    unsigned experience_ = 0;
    std::vector<ILevelListener*> listeners_;
};
