#pragma once

#include "app/Prelude.h"

/// The consolation for a lost classic game: a few lucky stars by its score, doubled for a video. Closing it
/// ends the game.
class SettleAccountsLayer : public Layer {
public:
    static inline bool isShowSettleAccountsLayer = false;
    /// A video doubled this game's reward.
    static inline bool isLookVideoSuccess = false;

    static SettleAccountsLayer* create() { return make<SettleAccountsLayer>(); }
    static void videoCallBack(bool success);

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    /// How many times the award is paid.
    enum Factor { kDeclined, kClaimed, kDoubled };

    Node* makeSummary() const;
    void addButtons(Node* panel);
    void setTouchEnable(bool enabled) { menu_->setEnabled(enabled); }
    void onGetAward();
    void lookVideo();
    void onCloseLayer(Factor factor);
    void removeSelf();

    static inline Weak<SettleAccountsLayer> current_;

    int award_ = 0;
    Menu* menu_ = nullptr;
};
