#pragma once

#include "classic/archive/StageManager.h"

class CustomTableViewCell;

/// The stage archive: a list of best scores, from each of which a classic game can be started for lucky
/// stars. It lies over the main menu. No button of this edition leads to it.
class StageLoaderLayer : public Layer, public TableSource {
public:
    static StageLoaderLayer* create() { return make<StageLoaderLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    int numberOfCells(const TableView&) override { return static_cast<int>(stages_.size()); }
    float cellHeight(const TableView&, int index) override;
    TableCell* cellAtIndex(TableView&, int index) override;
    void cellTouched(TableView&, TableCell& cell, const Touch& touch) override;

private:
    void addHeader();
    void addList();
    void setControlsEnabled(bool enabled);
    void leave();

    void showInfo();
    void closeInfo();

    /// Leads to the shop if the price cannot be paid.
    void goStage(CustomTableViewCell& row);
    void gogoStage(const StageData& data);

    std::vector<StageData> stages_;
    Menu* menu_ = nullptr;
    TableView* list_ = nullptr;
    Node* info_ = nullptr;
};
