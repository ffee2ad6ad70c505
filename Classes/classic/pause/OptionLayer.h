#pragma once

#include "app/Prelude.h"

/// The older pause screen of the classic game, a scene of its own. The hub pauses with `OptionPanel` instead.
class OptionLayer : public Layer {
public:
    static Scene* scene() { return Scene::create(make<OptionLayer>()); }
    /// Null unless its scene is among the director's.
    static OptionLayer* current() { return current_; }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onBackKey() override;
    void onMenuKey() override;

    /// Dims the screen under a pop-up, and makes its buttons and keys deaf.
    void isPopup(bool shown);

private:
    void addButtons();
    void updateSoundButton(bool on);
    void makeModeButton(bool oneTap);
    void refreashLabel();

    void onPressedResume();
    void onPressedMainMenu();
    /// The help button.
    void onMenuShop();
    void onMissionButton();
    void onSoundSwitch();
    void onTouchModeSwitch();

    void showAlert(Words message);
    void AlertOkClicked();
    bool takesKeys() const;
    void popScene();

    static inline Weak<OptionLayer> current_;

    Menu* buttonMenu = nullptr;
    MenuItem* soundButton = nullptr;
    MenuItem* oneTapButton = nullptr;
    MenuItem* twoTapButton = nullptr;
    Label* balance_ = nullptr;
    Weak<Node> alertPanel;
    bool popupShown = false;
};
