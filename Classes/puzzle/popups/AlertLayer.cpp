/*
 * Shows a message with one button over another window of the puzzle mode. The constructor builds
 * the dialog for its mode and covers the parent; the button closes the layer, which uncovers the
 * parent again. In Timed mode, a timer of 30 s also asks the puzzle scene for an interstitial.
 */
#include "puzzle/popups/AlertLayer.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/play/DororAvuruzScene.h"

namespace {

constexpr int kDialogZ = 1000;
constexpr float kSecondsUntilInterstitial = 30;

}  // namespace

AlertLayer::AlertLayer(AbstractWindow* parent, Words message, AlertMode mode) : PuzzlePopup(parent) {
    Node* const dialog =
        add(MainLayer::MakeDialogBg(281, 167, "text_tishi.png", true), fromTop(160, 240), kDialogZ);
    const Vec2 middle = dialog->middle();
    Label* const text = makeParagraph(std::move(message), 15, {dialog->width() - 40, 60});
    dialog->add(anchored(text, anchor::kTop), {middle.x, dialog->height() - 50});

    MenuItem* const button = makeButton("btn_long.png", {this, &AlertLayer::AlertOkClicked});
    addMenu(dialog)->add(anchored(button, anchor::kBottom), {middle.x, 15});
    if (mode == AlertMode::Plain) {
        dialog->add(makeSprite("line.png"), middle - Vec2(0, 20));
        addCaption(button, "OK", 20);
    } else {
        button->add(makeSprite("crazy/alert_back.png"), button->middle());
        dialog->add(makeSprite("star_blue.png"), {50, 45});
        scheduleOnce(&AlertLayer::askForInterstitial, kSecondsUntilInterstitial);
    }
    coverParent(true);
}

void AlertLayer::AlertOkClicked() {
    // Ignored while another pop-up covers this one.
    if (popupShown_) return;
    close();
    playSound(Sound::Button);
}

void AlertLayer::askForInterstitial() {
    // Over any other parent, such as the pause panel, the cast gives null and nothing is shown.
    if (auto* const scene = parentAs<DororAvuruzScene>()) scene->showPopAD();
}
