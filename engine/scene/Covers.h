#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Walk.h"

namespace engine {

class Node;

/// What a layer laid over the screen covers: the one rule behind what a touch may reach and what stays in
/// sight. A layer begins at a cover (`Node::setCoversMenus`), such as a pop-up's veil or its panel, and
/// holds all that is drawn from it on; what was drawn before it lies beneath.
namespace covering {

/// A layer may lie across this much of a button that stays in sight beside it. Of a text's letters it may
/// hide no more than a speck, as where a panel's rounded corner touches them. What a layer hides is where
/// its pictures' pixels hide what lies under them (`Node::hidesAt`), not their whole boxes.
inline constexpr float kEdgeOfAButton = 0.25F;
inline constexpr float kSpeckOfAText = 0.02F;
/// The leading above and below a text's letters, a share of its height each.
inline constexpr float kLeading = 0.2F;

/// Where a text's letters lie in its box.
Rect lettersOf(const Rect& text);

/// Whether the node, standing on `box` in the world, hides what lies under it where it is drawn. A veil (a
/// translucent colour layer, or a translucent picture stretched across the screen) only dims; a picture,
/// or an opaque colour layer, hides.
bool hidesWhatIsUnder(const Node& node, const Rect& box);

/// Whether a cover drawn after `node`, on the running scene or the host's overlay, lies over the point and
/// is shown there, whether or not it shows anything: what such a cover lies over is out of reach.
bool isCoveredAt(const Node& node, Vec2 point);

}  // namespace covering

/// Keeps every control beneath a layer whole or out of sight: a control that a picture of a later layer
/// would lie across in part is put aside (`Node::putAside`), and it comes back once nothing lies across
/// it. What a layer covers is weighed as it will stand at rest, so that a pop-up that grows or slides in
/// cuts across nothing on its way; while any of it still moves, what it has put aside stays aside.
/// The covers tell it as they come and go, and with none up it costs nothing.
class CoverWatch {
public:
    CoverWatch();
    ~CoverWatch();
    CoverWatch(const CoverWatch&) = delete;
    CoverWatch& operator=(const CoverWatch&) = delete;

    void coverCame() { ++coversUp_; }
    void coverWent() { coversUp_ = std::max(coversUp_ - 1, 0); }
    /// Whether there is anything to weigh: a cover up, or a control still put aside.
    bool isBusy() const { return coversUp_ > 0 || !putAside_.empty(); }
    /// Weighs the controls of each screen, drawn from its roots on in order, against its own layers. Once
    /// a step.
    void keepWhole(const std::vector<std::vector<Node*>>& screens);
    /// Forgets all it holds, bringing it back.
    void reset();

private:
    struct Weighing;

    int coversUp_ = 0;
    std::vector<Ref<Node>> putAside_;
    /// What it last weighed, and put aside as `putAside_`.
    std::unique_ptr<Weighing> weighed_;
};

}  // namespace engine
