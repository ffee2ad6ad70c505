/*
 * Keeps a stack of scenes and turns real time into fixed steps, input into dispatched touches and
 * keys, and the scenes into one canvas. A scene request only edits the stack and leaves a pending
 * transition; a later step carries it out, so until then the running scene may differ from the top
 * of the stack. While a transition lasts, the leaving scene is held beside the running one and
 * both are drawn. Pending and leaving scenes, together with the paused and modal flags, decide
 * whether input gets through.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameThread.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputDispatcher.h"

namespace engine {
namespace {

/// After a stall the game takes this many steps and lets the rest of the time go.
constexpr int kMostStepsAtOnce = 5;

/// A display's frames are never exactly a step long; one that is this close counts as one step.
constexpr double kFrameJitter = 0.002;

float easeOutCubic(float t) {
    return 1 - std::pow(1 - t, 3.0F);
}

}  // namespace

// The instance is never deleted, so no destructor runs at program exit; `end` is what releases the
// scenes.
Director& Director::get() {
    static auto* const instance = new Director;
    return *instance;
}

// The screen

void Director::setFrameSize(Size pixels) {
    // This overwrites the design resolution too, so `setDesignResolution` has to follow each
    // change of the frame size.
    frameSize_ = pixels;
    winSize_ = pixels;
}

Size Director::getVisibleSize() const {
    if (frameSize_.width <= 0 || frameSize_.height <= 0) return winSize_;
    // A 960 by 640 window in a 1920 by 1080 frame shows 960 by 540 points, so 50 are cropped at
    // the top and 50 at the bottom.
    const float aspect = frameSize_.width / frameSize_.height;
    return {std::min(winSize_.width, winSize_.height * frameSize_.width / frameSize_.height),
            std::min(winSize_.height, winSize_.width / aspect)};
}

Affine Director::sceneToFrame() const {
    const float scale = frameSize_.width / getVisibleSize().width;
    return Affine{{scale, 0}, {0, -scale}, {0, frameSize_.height}} * Affine::translation(-getVisibleOrigin());
}

// Scenes

void Director::pushScene(Scene* scene, Transition transition) {
    if (!scene) return;
    stack_.emplace_back(scene);
    // A second request before the next step replaces this transition; only the last one plays,
    // towards whatever is then on top.
    pending_ = transition;
}

void Director::replaceScene(Scene* scene, Transition transition) {
    if (!scene) return;
    if (!stack_.empty()) {
        stack_.back()->keepThisFrame();
        stack_.pop_back();
    }
    pushScene(scene, transition);
}

void Director::popScene(Transition transition) {
    if (stack_.size() < 2) return;
    stack_.back()->keepThisFrame();
    stack_.pop_back();
    pending_ = transition;
}

void Director::changeScene() {
    if (!pending_) return;
    if (leaving_) finishTransition();
    transition_ = *std::exchange(pending_, std::nullopt);
    transitionTime_ = 0;
    const Ref<Scene> next = stack_.back();
    // A push and a pop within one step leave the same scene on top, so it neither exits nor enters
    // again.
    if (next == running_) return;

    InputDispatcher::get().cancelTouches();
    if (running_) running_->exit();
    leaving_ = std::exchange(running_, next);
    running_->enter();
    if (!leaving_ || transition_.seconds <= 0) finishTransition();
}

void Director::advanceTransition() {
    if (!leaving_) return;
    transitionTime_ += kStepSeconds;
    // Half a step of slack absorbs rounding in the sum: a transition ten steps long ends on the
    // tenth step, not the eleventh.
    if (transitionTime_ + kStepSeconds / 2 >= transition_.seconds) finishTransition();
}

void Director::finishTransition() {
    const Ref<Scene> left = std::exchange(leaving_, nullptr);
    // A scene that was merely pushed over is still on the stack and keeps its state for the pop
    // that brings it back.
    if (left && std::ranges::count(stack_, left) == 0) left->cleanup();
    running_->finishEntering();
}

Node& Director::overlay() {
    if (!overlay_) {
        overlay_ = Node::create();
        overlay_->inOverlay_ = true;
        overlay_->enter();
        overlay_->finishEntering();
    }
    return *overlay_.get();
}

void Director::setModal(bool modal) {
    if (modal && !modal_) InputDispatcher::get().cancelTouches();
    modal_ = modal;
}

void Director::end() {
    InputDispatcher::get().cancelTouches();
    if (running_) running_->exit();
    if (overlay_) overlay_->exit();
    overlay_ = nullptr;
    covers_.reset();
    running_ = leaving_ = nullptr;
    stack_.clear();
    pending_.reset();
    paused_ = modal_ = false;
    drainPool();
    Scheduler::get().sweep();
    drainPool();
    canvas_.reset({});
}

// Time and input

void Director::step() {
    // Posted tasks run before the pause is looked at, so one that calls `resume` takes effect in
    // this very step.
    runPostedTasks();
    if (!paused_) {
        if (!modal_) changeScene();
        Scheduler::get().step(kStepSeconds);
        if (!modal_) advanceTransition();
        // Requests made by actions and timers during this step are carried out here, before the
        // next drawing; those made earlier were served above.
        if (!modal_) changeScene();
        keepControlsWhole();
    }
    drainPool();
    // Only now has all that left the screen let go of its pictures.
    textures::trim();
}

int Director::advance(double seconds) {
    unspentSeconds_ += std::abs(seconds - kStepSeconds) < kFrameJitter ? kStepSeconds : seconds;
    const double due = std::floor(unspentSeconds_ / kStepSeconds);
    // All due steps are paid for, even those not taken: with 7.5 due, five run, two are dropped
    // and the half is kept.
    unspentSeconds_ -= due * kStepSeconds;
    const int steps = static_cast<int>(std::min<double>(due, kMostStepsAtOnce));
    for (int i = 0; i < steps; ++i) step();
    return steps;
}

void Director::keepControlsWhole() {
    if (!covers_.isBusy()) return;
    // A scene that is leaving still shows, with its pop-ups, beside the one coming in; the host's overlay
    // lies over both.
    std::vector<std::vector<Node*>> screens;
    for (Scene* scene : {leaving_.get(), running_.get()}) {
        if (scene) screens.push_back({scene});
    }
    // With no scene there is still one list, so that the overlay gets weighed by itself.
    if (screens.empty()) screens.emplace_back();
    if (overlay_) {
        for (std::vector<Node*>& roots : screens) roots.push_back(overlay_.get());
    }
    covers_.keepWhole(screens);
}

void Director::pause() {
    InputDispatcher::get().cancelTouches();
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
    unspentSeconds_ = 0;
}

void Director::touch(TouchPhase phase, int id, Vec2 pixel) {
    // Only the start of a touch is refused; its later phases pass, so a touch already under way
    // can still end.
    if (phase == TouchPhase::Began && !takesInput()) return;
    InputDispatcher::get().touch(phase, id, sceneToFrame().inverse()(pixel));
}

void Director::key(Key key) {
    if (takesInput()) InputDispatcher::get().key(key);
}

// Drawing

int Director::draw(const Viewport& viewport) {
    record({viewport.width, viewport.height});
    GlDevice::get().upload(canvas_);
    return GlDevice::get().draw(canvas_, viewport);
}

const Canvas& Director::record(Size pixels) {
    canvas_.reset(pixels);
    const Vec2 scale = pixels.topRight() / getVisibleSize().topRight();
    const Pen pen{Affine{{scale.x, 0}, {0, scale.y}} * Affine::translation(-getVisibleOrigin())};
    if (leaving_) {
        // The division never meets a zero, as `changeScene` keeps a leaving scene only for a
        // transition longer than that. Halfway through a slide from the right progress is 0.875:
        // the old scene stands 0.875 screens to the left, the new one 0.125 to the right.
        const float progress = easeOutCubic(transitionTime_ / transition_.seconds);
        recordScene(*leaving_.get(), pen, transition_.from * (transition_.pushesOldScene ? -progress : 0));
        recordScene(*running_.get(), pen, transition_.from * (1 - progress));
    } else if (running_) {
        running_->visit(canvas_, pen);
    }
    if (overlay_) overlay_->visit(canvas_, pen);
    return canvas_;
}

/// Each scene keeps to its own screenful, or what it parks off screen would show over the other.
void Director::recordScene(Scene& scene, Pen pen, Vec2 screensAway) {
    const Vec2 shift = glm::round(screensAway * canvas_.size().topRight());
    pen.transform.origin += shift;
    canvas_.pushScissor({shift, canvas_.size()});
    scene.visit(canvas_, pen);
    canvas_.popClip();
}

}  // namespace engine
