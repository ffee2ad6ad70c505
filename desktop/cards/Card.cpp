/*
 * Builds a veil with a titled panel and keeps to one card at a time through the director's modal
 * flag, which present raises and close lowers.
 */
#include "desktop/cards/Card.h"

#include "app/ui/Builders.h"

namespace desktop {
namespace {

constexpr int kVeilOpacity = 185;
constexpr float kOpeningSeconds = 0.2F;
constexpr float kOpeningScale = 0.85F;
constexpr Color kTitleOutline{128, 58, 40};

}  // namespace

void Card::present(Card* card) {
    if (director().isModal()) return;
    director().setModal(true);
    director().overlay().addChild(card);
}

Card::Card(const char* titleKey)
    : ColorLayer(Label::kInk, 0), panel_(add(makeSprite("host/card.png"), middle())) {
    Label* title =
        panel_->add(makeLabel(localized(titleKey), 19), {panel_->middle().x, panel_->height() - 20});
    title->setOutline(kTitleOutline);
    title->setMaxWidth(140);

    // Taken for the veil of a pop-up, it keeps the screen beneath whole.
    setCoversMenus(true);
    setKeypadEnabled(true);
    // The veil darkens from 0 to 185 in the same 0.2 seconds in which the panel grows from 0.85 to
    // full size, and the back ease carries it briefly past 1.
    runAction(act::fadeTo(kOpeningSeconds, kVeilOpacity));
    panel_->setScale(kOpeningScale);
    panel_->runAction(act::easeBackOut(act::scaleTo(kOpeningSeconds, 1)));
}

void Card::addCloseButton() {
    addMenu(panel_)->add(makeButton("host/close.png", {this, &Card::close}),
                         {panel_->width() - 18, panel_->height() - 26});
}

void Card::close() {
    removeFromParent();
    // Until the flag is down, present turns the next card away.
    director().setModal(false);
}

}  // namespace desktop
