#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its children only where its stencil is or, inverted, only where it is not.
class ClippingNode : public Node {
public:
    /// The stencil is placed like a child, but is not on stage: it runs no actions.
    static ClippingNode* create(Node* stencil) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil) : stencil_(stencil) {}

    Node* getStencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// At 1, the default, the stencil's whole rectangles count; below, its pixels of higher alpha.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool clipsChildren() const override { return true; }
    ClipShape clipShape() const override;

protected:
    void beginDrawing(Canvas& canvas, Pen& pen) override;
    void endDrawing(Canvas& canvas) override;
    /// By the stencil's whole rectangles, whatever the alpha threshold.
    bool showsChildrenAt(Vec2 worldPoint) const override;

private:
    Ref<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
