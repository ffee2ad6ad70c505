#pragma once

#include "app/Prelude.h"

/// One stage of the select: its number on a plate, under a lock until the stage before it is passed.
class puzzleSelectCellItem : public Sprite {
public:
    /// `index` counts from 0.
    static puzzleSelectCellItem* create(int index) { return make<puzzleSelectCellItem>(index); }
    explicit puzzleSelectCellItem(int index) : stage_(index + 1) {}
    bool init() override;

    int stage() const { return stage_; }
    bool isLocked() const { return lock_->isVisible(); }
    void setLock(bool locked) { lock_->setVisible(locked); }

private:
    int stage_;
    Sprite* lock_ = nullptr;
};

/// A row of stages.
class puzzleSelectTableViewCell : public TableCell {
public:
    static constexpr int kStagesPerRow = 4;

    explicit puzzleSelectTableViewCell(int row) { setData(row); }

    void setData(int row);
    /// Starts the open stage under the touch.
    void touchBegan(const Touch& touch);
};

/// The scrolling list of stages.
class puzzleSelectTableView : public TableView {
public:
    /// Ahead of every menu.
    static constexpr int kTouchPriority = -130;

    puzzleSelectTableView(TableSource* source, Size viewSize);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
};
