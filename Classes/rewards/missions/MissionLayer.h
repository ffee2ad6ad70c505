#pragma once

#include "app/Prelude.h"
#include "rewards/missions/AchievementManager.h"

/// The dialog of the day's three tasks, where their awards are claimed and new tasks are bought.
class MissionLayer : public Layer {
public:
    /// Tells the screen below whether the dialog covers it.
    using Cover = std::function<void(bool shown)>;

    static inline bool showMission = false;

    /// Over the shop, the StarUnion game or the hub, whichever is on top; it replaces an open one.
    static void open();

    explicit MissionLayer(Cover cover);
    ~MissionLayer() override;
    bool init() override;
    void onEnter() override;

    /// Asks first if a paid refill would throw an award away.
    void RefreshItem(bool paid);

private:
    struct Row {
        Label* description = nullptr;
        Label* award = nullptr;
        Label* progress = nullptr;
        MenuItem* claim = nullptr;
        Sprite* takenMark = nullptr;
    };

    Row addRow(int index);
    static void showTask(const Row& row, const IAchievementBase* task);
    void ForceRefreshItem(bool paid);
    void refreshLabel();

    void PressedOK();
    void Refresh() { RefreshItem(true); }
    void Done(MenuItem* button);
    void showRefreshAlert();
    void RefreshAlertYes();
    void RefreshAlertNo();

    static inline int liveCount_ = 0;
    Cover cover_;
    Node* panel_ = nullptr;
    Menu* menu_ = nullptr;
    Label* priceLabel_ = nullptr;
    Node* alert_ = nullptr;
    std::array<Row, AchievementManager::kGroupCount> rows_;
    AchievementManager::Tasks tasks_;
};
