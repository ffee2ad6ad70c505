/*
 * Shows the invitation over a veil and keeps the hub's input locked meanwhile: `init` takes the
 * lock and `onExit` gives it back.
 */
#include "app/widgets/SharePopupView.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr int kVeilOpacity = 150;

}  // namespace

SharePopupView* SharePopupView::create() {
    // Refusing while the hub is locked keeps this popup from releasing, on its way out, a lock
    // that something else had taken.
    return g_mainLayer->inputLocked ? nullptr : make<SharePopupView>();
}

bool SharePopupView::init() {
    g_mainLayer->showPopup(true);
    // The veil starts fully transparent and darkens within a tenth of a second.
    add(makeDimmer(0), {0, 0})->runAction(act::fadeTo(0.1F, kVeilOpacity));

    Sprite* body = add(makeSprite("alert_body.png"), windowCenter());
    const auto [width, height] = body->getContentSize();
    body->add(makeParagraph(localized("shareHighScore"), 14, {width - 20, 0}), {width / 2, height - 25});
    body->runAction(popIn());

    Menu* menu = addMenu(body);
    menu->add(makeButton("facebook.png", nullptr), {88, 54});
    menu->add(makeButton("twitter.png", nullptr), {198, 54});
    menu->add(makeButton("delete.png", [this] { removeFromParent(); }), {280, 136});
    return true;
}

void SharePopupView::onExit() {
    g_mainLayer->showPopup(false);
}
