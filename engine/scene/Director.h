#pragma once

#include <optional>
#include <vector>

#include "engine/render/GlDevice.h"
#include "engine/scene/Covers.h"
#include "engine/scene/Layer.h"

namespace engine {

/// How a scene comes in. With "slide" it pushes the old one out; with "move" it covers it.
struct Transition {
    /// The side it comes from, as a unit vector.
    Vec2 from{0, 0};
    float seconds = 0;
    bool pushesOldScene = true;

    static Transition slideFromRight(float seconds) { return {{1, 0}, seconds}; }
    static Transition slideFromLeft(float seconds) { return {{-1, 0}, seconds}; }
    static Transition slideFromTop(float seconds) { return {{0, 1}, seconds}; }
    static Transition slideFromBottom(float seconds) { return {{0, -1}, seconds}; }
    static Transition moveFromTop(float seconds) { return {{0, 1}, seconds, false}; }
};

/// Runs the stack of scenes: time, input and drawing all come through here. Game thread only.
class Director {
public:
    static Director& get();

    // The screen

    /// The surface in pixels; empty until the host has set it.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);
    /// Pixels of a picture to the point.
    float getContentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float factor) { contentScale_ = factor; }
    /// The window in points. It fills the frame without borders; what sticks out is cropped evenly.
    void setDesignResolution(Size points) { winSize_ = points; }
    Size getWinSize() const { return winSize_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return winSize_.center() - getVisibleSize().center(); }
    /// From the scene's points to the frame's pixels, counted from its top left.
    Affine sceneToFrame() const;

    // Scenes. A change takes effect between frames: the old scene exits, then the new one enters.

    void runWithScene(Scene* scene) { pushScene(scene); }
    void pushScene(Scene* scene, Transition transition = {});
    void replaceScene(Scene* scene, Transition transition = {});
    /// The last scene is never popped.
    void popScene(Transition transition = {});
    /// The incoming scene from the start of its transition; null before the first step.
    Scene* getRunningScene() const { return running_; }
    /// The running scene's first child, if there is one and it is a `T`.
    template <class T = Node>
    T* runningLayer() const {
        return running_ ? running_->firstChild<T>() : nullptr;
    }
    int sceneCount() const { return static_cast<int>(stack_.size()); }
    /// True from the request until the transition has ended. No input is taken meanwhile.
    bool isChangingScene() const { return pending_ || leaving_; }

    /// The host's own layer, drawn above every scene.
    Node& overlay();
    /// What keeps the controls beneath the covers whole.
    CoverWatch& covers() { return covers_; }
    /// While modal, everything but the overlay rests and gets no input.
    void setModal(bool modal);
    bool isModal() const { return modal_; }

    // The host's side

    /// One step of `kStepSeconds`: posted tasks, scene changes, actions, timers, then the pool.
    void step();
    /// Takes the steps that are due after that much real time, at most a few. Returns how many.
    int advance(double seconds);
    /// While paused a step runs only the posted tasks, and input is ignored.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    /// `pixel` is counted from the frame's top left.
    void touch(TouchPhase phase, int id, Vec2 pixel);
    void key(Key key);

    /// Draws the visible area into the viewport of the current GL context; returns the draw calls.
    int draw(const Viewport& viewport);
    /// The first half of `draw`, which needs no GL context.
    const Canvas& record(Size pixels);

    /// Takes every scene off the stage and releases it.
    void end();

private:
    friend class Node;

    Director() = default;
    void changeScene();
    void advanceTransition();
    void finishTransition();
    bool takesInput() const { return !paused_ && (modal_ || !isChangingScene()); }
    void recordScene(Scene& scene, Pen pen, Vec2 screensAway);
    void keepControlsWhole();

    Size frameSize_;
    Size winSize_;
    float contentScale_ = 1;

    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    Ref<Scene> leaving_;
    std::optional<Transition> pending_;
    Transition transition_;
    float transitionTime_ = 0;
    Ref<Node> overlay_;
    CoverWatch covers_;

    bool paused_ = false;
    bool modal_ = false;
    double unspentSeconds_ = 0;
    Canvas canvas_;
};

inline Director& director() {
    return Director::get();
}
inline Size winSize() {
    return director().getWinSize();
}
inline Size visibleSize() {
    return director().getVisibleSize();
}
inline Vec2 visibleOrigin() {
    return director().getVisibleOrigin();
}

}  // namespace engine
