#include "app/ui/UnderPopUps.h"

#include <glm/geometric.hpp>
#include <unordered_set>

namespace {

bool holdsTheScreen(const Rect& box) {
    const Rect screen{visibleOrigin(), visibleSize()};
    return box.minX() <= screen.minX() && screen.maxX() <= box.maxX() && box.minY() <= screen.minY() &&
           screen.maxY() <= box.maxY();
}

/// A veil, a translucent colour layer or a translucent picture stretched across the screen, only dims what is
/// under it. A picture, or an opaque colour layer, hides it where it lies.
bool hidesWhatIsUnder(const Node& node, const Affine& world) {
    const Size size = node.getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    const bool isColor = dynamic_cast<const ColorLayer*>(&node) != nullptr;
    if (!isColor && node.pictureName().empty()) return false;
    return node.getOpacity() >= kOpaque || (!isColor && !holdsTheScreen(world(Rect{{0, 0}, size})));
}

/// A pop-up may lie across this much of a button that stays in sight beside it.
constexpr float kEdgeOfAButton = 0.25F;

Rect united(const Rect& one, const Rect& other) {
    const Vec2 least{std::min(one.minX(), other.minX()), std::min(one.minY(), other.minY())};
    const Vec2 most{std::max(one.maxX(), other.maxX()), std::max(one.maxY(), other.maxY())};
    return {least, {most.x - least.x, most.y - least.y}};
}

/// What is drawn, in the order it is drawn.
struct Drawing {
    struct Control {
        Node* node;
        /// How many covers were drawn before it.
        int coversBefore = 0;
        /// Where it shows a picture or a text, and where its texts are.
        std::optional<Rect> box;
        std::vector<Rect> texts;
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
        if (!control.box) return false;
        const Rect& box = *control.box;
        // The pictures are in the order drawn, so those of the layers laid after the control come last.
        const auto later = std::ranges::partition_point(
            over, [&](const Over& picture) { return picture.coversSoFar <= control.coversBefore; });
        std::vector<const Over*> across;
        for (auto picture = later; picture != over.end(); ++picture) {
            if (picture->box.intersects(box) && !frames(picture->box, box)) across.push_back(&*picture);
        }
        if (across.empty()) return false;
        const bool textCut = std::ranges::any_of(control.texts, [&](const Rect& text) {
            return std::ranges::any_of(across,
                                       [&](const Over* picture) { return isShownWithin(*picture, text); });
        });
        return textCut || liesAcrossMoreThan(across, box, kEdgeOfAButton);
    }

    /// A picture that holds the box whole about its middle is a guide's frame around it, which shows it.
    static bool frames(const Rect& picture, const Rect& box) {
        constexpr float kOffMiddle = 0.15F;
        const bool holds = picture.minX() <= box.minX() && box.maxX() <= picture.maxX() &&
                           picture.minY() <= box.minY() && box.maxY() <= picture.maxY();
        const float offMiddle = glm::distance(picture.center(), box.center());
        return holds && offMiddle <= kOffMiddle * std::min(box.size.width, box.size.height);
    }

    /// Whether the pictures lie across more than the share of the box, on a grid.
    static bool liesAcrossMoreThan(const std::vector<const Over*>& across, const Rect& box, float share) {
        constexpr int kSamplesAcross = 8;
        const int most = static_cast<int>(share * kSamplesAcross * kSamplesAcross);
        int under = 0;
        for (int row = 0; row < kSamplesAcross; ++row) {
            for (int column = 0; column < kSamplesAcross; ++column) {
                const Vec2 point{box.minX() + (column + 0.5F) * box.size.width / kSamplesAcross,
                                 box.minY() + (row + 0.5F) * box.size.height / kSamplesAcross};
                under += std::ranges::any_of(across,
                                             [&](const Over* picture) { return picture->isShownAt(point); });
                if (under > most) return true;
            }
        }
        return false;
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

/// Goes over what is shown in the order it is drawn, as drawing does: each node's place in the world is
/// carried down from its parent's, and so is whether it lies within a control or a clipping.
class Walk {
public:
    explicit Walk(const std::vector<Node*>& controls) : controls_(controls.begin(), controls.end()) {}

    void from(Node& node) {
        const Node* parent = node.getParent();
        visit(node, parent ? parent->toWorld() : Affine{}, false);
    }

    Drawing drawing;

private:
    void visit(Node& node, const Affine& outer, bool clipped) {
        if (!node.isVisible()) return;
        const Affine world = outer * node.toParent();
        clipped = clipped || node.clipsChildren();
        const bool isControl = controls_.contains(&node);
        if (isControl) {
            within_.push_back(drawing.controls.size());
            drawing.controls.push_back({&node});
        }
        const auto& children = node.getChildren();
        auto child = children.begin();
        for (; child != children.end() && (*child)->getZOrder() < 0; ++child) visit(**child, world, clipped);
        look(node, world, clipped, isControl);
        for (; child != children.end(); ++child) visit(**child, world, clipped);
        if (isControl) within_.pop_back();
    }

    /// Only what lies within a control, or after a cover, needs its box.
    void look(const Node& node, const Affine& world, bool clipped, bool isControl) {
        const auto boxOf = [&] { return world(Rect{{0, 0}, node.getContentSize()}); };
        if (isControl) drawing.controls[within_.back()].coversBefore = covers_;
        covers_ += node.coversMenus();
        if (within_.empty()) {
            if (covers_ > 0 && hidesWhatIsUnder(node, world))
                drawing.over.push_back({&node, boxOf(), covers_, clipped});
            return;
        }
        const bool showsText = !node.shownText().empty();
        if (!showsText && node.pictureName().empty()) return;
        const Rect box = boxOf();
        for (const std::size_t control : within_) {
            std::optional<Rect>& drawn = drawing.controls[control].box;
            drawn = drawn ? united(*drawn, box) : box;
            if (showsText) drawing.controls[control].texts.push_back(box);
        }
    }

    const std::unordered_set<const Node*> controls_;
    /// The controls that the node being looked at lies within, itself included.
    std::vector<std::size_t> within_;
    int covers_ = 0;
};

Drawing drawingOf(const std::vector<Node*>& controls) {
    Walk walk(controls);
    if (Scene* scene = director().getRunningScene()) walk.from(*scene);
    for (Node* child : director().overlay().getChildren()) walk.from(*child);
    return std::move(walk.drawing);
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
