/*
 * Cuts children to a stencil: `beginDrawing` draws the stencil between `pushStencil` and
 * `applyStencil`, and the clip then holds until `endDrawing` pops it, so the two calls must stay
 * paired.
 */
#include "engine/scene/ClippingNode.h"

namespace engine {

void ClippingNode::beginDrawing(Canvas& canvas, Pen& pen) {
    canvas.pushStencil(alphaThreshold_);
    if (stencil_) stencil_->visit(canvas, {.transform = pen.transform});
    canvas.applyStencil(inverted_);
}

void ClippingNode::endDrawing(Canvas& canvas) {
    canvas.popClip();
}

bool ClippingNode::showsChildrenAt(Vec2 worldPoint) const {
    // The stencil is drawn in the node's own space, as if it were a child.
    const Vec2 point = convertToNodeSpace(worldPoint);
    bool inStencil = false;
    if (stencil_) {
        stencil_->forEachVisible(
            [&](Node& part) { inStencil = inStencil || part.containsWorldPoint(point); });
    }
    // Without a stencil `inStencil` stays false, so children show nowhere, or everywhere when
    // inverted.
    return inStencil != inverted_;
}

ClippingNode::ClipShape ClippingNode::clipShape() const {
    ClipShape shape{.inverted = inverted_};
    if (stencil_) {
        stencil_->forEachVisible([&](Node& part) {
            shape.parts.push_back({part.toWorld(), part.getContentSize()});
        });
    }
    return shape;
}

}  // namespace engine
