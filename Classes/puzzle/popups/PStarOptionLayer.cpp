/*
 * Builds the pause panel and carries out its buttons. They all lead to obButtonClicked(), which
 * acts on the puzzle scene below, on the sound or on the tap mode. The tap mode and the sound
 * state live in their singletons, so the panel keeps only the nodes that display them and
 * refreshes these after each change.
 */
#include "puzzle/popups/PStarOptionLayer.h"

#include "app/ui/Builders.h"
#include "app/widgets/PausePlates.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "puzzle/popups/AlertLayer.h"
#include "puzzle/select/puzzleManager.h"

PStarOptionLayer::PStarOptionLayer(AbstractWindow* parent) : PuzzlePopup(parent) {
    // Requested each time the panel opens.
    MainLayer::purchase(Request::Interstitial);
    Menu* const menu = addMenu(this);
    const Vec2 centre{width() / 2, 0.6f * height()};
    // The returned handler outlives this constructor, so it holds its button by value. addPlate
    // may capture by reference because it is called only in here.
    const auto pressing = [this](Button button) { return [this, button] { obButtonClicked(button); }; };
    const auto addPlate = [&](Button button, std::string_view icon, Color color, Vec2 offset) {
        return menu->add(makePausePlate(icon, color, {90, 57}, pressing(button)), centre + offset);
    };

    addPlate(Button::Home, "un_pauseuihomebtn.png", kHomePlateColor, {-50, 0});
    addPlate(Button::Continue, "un_pauseuiconbtn.png", kResumePlateColor, {50, 0});
    modeButton_ = menu->add(makeTapModePlate({190, 40}, pressing(Button::TapMode)), centre - Vec2(0, 67));
    updateModeSwitch();

    // These two have no place of their own in the layout and stay hidden.
    hidden(addPlate(Button::Restart, "un_pauseuinewgamebtn.png", kHomePlateColor, {-50, -67}));
    MenuItem* const sound =
        hidden(addPlate(Button::Sound, "un_pauseuiaudiobtn.png", kHomePlateColor, {50, 0}));
    // The mark is needed although its button is hidden, because updateSoundSwitch() uses it
    // without a null test.
    soundOffMark_ = sound->add(makeSprite("un_pauseaudioban.png"), sound->middle());
    updateSoundSwitch();
    coverParent(true);
}

void PStarOptionLayer::onExit() {
    if (DororAvuruzScene::isShowDororAvuruzScene) MainLayer::showVesko(VESKO::PuzzlePlay);
}

void PStarOptionLayer::obButtonClicked(Button button) {
    // True while the alert from switchTapMode() lies on top.
    if (popupShown_) return;
    // Null if the panel was opened over another window; Home then does nothing and Restart only
    // closes the panel.
    auto* const scene = parentAs<DororAvuruzScene>();
    SoundManager* const sound = SoundManager::sharedManager();
    switch (button) {
        case Button::Home:
            if (scene) scene->backToMenu();
            break;
        case Button::Continue: close(); break;
        case Button::TapMode: switchTapMode(); break;
        case Button::Sound:
            sound->setIsSoundOn(!sound->isSoundOn);
            updateSoundSwitch();
            break;
        case Button::Restart:
            close();
            if (scene) scene->restartStage(false);
            break;
    }
    playSound(Sound::Button);
}

void PStarOptionLayer::switchTapMode() {
    MainLayer::trackEvent("点击解谜切换消除模式");
    puzzleManager* const progress = puzzleManager::getInstance();
    progress->setDoubleClick(!progress->isDoubleClick);
    updateModeSwitch();
    // Read after the switch, so the message tells of the mode that is now on.
    const char* const key = progress->isDoubleClick ? "havedSwitchto2mode" : "havedSwitchto1mode";
    addChild(AlertLayer::create(this, localized(key), AlertMode::Plain));
}

void PStarOptionLayer::updateModeSwitch() {
    // The flag is passed inverted: true stands for one tap.
    showTapMode(modeButton_, !puzzleManager::getInstance()->isDoubleClick);
}

void PStarOptionLayer::updateSoundSwitch() {
    soundOffMark_->setVisible(!SoundManager::sharedManager()->isSoundOn);
}
