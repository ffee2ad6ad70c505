#pragma once

#include "app/Prelude.h"

/// The clock of a challenge as a picture: two hearts cross a bridge towards each other as the time runs out.
class HeartBridge : public Sprite {
public:
    /// About the bridge's middle, with the hearts at the top of the arch.
    static constexpr float kHeightWithHearts = 64;

    static HeartBridge* create(float seconds) { return make<HeartBridge>(seconds); }
    explicit HeartBridge(float seconds);

    /// The hearts fade, once; if the score is high enough by then, one big heart comes down in their place.
    void endcall();

private:
    void endcall1();
    void endcall2();

    Sprite* leftHeart = nullptr;
    Sprite* rightHeart = nullptr;
    Sprite* bigHeart = nullptr;
    bool heartsMet = false;
};
