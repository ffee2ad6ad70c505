#pragma once

#include "stage/select/StageTableView.h"

/// The stage select, through which the stage mode is entered.
class StageTableLayer : public Layer, public TableSource {
public:
    /// A child with this tag is the marker of `ShowReddotVisible`.
    static constexpr int kRedDotTag = 1;

    static Scene* scene() { return Scene::create(make<StageTableLayer>()); }
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onBackKey() override;
    /// Switches the table's touches too.
    void setTouchEnabled(bool enabled) override;

    int numberOfCells(const TableView&) override { return numberOfCellsInTableView(); }
    float cellHeight(const TableView&, int) override { return tableCellSizeForIndex().height; }
    TableCell* cellAtIndex(TableView&, int row) override { return tableCellAtIndex(row); }

    /// Shows the marker, if there is one, while a star gift waits to be collected.
    void ShowReddotVisible();

private:
    static int numberOfCellsInTableView();
    static Size tableCellSizeForIndex();
    static TableCell* tableCellAtIndex(int row);
    void addTopBar();
    void showFurthestStage();
    void enableBackKey() { setKeypadEnabled(true); }
    void leave();

    StageTableView* table_ = nullptr;
    Sprite* backButton_ = nullptr;
};
