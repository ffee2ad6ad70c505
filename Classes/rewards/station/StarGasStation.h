#pragma once

#include "rewards/station/StationOffer.h"

/// The pop-up at a milestone of the classic game: a small prize at once, or a larger one after a video.
class StarGasStation : public Layer {
public:
    static constexpr int kZOrder = 300;

    /// A station is waiting for the hub's input lock to clear.
    static inline bool isPrepareShowStarGasStation = false;

    /// Opens the stage's station on `hub`, or leaves it for the hub to open. False if the stage has none.
    static bool checkEvent(Node* hub, int stage);
    /// The station of the last check; null if that found none.
    static StarGasStation* create();
    /// Null when there is none.
    static StarGasStation* getStarGasStation() { return current_; }

    explicit StarGasStation(StationOffer offer) : offer_(std::move(offer)) { current_ = this; }
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    static Node* createHubbleItem(Prize prize);
    void addPrizes(Node* background) const;
    void addButtons(Node* background);

    void onClickButton();
    void playVideo();
    void videoCallBack(float result);
    void delayShowReward();
    void pay(const std::vector<Prize>& prizes, std::string_view event);
    void onCloseLayer();
    void removeSelf() { removeFromParent(); }

    static inline Weak<StarGasStation> current_;
    StationOffer offer_;
    Menu* menu_ = nullptr;
};
