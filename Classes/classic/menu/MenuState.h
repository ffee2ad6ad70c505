#pragma once

#include "classic/hub/State.h"

/// The screens that an event can send the player to.
enum class ActiveEventType { StarUnion = 0, StageMode = 1, Puzzle = 2, LinkStars = 4, Shop = 8 };

/// The main menu. It has no scene of its own: it draws itself into the hub.
class MenuState : public State {
public:
    static inline bool isShowMenuState = false;
    /// Raised by whatever returns to the menu, and taken by the menu's next frame.
    static inline bool isRefreshMenuState = false;
    /// The next classic board is dealt in one colour.
    static inline bool isOpenFullTouchMode = false;
    /// The host's network time when the menu was last entered.
    static inline std::int64_t nowTime = 0;

    /// Its largest pictures, and the score strip that the hub makes hidden with it: worth decoding on a
    /// worker while the splash is up.
    static std::vector<std::string_view> largestPictures();

    void onEnter() override;
    void onUpdate(float seconds) override;
    void onExit() override;

    /// A classic game is about to start; every button is deaf.
    bool isStarting() const { return starting_; }
    /// A button that leaves the menu has just been pressed.
    bool isNavigationLocked() const { return navigationLock_ > 0; }
    MenuItem* linkStarsButton() const { return linkStarsButton_; }
    MenuItem* moreModesButton() const { return moreModesButton_; }

    void onMenuStart();
    void onMenuResume();
    void onMenuLinkStar();
    void onMenuEndless();
    void onMenuShop();
    void onMenuBottom(MenuItem* item);
    void onEventMenu();
    void onSignMenu();

    void startNewGame();
    /// Fades the menu away before a game.
    void hideSprites();
    /// Queues a classic game at a chosen stage and score, for the menu's next frame.
    void stageBegin(int stage, int score);

    // Entries that have no button in this edition.
    void onGamePlay(ActiveEventType screen);
    void onMenuRanking();
    void onAbout();
    void onBox();
    void onCode();
    void onMoreGameShop();
    void onMenuOption();
    void onMenuLevel();
    void onMenuEndLessPlay();
    void onPopupCancleClicked1();
    void showVideo();
    void refreshResumeButton();

private:
    /// The title's tagline, a child of the title.
    static constexpr int kTaglineTag = 1;

    struct CustomStart {
        int stage = 0;
        int score = 0;
    };

    void addTitle();
    void addMainButtons();
    void addEventButtons();
    void addBottomBar();
    void setSkin();
    void replaceTitle(const std::string& picture);
    static void animationScale(Node* node, float scale);

    bool isBusy() const;
    bool takesPress();
    bool takeNavigationLock();
    void showDailyLogin();
    void onPopupOkClicked() { startNewGame(); }
    void onPopupCancleClicked() { resumeSavedGame(newGameButton_); }
    void onEnterStageBackClicked() { onPopupCancleClicked(); }
    void onPopupOkClicked1();
    void resumeSavedGame(MenuItem* pressed);
    void enterHeartsEvent();
    void enableResume(bool enabled);
    bool hasFreePlaysLeft() const;

    std::optional<CustomStart> customStart_;
    /// Menu time left before the buttons that leave the menu work again.
    float navigationLock_ = 0;
    bool starting_ = false;
    bool newGame_ = false;
    float startDelay_ = 0;
    bool dailyLoginShown_ = false;

    // The nodes are valid between `onEnter` and `onExit`.
    Layer* layer_ = nullptr;
    Sprite* title_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItem* newGameButton_ = nullptr;
    MenuItem* continueButton_ = nullptr;
    MenuItem* linkStarsButton_ = nullptr;
    MenuItem* moreModesButton_ = nullptr;
};
