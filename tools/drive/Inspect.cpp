/*
 * Lists the nodes on stage and describes them by name, class and place. Both listings take the
 * running scene first and the overlay after it, and without a scene they hold the overlay's nodes
 * alone. They return plain pointers that keep nothing alive, so a list should be used before the
 * game moves on.
 */
#include "tools/drive/Inspect.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "app/Prelude.h"
#include "engine/scene/Walk.h"

namespace drive {
namespace {

/// Gathers what is shown and lies within the frame, carrying each node's place down from its parent's.
class InSight : public Visitor {
public:
    void look(Node& node, const Place& place) override {
        const bool showsSomething = !node.pictureName().empty() || !node.shownText().empty();
        // Only a node with a picture or text of its own is dropped for being faded; a plain
        // container at zero opacity stays.
        if (showsSomething && node.getOpacity() == 0) return;
        if (toFrame_(place.transform(Rect{{0, 0}, node.getContentSize()})).intersects(frame_))
            nodes.push_back(&node);
    }

    std::vector<Node*> nodes;

private:
    Affine toFrame_ = director().sceneToFrame();
    Rect frame_{{0, 0}, director().getFrameSize()};
};

}  // namespace

std::vector<Node*> unhiddenNodes() {
    std::vector<Node*> nodes;
    const auto collect = [&](Node& node) { nodes.push_back(&node); };
    if (Scene* scene = director().getRunningScene()) scene->forEachVisible(collect);
    for (Node* child : director().overlay().getChildren()) child->forEachVisible(collect);
    return nodes;
}

std::vector<Node*> visibleNodes() {
    InSight inSight;
    if (Scene* scene = director().getRunningScene()) walkInWorld(*scene, inSight);
    for (Node* child : director().overlay().getChildren()) walkInWorld(*child, inSight);
    // A member is not moved on return by itself, so without std::move the list would be copied.
    return std::move(inSight.nodes);
}

Rect boxInFrame(const Node& node) {
    return director().sceneToFrame()(node.worldBox());
}

std::string nameOf(Node& node) {
    std::string name;
    node.forEachVisible([&](Node& shown) {
        // The walk cannot be stopped from here, so later nodes are passed over once a name is
        // found. On one node, the picture goes before the text.
        if (name.empty()) name = shown.pictureName().empty() ? shown.shownText() : shown.pictureName();
    });
    return name;
}

std::string className(const Node& node) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw type name then serves.
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full ? full.get() : typeid(node).name();
    // Searching back from the first '<' ignores scopes within template arguments:
    // "a::Box<b::Item>" becomes "Box<b::Item>".
    const auto scopeEnd = name.rfind("::", name.find('<'));
    return std::string(scopeEnd == std::string_view::npos ? name : name.substr(scopeEnd + 2));
}

}  // namespace drive
