#pragma once

#include "app/Prelude.h"

/// A gift that flies to and fro past the classic board, resting in the middle. A tap on it starts a video.
class FlyVideo : public Layer {
public:
    /// The first stage number on which one may appear.
    static inline int _allowFlyStage = 1;

    static void loadFlyStage();
    static void saveFlyStage(int firstStage);
    /// The next of the waits that the floating videos of a run take in turn, in seconds.
    static int getVideoTime();

    static FlyVideo* create() { return make<FlyVideo>(); }
    bool init() override;
    void update(float seconds) override;

    /// Sends the gift off in the next frame.
    void start();
    /// Pausing holds the gift where it is; its wings go on beating.
    void pause() { active_ = false; }
    void resume() { active_ = true; }
    void stop();
    void reset() { timer_ = 0; }
    bool isActive() const { return active_; }
    bool isFlying() const { return videoSprite_ != nullptr; }

    /// The hub passes every touch on, in its own coordinates, and goes on to use it whatever happens here.
    void touchBegin(Vec2 point);

private:
    void createFlyAction(bool leftwards);
    void removeSprites();
    void fly(float seconds);
    void showResting(bool resting);

    bool active_ = false;
    /// Counts the wait for the first flight, and then each rest.
    float timer_ = 0;
    Sprite* videoSprite_ = nullptr;
    Sprite* labelSprite_ = nullptr;
    /// Points a frame; positive is leftwards.
    float speed_ = 0.8F;
    float wait_ = 0;
};
