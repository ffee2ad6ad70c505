#pragma once

#include "events/model/Records.h"

class GoalCellDelegate {
public:
    virtual ~GoalCellDelegate() = default;

    /// The player wants to work on a goal that is not reached yet.
    virtual void pursue(GoalRecord& goal) = 0;
    /// The player claims one that is.
    virtual void popupTipLayer(GoalRecord& goal) = 0;
};

/// A row that shows a goal's reward, its progress and a button. It is made anew whenever its goal changes.
class GoalCell : public TableCell {
public:
    /// Acts on a touch that has ended on the row's button.
    void touchBegan(const Touch& touch);
    bool isButton(const Node& node) const { return &node == button_; }

protected:
    GoalCell(GoalCellDelegate& delegate, Size size, GoalRecord* goal);

    void addReward(float rise, float starScale);
    /// `pursueCaption` is the picture on the button while the goal is not reached.
    void addButton(std::string_view pursueCaption);
    /// The words on their band, which it answers.
    Node* addSentence(const std::vector<std::string>& pieces, float y);

private:
    GoalCellDelegate& delegate_;
    Ref<GoalRecord> goal_;
    Node* button_ = nullptr;
};

class PayCell : public GoalCell {
public:
    PayCell(GoalCellDelegate& delegate, Size size, PayCellModel* row);
};

class ChallengeCell : public GoalCell {
public:
    ChallengeCell(GoalCellDelegate& delegate, Size size, ChallengeCellModel* challenge);
};
