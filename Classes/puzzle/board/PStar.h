#pragma once

#include "app/Prelude.h"
#include "puzzle/rules/PStageData.h"

/// One block of a puzzle's board.
class PStar : public Sprite {
public:
    enum class State { Idle, Moving, Appearing, Vanishing, Popping };

    static constexpr float kCellSize = 32;
    /// The height of the board's lower edge in the layout.
    static constexpr float kBoardBottom = 50;
    /// How long `popIn` waits before the block shows.
    static constexpr float kPopInDelay = 0.5f;

    /// How many cells the whole board is shifted to the right.
    static inline float _offsetX = 0;

    /// Null for a type that is no block.
    static PStar* create(PStarType type);
    static const char* frameNameOf(PStarType type);
    static Vec2 xy2Position(int col, int row);

    bool initWithType(PStarType type);

    PStarType type() const { return type_; }
    GridCell cell() const { return cell_; }
    State state() const { return state_; }
    bool isSelected() const { return selected_; }
    bool isSameType(PStarType other) const { return ::isSameType(type_, other); }

    void setPos(int col, int row, bool place);
    void select(bool selected);

    /// The block counts as standing in `target` from the start of the slide.
    void MoveTo(GridCell target);
    void popIn(float seconds);
    /// Shrinks the block and removes it, without a word to the board.
    void popOut(float seconds);
    /// Pops the block and frees its cell.
    void destroy(float delay, float gain = 1, bool silent = false);
    /// The block is of its plain colour at once, and stays idle while the cover breaks.
    void destroyIce(float delay);

    /// The mark of the group search.
    bool visited = false;

private:
    void animate(State state, const Action& action, void (PStar::*then)());
    void land();
    void becomeIdle() { state_ = State::Idle; }
    void vanish() { removeFromParent(); }
    void pop();

    PStarType type_ = PStarType::Empty;
    GridCell cell_;
    State state_ = State::Idle;
    bool selected_ = false;
    float gain_ = 1;
    bool silent_ = false;
    Sprite* marker_ = nullptr;
    Weak<Sprite> ice_;
};
