#pragma once

#include "app/BlockColor.h"
#include "app/FloodFill.h"
#include "app/Prelude.h"

/// One star of the classic board.
class Block : public Sprite {
public:
    static constexpr float kSide = 32;
    /// The scale of every star, which all modes also apply to their panels and buttons.
    static inline Vec2 s_scale{1, 1};

    /// `name` is a frame of the loaded star sheet, or else a picture file. Null when there is no such
    /// picture.
    static Block* createWithFile(const std::string& name, bool fromSheet);
    /// Scales a node to a multiple of `s_scale`.
    static Action scaleTo(float seconds, float factor);

    explicit Block(SpriteFrame frame) : Sprite(std::move(frame)) {}
    bool init() override;

    GridCell cell() const { return {row, col}; }
    void setPos(int newRow, int newCol);
    bool isIdle() const { return state == BlockState::Idle; }

    /// Makes the star pop after `wait` as the `index`-th of its group, for the points of that place.
    void startPopping(int index, float wait);
    /// Makes the star fall or slide to the middle of its cell.
    void startFalling();
    /// One step of a falling star.
    void move(float seconds);

    void onSelect();
    void onDeselect();
    /// Shrinks and swells until the star's actions are stopped.
    void pulse();
    /// Ends whatever the star was acting out, at its usual size.
    void calmDown();
    /// Sends the star's points flying to a place in the layout.
    void createSubScoreTo(Vec2 target);

    void saveCurrPos() { moveHistory.push_back(cell()); }
    void removeMoveHistory();
    GridCell getPrevPos() const { return moveHistory.empty() ? cell() : moveHistory.back(); }

    int row = 0;
    int col = 0;
    BlockColor color = BlockColor::Red;
    /// Above 0 while the star belongs to the group that one more tap would pop.
    int groupMark = 0;
    BlockState state = BlockState::Idle;
    /// Seconds until a popping star pops, or until a falling one starts to move.
    float delay = 0;
    int subScore = 0;
    /// The star's place in its popping group, which sets the pitch of the sound.
    int popIndex = 0;
    /// Points a second, upwards.
    float velocity = 0;
    /// An upward push, spent at the next step of falling.
    float force = 0;
    float lastY = 0;
    bool selected = false;

private:
    Vec2 targetPosition{0, 0};
    Sprite* outline = nullptr;
    std::vector<GridCell> moveHistory;
};
