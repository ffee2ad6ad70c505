#pragma once

#include "stage/select/StageTableView.h"

/// The button of one stage: its number, a lock or the mark of the furthest stage, and its stars.
class StageCellItem : public Sprite {
public:
    static StageCellItem* create(int stageIndex) { return make<StageCellItem>(stageIndex); }
    explicit StageCellItem(int stageIndex) : stageIndex_(stageIndex) {}
    bool init() override;

    int stageIndex() const { return stageIndex_; }
    bool isLocked() const { return lock_->isVisible(); }
    void setLock(bool locked) { lock_->setVisible(locked); }

private:
    void addStars(int earned);

    int stageIndex_;
    Sprite* lock_ = nullptr;
};

/// One row of the stage select.
class StageTableViewCell : public StageRowCell {
public:
    static constexpr int kColumns = 4;

    explicit StageTableViewCell(int row) { setData(row); }

    void setData(int row);
    void touchBegan(const Touch& touch) override;
};
