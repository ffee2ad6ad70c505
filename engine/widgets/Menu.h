#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

/// What a button does: any function that takes the pressed item, or nothing.
class PressHandler {
public:
    PressHandler() = default;
    PressHandler(std::nullptr_t) {}
    template <class F>
    requires(std::invocable<F&, MenuItem*> && !std::same_as<F, PressHandler>) PressHandler(F function)
        : function_(std::move(function)) {}
    template <class F>
    requires(std::invocable<F&> && !std::invocable<F&, MenuItem*>) PressHandler(F function)
        : function_([function](MenuItem*) mutable { function(); }) {}
    /// `{this, &Screen::onClose}`; does nothing once `target` is gone.
    template <class T, class Method>
    PressHandler(T* target, Method method) : PressHandler(callback(target, method)) {}

    void operator()(MenuItem* item) const {
        if (function_) function_(item);
    }

private:
    std::function<void(MenuItem*)> function_;
};

/// The pen that draws a button sunk under a finger.
Pen pressedPen(Pen pen, const Node& button);

/// Is told of every button that acts, just before its handler runs, so that whoever watches the game can
/// see which button answered a touch.
using ActivationObserver = std::function<void(MenuItem& button)>;
void setActivationObserver(ActivationObserver observer);

/// A button of a menu, anchored at its centre and as large as its face. While pressed it shows its
/// pressed face if it has one, and sinks a little together with whatever was added to it.
class MenuItem : public Node {
public:
    static MenuItem* create(const std::string& path, PressHandler handler);
    static MenuItem* create(const std::string& path, const std::string& pressedPath, PressHandler handler);
    /// Any node can be a face: a sprite, a nine-slice, a label.
    static MenuItem* create(Node* face, PressHandler handler);
    static MenuItem* create(Node* face, Node* pressedFace, PressHandler handler);
    MenuItem(Node* face, Node* pressedFace, PressHandler handler);

    Node* getFace() const { return face_; }
    void setFace(Node* face);
    void setPressedFace(Node* face);
    void setHandler(PressHandler handler) { handler_ = std::move(handler); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);
    /// Runs the handler, if the item is enabled.
    void activate();

protected:
    void beginDrawing(Canvas& canvas, Pen& pen) override;

private:
    void replaceFace(Weak<Node>& slot, Node* face);

    Weak<Node> face_;
    Weak<Node> pressedFace_;
    PressHandler handler_;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// A layer, at the origin until moved, whose `MenuItem` children can be pressed. It swallows a
/// touch that begins on a visible, enabled item over which no cover is drawn; of overlapping items the
/// first drawn wins.
class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Lines the children up, centred on the menu's position.
    void alignItemsHorizontally(float padding);
    void alignItemsVertically(float padding);

    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override { press(nullptr); }

private:
    MenuItem* itemAt(Vec2 point) const;
    void press(MenuItem* item);
    void alignItems(Vec2 direction, float padding);

    Weak<MenuItem> pressed_;
    int touchId_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
