#include "app/ui/UnderPopUps.h"

namespace {

bool isVeil(const Node& node) {
    return dynamic_cast<const ColorLayer*>(&node) && node.getOpacity() < kOpaque;
}

/// A veil only dims what is under it. A picture, or an opaque colour layer, hides it where it lies.
bool hidesWhatIsUnder(const Node& node) {
    const Size size = node.getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    return !node.pictureName().empty() || (dynamic_cast<const ColorLayer*>(&node) && !isVeil(node));
}

bool isWithin(const Node& node, const std::vector<Node*>& controls) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (std::ranges::find(controls, at) != controls.end()) return true;
    }
    return false;
}

Rect united(const Rect& one, const Rect& other) {
    const Vec2 least{std::min(one.minX(), other.minX()), std::min(one.minY(), other.minY())};
    const Vec2 most{std::max(one.maxX(), other.maxX()), std::max(one.maxY(), other.maxY())};
    return {least, {most.x - least.x, most.y - least.y}};
}

/// Where the control shows a picture or a text, whether or not it is hidden itself now.
std::optional<Rect> drawnBox(const Node& node) {
    std::optional<Rect> box;
    if (!node.pictureName().empty() || !node.shownText().empty()) box = node.worldBox();
    for (const Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (const std::optional<Rect> inner = drawnBox(*child)) box = box ? united(*box, *inner) : *inner;
    }
    return box;
}

struct Drawing {
    /// The controls drawn before the first cover.
    std::vector<Node*> beneath;
    /// What the pop-ups lay over them.
    std::vector<Rect> over;
};

Drawing drawingOf(const std::vector<Node*>& controls) {
    Drawing drawing;
    bool covered = false;
    const auto look = [&](Node& node) {
        covered = covered || node.coversMenus();
        if (!covered) {
            if (std::ranges::find(controls, &node) != controls.end()) drawing.beneath.push_back(&node);
        } else if (hidesWhatIsUnder(node) && !isWithin(node, controls)) {
            drawing.over.push_back(node.worldBox());
        }
    };
    if (Scene* scene = director().getRunningScene()) scene->forEachVisible(look);
    for (Node* child : director().overlay().getChildren()) child->forEachVisible(look);
    return drawing;
}

}  // namespace

void UnderPopUps::keepWhole(const std::vector<Node*>& controls) {
    const Drawing drawing = drawingOf(controls);
    const auto isLainAcross = [&](const Node& control) {
        const std::optional<Rect> box = drawnBox(control);
        return box &&
               std::ranges::any_of(drawing.over, [&](const Rect& over) { return over.intersects(*box); });
    };
    std::erase_if(hidden_, [&](const Ref<Node>& control) {
        const bool stillOurs = std::ranges::find(controls, control.get()) != controls.end();
        if (stillOurs && isLainAcross(*control)) return false;
        control->setVisible(true);
        return true;
    });
    for (Node* control : drawing.beneath) {
        if (!isLainAcross(*control)) continue;
        control->setVisible(false);
        hidden_.emplace_back(control);
    }
}

void UnderPopUps::showAll() {
    for (const Ref<Node>& control : std::exchange(hidden_, {})) control->setVisible(true);
}
