#pragma once

#include "starunion/panels/StarUnionUiInterface.h"

/// The end of a game: the score, the two revives, home and a new game. Its origin is its centre.
class StarUnionGameOverUI : public StarUnionUiInterface {
public:
    static StarUnionGameOverUI* layer() { return make<StarUnionGameOverUI>(); }
    static int getRetryPrice();

    void updateRetryPrice();
    /// Reports the score, records it if it is the best, and shows it.
    void setCurScore();

private:
    void initUI() override;
    MenuItem* addReviveTile(Sprite* icon, std::string_view textKey, Color color, float y,
                            PressHandler onPress);
    static void endGame();
    void onHomeButtonEvent();
    void onNewGameButtonEvent();
    /// The revive for lucky stars.
    void onShopButtonEvent();
    void onWatchVideo();

    Label* messageLabel_ = nullptr;
    Label* scoreLabel_ = nullptr;
    Label* priceLabel_ = nullptr;
};
