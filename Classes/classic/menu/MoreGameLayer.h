#pragma once

#include "app/Prelude.h"
#include "app/widgets/AlertView.h"

/// The list of modes. It hears a touch before the menus do and shares it with them.
class MoreGameTableView : public TableView {
public:
    static constexpr int kTouchPriority = -130;

    static MoreGameTableView* create(TableSource* source, Size size) {
        return make<MoreGameTableView>(source, size);
    }
    MoreGameTableView(TableSource* source, Size size) : TableView(source, size) {
        enableTouch(TouchMode::Share, kTouchPriority);
    }
};

/// The modes hub: the screen that leads to StarUnion, the stage mode and the puzzles.
class MoreGameLayer : public Layer, public TableSource {
public:
    static Scene* scene() { return Scene::create(make<MoreGameLayer>()); }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onBackKey() override;

    int numberOfCells(const TableView& table) override;
    float cellHeight(const TableView& table, int index) override;
    TableCell* cellAtIndex(TableView& table, int index) override;
    void cellTouched(TableView& table, TableCell& cell, const Touch& touch) override;

    /// Asks whether to continue the saved StarUnion game. The back key closes the question.
    void askToResume(AlertView::Answer onNewGame, AlertView::Answer onResume);
    void showPopup(bool shown);

private:
    void addTopBar();
    void addTable();
    void showFirstGuide();
    void setButtonsEnabled(bool enabled);
    void setKeyUse() { setKeypadEnabled(true); }
    void onPressedResume();
    void leave();

    MoreGameTableView* table_ = nullptr;
    Menu* backMenu_ = nullptr;
    bool popupShown_ = false;
    bool leaving_ = false;
};
