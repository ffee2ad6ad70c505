#pragma once

#include <span>
#include <string_view>

#include "app/BlockColor.h"
#include "app/FloodFill.h"
#include "app/Prelude.h"

/// One star of the stage board.
class EBlock : public Sprite {
public:
    /// `name` is a frame of the star sheet.
    static EBlock* createWithFile(const std::string& name) { return make<EBlock>(frames::find(name)); }

    explicit EBlock(SpriteFrame frame) : Sprite(std::move(frame)) {}
    bool init() override;
    void update(float seconds) override;

    bool isIdle() const { return state == BlockState::Idle; }
    bool isMoving() const { return state == BlockState::Falling; }
    bool isPopping() const { return state == BlockState::Popping; }
    /// Idle, and done with its landing bounce.
    bool isAtRest() const { return isIdle() && busyTime_ <= 0; }
    bool isStone() const { return stone_ != nullptr; }
    bool isSelected() const { return outline_->isVisible(); }

    void turnToStone();
    void startMoving(Vec2 target, float wait, bool bounce);
    /// One step of a moving star. True when it has just landed after moving up or down.
    bool move(float seconds);

    void startPopping(int index, float wait, int points);
    /// Lets the time of a popping star pass. True once it is due.
    bool waitToPop(float seconds);
    /// The star's points on a tag of its colour, about to fly from here to `target`.
    Node* createSubScoreTo(Vec2 target) const;
    /// The tags' pictures and their digits'.
    static std::span<const std::string_view> scorePictures();

    void onSelect();
    void onDeselect() { outline_->setVisible(false); }
    void pulse();
    void stopPulsing();

    GridCell cell;
    BlockColor color = BlockColor::Red;
    BlockState state = BlockState::Idle;
    /// 1 once the star's group has been tapped or hinted at, and more when it is tapped again.
    int mark = 0;
    int scoreValue = 0;
    /// The star's place in the order of popping, which sets the pitch of the sound.
    int popIndex = 0;

private:
    void hop(float height);
    void arrive();

    Sprite* outline_ = nullptr;
    Sprite* stone_ = nullptr;
    Vec2 target_{0, 0};
    /// Seconds until a popping star pops, or until a moving one sets off.
    float delay_ = 0;
    float busyTime_ = 0;
    /// Carries over from one move to the next.
    float velocity_ = 0;
    bool bounce_ = false;
};
