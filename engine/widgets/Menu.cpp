/*
 * Turns touches into button presses. A menu follows one touch at a time: while it begins and
 * moves, the item under it is marked through `press`; when it ends, the mark is cleared and the
 * item activated. The item's pressed state decides which face is visible and how its pen is
 * altered. Faces and the pressed item are held through `Weak`, so they are tested before use.
 */
#include "engine/widgets/Menu.h"

#include <glm/geometric.hpp>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.94F;
constexpr float kPressedBrightness = 0.88F;
/// Faces lie behind whatever else is added to an item.
constexpr int kFaceZ = -1;

ActivationObserver activationObserver;

}  // namespace

void setActivationObserver(ActivationObserver observer) {
    activationObserver = std::move(observer);
}

Pen pressedPen(Pen pen, const Node& button) {
    // The offset keeps the button's middle in place while it shrinks: for a middle at x = 50, 50 *
    // 0.94 + 50 * 0.06 is 50 again.
    pen.transform =
        pen.transform * Affine{{kPressedScale, 0}, {0, kPressedScale}, button.middle() * (1 - kPressedScale)};
    pen.color *= ColorF{kPressedBrightness, kPressedBrightness, kPressedBrightness, 1};
    return pen;
}

MenuItem* MenuItem::create(const std::string& path, PressHandler handler) {
    return create(Sprite::create(path), std::move(handler));
}

MenuItem* MenuItem::create(const std::string& path, const std::string& pressedPath, PressHandler handler) {
    // Equal paths give no pressed face, so the plain one stays visible during a press.
    return create(Sprite::create(path), pressedPath == path ? nullptr : Sprite::create(pressedPath),
                  std::move(handler));
}

MenuItem* MenuItem::create(Node* face, PressHandler handler) {
    return create(face, nullptr, std::move(handler));
}

MenuItem* MenuItem::create(Node* face, Node* pressedFace, PressHandler handler) {
    return make<MenuItem>(face, pressedFace, std::move(handler));
}

MenuItem::MenuItem(Node* face, Node* pressedFace, PressHandler handler) : handler_(std::move(handler)) {
    setAnchorPoint(anchor::kCenter);
    setControl(true);
    setCascadeOpacity(true);
    setCascadeColor(true);
    setFace(face);
    // A node passed as both faces is added as a child once, and serves as the plain face.
    if (pressedFace != face) setPressedFace(pressedFace);
}

void MenuItem::setFace(Node* face) {
    replaceFace(face_, face);
    if (face) setContentSize(face->getContentSize());
}

void MenuItem::setPressedFace(Node* face) {
    replaceFace(pressedFace_, face);
}

void MenuItem::replaceFace(Weak<Node>& slot, Node* face) {
    // The old face has to go while the slot still points at it. The closing `setPressed` gives the
    // new face the right visibility, even if it is swapped in the middle of a press.
    removeChild(slot);
    slot = face;
    if (face) face->setAnchorPoint(anchor::kBottomLeft);
    addChild(face, kFaceZ);
    setPressed(pressed_);
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
    if (pressedFace_) pressedFace_->setVisible(pressed);
    // Without a pressed face the plain one stays, so that the item does not vanish under the
    // finger.
    if (face_) face_->setVisible(!pressed || !pressedFace_);
}

void MenuItem::activate() {
    if (!enabled_) return;
    if (activationObserver) activationObserver(*this);
    // A copy, since the handler may replace itself.
    PressHandler{handler_}(this);
}

void MenuItem::beginDrawing(Canvas& /*canvas*/, Pen& pen) {
    if (pressed_) pen = pressedPen(pen, *this);
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    auto* const menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setCascadeOpacity(true);
    setCascadeColor(true);
    enableTouch(TouchMode::Swallow, kMenuTouchPriority);
}

void Menu::alignItemsHorizontally(float padding) {
    alignItems({1, 0}, padding);
}

void Menu::alignItemsVertically(float padding) {
    alignItems({0, -1}, padding);
}

void Menu::alignItems(Vec2 direction, float padding) {
    const auto extentOf = [=](const Node* item) {
        // Picks the size along the direction: a box of 80 by 30 along (0, -1) gives 30.
        return std::abs(glm::dot(item->boundingBox().size.topRight(), direction));
    };
    // Each item adds a padding, though there is one gap fewer than items. Sizes 40 and 60 with
    // padding 10 total 110, so the row starts at -55 and the middles fall at -35 and 25.
    float total = -padding;
    for (const Node* item : getChildren()) total += extentOf(item) + padding;
    float edge = -total / 2;
    for (Node* item : getChildren()) {
        // This places the anchor, so the gaps come out even for children anchored at their centre,
        // as a `MenuItem` is.
        item->setPosition(direction * (edge + extentOf(item) / 2));
        edge += extentOf(item) + padding;
    }
}

void Menu::setTouchEnabled(bool enabled) {
    if (!enabled) press(nullptr);
    Layer::setTouchEnabled(enabled);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A second finger is turned away while the first holds an item. Once the first has slid off,
    // nothing is pressed and a new touch may take over.
    if (pressed_ && touch.id != touchId_) return false;
    touchId_ = touch.id;
    press(itemAt(touch.location));
    return pressed_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (touch.id == touchId_) press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (touch.id != touchId_) return;
    // Taken before `press` empties `pressed_`, and held so that the item outlives its own handler
    // even if that removes it.
    const Ref<MenuItem> item = pressed_.get();
    press(nullptr);
    // Asked again here, since the menu or the item may have been disabled, hidden or removed since
    // the touch last moved.
    if (item && enabled_ && item->isRunning() && item->isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (touch.id == touchId_) press(nullptr);
}

MenuItem* Menu::itemAt(Vec2 point) const {
    if (!enabled_ || !isShownAt(point)) return nullptr;
    for (Node* child : getChildren()) {
        auto* const item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(point) &&
            !covering::isCoveredAt(*item, point))
            return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    // Releasing comes first, so pressing the same item again leaves it pressed.
    if (pressed_) pressed_->setPressed(false);
    pressed_ = item;
    if (item) item->setPressed(true);
}

}  // namespace engine
