#pragma once

#include "stage/select/StageGiftCell.h"

/// The list of gifts for collected stage stars. Its opener adds it to the stage select and switches that
/// screen's touches off; closing the list switches them on again.
class StageGiftLayer : public Layer, public TableSource {
public:
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    int numberOfCells(const TableView&) override;
    float cellHeight(const TableView&, int) override { return StageGiftCell::kSize.height; }
    TableCell* cellAtIndex(TableView&, int row) override { return make<StageGiftCell>(row); }

private:
    static Node* makeStarPlate();

    Sprite* closeButton_ = nullptr;
};
