// The hub's back and menu keys.

#include "app/text/LanguageUtil.h"
#include "app/widgets/AlertView.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"

void MainLayer::onBackKey() {
    // A guide on show takes the press first, even while the input is locked. Each press then
    // undoes one thing, so with the hammer armed the first press puts it away and only a second
    // leaves the game.
    if (passPressToGuide() || backKeyBlocked) return;
    if (inputLocked) {
        closeQuestion();
    } else if (brushMode) {
        EndColorClicked();
    } else if (getCurStateId() == StateId::Play) {
        hammerMode ? endHammer() : leaveGame();
    } else if (const MenuState* menu = getMenueState(); menu && !menu->isStarting()) {
        askToQuit();
    }
}

void MainLayer::onMenuKey() {
    if (getCurStateId() == StateId::Play && canOpenOptions()) showOptionPanel();
}

void MainLayer::askToQuit() {
    auto* question = AlertView::create(
        localized("existGameTrue"), localized("doYouWantToExistGame"), localized("confirm"),
        localized("cancel"), [] { purchase(Request::Quit); }, nullptr);
    addChild(question, hub_tag::kVeil, hub_tag::kQuestion);
}

void MainLayer::closeQuestion() {
    // The dialog unlocks the hub as it leaves.
    removeChildByTag(hub_tag::kQuestion);
    // Outside the menu a challenge goes on: closing the question there leaves its clock and labels
    // alone.
    if (eventSubMode != EventSubMode::Plain && getCurStateId() == StateId::Menu) leaveEventSubMode();
}
