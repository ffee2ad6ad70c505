#pragma once

#include "app/Prelude.h"
#include "app/ShowPopupOne.h"
#include "classic/hub/PropType.h"
#include "puzzle/board/PStar.h"
#include "puzzle/popups/AbstractWindow.h"
#include "puzzle/rules/PuzzleRules.h"

class BalanceLabel;
class ParticleBlockExplosion;

enum class PGameState { Intro, Playing, Finished, AwaitingTransition };

/// The puzzle mode's play screen.
class DororAvuruzScene : public Layer, public AbstractWindow, public ShowPopupOne {
public:
    static constexpr int kPopupZ = 200;

    /// The screen while it is on stage.
    static inline DororAvuruzScene* _instance = nullptr;
    /// Set until the player leaves for the stage select.
    static inline bool isShowDororAvuruzScene = false;
    /// Asks for the lucky-star balance to be written anew.
    static inline bool _updateShopsLabel = false;
    /// The scale of blocks, buttons and panels, which the application sets at start.
    static inline Vec2 _scaleSize{0, 0};

    // ---- Stages and states (DororAvuruzScene.cpp) ----

    static Scene* scene(int stage) { return Scene::create(create(stage)); }
    static DororAvuruzScene* create(int stage) { return make<DororAvuruzScene>(stage); }
    /// The frames `name`001.png and so on of the star sheet, once through.
    static Action LoadAnimate(std::string_view name, int first, int last, int fps = 15);

    explicit DororAvuruzScene(int stage);
    ~DororAvuruzScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;
    void setTouchEnabled(bool enabled) override;
    void setShowPopup(bool shown) override;

    int stage() const { return stage_; }
    PGameState state() const { return state_; }
    /// Whether a tap on the board or a button would be heard now.
    bool isAtRest() const;

    void restartStage(bool fromButton);
    /// After the last stage this leaves the screen.
    void starNextStage();
    void backToMenu();
    void showPopAD();
    void showBanner(bool shown);

    // ---- The board (Board.cpp) ----

    PStageData getSnap() const;
    int getRemainderBlocks() const { return static_cast<int>(stars().size()); }
    void createPStarParticlesAt(Vec2 point, PStarType type);
    void DestroyPstar(PStar* star);
    /// Shifts the board so that the stage's bottom row is centred.
    void resetOffset();

    // ---- Taps (Taps.cpp) ----

    bool onTouchBegan(const Touch& touch) override;

    // ---- Props and the revive (Props.cpp, Verdict.cpp) ----

    /// A watched video revives a failed stage.
    static void videoCallBack(bool watched);
    void resetItemCount() { useCounts_.clear(); }

private:
    enum ZOrder {
        kBackdropZ = -2,
        kDecorationZ = -1,
        kBlocksZ = 10,
        kBurstsZ = 20,
        kToolZ = 25,
        kHudZ = 30,
        kDimmerZ = 100,
        kCheerZ = 1000,
    };
    enum Tag { kCheerTag = 10, kPriceNoticeTag = 20, kFailPopupTag = 200 };
    enum class Button { Option, Shop, Help, Hammer, Brush, Undo, Restart };
    enum class DelayedStep { WinAnimation, WinPopup, EndOfUndo, RemovePriceNotice };

    // DororAvuruzScene.cpp
    void loadStage(int stage);
    void switchState(PGameState state);
    void onEnterState(PGameState state);
    void updateState(float seconds);
    void updateCountDown();
    void leave();
    Action later(float delay, DelayedStep step);
    void delayCallback(DelayedStep step);

    // Hud.cpp
    void addHud();
    MenuItem* addButton(Button button, std::string_view picture, Vec2 anchor, Vec2 position);
    void addPropButton(PROPTYPE kind, Button button, std::string_view picture, float right);
    void MenuCallback(Button button);
    void openFromButton(Button button);
    void updateItemRemainder();
    void updateStageLabel();
    void setPlaySkin(bool shown);
    void onUIEnter();

    // Tutorial.cpp
    void beginTutorial();
    bool advanceTutorial();
    bool isBesideTheTutorialsGroup(Vec2 point) const;
    void endTutorialAtLastStep();

    // Board.cpp
    void addBoard();
    void addDock();
    void createStagePStars();
    void delayCreateStagePStars();
    PStar* putPStar(PStarType type, GridCell cell);
    PStar* putHiddenPStar(PStarType type, GridCell cell);
    std::vector<PStar*> stars() const;
    PStar* findPStarAt(Vec2 point) const;
    bool isAllStarsNormal() const;
    void unselectAllPStars();
    void checkPStars();
    void PStarMoveTo(GridCell from, GridCell to);

    // Taps.cpp
    bool playTap(Vec2 point);
    void tapGroup(PStar* tapped);
    void popGroup(std::vector<PStar*> group);
    void hit(PStar* star, float delay);
    int visitSamePStars(PStar* star);
    void resetPStars();
    void DestroyOneLine(PStar* rocket, bool record);
    void runRocketAnimation(Vec2 from, bool horizontal);
    void launchRocket(Vec2 from, Vec2 direction, float distance, float degrees);
    void RocketAnimaitionCallback() { --rocketsInFlight_; }

    // Verdict.cpp
    PGameResult checkGameResult() const { return verdictOf(getSnap()); }
    void giveVerdict();
    void celebrateWin();
    void doCheers(int count);
    void playCheers();
    void showResultAnimation();
    void showWinPopup();
    void resurgenceState(PGameState state);
    void addVideoProps();

    // Props.cpp
    bool takeUp(PROPTYPE tool);
    void putDown(PROPTYPE tool);
    void setTarget(PStar* star);
    void beginHammer();
    void endHammer() { putDown(kPropHammer); }
    void handleHammer(GridCell cell);
    void beginColor();
    void endColor() { putDown(kPropBrush); }
    void handleColor(GridCell cell);
    Sprite* createColorPanel(PStar* star);
    /// The lowest edge of the buttons in the top bar, in the world.
    float hudBottom() const;
    void OnColorPanelClicked(MenuItem* button);
    void beginUndo();
    void addHistroy(const PStageData& snapshot);
    void showWhetherUndoable();
    int getItemPrice(PROPTYPE kind);
    void addItemCount(PROPTYPE kind) { ++useCounts_[kind]; }
    bool checkEnoughItem(PROPTYPE kind);
    bool consumeItem(PROPTYPE kind);
    void showItemPrice(int price);

    int stage_;
    PStageData stageData_;
    PGameState state_ = PGameState::AwaitingTransition;
    PGameResult result_ = PGameResult::Open;
    /// The blocks of this stage have appeared.
    bool ready_ = false;
    bool firstPlay_;
    float introClock_ = 0;
    bool timerRunning_ = false;
    int elapsedSeconds_ = 0;

    PuzzleGrid<PStar*> board_;
    BatchNode* blocks_ = nullptr;
    std::array<ParticleBlockExplosion*, 15> bursts_{};
    std::size_t nextBurst_ = 0;
    /// The board has changed and has yet to settle.
    bool popping_ = false;
    /// The first half of settling is done.
    bool blocksDropped_ = false;
    int rocketsInFlight_ = 0;
    /// Holds the rockets in flight, which go with the board that fired them.
    Node* rockets_ = nullptr;

    /// The hammer or the brush, while the taps go to it.
    std::optional<PROPTYPE> tool_;
    Weak<PStar> target_;
    /// The hammer or the colour panel.
    Weak<Sprite> toolSprite_;
    std::vector<PStageData> history_;
    bool undoRunning_ = false;
    /// Kept over restarts and stages, for as long as the screen lives.
    std::map<PROPTYPE, int> useCounts_;
    /// Decoded from the start, so that the result never waits for its pictures.
    textures::Preloaded resultPictures_;

    Layer* hud_ = nullptr;
    Menu* menu_ = nullptr;
    std::map<PROPTYPE, MenuItem*> propButtons_;
    BalanceLabel* balanceLabel_ = nullptr;
    Label* stageLabel_ = nullptr;
    Label* goalLabel_ = nullptr;
    Label* timeLabel_ = nullptr;
    Weak<Node> decoration_;
    Weak<Node> dimmer_;
};
