#pragma once

#include "stage/rules/StageInfo.h"
#include "stage/select/StageTableView.h"

/// One star gift: its reward and the stars it asks for.
class StageGiftCellItem : public Sprite {
public:
    static StageGiftCellItem* create(const STAGEPOINT_INFO& gift) { return make<StageGiftCellItem>(gift); }
    explicit StageGiftCellItem(const STAGEPOINT_INFO& gift) : gift_(gift) {}
    bool init() override;

    bool isLocked() const { return lock_->isVisible(); }
    void setLock(bool locked);
    /// Whether it is marked as collected.
    bool isMark() const { return mark_->isVisible(); }
    void showMark() { mark_->setVisible(true); }
    /// Acts out the collecting.
    void setGot();
    void addProps() const;

private:
    static void animationScale(float seconds, Node* node, int times);

    STAGEPOINT_INFO gift_;
    Sprite* icon_ = nullptr;
    Sprite* lock_ = nullptr;
    Label* threshold_ = nullptr;
    Sprite* mark_ = nullptr;
};

/// One row of the gift list.
class StageGiftCell : public StageRowCell {
public:
    static constexpr int kColumns = 3;
    static constexpr Size kSize{259, 82};

    explicit StageGiftCell(int row) { setData(row); }

    void setData(int row);
    void touchBegan(const Touch& touch) override;

private:
    int firstGift_ = 0;
};
