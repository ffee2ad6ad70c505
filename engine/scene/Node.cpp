/*
 * Keeps the tree of nodes, takes subtrees on and off the stage, and ties each node to input,
 * covers and the scheduler. Adding links a child first and then enters it as far as this node has
 * come itself; removing runs the exit while the child is still linked. Actions are jobs in the
 * scheduler, which the node counts and ends through predicates. Changes to a node's marks go up
 * through its ancestors, so each count stays the sum over a subtree.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Playback.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

bool isAction(const Job& job) {
    return job.kind == JobKind::Action;
}

}  // namespace

// With `running_` false, `registerInput` takes its removing branch. Children that someone else
// still holds must not keep a pointer to this node.
Node::~Node() {
    running_ = false;
    registerInput();
    for (Node* child : children_) child->parent_ = nullptr;
}

// The tree

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    // Leaving the old parent without cleanup lets the child's timers and actions go on after the
    // move.
    child->removeFromParent(false);
    child->parent_ = this;
    countControlsAndCovers(child->controlsAndCovers_);
    child->z_ = z;
    insertChild(child);
    if (running_) child->enter();
    // While this node is still in a transition the child is only entered; `finishEntering` reaches
    // it later with its siblings.
    if (entered_) child->finishEntering();
}

void Node::insertChild(Ref<Node> child) {
    // The upper bound lands after all equal z: adding z 0 to children of z 0, 0, 1 inserts at
    // index 2.
    const auto place =
        std::ranges::upper_bound(children_, child->z_, {}, [](const Node* node) { return node->z_; });
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // The child must outlive its hooks and the erase below, which drops the list's reference.
    child->keepThisFrame();
    child->exit();
    if (cleanup) child->cleanup();
    // The exit hook may have removed the child already.
    if (child->parent_ != this) return;
    // Read after the hooks, which may have changed what the child holds. The whole subtree's count
    // leaves this node and its ancestors.
    countControlsAndCovers(-child->controlsAndCovers_);
    child->parent_ = nullptr;
    children_.erase(std::ranges::find(children_, child, &Ref<Node>::get));
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(findChild(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Each removal erases from `children_`, hence the copy. A child that a hook has already taken
    // away fails the parent test in `removeChild`.
    for (Node* child : std::vector(children_)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Node* node) { return node->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    z_ = z;
    if (!parent_) return;
    // The list's reference may be the last one, so this one keeps the node alive between erase and
    // insert.
    const Ref<Node> self = this;
    parent_->children_.erase(std::ranges::find(parent_->children_, this, &Ref<Node>::get));
    parent_->insertChild(self);
}

// The stage. A hook may change the tree in any way, so each walk goes over a copy and looks again.

void Node::enter() {
    if (running_) return;
    // Set before any hook runs, so that a child added in `onEnter` is entered by `addChild`; the
    // walk below then finds it running and does nothing.
    running_ = true;
    paused_ = false;
    if (parent_) inOverlay_ = parent_->inOverlay_;
    registerInput();
    if (coversMenus_) director().covers().coverCame();
    onEnter();
    for (Node* child : std::vector(children_)) {
        // A hook may have taken this node off stage or moved the child elsewhere, so both are
        // tested again at each step.
        if (running_ && child->parent_ == this) child->enter();
    }
}

void Node::setCoversMenus(bool covers) {
    // Only covers on stage are reported here; for the others `enter` and `exit` do it.
    if (running_ && covers != coversMenus_)
        covers ? director().covers().coverCame() : director().covers().coverWent();
    mark(coversMenus_, covers);
}

void Node::setControl(bool control) {
    mark(control_, control);
}

void Node::setShowsWords() {
    mark(showsWords_, true);
}

void Node::mark(bool& flag, bool value) {
    // Setting a flag to the value it has must not count twice.
    if (flag != value) countControlsAndCovers(value ? 1 : -1);
    flag = value;
}

void Node::countControlsAndCovers(int change) {
    // Adding a subtree with 3 marks raises this node and each of its ancestors by 3.
    for (Node* node = this; node && change != 0; node = node->parent_) node->controlsAndCovers_ += change;
}

void Node::finishEntering() {
    if (!running_ || entered_) return;
    entered_ = true;
    onEnterTransitionDidFinish();
    for (Node* child : std::vector(children_)) child->finishEntering();
}

void Node::exit() {
    if (!running_) return;
    running_ = false;
    entered_ = false;
    registerInput();
    if (coversMenus_) director().covers().coverWent();
    onExit();
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) child->exit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_) child->cleanup();
}

// Time

void Node::runAction(const Action& action, int tag) {
    if (action.moves()) {
        // Starts from where the motions already running will end, not from the present pose, so a
        // motion begun during another builds on its end.
        Pose rest = restingPose();
        action.leave(rest);
        rest_ = rest;
    }
    auto advance = [playback = Playback(action, *this), elapsed = 0.0](Job& job, float seconds) mutable {
        // The playback is given the whole time since the start, not the step, and the job ends
        // itself once the playback reports that it is done.
        elapsed += seconds;
        if (playback.advanceTo(elapsed)) Scheduler::end(job);
    };
    Scheduler::get().start(
        *this, {.kind = JobKind::Action, .tag = tag, .moves = action.moves(), .advance = std::move(advance)});
}

Pose Node::pose() const {
    return {position_, scale_, rotation_, opacity_};
}

Pose Node::restingPose() const {
    // `rest_` is written only when a motion starts and is stale once none runs, so the present
    // pose then answers instead.
    const bool moving =
        Scheduler::count(*this, [](const Job& job) { return isAction(job) && job.moves; }) > 0;
    return moving ? rest_ : pose();
}

void Node::stopActionByTag(int tag) {
    Scheduler::endAll(*this, [tag](const Job& job) { return isAction(job) && job.tag == tag; });
}

void Node::stopAllActions() {
    Scheduler::endAll(*this, isAction);
}

int Node::numberOfRunningActions() const {
    return Scheduler::count(*this, isAction);
}

bool Node::isResting() const {
    return !running_ || paused_ || !takesInput();
}

// Input

void Node::enableTouch(TouchMode mode, int priority) {
    touchMode_ = mode;
    touchPriority_ = priority;
    // The qualified call passes over overrides in derived classes. Mode and priority are set first
    // because registering hands them on.
    Node::setTouchEnabled(true);
}

void Node::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (enabled) {
        registerInput();
    } else {
        // `registerInput` skips what is turned off, so the handler has to be removed here.
        InputDispatcher::get().removeTouchHandler(*this);
    }
}

void Node::setTouchPriority(int priority) {
    touchPriority_ = priority;
    registerInput();
}

void Node::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
    if (enabled) {
        registerInput();
    } else {
        InputDispatcher::get().removeKeyHandler(*this);
    }
}

bool Node::takesInput() const {
    return inOverlay_ || !director().isModal();
}

/// What is turned on is registered exactly while the node is on stage.
void Node::registerInput() {
    InputDispatcher& input = InputDispatcher::get();
    if (touchEnabled_)
        running_ ? input.addTouchHandler(*this, touchMode_, touchPriority_) : input.removeTouchHandler(*this);
    if (keypadEnabled_) running_ ? input.addKeyHandler(*this) : input.removeKeyHandler(*this);
}

}  // namespace engine
