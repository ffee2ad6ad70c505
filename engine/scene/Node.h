#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/render/Canvas.h"

namespace engine {

inline constexpr int kNoTag = -1;

/// Anchors: the point of a node, as a fraction of its size, that stands at its position.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

/// An element of the scene graph. Children are placed from their parent's lower left corner.
/// Timers, actions, touches and keys work only while the node is on stage (`isRunning`).
class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    // The tree

    /// Equal z keeps the order of adding; a negative z draws behind this node. Null is ignored, and
    /// a child that has a parent moves here.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Places and adds a child, and returns it.
    template <class T>
    T* add(T* child, Vec2 position, int z = 0) {
        if (child) static_cast<Node*>(child)->Node::setPosition(position);
        addChild(child, z);
        return child;
    }
    template <class T>
    T* add(T* child, Vec2 position, int z, int tag) {
        if (child) child->setTag(tag);
        return add(child, position, z);
    }

    /// A removed node lives to the end of the frame. Cleanup ends its timers and actions and those
    /// of its descendants; without it they rest until the node is on stage again.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return parent_; }
    /// In drawing order. Copy the list before adding or removing while walking it.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    /// The first child with the tag, if it is a `T`.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return z_; }
    /// The node goes on top of its siblings of the same z.
    void setZOrder(int z);

    // Placing

    Vec2 getPosition() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    /// When set, as for layers and menus, the position is that of the lower left corner and the
    /// anchor is only the centre of scaling and turning.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    /// Scales each axis so that the node covers `size`.
    void stretchTo(Size size);
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// The size before scaling.
    virtual Size getContentSize() const { return size_; }
    void setContentSize(Size size) { size_ = size; }
    float width() const { return getContentSize().width; }
    float height() const { return getContentSize().height; }
    /// The middle of the node in its own points: where to put a child to centre it.
    Vec2 middle() const { return getContentSize().center(); }

    /// In the parent's points, scale and rotation included.
    Rect boundingBox() const;
    Rect worldBox() const;
    Affine toParent() const;
    Affine toWorld() const;
    Pose pose() const;
    /// As the node will stand once the motions now running on it have ended.
    Pose restingPose() const;
    Affine restingToParent() const { return toParentAt(restingPose()); }
    Vec2 convertToWorldSpace(Vec2 point) const { return toWorld()(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return toWorld().inverse()(worldPoint); }
    bool containsWorldPoint(Vec2 point) const;

    // Looks

    /// Whether the node is drawn: visible and not put aside.
    bool isVisible() const { return visible_ && asides_ == 0; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// A node put aside is not drawn, whatever its own visibility, which its screen may still change
    /// meanwhile: what a pop-up would lie across in part is put aside while the pop-up is up. Each
    /// `putAside` is undone by a `bringBack`, so that two pop-ups may put one node aside.
    void putAside() { ++asides_; }
    void bringBack() { asides_ = std::max(asides_ - 1, 0); }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    /// As `isShown`, and neither a scroll view nor a clipping node around the node cuts the point off.
    bool isShownAt(Vec2 worldPoint) const;
    /// A cover, such as the veil under a pop-up, keeps the buttons of the menus drawn beneath it from
    /// taking a touch that lands on it, and begins a layer that keeps what lies beneath it whole
    /// (`CoverWatch`). Plain and colour layers cover nothing unless they are made covers.
    void setCoversMenus(bool covers);
    bool coversMenus() const { return coversMenus_; }
    /// A control is shown whole or not at all under a layer laid over it, with all it holds: a button with
    /// its caption, a prop with its count. Buttons and texts are controls; a node that acts as a button
    /// of its own may be made one.
    void setControl(bool control);
    bool isControl() const { return control_ || !shownText().empty(); }
    /// Whether it is, or holds, a control, a node that may show words, or a cover: what the cover watch
    /// looks for. The rest of the tree before the first cover it need not walk.
    bool holdsControlsOrCovers() const { return controlsAndCovers_ > 0; }
    int getOpacity() const { return opacity_; }
    void setOpacity(int opacity);
    Color getColor() const { return color_; }
    void setColor(Color tint) { color_ = tint; }
    /// Opacity and tint reach the children only of a node that opts in.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    bool isCascadeOpacity() const { return cascadeOpacity_; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    Shader getShader() const { return shader_; }
    void setShader(Shader shader) { shader_ = shader; }
    /// Marks an ornament that moves by itself and that nobody waits for, such as a light that twinkles
    /// forever, together with all it holds. While only such nodes change, the host may show fewer frames.
    void setAmbient(bool ambient) { ambient_ = ambient; }

    // Time

    void runAction(const Action& action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    int numberOfRunningActions() const;
    /// Calls `update` every step.
    void scheduleUpdate() { schedule(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    virtual void update(float /*seconds*/) {}
    /// Holds this node's own timers and actions, until `resume` or its next entry.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isRunning() const { return running_; }
    bool isResting() const override;

    // Input

    /// Turns touches on. Targeted handlers are asked lowest priority first, and among equals the
    /// one registered last; a node registers on entering the stage, before its children.
    void enableTouch(TouchMode mode, int priority = 0);
    /// Turns touches on or off, keeping mode and priority: at first `TouchMode::Leftover` and 0.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setKeypadEnabled(bool enabled);
    /// False while a modal overlay covers this node.
    bool takesInput() const;

    /// True claims the touch: its moves and its end come here. Hidden nodes are asked too.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    virtual void onBackKey() {}
    virtual void onMenuKey() {}

    // Hooks. A parent's runs before its children's, and need not call the one it overrides here.

    virtual void onEnter() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

    // Drawing and inspecting

    /// Draws the node and its descendants; `outer` is the pen that its parent passes down.
    void visit(Canvas& canvas, const Pen& outer);
    /// Calls `look` on this node and its descendants in drawing order, leaving out hidden ones.
    void forEachVisible(const std::function<void(Node&)>& look);
    /// The file or frame that the node shows, if any.
    virtual const std::string& pictureName() const;
    /// Where the picture that it shows hides what lies under it, in its own points: the least box around its
    /// pixels at least half opaque. One whose pixels are not known, or a colour, fills its box.
    virtual Rect opaqueBox() const { return {{0, 0}, getContentSize()}; }
    /// Whether the pixel of its picture that the point shows, in its own points, hides what lies under it.
    virtual bool hidesAt(Vec2 point) const { return opaqueBox().contains(point); }
    /// A box, in its own points, at every point of which `hidesAt` holds: where it surely hides, told
    /// without asking point by point. Empty if it knows of none.
    virtual Rect solidBox() const { return opaqueBox(); }
    /// What `hidesAt` answers by besides the node's size and opaque box: the part of a texture shown, and
    /// how it is laid over the node. Two nodes of one size that show equal pixels hide the same points.
    struct PixelsShown {
        TexturePtr texture;
        Rect part;
        /// A stretched picture's margins: left, top, right, bottom.
        std::array<float, 4> margins{};
        bool flippedX = false;
        bool flippedY = false;
        bool operator==(const PixelsShown&) const = default;
    };
    virtual PixelsShown pixelsShown() const { return {}; }
    /// The words that the node shows, if any. A node that may show any says so (`setShowsWords`).
    virtual std::string shownText() const { return {}; }
    /// Whether it may cut off some of its children, as a scroll view or a stencil does.
    virtual bool clipsChildren() const { return false; }
    /// What `showsChildrenAt` answers by, for a node that clips its children: the boxes where it shows them,
    /// each placed in its own points, or, inverted, where it does not.
    struct ClipShape {
        struct Part {
            Affine transform;
            Size size;
            bool operator==(const Part&) const = default;
        };
        std::vector<Part> parts;
        bool inverted = false;
        bool operator==(const ClipShape&) const = default;
    };
    virtual ClipShape clipShape() const { return {.parts = {{Affine{}, getContentSize()}}}; }

protected:
    virtual void draw(Canvas& /*canvas*/, const Pen& /*pen*/) {}
    /// Before the node and its children are drawn with the pen, which it may change, as a pressed button
    /// does; a node that clips its children begins its clip here.
    virtual void beginDrawing(Canvas& /*canvas*/, Pen& /*pen*/) {}
    /// After it and its children, to end what `beginDrawing` began.
    virtual void endDrawing(Canvas& /*canvas*/) {}
    /// Whether the children are drawn at the point; a node that clips them cuts off what lies outside it.
    virtual bool showsChildrenAt(Vec2 worldPoint) const {
        return !clipsChildren() || containsWorldPoint(worldPoint);
    }
    void setCascadeShader(bool cascade) { cascadeShader_ = cascade; }
    /// For a node that may show words, whatever it shows now: it is a control while it shows any.
    void setShowsWords();

private:
    friend class Director;
    class Drawing;

    void enter();
    void finishEntering();
    void exit();
    void cleanup();
    void insertChild(Ref<Node> child);
    Node* findChild(int tag) const;
    void registerInput();
    Pen penForChildren(const Pen& own) const;
    /// Sets one of the marks that make a node count in `holdsControlsOrCovers`.
    void mark(bool& flag, bool value);
    void countControlsAndCovers(int change);
    Affine toParentAt(const Pose& pose) const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int tag_ = kNoTag;
    int z_ = 0;

    Vec2 position_{0, 0};
    Vec2 anchor_{0, 0};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    /// Where the motions running on it leave it.
    Pose rest_;
    Size size_;
    bool placedByCorner_ = false;

    bool visible_ = true;
    int asides_ = 0;
    /// The marks of this node and all it holds (`holdsControlsOrCovers`), read by a walk beside its
    /// visibility.
    int controlsAndCovers_ = 0;
    int opacity_ = kOpaque;
    Color color_ = kWhite;
    Shader shader_ = Shader::TextureColor;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool cascadeShader_ = false;
    bool ambient_ = false;
    bool coversMenus_ = false;
    bool control_ = false;
    bool showsWords_ = false;

    bool running_ = false;
    bool entered_ = false;
    bool paused_ = false;
    bool inOverlay_ = false;

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::Leftover;
    int touchPriority_ = 0;
    bool keypadEnabled_ = false;
};

}  // namespace engine
