#pragma once

#include "stage/select/StageGiftCell.h"

/// The list of gifts for collected stage stars. Its opener adds it to the stage select and switches that
/// screen's touches off; closing the list switches them on again.
class StageGiftLayer : public Layer, public TableSource {
public:
    /// A cell of the balance's digit strip. Narrower than the 12 points that the layout names: cells that
    /// wide set the digits of one number apart, and "36" read as "3 6".
    static constexpr Size kStarDigitCell{10, 15};

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    int numberOfCells(const TableView&) override;
    float cellHeight(const TableView&, int) override { return StageGiftCell::kSize.height; }
    TableCell* cellAtIndex(TableView&, int row) override { return make<StageGiftCell>(row); }

private:
    static Node* makeStarPlate();

    Sprite* closeButton_ = nullptr;
};
