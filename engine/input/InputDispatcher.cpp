/*
 * Routes touches and keys to registered nodes. A press asks the touch handlers in order and
 * records which of them claim the finger; later moves and the end go to those claimers alone.
 * Handlers may add, remove or cancel while they run, so each loop over them works on a copy and
 * checks registration again before each call. The handler lists hold plain pointers, so a node
 * must be removed before it is destroyed.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

InputDispatcher& InputDispatcher::get() {
    static auto* const instance = new InputDispatcher;
    return *instance;
}

void InputDispatcher::addTouchHandler(Node& node, TouchMode mode, int priority) {
    // Pairs compare false before true, so a Swallow handler of priority 5 comes before a Leftover
    // one of -128. Within a group the lower priority number is asked first.
    const auto rank = [](const Handler& handler) {
        return std::pair(handler.mode == TouchMode::Leftover, handler.priority);
    };
    const Handler added{&node, mode, priority};
    const auto known = std::ranges::find(touchHandlers_, &node, &Handler::node);
    if (known != touchHandlers_.end()) {
        // Adding a node again unchanged keeps its place; a new mode or priority moves it.
        if (known->mode == mode && known->priority == priority) return;
        touchHandlers_.erase(known);
    }
    // lower_bound finds the first of equal rank, so among equals the latest added is asked first.
    touchHandlers_.insert(std::ranges::lower_bound(touchHandlers_, rank(added), {}, rank), added);
}

void InputDispatcher::removeTouchHandler(const Node& node) {
    std::erase_if(touchHandlers_, [&](const Handler& handler) { return handler.node == &node; });
    // Dropped from the fingers as well, so a node that is added again later does not resume a
    // touch it had claimed.
    for (auto& [id, finger] : fingers_) {
        std::erase_if(finger.claimers, [&](const Weak<Node>& claimer) { return claimer.get() == &node; });
    }
}

void InputDispatcher::addKeyHandler(Node& node) {
    if (std::ranges::count(keyHandlers_, &node) == 0) keyHandlers_.push_back(&node);
}

void InputDispatcher::removeKeyHandler(const Node& node) {
    std::erase(keyHandlers_, &node);
}

void InputDispatcher::touch(TouchPhase phase, int id, Vec2 location) {
    if (phase == TouchPhase::Began) {
        // A press for an id that is still down cancels the old touch first, so its claimers hear
        // an end.
        follow(TouchPhase::Cancelled, id, location);
        begin(id, location);
    } else {
        follow(phase, id, location);
    }
}

void InputDispatcher::cancelTouches() {
    // Starts from the front each time, because handlers may change the map; follow erases the
    // finger before it calls them.
    while (!fingers_.empty()) {
        const Touch touch = fingers_.begin()->second.touch;
        follow(TouchPhase::Cancelled, touch.id, touch.location);
    }
}

/// Who takes a press is settled as it comes: a card that it closes does not hand it on to the screen beneath.
void InputDispatcher::key(Key key) {
    std::vector<Ref<Node>> takers;
    for (Node* node : keyHandlers_) {
        if (node->takesInput()) takers.emplace_back(node);
    }
    for (Node* node : takers) {
        if (std::ranges::count(keyHandlers_, node) > 0)
            key == Key::Back ? node->onBackKey() : node->onMenuKey();
    }
}

void InputDispatcher::begin(int id, Vec2 location) {
    const Touch touch{id, location, location, location};
    fingers_[id] = {touch};
    std::vector<std::pair<Ref<Node>, TouchMode>> asked;
    for (const Handler& handler : touchHandlers_) asked.emplace_back(handler.node, handler.mode);

    for (const auto& [node, mode] : asked) {
        if (!handlesTouches(node) || !node->takesInput()) continue;
        // A Leftover handler follows the touch whatever it answers.
        if (!node->onTouchBegan(touch) && mode != TouchMode::Leftover) continue;
        // Looked up anew, since the handler may have cancelled this very touch.
        const auto finger = fingers_.find(id);
        if (finger == fingers_.end()) return;
        if (handlesTouches(node)) finger->second.claimers.emplace_back(node.get());
        if (mode == TouchMode::Swallow) return;
    }
}

void InputDispatcher::follow(TouchPhase phase, int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    // A move from x 10 to x 13 leaves previous at 10, so delta gives 3.
    found->second.touch.previous = std::exchange(found->second.touch.location, location);
    const Finger finger = found->second;
    if (phase != TouchPhase::Moved) fingers_.erase(found);

    for (const Weak<Node>& claimer : finger.claimers) {
        const Ref<Node> node = claimer.get();
        // A null claimer is skipped here too, as no handler is stored with a null node.
        if (!handlesTouches(node)) continue;
        switch (phase) {
            case TouchPhase::Moved: node->onTouchMoved(finger.touch); break;
            case TouchPhase::Ended: node->onTouchEnded(finger.touch); break;
            default: node->onTouchCancelled(finger.touch); break;
        }
    }
}

bool InputDispatcher::handlesTouches(const Node* node) const {
    return std::ranges::count(touchHandlers_, node, &Handler::node) > 0;
}

}  // namespace engine
