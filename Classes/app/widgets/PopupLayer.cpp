#include "app/widgets/PopupLayer.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr int kBalanceTag = 1223;
constexpr float kBalancePollInterval = 0.1F;

}  // namespace

PopupLayer* PopupLayer::create(Words text, PressHandler onYes, PressHandler onNo, bool showStars) {
    auto* popup = make<PopupLayer>();
    popup->add(scaled(makeSprite("panel_bg.png"), 1.125F), fromUpperMiddle(160, 300));
    popup->add(fitted(makeLabel(std::move(text), 20), 250), fromUpperMiddle(160, 325));
    Menu* menu = addMenu(popup);
    menu->add(makeButton("option_yes.png", std::move(onYes)), fromUpperMiddle(90, 275));
    menu->add(makeButton("option_no.png", std::move(onNo)), fromUpperMiddle(230, 275));
    if (showStars) popup->addBalance();
    return popup;
}

void PopupLayer::addBalance() {
    add(MainLayer::MakePanelBg(150, 50), fromUpperMiddle(160, 159));
    add(makeSprite("lucky_star.png"), fromUpperMiddle(120, 160));
    balance_ = add(anchored(fitted(makeLabel("", 30), 78), anchor::kLeft), fromUpperMiddle(150, 158), 0,
                   kBalanceTag);
    refreshBalance();
    schedule(&PopupLayer::refreshBalance, kBalancePollInterval);
}

void PopupLayer::refreshBalance() {
    balance_->setString(fmt::format("×  {}", g_mainLayer->luckyStars));
}
