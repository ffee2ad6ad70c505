#pragma once

#include "rewards/views/BaseView.h"

/// A plainer option panel, to which no button leads: the sound, the taps that a pop takes, and a way back
/// to the menu. It unlocks the hub as it leaves.
class SettingsView : public BaseView {
public:
    static SettingsView* create() { return make<SettingsView>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void addSoundRow();
    void addPlayModeRows();
    void addButtons();
    void addHeading(std::string_view textKey, float y);
    /// A tick box whose right edge is at `point`, followed by its words.
    MenuItem* addChoice(std::string_view textKey, Vec2 point, PressHandler onPress);

    void clickSound(MenuItem* item);
    void clickPlayMode(MenuItem* item);
    void clickGeneral(MenuItem* item);

    Menu* menu_ = nullptr;
    MenuItem* soundOn_ = nullptr;
    MenuItem* soundOff_ = nullptr;
    MenuItem* oneTap_ = nullptr;
    MenuItem* twoTaps_ = nullptr;
    MenuItem* back_ = nullptr;
};
