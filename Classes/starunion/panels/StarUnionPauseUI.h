/*
 * Declares the pause panel together with a static flag, which lets other code ask whether the
 * panel is on show without holding a pointer to it.
 */
#pragma once

#include "starunion/panels/StarUnionUiInterface.h"

/// The pause panel: home, sound, shop, new game and continue.
class StarUnionPauseUI : public StarUnionUiInterface {
public:
    // Shared by the whole class, so it suits one panel at a time: destroying one of two would
    // clear it for the other.
    static inline bool isShowStarUnionPauseUI = false;

    static StarUnionPauseUI* layer() { return make<StarUnionPauseUI>(); }
    StarUnionPauseUI() { isShowStarUnionPauseUI = true; }
    ~StarUnionPauseUI() override { isShowStarUnionPauseUI = false; }

    void setVisible(bool visible) override;

private:
    void initUI() override;
    void onHomeButtonEvent();
    void onAudioButtonEvent();
    void onShopButtonEvent();
    void onNewGameButtonEvent();
    void onContinueButtonEvent();

    Sprite* soundOffMark_ = nullptr;
};
