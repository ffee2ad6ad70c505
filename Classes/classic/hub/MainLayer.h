#pragma once

#include <atomic>

#include "app/BlockColor.h"
#include "app/Prelude.h"
#include "app/ShowPopupOne.h"
#include "classic/board/BoardRules.h"
#include "classic/board/EventSubMode.h"
#include "classic/hub/HubTags.h"
#include "classic/hub/PlatformCodes.h"
#include "classic/hub/PropType.h"
#include "classic/hub/StateMachine.h"

class BalanceLabel;
class Block;
class ClassicsScore;
class Fireworks;
class FlyVideo;
class HeartBridge;
class LevelUpAwardController;
class LevelIndicator;
class MenuState;
class MovingLabel;
class ParticleBlockExplosion;
class PlayState;
struct ClassicsData;

/// The hub: the one layer that shows the main menu and the classic game, and holds what every mode shares.
/// It lives from the end of the splash to the end of the run; the modes push their scenes over it.
class MainLayer : public Layer, public ShowPopupOne {
public:
    // ---- The frame (hub/MainLayer.cpp, hub/Frame.cpp, hub/Keys.cpp) ----

    /// The host gave the test access code.
    static inline bool isTest = false;
    static inline bool isLanguageChinese = false;
    static constexpr bool _isLoadVolume = true;

    StateMachine stateMachine;
    int frameCount = 0;
    bool newUser = false;
    /// Set at start, and cleared by the daily login when the day has not changed.
    bool newDay = true;
    bool firstGuidePending = false;
    bool backKeyBlocked = false;
    LevelIndicator* levelIndicator = nullptr;
    Ref<LevelUpAwardController> levelUpAwardController;

    static Scene* scene();
    static MainLayer* create() { return make<MainLayer>(); }
    static bool isNewUser();
    ~MainLayer() override;
    bool init() override;
    void onEnter() override;
    void update(float seconds) override;
    void onBackKey() override;
    void onMenuKey() override;

    StateId getCurStateId() const { return stateMachine.getCurStateId(); }
    /// Null unless the menu is the current state.
    MenuState* getMenueState() const;
    /// Null unless play is the current state.
    PlayState* getPlayState() const;
    void changeState(StateId id);
    /// Gives the hub the menu's look back; the state is the caller's to change.
    void backToMainMenu();
    void goToGamePlay();
    /// Saves the classic game and returns to the menu.
    void leaveGame();
    void removeSprite(Node* node) { removeChild(node, false); }
    void openFullVersionUrl() { removeChildByTag(hub_tag::kSecondVeil); }
    /// Ends the run.
    static void menuCloseCallback();

    // ---- The input lock and the veil (hub/InputLock.cpp) ----

    /// The one switch that every modal thing shares: taps, keys and pending pop-ups wait for it to clear.
    bool inputLocked = false;

    void setTouchEnabled(bool enabled) override;
    void setShowPopup(bool shown) override { showPopup(shown); }
    /// Locks and dims the hub, or undoes that. The `second` veil lies over the first and leaves the lock
    /// alone.
    void showPopup(bool shown, bool second = false);
    /// Locks the hub, without a veil, for a while.
    void lockScreenBy(float seconds);
    void freeLockScreen();
    /// Ends a lock of `lockScreenBy` early, and no other.
    void unlockScreen();
    void DelayMission();
    void showMission() { DelayMission(); }
    void showDelayMission(float delay);

    // ---- The host (hub/Bridge.cpp, hub/Replies.cpp) ----

    /// The splash holds while this is set.
    static inline std::atomic<bool> needWaiting = false;
    /// A shortage of lucky stars leads to the shop.
    static inline bool _isShop = false;
    /// The host offers rewarded videos.
    static inline bool s_video_ios = false;
    static constexpr int _bannerOffset = 0;
    static inline std::string _channelID, _clientType, _clientVersion, _deviceID;
    /// Recorded for the host's sake; no screen depends on them.
    static inline bool s_showWeb = false, s_WebAuto = false, s_custom_phone = false;
    static inline bool _isShowChristmasView = false, _isTELCOM = false;
    static inline int s_custom_phone_stars = 0;

    bool bannerShown = false;
    VESKO veskoPosition = VESKO::Remembered;

    /// The host's side of the mailboxes, safe on any thread. Reading a value or a state clears it.
    static int getMessage();
    static int getEventState();
    static std::string getEventString();
    static std::string getLabelString();
    static int getEventBy360Id();
    static int getSzConsume();
    /// Takes a `Reply` on any thread. Apart from the two for the splash, it waits for the hub's next step.
    static void setMessage(int code);

    /// The mailbox has one slot: a later request replaces one that the host has not read.
    static void purchase(Request request);
    void showBannerBar();
    void hideBannerBar();
    static void trackEvent(std::string_view event);
    static void trackEvent(std::string_view event, std::string_view label);
    static void trackEvent(std::string_view event, int id, int amount);
    static void setAnayltics(std::string_view event, std::string_view label) { trackEvent(event, label); }
    static void trackEventInEnglish(const std::string& event);
    /// Reports an event under both its names.
    static void trackInBothLanguages(std::string_view event, const std::string& english);
    static void setAnalytics(const std::string& event, const std::string& label);
    static void unlockAchievement(int number);
    static void onShowAchievementsRequested();
    static void onShowLeaderboardRequested();
    static void submitScroe(int points);
    static void disInterstitial();
    /// Asks the host for an option or gives it a command. Empty when the host has no answer.
    static std::string getOpt(const std::string& query);
    static std::string getCYpoint(int index);
    static void setCYpoints(std::string text);

    static void showVesko(VESKO position);
    static void delayShowVesko();
    static void hideVesko();
    /// Hides the promotion slot but remembers its position.
    static void tempHideVesko();

    // ---- Rewarded videos (hub/VideoRouting.cpp) ----

    enum class VideoOffer { Consolation, InShop, Countdown };

    /// The pending video was asked for to get free lucky stars.
    static inline bool _isGiftStar = false;
    Weak<FlyVideo> flyVideo;

    /// Starts a video whose reward `videoRewards` will route.
    static void onShowWatch();
    /// Starts a video for free lucky stars.
    static void watchForGiftStars();
    /// Hands a watched video to exactly one receiver.
    void videoRewards();
    void videoCallBack(bool success);
    void showAdvVideoTips(Node* screen, VideoOffer offer);

    // ---- Props and lucky stars (hub/Inventory.cpp, hub/ShopEntries.cpp) ----

    /// Whoever changes the balance directly calls `saveData`.
    int luckyStars = 0;
    bool propLabelsDirty = false;
    Menu* propMenu = nullptr;
    MenuItem* hammerButton = nullptr;
    MenuItem* shuffleButton = nullptr;
    MenuItem* brushButton = nullptr;

    static PROPTYPE getPropTypeByID(int rewardId);
    void loadData();
    void saveData();
    int getPropNum(PROPTYPE kind) const;
    bool checkPropEnough(PROPTYPE kind, int count) const { return getPropNum(kind) >= count; }
    /// Adding and removing save at once; `kPropLuckyStars` is the balance.
    void addProp(PROPTYPE kind, int count);
    /// False, and no change, when there are not that many or the count is negative.
    bool removeProp(PROPTYPE kind, int count);
    void refreshProp(PROPTYPE kind);
    void refreshPropNumTotal();
    void RefreshLuckStarsLabel();

    void onPressedShopButton();
    static void onShop();
    static void onShowShop();
    /// Something could not be paid for: opens the shop if `_isShop` allows.
    static void onPropsShop();
    static void BuyOnMenu() { onPropsShop(); }
    void showLifeLayer(int cost);

    // ---- Panels, dialogs and looks (hub/Builders.cpp, hub/Options.cpp, hub/Guides.cpp) ----

    /// The help screen, the about box or the alert lies over the option panel.
    bool subPanelOpen = false;
    float volume = 100;

    /// Pictures are named as for `ResourcePath::makeImagePath`, except that `createScale9Sprite` takes a
    /// path. A dialog's frame keeps the buttons that it lies over out of reach.
    static NineSlice* MakeDialogBg(float width, float height, const std::string& titlePicture,
                                   bool withTitle);
    static NineSlice* MakePanelBg(float width, float height);
    static NineSlice* createScale9Sprite(const std::string& path, float inset, Size size);
    /// Pulses the node between two scales for ever, taking `seconds` each way.
    static void animationScale(float seconds, Node* node, float first, float second, bool useBlockScale);
    static void animationScale2(float seconds, Node* node, float scale);
    /// The frames `name`001.png and so on of the star sheet, once through.
    static Action LoadAnimate(const std::string& name, int first, int last);

    void changeVolume(float newVolume);
    static void saveVolume();
    void setTouchMode(bool oneTap);
    void enableOptionButton();
    void disableOptionButton() { removeChildByTag(hub_tag::kOptionButton); }
    void onPressedOptionButton();
    void showOptionPanel();
    /// True while the option panel, just opened from play, still ignores its buttons.
    bool checkScreenLocked() const { return optionGuard >= 0; }
    void showAbout();
    /// A notice over the option panel, unless something else lies there.
    void showAlert(Words message);
    void showHelp();
    void ShowLevelUpAwardDial();

    void setPlaySkin(bool on);
    /// Moves the guide on show to its next step. Two steps end only for their own `id`.
    void showGuide(int id = 0);
    /// While a guide is on show a press only moves it on: true if this one did.
    bool passPressToGuide();
    void showFillLayerGuide();
    void showCardRoom();

    // ---- The classic board (board/Board.cpp, board/Gravity.cpp, board/Hint.cpp, board/Lines.cpp) ----

    /// The star of each cell, at `cellIndex`; a falling star already holds the cell it is falling to.
    std::array<Block*, kBoardCells> blocks{};
    BatchNode* blockBatch = nullptr;
    /// The play state steps the board only while this is set.
    bool isBoardBusy = false;
    /// A game is being resumed: the next stage start or deal clears this in place of doing its work.
    bool keepBoardOnce = false;

    static Vec2 originBlockPositionAtRow(int row, int col);
    void initBatchNode();
    static Block* createBlock(BlockColor color);
    Block* createBlockAtRow(int row, int col, BlockColor color);
    void setBlockAtRow(int row, int col, Block* block);
    /// Deals a board, which drops in from above the screen.
    void createBlocks();
    /// Deals the board of a JSON file, whose "data" holds rows of colours from the bottom up.
    void loadStageFromFile(const std::string& path);
    void clear();
    Block* blockAt(GridCell cell) const { return blocks[cellIndex(cell)]; }
    Block* findBlockAt(Vec2 point) const;
    /// Every star on the board, from the top row down and from the left.
    std::vector<Block*> stars() const { return blocksAt(kCellsDownwards); }
    int numberOfBlocks() const { return stars().size(); }
    ColorGrid boardColors() const;
    void logBlock() const;

    void updateBlocks(float seconds);
    /// These two wait for a board on which nothing moves.
    void checkBlanks(bool animate);
    void fillEmptyColumns();
    bool isAllBlockCalmDown() const;
    bool isAnySolution() const { return hasPoppableGroup(idleColors()); }

    /// Ends the idle hint and starts the wait for the next one.
    void BeginAI();
    void StopAI();
    /// Two other hints: the largest group hops, and all stars of one colour swell.
    void CheckBlocks();
    void updateHint(float seconds);
    void StopCheckdAnimation();

    // For rules that work on whole lines.
    bool isEmptyRow(int row) const { return starsOfLine(row, true).empty(); }
    bool isEmptyColumn(int col) const { return starsOfLine(col, false).empty(); }
    bool isMovingColumn(int col) const;
    /// Some star above the bottom row is not idle.
    bool isHaveMoving() const;
    void clearRowOrColumn(int index, bool isRow);
    /// Pushes a new row in from below; the top row is lost.
    void createNewLine();
    /// Makes the full rows tremble when the stars have reached the top.
    void checkDanger();

    // ---- Tapping and popping (board/Tap.cpp, board/Popping.cpp, board/Celebration.cpp) ----

    bool isOneTapMode = true;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    /// Makes the stars that are left pop one by one for no points, and counts them.
    int destroyRemainingBlocks();
    void destroyBlocksImmediately();
    /// The middle of the stars that are about to pop.
    Vec2 getDestroyCenter() const;

    /// Launches fireworks over five seconds, the first after `wait`.
    void createFireworks(int count, float wait);
    void checkToRemoveFireworks();
    void destroyFireworksPool() { fireworksPool.clear(); }
    void flyingStar(Vec2 from);

    // ---- Stage and score (board/Stage.cpp, board/ScoreBoard.cpp, board/MenuLook.cpp) ----

    int stageIndex = -1;
    int score = 0;
    /// The number on the score label, which follows `score`.
    double shownScore = 0;
    int bestScore = 0;
    bool isNewBest = false;
    bool stageClearShown = false;
    /// The score once the result state has counted the bonus in.
    int resultFinalScore = 0;
    /// Revives since the game began or a stage was last cleared.
    int reviveCount = 0;
    /// The stage intro that is running follows a revive.
    bool revivedJustNow = false;
    MovingLabel* bestScoreLabel = nullptr;
    MovingLabel* levelLabel = nullptr;
    MovingLabel* targetLabel = nullptr;
    MovingLabel* scoreLabel = nullptr;
    MovingLabel* timerLabel = nullptr;

    /// Builds the score board, the menu lights and the pools of effects, once the save slots are loaded.
    void initClassicScreen();
    void resetGame();
    void setCustomStage(int stage, int startScore);
    bool isFromCustomStage() const { return fromCustomStage_; }
    void setFromCustomStage(bool flag) { fromCustomStage_ = flag; }
    void initStage();
    /// Notes the score that a revive goes back to, and goes back to it.
    void saveStage();
    void resetStage();
    /// A stage replayed after a revive pays a higher bonus, also when it is resumed in a later run.
    bool isRevivedStage() const { return revivedThisStage; }
    void setRevivedStage(bool revived);
    int getClearScore() const;
    bool isStageCleared() const { return score >= getClearScore(); }
    /// Whether clearing this stage leads on: no save holds a stage past the last.
    bool hasNextStage() const;
    int getBonus(int starsLeft) const;
    /// Shows the stage-clear display if it is due, once a stage.
    void checkStageClear();
    void dismissStageClear();

    void updateScore();
    void showScoreBoard();
    void hideScoreBoard();
    void showHighScore(bool shown);
    void addTitle();
    void showTitle();
    void hideTitle();
    void removeTitle();
    void showIndicator(bool shown);
    void setIndicatorOnTop(bool onTop);
    /// The level badge and the best score fade with the menu as a game begins, and come back whole with it.
    void fadeMenuLooksOut(float seconds);
    void restoreMenuLooks();
    void checkBottomPos();

    // ---- The one-minute challenges (board/EventClock.cpp) ----

    EventSubMode eventSubMode = EventSubMode::Plain;
    int timeLeft = kEventSeconds;

    bool inEventSubMode() const { return eventSubMode != EventSubMode::Plain; }
    /// Starts the clock, and the hearts on their way over the bridge.
    void showBridge();
    void stopEventClock() { unschedule(&MainLayer::updateMove); }
    /// What the option panel's close and home buttons do in a challenge: the hub and the hearts run again.
    void resumeEventClock();
    /// Stops the clock, removes the bridge and goes back to the plain game's labels.
    void leaveEventSubMode();
    /// Gives the challenge up as lost, half a second from now.
    void endActmode();

    // ---- The classic props (props/*.cpp) ----

    bool hammerMode = false;
    bool brushMode = false;
    /// The uses in this game, which raise the prices.
    int hammerUseCount = 0;
    int shuffleUseCount = 0;
    int brushUseCount = 0;
    int fillUseCount = 0;
    int boomUseCount = 0;
    int rocketUseCount = 0;

    void OnHammerClicked();
    void OnShuffleClicked();
    void OnColorClicked();
    /// The whole of ending the hammer, the hint's restart included; safe at any time.
    void endHammer();
    void EndColorClicked();
    void setPropButtonsEnabled(bool enabled);

    int getHammerPrice() const;
    int GetShufflePrice() const;
    int GetSelectColorPrice() const;
    int GetBoomPrice() const;
    int GetRocketPrice() const;
    /// A new game starts at the lowest prices.
    void resetUseCounts();
    void saveBoomUsedCount();
    void saveRocketUsedCount();
    void HammerSetPrice() { showItemPrice(getHammerPrice()); }

    /// The answers to two questions that this edition does not ask.
    void onShufflePriceDlgYES();
    void onShufflePriceDlgNO();
    void onGetMoreStarYES();
    void onGetMoreStarNO();

    // ---- Saving the classic game (saves/Saving.cpp) ----

    /// Null until a game has been started.
    ClassicsData* currentSlot = nullptr;

    void saveGame();
    /// Makes the slot current and, if `keepBoardOnce` says that a game is being resumed, goes on with it.
    void loadGame(ClassicsData& slot, const ClassicsScore& curve);
    bool savedGameExists() const { return false; }
    static int getCurrentSaveScore();
    static int getCurrentSaveStage();
    static std::string getDocumentDirectory() { return files::writablePath(); }
    static void saveHiScore(int best);

private:
    // ---- The hub's own ----

    static void readHostOptions();
    static void deliverReplies();
    void handleReply(int code);
    void addBackground();
    void addStates();
    void addPropMenu();
    void followPlayerLevel();
    void loadPropNum();
    void storePropNum(PROPTYPE kind, int count);

    void updateSkin();
    void updateFlyVideo();
    void openPendingPopups();
    void showPendingGuides();
    void pollServices();

    void offerFlyVideo();
    void removeFlyVideo();
    void payFlyVideoReward();
    void payGiftStars();
    void askToQuit();
    void closeQuestion();
    bool canOpenOptions() const;
    void AlertOkClicked();

    std::array<int, kPropLastKind + 1> propCounts{};
    BalanceLabel* balanceLabel = nullptr;
    /// Counts the frames since the option button was pressed; -1 when idle.
    int optionGuard = -1;
    bool guideOneShown = false;
    Weak<Node> optionPanel;
    Weak<Node> alertPanel;
    Weak<Node> skinDecoration;
    /// Carries the timer of a watched video, which must run whichever scene is on top.
    Ref<Object> videoTimer_ = make<Object>();

    // ---- The classic board's own ----

    /// The board without the stars that fall or pop, which neither form nor join groups.
    ColorGrid idleColors() const;
    std::vector<Block*> blocksAt(std::span<const GridCell> cells) const;
    std::vector<Block*> starsOfLine(int index, bool isRow) const;
    void dropBlockIn(GridCell cell, BlockColor color, float height);
    void removeBlock(Block* star);
    /// Gives the stars their new cells and returns them; the sprites are the caller's to move.
    std::vector<Block*> moveBlocks(const std::vector<StarMove>& moves);
    void fillEmptyBlocks();
    void playLandingSound();
    void handleAI();

    void tapStar(Block* star, Vec2 point);
    void showGroupPreview(int size);
    void dropSelection();
    void deselectAll();
    void resetSelectCount();
    void popGroup(std::vector<Block*> group, Vec2 point);
    void startPopping(const std::vector<Block*>& group, float interval, Vec2 point);
    void saveDataForUndo(const std::vector<Block*>& group);
    void popBlock(Block* star);
    void addPopForce(const Block* popped, float force);

    void addEffects();
    void createBlockParticlesAt(Vec2 point, BlockColor color);
    /// The cheers and the stage's stamp, decoded on a worker as a game starts.
    void preloadCheerPictures();
    void doCheers(int size, float wait);
    void makeFlashEffect();
    void displayGainingScore(int size, Vec2 point, float wait);
    void displayStageClear();
    void createFireworksPool();
    void createFirework();
    Fireworks* allocFireworks();
    void freeFireworks(Fireworks* shell);

    void addScoreBoard();
    void addMenuLights();
    void initStageLabels();
    void resetScoreBoardPosition();
    void raiseBestScore(int reached);
    void updateMove();
    void endEventPlay();
    void removeBridge();
    void delaydo();

    bool takesPropPress() const { return !inputLocked && !isBoardBusy && !shuffling; }
    void endArmedProp();
    /// Leads to the shop when there is neither such a prop nor the lucky stars to buy one.
    bool canAffordProp(PROPTYPE kind, int price);
    void buyProp(PROPTYPE kind, int price);
    void payForProp(PROPTYPE kind, int price);
    void saveHammerUsedCount();
    void saveShuffleUsedCount();
    void SaveSelectColorCount();
    void showItemNote(Words text);
    void showItemPrice(int price);
    void hideItemNote();
    void hideItemPrice();
    /// The note, the price and the preview of a group share one line above the board.
    void clearMessageLine();
    void beginHammer();
    void handleHammer(Block* star);
    void aimHammer(Block* star);
    void smash(Block* star);
    void useShuffle();
    void BeginShuffle();
    void ShuffleResultAction();
    void EndShuffle();
    void beginBrush();
    void handleSelectColor(Block* star);
    void OnColorPanelClicked(MenuItem* item);
    void closeBrushPanel();

    void recordGame(ClassicsData& slot);
    void removeSavedGame();
    void restoreBoard(const ColorGrid& cells);

    int lastLandingSoundFrame = 0;
    float hintTimer_ = 0;
    /// Every group popped in this stage.
    std::vector<std::vector<Ref<Block>>> undoSteps;
    std::vector<ParticleBlockExplosion*> particlePool;
    std::size_t particleIndex = 0;
    std::vector<Ref<Fireworks>> fireworksPool;
    std::vector<Fireworks*> activeFireworks;
    Sprite* flash_ = nullptr;
    textures::Preloaded cheerPictures_;

    const ClassicsScore* scoreCurve = nullptr;
    bool revivedThisStage = false;
    bool fromCustomStage_ = false;
    Sprite* scoreStrip_ = nullptr;
    std::vector<Sprite*> menuLights;
    Weak<HeartBridge> bridge;

    Action hammerAnimation;
    Weak<Block> hammerTarget;
    Weak<Block> brushTarget;
    Weak<Node> brushPanel;
    bool shuffling = false;
    int pendingShuffleMoves = 0;
};

/// Null until the splash has built the hub.
inline MainLayer* g_mainLayer = nullptr;
