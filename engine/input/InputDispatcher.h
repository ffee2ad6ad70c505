#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Hands touches and keys to the nodes on stage that asked for them. Handlers may change anything,
/// these lists included, while they run.
class InputDispatcher {
public:
    static InputDispatcher& get();

    void addTouchHandler(Node& node, TouchMode mode, int priority);
    void removeTouchHandler(const Node& node);
    void addKeyHandler(Node& node);
    void removeKeyHandler(const Node& node);

    void touch(TouchPhase phase, int id, Vec2 location);
    void cancelTouches();
    void key(Key key);

private:
    struct Handler {
        Node* node;
        TouchMode mode;
        int priority;
    };
    struct Finger {
        Touch touch;
        std::vector<Weak<Node>> claimers;
    };

    void begin(int id, Vec2 location);
    void follow(TouchPhase phase, int id, Vec2 location);
    bool handlesTouches(const Node* node) const;

    /// In the order they are asked.
    std::vector<Handler> touchHandlers_;
    std::vector<Node*> keyHandlers_;
    std::map<int, Finger> fingers_;
};

}  // namespace engine
