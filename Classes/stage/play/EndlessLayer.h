#pragma once

#include "app/BlockColor.h"
#include "app/FloodFill.h"
#include "app/Prelude.h"
#include "stage/play/StageProp.h"
#include "stage/popups/ResultLayer.h"

class GameManager;
class ParticleBlockExplosion;

/// The screen on which stages are played. It shows `GameManager`'s board, drives it and hands it the taps.
class EndlessLayer : public Layer {
public:
    // ---- The frame and what covers it (EndlessLayer.cpp) ----

    /// Plays the stage of the model's stage index.
    static Scene* scene() { return Scene::create(make<EndlessLayer>()); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    bool onTouchBegan(const Touch& touch) override;

    Node* boardNode() const { return boardNode_; }
    /// Whether the board and the buttons take a touch now.
    bool takesInput() const;
    /// Blocks input and dims the screen, or undoes that. The dimmer `overPanel` also covers the pause panel.
    void showPopup(bool dim, bool overPanel = false);
    void showResultLayer(ResultLayer::Kind kind);
    void closeResult();

    // ---- Labels, buttons and danger lines (Hud.cpp) ----

    /// The inventory has changed: the counts on the prop buttons are redrawn at the next frame.
    static inline bool _isPropNumRefresh = false;

    /// Shows the number, target and danger lines of the stage in play, and lets them all come in from above.
    void resetUI();
    void clearDeadLine();
    void refreshProp(PROPTYPE kind);

    // ---- Notes and effects (Effects.cpp) ----

    /// Says what a group of that many stars is worth.
    void showPreview(int stars);
    void hidePreview() { removeChildByTag(kPreviewTag); }
    void showItemNote(Words text);
    void showItemPrice(int price);
    void hideItemPrice() { removeChildByTag(kPriceNoteTag); }
    /// Praises a cleared stage, or else a group of that many stars if it deserves it.
    void doCheers(int stars, float delay, bool cleared);
    void createBlockParticlesAt(Vec2 point, BlockColor color);
    void addSubScore(Node* score) { effectNode_->addChild(score); }
    void clearSubScore() { effectNode_->removeAllChildren(); }

    // ---- Props and the idle hint (Props.cpp) ----

    /// Null while no prop is armed.
    const StageProp* armedProp() const { return armed_; }
    /// Each of these disarms its prop, if that is the armed one.
    void endBoom() { disarm(kBombProp); }
    void endRocket() { disarm(kRocketProp); }
    void endMagic() { disarm(kMagicProp); }
    /// The armed prop has been fired: takes it from the inventory and disarms it.
    void spendArmedProp();
    void runBoomAction(GridCell target);
    void runRocketAction(int col, bool fired);
    void runMagicAction();
    /// Ends the hint on show and starts the wait for the next.
    void BeginAI();

    // ---- The first-play guide (FirstPlayGuide.cpp) ----

    /// The purple stars that the guide has the player pop.
    static constexpr std::array<GridCell, 2> kGuidePair{{{1, 4}, {1, 5}}};

    /// The guide begins together with play.
    bool guidePending = false;

    bool isGuidingFirstStage() const;

private:
    enum Z { kBoardZ = 1, kEffectsZ = 2, kHudZ = 3, kRulesPageZ = 103, kFlashZ = 999, kAlertZ = 1000 };
    /// Those up to the result pop-up are z orders too.
    enum Tag {
        kDimmerTag = 100,
        kPausePanelTag = 101,
        kUpperDimmerTag = 202,
        kResultTag = 203,
        kPreviewTag = 1,
        kPropEffectTag = 808,
        kGuideTag = 2010,
        kPriceNoteTag = 20140806,
        kItemNoteTag = 20150306,
    };
    enum class GuideStep { Welcome, PopThePair, MindTheLine, TryAProp };

    /// A label or button, and where it stands once it has come in.
    struct HudElement {
        Node* node;
        Vec2 place;
    };

    void addScenery();
    void EnterGame();
    void onPressedShop();
    void onPressedRules();

    void addLabels();
    void addButtons();
    void addPropButton(Menu* menu, const StageProp& prop, PressHandler onPress);
    template <class T>
    T* addToHud(Node* parent, T* node, Vec2 place);
    void addDeadLine();
    void showUI();
    void updateHud();
    void updateDeadLine();
    static std::string dangerLinePicture(int level);

    void removeNotes();
    void preloadPicturesOfPlay();
    void showCheer(std::string_view picture, Vec2 place, float scale, float delay, const Action& exit);
    void applaud();

    void OnBoomClicked();
    void OnRocketClicked();
    void OnMagicClicked();
    bool pressProp(const StageProp& prop);
    void beginBoom();
    void beginRocket();
    void beginMagic();
    bool arm(const StageProp& prop, int price);
    void disarm(const StageProp& prop);
    void removeProp(PROPTYPE kind, int count);
    Node* replacePropEffect();
    void animateButton(Node& effect, const StageProp& prop, Sprite* standIn, Vec2 offset);
    void handleAI();

    void showOptionPanel();
    void onOptionButtonClicked(MenuItem* button);
    void goHome();
    void resumePlay();
    void switchTapMode(MenuItem* button);
    void showAlert(Words text);

    void startGuide();
    void goToGuideStep(GuideStep step);
    void showGuideLayer();
    Rect guideFocus() const;
    void advanceGuide(const Touch& touch);
    void endGuide();

    GameManager* model_ = nullptr;
    Node* boardNode_ = nullptr;
    /// Holds the cheers and the floating scores.
    Node* effectNode_ = nullptr;
    Sprite* flash_ = nullptr;
    /// The pictures of play (`preloadPicturesOfPlay`), decoded from the start, so that no step waits for
    /// them.
    textures::Preloaded picturesOfPlay_;
    std::vector<ParticleBlockExplosion*> bursts_;
    std::size_t nextBurst_ = 0;

    std::vector<HudElement> hud_;
    Label* scoreLabel_ = nullptr;
    Label* stageLabel_ = nullptr;
    Label* targetLabel_ = nullptr;
    std::map<PROPTYPE, MenuItem*> propButtons_;
    /// One for each column from the stage's first; none once the stage is cleared.
    std::vector<Sprite*> dangerLines_;
    double shownScore_ = 0;

    float startDelay_ = 1;
    bool started_ = false;
    bool inputBlocked_ = false;
    const StageProp* armed_ = nullptr;
    /// The lucky stars that arming the prop cost; 0 when it came from the inventory.
    int pricePaid_ = 0;
    Weak<Node> alert_;
    std::optional<GuideStep> guideStep_;
};
