#include "app/ui/UnderPopUps.h"

#include <glm/geometric.hpp>
#include <unordered_set>

namespace {

bool holdsTheScreen(const Rect& box) {
    const Rect screen{visibleOrigin(), visibleSize()};
    return box.minX() <= screen.minX() && screen.maxX() <= box.maxX() && box.minY() <= screen.minY() &&
           screen.maxY() <= box.maxY();
}

/// A translucent colour layer, or a translucent picture stretched across the screen.
bool isVeil(const Node& node) {
    if (node.getOpacity() >= kOpaque) return false;
    return dynamic_cast<const ColorLayer*>(&node) || holdsTheScreen(node.worldBox());
}

/// A veil only dims what is under it. A picture, or an opaque colour layer, hides it where it lies.
bool hidesWhatIsUnder(const Node& node) {
    const Size size = node.getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    if (isVeil(node)) return false;
    return !node.pictureName().empty() || dynamic_cast<const ColorLayer*>(&node);
}

using Controls = std::unordered_set<const Node*>;

bool mayBeCutOff(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (dynamic_cast<const ClippingNode*>(at) || dynamic_cast<const ScrollView*>(at)) return true;
    }
    return false;
}

/// A pop-up may lie across this much of a button that stays in sight beside it.
constexpr float kEdgeOfAButton = 0.25F;

bool isWithin(const Node& node, const Controls& controls) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (controls.contains(at)) return true;
    }
    return false;
}

Rect united(const Rect& one, const Rect& other) {
    const Vec2 least{std::min(one.minX(), other.minX()), std::min(one.minY(), other.minY())};
    const Vec2 most{std::max(one.maxX(), other.maxX()), std::max(one.maxY(), other.maxY())};
    return {least, {most.x - least.x, most.y - least.y}};
}

/// Where the control shows a picture or a text.
std::optional<Rect> drawnBox(const Node& node) {
    std::optional<Rect> box;
    if (!node.pictureName().empty() || !node.shownText().empty()) box = node.worldBox();
    for (const Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (const std::optional<Rect> inner = drawnBox(*child)) box = box ? united(*box, *inner) : *inner;
    }
    return box;
}

/// What is drawn, in the order it is drawn.
struct Drawing {
    struct Control {
        Node* node;
        /// How many covers were drawn before it.
        int coversBefore;
    };
    struct Over {
        const Node* picture;
        Rect box;
        /// How many covers were drawn up to it, its own included.
        int coversSoFar;
        /// Whether a guide's hole or a scroll view may cut it off somewhere.
        bool mayBeCutOff;

        bool isShownAt(Vec2 point) const {
            return box.contains(point) && (!mayBeCutOff || picture->isShownAt(point));
        }
    };
    std::vector<Control> controls;
    std::vector<Over> over;

    /// Whether a pop-up laid after the control lies across it: across any of a text, its own or one it
    /// holds, or across more than the edge of a button, which may stay in sight beside it.
    bool isLainAcross(const Control& control) const {
        const std::optional<Rect> box = drawnBox(*control.node);
        if (!box) return false;
        std::vector<const Over*> across;
        for (const Over& picture : over) {
            if (picture.coversSoFar > control.coversBefore && picture.box.intersects(*box) &&
                !frames(picture.box, *box))
                across.push_back(&picture);
        }
        std::vector<Rect> texts;
        textsIn(*control.node, texts);
        const bool textCut = std::ranges::any_of(texts, [&](const Rect& text) {
            return std::ranges::any_of(across,
                                       [&](const Over* picture) { return isShownWithin(*picture, text); });
        });
        return textCut || shareUnder(across, *box) > kEdgeOfAButton;
    }

    static void textsIn(const Node& node, std::vector<Rect>& texts) {
        if (!node.shownText().empty()) texts.push_back(node.worldBox());
        for (const Node* child : node.getChildren()) {
            if (child->isVisible()) textsIn(*child, texts);
        }
    }

    /// A picture that holds the box whole about its middle is a guide's frame around it, which shows it.
    static bool frames(const Rect& picture, const Rect& box) {
        constexpr float kOffMiddle = 0.15F;
        const bool holds = picture.minX() <= box.minX() && box.maxX() <= picture.maxX() &&
                           picture.minY() <= box.minY() && box.maxY() <= picture.maxY();
        const float offMiddle = glm::distance(picture.center(), box.center());
        return holds && offMiddle <= kOffMiddle * std::min(box.size.width, box.size.height);
    }

    /// The share of the box that the pictures lie across, on a grid.
    static float shareUnder(const std::vector<const Over*>& across, const Rect& box) {
        constexpr int kSamplesAcross = 8;
        if (across.empty()) return 0;
        int under = 0;
        for (int row = 0; row < kSamplesAcross; ++row) {
            for (int column = 0; column < kSamplesAcross; ++column) {
                const Vec2 point{box.minX() + (column + 0.5F) * box.size.width / kSamplesAcross,
                                 box.minY() + (row + 0.5F) * box.size.height / kSamplesAcross};
                under += std::ranges::any_of(across,
                                             [&](const Over* picture) { return picture->isShownAt(point); });
            }
        }
        return static_cast<float>(under) / (kSamplesAcross * kSamplesAcross);
    }

    /// A guide's hole or a scroll view may cut the picture off where it would lie across the box.
    static bool isShownWithin(const Over& over, const Rect& box) {
        constexpr float kStep = 2;
        if (!over.box.intersects(box)) return false;
        if (!over.mayBeCutOff) return true;
        const float left = std::max(over.box.minX(), box.minX());
        const float right = std::min(over.box.maxX(), box.maxX());
        const float bottom = std::max(over.box.minY(), box.minY());
        const float top = std::min(over.box.maxY(), box.maxY());
        for (float y = bottom + std::min(kStep, top - bottom) / 2; y < top; y += kStep) {
            for (float x = left + std::min(kStep, right - left) / 2; x < right; x += kStep) {
                if (over.isShownAt({x, y})) return true;
            }
        }
        return false;
    }
};

Drawing drawingOf(const std::vector<Node*>& list) {
    const Controls controls(list.begin(), list.end());
    Drawing drawing;
    int covers = 0;
    const auto look = [&](Node& node) {
        if (controls.contains(&node)) drawing.controls.push_back({&node, covers});
        covers += node.coversMenus();
        if (covers > 0 && hidesWhatIsUnder(node) && !isWithin(node, controls))
            drawing.over.push_back({&node, node.worldBox(), covers, mayBeCutOff(node)});
    };
    if (Scene* scene = director().getRunningScene()) scene->forEachVisible(look);
    for (Node* child : director().overlay().getChildren()) child->forEachVisible(look);
    return drawing;
}

}  // namespace

void UnderPopUps::keepWhole(const std::vector<Node*>& controls) {
    // What is put aside is drawn nowhere; brought back for the look, it shows where it would lie.
    for (const Ref<Node>& control : putAside_) control->bringBack();
    const Drawing drawing = drawingOf(controls);
    std::vector<Ref<Node>> kept;
    for (const Drawing::Control& control : drawing.controls) {
        if (!drawing.isLainAcross(control)) continue;
        control.node->putAside();
        kept.emplace_back(control.node);
    }
    putAside_ = std::move(kept);
}

void UnderPopUps::showAll() {
    for (const Ref<Node>& control : std::exchange(putAside_, {})) control->bringBack();
}

std::vector<Node*> controlsIn(Node& root, const std::function<bool(const Node&)>& isButton) {
    std::vector<Node*> controls;
    const std::function<void(Node&)> gather = [&](Node& node) {
        if (dynamic_cast<MenuItem*>(&node) || (isButton && isButton(node)) || !node.shownText().empty()) {
            controls.push_back(&node);
            return;
        }
        for (Node* child : node.getChildren()) gather(*child);
    };
    for (Node* child : root.getChildren()) gather(*child);
    return controls;
}
