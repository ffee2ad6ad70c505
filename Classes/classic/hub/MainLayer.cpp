/*
 * Builds the hub and moves it between the menu and the classic game. `init` publishes the hub in
 * `g_mainLayer`, reads the host's options, loads the services and then adds the screen, the states
 * and the prop menu. After that, `changeState` switches the state machine and does what the new
 * state needs from the hub, such as offering a floating video in play. Leaving a game has a fixed
 * order: save, disarm the props, reset, restore the menu's look, and only then change the state.
 */
#include "classic/hub/MainLayer.h"

#include "app/GameConfig.h"
#include "app/Skins.h"
#include "app/ads/AdBridge.h"
#include "app/effects/MovingLabel.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/FlyVideo.h"
#include "classic/menu/MenuState.h"
#include "classic/saves/ClassicsManager.h"
#include "classic/states/GameOverState.h"
#include "classic/states/PlayState.h"
#include "classic/states/ResultState.h"
#include "classic/states/StageState.h"
#include "events/invite/Invite.h"
#include "events/model/ActiveCenterModel.h"
#include "rewards/level/LevelIndicator.h"
#include "rewards/level/LevelUpAwardController.h"
#include "rewards/level/PersonalProfile.h"
#include "starunion/model/StarUnionManager.h"

namespace {

constexpr int kBackgroundZ = -2;
constexpr int kFlyVideoZ = 2;
constexpr int kLevelBadgeZ = 4;
constexpr float kFullVolume = 100;
/// Tablets have no floating video.
constexpr float kFlyVideoMinProportion = 1.5F;

}  // namespace

Scene* MainLayer::scene() {
    return Scene::create(create());
}

// Counts as new when no installed version is stored or when it equals the running one. A player
// who has updated therefore has two different versions and is not new.
bool MainLayer::isNewUser() {
    const std::string installed = settings::getString("installVersion");
    return installed.empty() || installed == getOpt("verCode");
}

MainLayer::~MainLayer() {
    // The pointer is cleared only if it still points here, so a late destructor cannot wipe out a
    // hub that has taken its place.
    if (g_mainLayer == this) g_mainLayer = nullptr;
}

bool MainLayer::init() {
    g_mainLayer = this;
    // Comes before the language check below, which reads the flag that this call sets.
    readHostOptions();
    srand48(wallClock());
    newUser = isNewUser();
    Invite::get();
    if (isLanguageChinese) {
        ActiveCenterModel::getInstance();
        ActiveCenterModel::isShare = true;
    }
    FlyVideo::loadFlyStage();
    computeScreenFit();
    ClassicsManager::getInstance().init();

    SoundManager::sharedManager()->loadSounds();
    if (_isLoadVolume) volume = settings::getFloat("Volume", kFullVolume);
    SoundManager::sharedManager()->setVolume(kFullVolume);

    addBackground();
    initClassicScreen();
    addStates();
    // The counts must be loaded before the menu is built, because `addPropMenu` draws them on its
    // buttons.
    loadPropNum();
    addPropMenu();
    logInfo("init finish");
    followPlayerLevel();
    starUnion().isSoundOn = SoundManager::sharedManager()->isSoundOn;

    // The override also clears `inputLocked`, so the hub starts unlocked.
    setTouchEnabled(true);
    setKeypadEnabled(true);
    scheduleUpdate();
    postToGameThread(deliverReplies);
    return true;
}

void MainLayer::readHostOptions() {
    const std::string accessCode = getOpt("test");
    // An empty answer from the host is ruled out first, or it would match an empty code in the
    // configuration.
    isTest = !accessCode.empty() && accessCode == gameConfig().testAccessCode;
    LanguageUtil::getInstance();
    isLanguageChinese = LanguageUtil::_currLanguageType == kLanguageSimplifiedChinese ||
                        LanguageUtil::_currLanguageType == kLanguageTraditionalChinese;
    _channelID = getOpt("channel");
    _clientType = getOpt("clientType");
    _clientVersion = getOpt("clientVersion");
    _deviceID = getOpt("deviceID");
}

void MainLayer::addBackground() {
    Sprite* sky = add(coveringScreen(makeSprite("background_layer0.png")), windowCenter(), kBackgroundZ);
    fadeInAfter(sky, 0);
    if (const int skin = activeSkin(); skin == kSkinWinter || skin == kSkinNewYear) addSnow(this);
}

void MainLayer::addStates() {
    stateMachine.addState(make<MenuState>(), StateId::Menu, this);
    stateMachine.addState(make<StageState>(), StateId::Stage, this);
    stateMachine.addState(make<PlayState>(), StateId::Play, this);
    stateMachine.addState(make<ResultState>(), StateId::Result, this);
    stateMachine.addState(make<GameOverState>(), StateId::GameOver, this);
    stateMachine.setInitislState(StateId::Menu);
}

void MainLayer::followPlayerLevel() {
    levelIndicator = add(LevelIndicator::create(), fromTop(20, 450), kLevelBadgeZ);
    levelUpAwardController = make<LevelUpAwardController>();
    Singleton<PersonalProfile>::get()->AddListener(levelUpAwardController);
}

void MainLayer::onEnter() {
    if (getCurStateId() == StateId::Play) showVesko(VESKO::ClassicPlay);
}

MenuState* MainLayer::getMenueState() const {
    return dynamic_cast<MenuState*>(stateMachine.current());
}

PlayState* MainLayer::getPlayState() const {
    return dynamic_cast<PlayState*>(stateMachine.current());
}

void MainLayer::changeState(StateId id) {
    logInfo("MainLayer::changeState({} -> {})", static_cast<int>(getCurStateId()), static_cast<int>(id));
    // The switch comes first, so the follow-ups below already find the new state current.
    stateMachine.changeState(id);
    switch (id) {
        case StateId::Menu: MenuState::isRefreshMenuState = true; break;
        case StateId::Play: offerFlyVideo(); break;
        case StateId::Result: showBannerBar(); break;
        default: break;
    }
}

void MainLayer::offerFlyVideo() {
    const bool hasRoom = visibleSize().height / visibleSize().width >= kFlyVideoMinProportion;
    // The index starts at 0, so even indices are odd stage numbers. If `_allowFlyStage` were 5,
    // index 4 (stage 5) would be due, index 5 would not, and index 6 would be again. The -1 of a
    // game not yet begun fails the test, as its remainder is -1.
    const bool isDue = stageIndex % 2 == 0 && stageIndex + 1 >= FlyVideo::_allowFlyStage;
    // A video still on show blocks a second one.
    if (flyVideo || !hasRoom || !isDue || !AdBridge::isVideoAvailable()) return;
    flyVideo = add(FlyVideo::create(), {0, 0}, kFlyVideoZ);
    flyVideo->start();
}

void MainLayer::removeFlyVideo() {
    removeChild(flyVideo);
    flyVideo = nullptr;
}

// The hammer is ended whether it is armed or not, the brush only if it is.
void MainLayer::backToMainMenu() {
    restoreMenuLooks();
    endHammer();
    if (brushMode) EndColorClicked();
    propMenu->setVisible(false);
    // The steps hold references to the popped stars, so clearing them lets those stars go.
    undoSteps.clear();
    leaveEventSubMode();
    setPlaySkin(false);
    hideVesko();
}

void MainLayer::goToGamePlay() {
    showVesko(VESKO::ClassicPlay);
}

void MainLayer::leaveGame() {
    // Saving has to come first, while the board and the score are still those of the game.
    saveGame();
    // The props let go of their stars before the stars are removed.
    endArmedProp();
    resetGame();
    backToMainMenu();
    changeState(StateId::Menu);
}

void MainLayer::menuCloseCallback() {
    purchase(Request::Quit);
}
