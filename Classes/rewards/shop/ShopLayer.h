#pragma once

#include "app/Prelude.h"
#include "app/ShowPopupOne.h"

/// The lucky-star shop: the balance, and a video that pays stars. It is pushed over any screen and pops
/// itself; it does not listen to the keys.
class AdvVideoTips;

class ShopLayer : public Layer, public ShowPopupOne {
public:
    /// From the making of the shop's scene until it leaves the stage.
    static inline bool _isShowShop = false;
    /// The host has said that any shortage of lucky stars leads here. Unlike `MainLayer::_isShop`, which
    /// screens clear as they leave, this holds for the whole run.
    static inline bool isOfferedByHost = false;
    /// A pop-up covers the shop.
    static inline bool showPop = false;

    static Scene* scene() { return Scene::create(make<ShopLayer>()); }
    /// Null when there is no shop.
    static ShopLayer* current() { return current_; }
    static void videoCallBack(bool success);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void setShowPopup(bool shown) override;

private:
    void addBackground();
    void addStall();
    void addButtons();
    void refreashLabel();
    void onPressedResume();
    void video_freeStar();
    /// The offer's balance would lie over the back button, which keeps the place that the balance has
    /// elsewhere.
    void showOffer(AdvVideoTips* offer);

    static inline Weak<ShopLayer> current_;
    Label* balanceLabel_ = nullptr;
    Label* offerLabel_ = nullptr;
    MenuItem* backButton_ = nullptr;
};
