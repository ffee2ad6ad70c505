#include "engine/scene/ClippingNode.h"

namespace engine {

void ClippingNode::drawTree(Canvas& canvas, const Pen& pen) {
    canvas.pushStencil(alphaThreshold_);
    if (stencil_) stencil_->visit(canvas, {.transform = pen.transform});
    canvas.applyStencil(inverted_);
    Node::drawTree(canvas, pen);
    canvas.popClip();
}

}  // namespace engine
