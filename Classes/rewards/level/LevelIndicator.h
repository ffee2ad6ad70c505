#pragma once

#include "app/Prelude.h"
#include "rewards/level/ILevelListener.h"

/// The hub's badge with the player's level and progress. Pressing it opens the level dialog.
class LevelIndicator : public Layer, public ILevelListener {
public:
    static LevelIndicator* create() { return make<LevelIndicator>(); }
    bool init() override;

    void addExp(unsigned exp) override;
    void LevelUp(unsigned level, unsigned exp, bool initial) override;

    void setProgress(float fraction);
    /// The red dot invites a new player to open the dialog.
    void showDot(bool shown);
    void showDiallog();

private:
    void showDial();
    void closeDial();
    void showLevel(unsigned level);

    bool dotShown_ = false;
    Sprite* badge_ = nullptr;
    Sprite* bar_ = nullptr;
    Sprite* rightCap_ = nullptr;
    Label* levelLabel_ = nullptr;
    Sprite* levelIcon_ = nullptr;
    Weak<Node> dialog_;
};
