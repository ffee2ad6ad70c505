/*
 * Puts a question together from a dialog picture, a text and two buttons that run the given
 * handlers. If stars are to be shown, `addBalance` hangs a plate below the dialog, and
 * `refreshBalance` then copies the hub's star count into it ten times a second, so the number
 * follows a change made while the question is open.
 */
#include "app/widgets/PopupLayer.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr int kBalanceTag = 1223;
constexpr float kBalancePollInterval = 0.1F;
constexpr Size kPlate{150, 50};
/// How far the balance's plate reaches under the dialog, so that it hangs from it rather than floating over
/// the menu's buttons below.
constexpr float kPlateTuck = 12;
constexpr int kBehindDialogZ = -1;

}  // namespace

PopupLayer* PopupLayer::create(Words text, PressHandler onYes, PressHandler onNo, bool showStars) {
    auto* popup = make<PopupLayer>();
    const Sprite* dialog = popup->add(scaled(makeSprite("panel_bg.png"), 1.125F), fromUpperMiddle(160, 300));
    popup->add(fitted(makeLabel(std::move(text), 20), 250), fromUpperMiddle(160, 325));
    Menu* menu = addMenu(popup);
    menu->add(makeButton("option_yes.png", std::move(onYes)), fromUpperMiddle(90, 275));
    menu->add(makeButton("option_no.png", std::move(onNo)), fromUpperMiddle(230, 275));
    if (showStars) popup->addBalance(dialog->boundingBox().minY());
    return popup;
}

void PopupLayer::addBalance(float dialogFoot) {
    const Vec2 plate = fromUpperMiddle(160, 159);
    // One shift for plate, star and number keeps them together. It puts the plate's top 12 above
    // the dialog's foot: with the foot at 200 the centre comes to 187, and half the height, 25,
    // reaches up to 212.
    const Vec2 lift{0, dialogFoot + kPlateTuck - kPlate.height / 2 - plate.y};
    add(MainLayer::MakePanelBg(kPlate.width, kPlate.height), plate + lift, kBehindDialogZ);
    add(makeSprite("lucky_star.png"), fromUpperMiddle(120, 160) + lift);
    balance_ = add(anchored(fitted(makeLabel("", 30), 78), anchor::kLeft), fromUpperMiddle(150, 158) + lift,
                   0, kBalanceTag);
    // The label starts empty, so it is filled here rather than at the first poll.
    refreshBalance();
    schedule(&PopupLayer::refreshBalance, kBalancePollInterval);
}

void PopupLayer::refreshBalance() {
    balance_->setString(fmt::format("×  {}", g_mainLayer->luckyStars));
}
