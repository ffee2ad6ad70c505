#pragma once

#include "classic/archive/StageManager.h"

/// One stage of the archive's list: its best score, its price and its start button.
class CustomTableViewCell : public TableCell {
public:
    static constexpr Size kSize{300, 50};

    static CustomTableViewCell* create(const StageData& data) { return make<CustomTableViewCell>(data); }
    explicit CustomTableViewCell(const StageData& data) : data_(data) {}
    bool init() override;

    const StageData& data() const { return data_; }
    bool isOnStartButton(Vec2 worldPoint) const { return startButton_->containsWorldPoint(worldPoint); }
    /// Swells the price and lets it shrink again, to show what is about to be paid.
    void stressPrice(float seconds);

private:
    void addStageNumber();
    void addScore();
    void addNewRibbon();

    StageData data_;
    Label* price_ = nullptr;
    Sprite* startButton_ = nullptr;
};
