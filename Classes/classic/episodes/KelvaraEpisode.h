#pragma once

#include "app/Prelude.h"

struct ClassicsData;

/// The map of planets, one for each classic save slot. No button of this edition leads to it.
class KelvaraEpisode : public ColorLayer {
public:
    /// The map on stage; null again once it has started a game.
    static inline KelvaraEpisode* _KelvaraEpisode = nullptr;

    static Scene* scene() { return Scene::create(make<KelvaraEpisode>()); }
    KelvaraEpisode() : ColorLayer(kWhite, kOpaque) {}
    bool init() override;
    void onEnter() override { _KelvaraEpisode = this; }
    void onExit() override { _KelvaraEpisode = nullptr; }
    void onBackKey() override;

    bool isPopupShown() const { return popupShown_; }
    /// Starts the slot's game, asking first if one is in progress.
    void enterSlot(const ClassicsData& slot);
    /// Tells how a locked slot is opened, and offers to play the one before it.
    void showUnlockLayer(const ClassicsData& slot);

private:
    void addScenery();
    void addTopBar();
    void option_back();
    void showPopup(bool shown);

    void showAlertLayer(const ClassicsData& slot);
    void onPopupOkClicked() { playGame(currentSlot_, false); }
    void onPopupCancleClicked() { playGame(currentSlot_, true); }
    void playGame(int index, bool resume);

    void ChallengeClick();
    void closeClicked();

    ScrollView* scrollView_ = nullptr;
    Weak<Node> unlockPanel_;
    Weak<Menu> unlockMenu_;
    /// The slot that the open pop-up or question is about.
    int currentSlot_ = -1;
    bool popupShown_ = false;
};
