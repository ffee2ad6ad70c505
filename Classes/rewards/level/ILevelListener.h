#pragma once

/// Follows the player's level. `PersonalProfile` does not own its listeners and never forgets one.
class ILevelListener {
public:
    /// The experience inside the level is now `exp`, and the level has not changed.
    virtual void addExp(unsigned exp) = 0;
    /// `initial` is true when the call only brings the listener up to date.
    virtual void LevelUp(unsigned level, unsigned exp, bool initial) = 0;

protected:
    ~ILevelListener() = default;
};
