#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// Where a node is drawn.
struct Place {
    /// From the node's points to those the walk began in.
    Affine transform;
    /// The same, with every node as it will stand once the motions now running on it have ended. Carried
    /// only by a walk that asks for it.
    Affine atRest;
    /// Whether a scroll view or a stencil, around the node or the node itself, may cut some of it off.
    bool clipped = false;
};

/// What a walk does at each node that is shown.
class Visitor {
public:
    virtual ~Visitor() = default;
    /// Whether to go into the node at all: asked before its place is worked out, so that a walk that
    /// leaves much out touches as little of it as it can.
    virtual bool visits(const Node& /*node*/) const { return true; }
    /// Before the node and its children. False leaves them out; the visitor may move the place that they
    /// are drawn in.
    virtual bool enter(Node& /*node*/, Place& /*place*/) { return true; }
    /// Where the node itself is drawn: after the children behind it, before the rest.
    virtual void look(Node& node, const Place& place) = 0;
    /// After the node and all it holds.
    virtual void leave(Node& /*node*/, const Place& /*place*/) {}
};

/// Goes over `root` and its descendants in drawing order, leaving out what is hidden or put aside, and
/// carries down each node's place from its parent's, `outer` being that of `root`'s parent.
void walk(Node& root, Visitor& visitor, const Place& outer = {}, bool carryRest = false);
/// From where `root`'s parent stands in the world, now and at rest.
void walkInWorld(Node& root, Visitor& visitor, bool carryRest = false);

}  // namespace engine
