/*
 * Takes a visitor through a tree depth first, multiplying transforms on the way down so that each
 * place builds on the one above. `walkInWorld` gathers from the ancestors what `walk` needs as its
 * outer place, then hands over to it.
 */
#include "engine/scene/Walk.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

Affine restingToWorld(const Node* node) {
    return node ? restingToWorld(node->getParent()) * node->restingToParent() : Affine{};
}

}  // namespace

void walk(Node& root, Visitor& visitor, const Place& outer, bool carryRest) {
    if (!root.isVisible() || !visitor.visits(root)) return;
    Place place{.transform = outer.transform * root.toParent(),
                .clipped = outer.clipped || root.clipsChildren()};
    if (carryRest) place.atRest = outer.atRest * root.restingToParent();
    // A refusal skips `leave` too, so a visitor that returns false must already have undone
    // whatever it began in `enter`.
    if (!visitor.enter(root, place)) return;
    const auto& children = root.getChildren();
    // Relies on children sorted by z-order: the second loop resumes where the first met a z-order
    // of 0 or more.
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        walk(**child, visitor, place, carryRest);
    visitor.look(root, place);
    for (; child != children.end(); ++child) walk(**child, visitor, place, carryRest);
    visitor.leave(root, place);
}

void walkInWorld(Node& root, Visitor& visitor, bool carryRest) {
    const Node* parent = root.getParent();
    Place outer{.transform = parent ? parent->toWorld() : Affine{}};
    for (const Node* above = parent; above; above = above->getParent())
        outer.clipped |= above->clipsChildren();
    if (carryRest) outer.atRest = restingToWorld(parent);
    walk(root, visitor, outer, carryRest);
}

}  // namespace engine
