#pragma once

#include "rewards/BaseLayer.h"
#include "rewards/titles/TitleChain.h"

/// The dialog in which the award of a head title is claimed.
class TAPrizeLayer : public BaseLayer {
public:
    /// Posting this notification pays twice the award. Sharing would, but its button is hidden.
    static constexpr std::string_view kSharedNotification = "provideAward";

    static inline bool isShowTAPrizeLayer = false;

    static TAPrizeLayer* create(taClassicTask& task) { return make<TAPrizeLayer>(task); }
    explicit TAPrizeLayer(taClassicTask& task) : task(task) {}
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void addTexts(Node* panel) const;
    void addButtons(Node* panel);
    void setScreenEnabled(bool enabled) const;
    void onClickButton(MenuItem* button) override;
    void shareCallBack() { giveAward(2); }
    void giveAward(int multiplier);

    taClassicTask& task;
};
