#pragma once

#include <set>

#include "app/Prelude.h"
#include "app/ShowPopupOne.h"
#include "linkstars/play/HintPrice.h"
#include "linkstars/rules/BoardLayout.h"
#include "linkstars/rules/LinkBoard.h"

class Brick;
class ButtonSprite;

/// How a level comes on to the screen.
enum class LevelEntry { FromRight, FromGrid, FromLeft, AtOnce };

/// Plays one level of link stars. Another level, or the same one again, is another layer.
class GamePlay : public Layer, public ShowPopupOne {
public:
    /// The play layer on stage; of two that overlap for a moment, the newer.
    static inline Weak<GamePlay> currentPlayLayer;

    static GamePlay* create(int level, LevelEntry entry, const std::string& package);
    GamePlay(const LinkLevel& level, int number, LevelEntry entry, std::string package);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void setShowPopup(bool shown) override { playEnabled = !shown; }

    /// Leaves this level for another of its package.
    void openLevel(int level, LevelEntry entry);
    /// Recolours the board after the theme has changed.
    void setBrickColor();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// The stroke stays open, and the next touch may go on with it.
    void onTouchCancelled(const Touch& /*touch*/) override {}

    static void videoCallBack(bool watched);

    /// Starts the tutorial.
    void onShowGuide();

private:
    // Coming and going
    void slideIn();
    void delayTouch() { playEnabled = true; }
    void openGamePlay(int level, LevelEntry entry);
    /// The package's number from 1, or 0 for a key that is not one of ours.
    int getBag() const;

    // The board
    void addBoard();
    Vec2 boardCentre() const { return baseLayer->middle() + Vec2(0, 25); }
    BoardPoint pointOnBoard(const Touch& touch) const;
    void moveMarker(const Touch& touch);
    void refreshBricks();
    void detectionPromptLine();
    void operationLine();
    void win();

    // Labels and buttons
    void addHeading();
    void addCounters();
    Label* addCounter(std::string_view captionKey, float x, float distance);
    void refreshCounters();
    void addLevelButtons();
    void addHintButton();
    void addShopButton();
    ButtonSprite* makeControl(const std::string& picture, void (GamePlay::*handler)());
    float counterY() const { return boardCentre().y + layout_.halfHeight() + 15; }
    float buttonY() const { return boardCentre().y - layout_.halfHeight() - 18; }
    void onReturn();
    void onLevelReturn() { openLevel(levelNumber - 1, LevelEntry::FromLeft); }
    void onLevelReset() { openLevel(levelNumber, LevelEntry::AtOnce); }
    void onLevelForward() { openLevel(levelNumber + 1, LevelEntry::FromRight); }
    void onClickShop();

    // Hints, and the video that gives them
    void promptLine();
    bool payForHint();
    void refreshHintCount();
    void getVideo();
    void showItemPrice(int price);
    void hideItemPrice();
    void addVideoOffer();
    void lookVideo();
    void videoRewards();

    // The tutorial
    /// Whether play may go on. While a tutorial is up, asking moves it on instead.
    bool isCheckTouch();
    void showGuide();
    void showGuideStep(int step);

    /// The package and level numbers whose video has paid out in this run.
    static inline std::set<std::pair<int, int>> claimedVideoOffers;

    int levelNumber;
    LevelEntry entryType;
    std::string packageKey;
    BoardLayout layout_;
    LinkBoard board_;
    HintPrice hintPrice_;
    bool playEnabled = false;
    bool won_ = false;

    ColorLayer* baseLayer = nullptr;
    Layer* boardNode = nullptr;
    std::vector<Brick*> bricks_;
    Sprite* touchMarker = nullptr;
    Label* joinedLabel = nullptr;
    Label* movesLabel = nullptr;
    Label* fillLabel = nullptr;
    ButtonSprite* hintButton = nullptr;
    Label* hintCountLabel = nullptr;
    Sprite* hintPriceBubble = nullptr;
    MenuItem* floatingVideoItem = nullptr;
    /// Decoded from the start, so that the level's end never waits for its pictures.
    textures::Preloaded popupPictures_;
};
