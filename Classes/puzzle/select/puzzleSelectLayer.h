#pragma once

#include "app/Prelude.h"
#include "puzzle/popups/AbstractWindow.h"

/// The puzzle mode's first screen: the hundred stages, open as far as the player has come.
class puzzleSelectLayer : public Layer, public TableSource, public AbstractWindow {
public:
    /// While set, the modes hub opens no second one.
    static inline bool _isShowSeletTableLayer = false;

    static Scene* scene() { return Scene::create(make<puzzleSelectLayer>()); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onBackKey() override { leave(); }

    /// Switches the screen's touches, its list and its back key together.
    void setInputEnabled(bool enabled);

    int numberOfCells(const TableView& table) override;
    float cellHeight(const TableView& table, int index) override;
    TableCell* cellAtIndex(TableView& table, int index) override;

private:
    void addTable();
    void addTopBar();
    void enableBackKey() { setKeypadEnabled(!popupShown_); }
    bool leave();

    TableView* table_ = nullptr;
    Sprite* back_ = nullptr;
    Sprite* achievements_ = nullptr;
    Label* progress_ = nullptr;
    bool leaving_ = false;
};
