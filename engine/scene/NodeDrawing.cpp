/*
 * Computes how nodes are placed and draws a subtree by walking it with a stack of pens. The maps
 * to parent and world all come from `toParentAt`, so boxes and point tests agree with each other.
 * For each node walked, `Drawing` pushes a pen for the node and one for its children, draws with
 * the first, and pops both on leaving.
 */
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Walk.h"

namespace engine {
namespace {

ColorF toColorF(Color color, int opacity) {
    return ColorF{color.r, color.g, color.b, opacity} / 255.0F;
}

}  // namespace

void Node::stretchTo(Size size) {
    const Size own = getContentSize();
    // A 50 by 20 node stretched to 100 by 10 gets scale 2 and 0.5. Without an area the scale stays
    // as it was, which avoids dividing by zero.
    if (own.width > 0 && own.height > 0) scale_ = {size.width / own.width, size.height / own.height};
}

Affine Node::toParent() const {
    return toParentAt({position_, scale_, rotation_});
}

Affine Node::toParentAt(const Pose& pose) const {
    Affine map{{pose.scale.x, 0}, {0, pose.scale.y}};
    if (pose.rotation != 0) {
        const float sine = std::sin(glm::radians(pose.rotation));
        const float cosine = std::cos(glm::radians(pose.rotation));
        // The signs make positive degrees turn clockwise with y upwards: at 90 the x axis points
        // to (0, -1).
        map = {Vec2{cosine, -sine} * pose.scale.x, Vec2{sine, cosine} * pose.scale.y};
    }
    const Vec2 pivot = anchor_ * getContentSize().topRight();
    // Puts the anchor at the position: a 100 by 50 node centred at (200, 100) with scale 2 has
    // pivot (50, 25) and origin (100, 50). Placed by its corner, it gets the unscaled pivot back,
    // giving (150, 75); at scale 1 without rotation the origin is then the position itself.
    map.origin = pose.position - map(pivot);
    if (placedByCorner_) map.origin += pivot;
    return map;
}

Affine Node::toWorld() const {
    // The right-hand map applies first: into the parent, then on to the world.
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    return toParent()(Rect{{0, 0}, getContentSize()});
}

Rect Node::worldBox() const {
    return toWorld()(Rect{{0, 0}, getContentSize()});
}

bool Node::containsWorldPoint(Vec2 point) const {
    return Rect{{0, 0}, getContentSize()}.contains(convertToNodeSpace(point));
}

const std::string& Node::pictureName() const {
    static const std::string none;
    return none;
}

bool Node::isShown() const {
    return isVisible() && (!parent_ || parent_->isShown());
}

bool Node::isShownAt(Vec2 worldPoint) const {
    if (!isVisible() || !showsChildrenAt(worldPoint)) return false;
    return !parent_ || parent_->isShownAt(worldPoint);
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
}

/// Draws what it walks over with the pens that each node passes to its children.
class Node::Drawing : public Visitor {
public:
    // The first entry stands in for the parent, so the root finds its outer pen as any child does.
    Drawing(Canvas& canvas, const Pen& outer) : canvas_(canvas) { pens_.push_back({outer, outer}); }

    bool enter(Node& node, Place& place) override {
        // A reference into `pens_`, which the push below may reallocate; it must not be used after
        // that.
        const Pen& outer = pens_.back().forChildren;
        Pen own{.transform = place.transform,
                .color = outer.color * toColorF(node.color_, node.opacity_),
                .shader = outer.shader == Shader::Gray ? Shader::Gray : node.shader_,
                .ambient = outer.ambient || node.ambient_};
        node.beginDrawing(canvas_, own);
        // `beginDrawing` may have changed the transform, and the descendants must follow it.
        place.transform = own.transform;
        pens_.push_back({own, node.penForChildren(own)});
        return true;
    }
    void look(Node& node, const Place& /*place*/) override { node.draw(canvas_, pens_.back().own); }
    void leave(Node& node, const Place& /*place*/) override {
        pens_.pop_back();
        node.endDrawing(canvas_);
    }

private:
    struct Pens {
        Pen own;
        Pen forChildren;
    };
    Canvas& canvas_;
    std::vector<Pens> pens_;
};

void Node::visit(Canvas& canvas, const Pen& outer) {
    Drawing drawing(canvas, outer);
    walk(*this, drawing, {.transform = outer.transform});
}

Pen Node::penForChildren(const Pen& own) const {
    Pen pen{.transform = own.transform, .ambient = own.ambient};
    if (cascadeColor_) pen.color = own.color;
    // Set after the colour, since copying the tint brings the node's alpha along. Without
    // cascading, a node of opacity 128 still hands its children 1.
    pen.color.a = cascadeOpacity_ ? own.color.a : 1;
    if (cascadeShader_) pen.shader = own.shader;
    return pen;
}

void Node::forEachVisible(const std::function<void(Node&)>& look) {
    struct Looking : Visitor {
        const std::function<void(Node&)>& each;
        explicit Looking(const std::function<void(Node&)>& function) : each(function) {}
        void look(Node& node, const Place& /*place*/) override { each(node); }
    };
    Looking looking(look);
    walk(*this, looking);
}

}  // namespace engine
