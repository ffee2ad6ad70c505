#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene/Node.h"

namespace engine {
namespace {

ColorF toColorF(Color color, int opacity) {
    return ColorF{color.r, color.g, color.b, opacity} / 255.0F;
}

}  // namespace

void Node::stretchTo(Size size) {
    const Size own = getContentSize();
    if (own.width > 0 && own.height > 0) scale_ = {size.width / own.width, size.height / own.height};
}

Affine Node::toParent() const {
    Affine map{{scale_.x, 0}, {0, scale_.y}};
    if (rotation_ != 0) {
        const float sine = std::sin(glm::radians(rotation_));
        const float cosine = std::cos(glm::radians(rotation_));
        map = {Vec2{cosine, -sine} * scale_.x, Vec2{sine, cosine} * scale_.y};
    }
    const Vec2 pivot = anchor_ * getContentSize().topRight();
    map.origin = position_ - map(pivot);
    if (placedByCorner_) map.origin += pivot;
    return map;
}

Affine Node::toWorld() const {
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

void Node::visit(Canvas& canvas, const Pen& outer) {
    if (!isVisible()) return;
    drawTree(canvas, {.transform = outer.transform * toParent(),
                      .color = outer.color * toColorF(color_, opacity_),
                      .shader = outer.shader == Shader::Gray ? Shader::Gray : shader_,
                      .ambient = outer.ambient || ambient_});
}

void Node::drawTree(Canvas& canvas, const Pen& pen) {
    if (children_.empty()) return draw(canvas, pen);
    const Pen inner = penForChildren(pen);
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, inner);
    draw(canvas, pen);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, inner);
}

Pen Node::penForChildren(const Pen& own) const {
    Pen pen{.transform = own.transform, .ambient = own.ambient};
    if (cascadeColor_) pen.color = own.color;
    pen.color.a = cascadeOpacity_ ? own.color.a : 1;
    if (cascadeShader_) pen.shader = own.shader;
    return pen;
}

void Node::forEachVisible(const std::function<void(Node&)>& look) {
    if (!isVisible()) return;
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->forEachVisible(look);
    look(*this);
    for (; child != children_.end(); ++child) (*child)->forEachVisible(look);
}

}  // namespace engine
