#pragma once

#include "app/BlockColor.h"
#include "classic/hub/PropType.h"
#include "starunion/model/StarUnionManager.h"
#include "starunion/panels/StarUnionUiInterface.h"

class ParticleBlockExplosion;
class StarUnionContinueUI;
class StarUnionGameOverUI;
class StarUnionPauseUI;

/// The play screen. The game itself is in `StarUnionManager`; this keeps what is drawn and the current touch.
class StarUnionPlayUI : public StarUnionUiInterface {
public:
    // ---- Coming, going and the panels (StarUnionPlayUI.cpp) ----

    static inline bool isShowStarUnionPlayUI = false;

    StarUnionPauseUI* pausePanel = nullptr;
    StarUnionContinueUI* continuePanel = nullptr;
    StarUnionGameOverUI* gameOverPanel = nullptr;

    /// The saved game if `isResumeGame` asks for it and there is one, else a new game.
    static Scene* scene() { return Scene::create(make<StarUnionPlayUI>()); }
    static Scene* newGameScene();
    /// Null unless a play screen is on stage.
    static StarUnionPlayUI* getInstance() {
        return isShowStarUnionPlayUI ? starUnion().playUI.get() : nullptr;
    }
    /// Stores the game under way, if there is one, even while the shop covers it.
    static void saveGame();

    ~StarUnionPlayUI() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onBackKey() override;
    void onMenuKey() override;

    /// Opens the pause panel or, given either of the others, the game-over panel.
    void controlUI(StarUnionUiInterface* panel);
    /// Takes any panel away and gives the input back.
    void closePanels();
    void removeGuideLayerDone();
    void popSceneStarUnion();

    // ---- The layout (Layout.cpp) ----

    /// The board with a margin.
    static Rect getGridsRect();
    static Vec2 trayCentre();
    static Vec2 luckyStarPlace();
    void addPartToUI(Node* part) { addChild(part, kPanelZ); }

    // ---- Dealing (Dealing.cpp) ----

    /// Slides the tray out and three new pieces in.
    void refreshPattern();

    // ---- Dragging (Dragging.cpp) ----

    /// Puts back what was being dragged when the game went to the background.
    static void UnionResume();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { starUnionResume(); }

    // ---- Props and revives (Props.cpp) ----

    static int getNeedLuckyStarsWithRefresh();
    static int getNeedLuckyStarsWithTianchong();
    /// A watched video revives a game that is over, and otherwise gives one of each prop.
    static void videoCallBack(bool ok);
    /// The revive for lucky stars.
    void onRefreshPattern();

    // ---- The weather props (Weather.cpp) ----

    /// This edition empties the meter whenever it looks at it, so the weather props never come up.
    void updateWeatherMenu();
    void showWeatherCharge(int charge);

    // ---- The tutorials (Tutorials.cpp) ----

    void beginRefreshGuide();
    void beginFillGuide();
    /// The tutorial's overlay was tapped.
    void starNewGuideEvent();

private:
    static constexpr int kSlotCount = StarUnionManager::kSlotCount;
    static constexpr int kTrayZ = 5;
    static constexpr int kPanelZ = 10;
    static constexpr float kPropScale = 0.9F;
    static constexpr int kNoSlot = -1;

    void initData();
    void initUI() override;
    bool isPanelVisible() const;
    /// Whether the keys may act, and whether the buttons may.
    bool isIdle() const;
    bool isCheckTouch() const { return isIdle() && !isPanelVisible(); }
    void onPauseButton();
    void onLuckyStarButton();
    void openPause();
    /// Opens the game-over panel in a moment if no piece fits, and answers whether one does.
    bool checkForMoves();

    void addTopBar();
    void addTray();
    void addBoardGround();
    void addPanels();
    void addCells(bool resumed);
    void addPropRow();
    static MenuItem* makeVideoButton(PressHandler onPress);

    void setCurrentPattern(bool resumed);
    void putInSlot(int slot, std::unique_ptr<Pattern> piece);
    void refreshAction(int slot);
    void clearUsedPattern(int slot);
    void setIsRefreshing() { starUnion().isRefreshing = false; }

    /// Counts the score up from what it was before a gain (Score.cpp).
    void runCurAddAction(int scoreBefore);
    void runCurAddCallBack();
    void checkScoreFontSize(bool animate);
    void celebrateRecord();

    bool checkPointInHotArea(const Node* slot, Vec2 point) const;
    bool liftPieceAt(Vec2 point);
    Pattern& liftedPiece() const { return *starUnion().getCurrentPatternByIndex(selectedSlot); }
    /// The cell under each star of the lifted piece; none unless the piece can land whole.
    std::vector<StarUnionBlock*> landingCells(Vec2 finger) const;
    void landPiece(const std::vector<StarUnionBlock*>& cells);
    void rejectPiece();
    void shrinkLiftedPiece();
    static void comeBackFunc(StarUnionBlock* star) { star->setPosition(star->OriginalPoint); }
    void setIsPointActioning() { isLifted = isBusy = false; }
    void starUnionResume();

    /// Moves the fills of an earlier version into the inventory.
    static void getPropNum();
    void refreshItemCount();
    /// False, and the shop opens, when the balance is too low.
    bool setLuckyStars(int price);
    /// Takes a prop from the inventory, or else its price.
    bool payForProp(PROPTYPE kind, int price);
    void slideMessage(Words text, float x, float scale = 1);
    void hideNeedLabel() { needLabel->setVisible(false); }
    void onRefreshButton();
    void revive();
    void armFill();
    void onTianchongPattern();
    void lookVideo();
    void payVideoGift();

    /// Returns the height of the row of props.
    float addWeather();
    void onWeatherBtn();
    void playDropsOfWaterAction(union_rules::Line line);
    void strikeFlash();
    void createBlockParticlesAt(Vec2 point, BlockColor color);

    void beginDueGuide();
    /// Ends the fill tutorial, and answers whether it was on show.
    bool endFillGuide();

    /// The revive tiles at the end of a game lie across the row of props and the tray's pieces, which go
    /// while they are up.
    void hideUnderTiles();
    void restoreUnderTiles();
    /// The props and the tray's pieces.
    std::vector<Node*> propsAndTray() const;

    ColorLayer* dimmer = nullptr;
    Menu* buttonMenu = nullptr;
    MenuItem* refreshButton = nullptr;
    MenuItem* videoButton = nullptr;
    Sprite* fillIcon = nullptr;
    /// What was on show under the revive tiles when they came.
    std::vector<Node*> hiddenUnderTiles;
    /// Hides what the other pop-ups would lie across in part.
    Sprite* fillCursor = nullptr;
    /// The line that slides by with a price.
    Label* needLabel = nullptr;

    Label* scoreLabel = nullptr;
    Label* highScoreLabel = nullptr;
    int shownScore = 0;
    /// There is a best score that this game has yet to pass.
    bool isRecordAhead = false;

    std::array<Node*, kSlotCount> slotNode{};
    std::array<Vec2, kSlotCount> slotHome{};
    int selectedSlot = kNoSlot;
    /// A piece or the flash is being dragged, or a piece flies back: buttons, keys and new touches wait.
    bool isBusy = false;
    bool isLifted = false;
    bool isFillArmed = false;
    bool isFlashArmed = false;

    int p_count = 0;
    Sprite* black_flash = nullptr;
    Sprite* white_flash = nullptr;
    Sprite* flashBtn = nullptr;
    Sprite* flashAim = nullptr;
    MenuItem* rainBtn = nullptr;
    std::array<Sprite*, StarUnionManager::kFullWeatherCharge> weatherDots{};
    std::array<ParticleBlockExplosion*, 15> explosions{};
    std::size_t nextExplosion = 0;
};
