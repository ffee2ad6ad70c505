/*
 * Builds a dimmed dialog with a message and two answers, and removes itself once one is pressed.
 * The layer stands at the window's centre, so its children are placed relative to that point. Both
 * answers go through makeAnswer(), which runs the caller's function first and the removal second.
 */
#include "starunion/panels/StarUnionAlertView.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"

namespace {

constexpr int kVeilZ = 1000;
constexpr int kDialogZ = 1001;
constexpr float kFontSize = 18;

}  // namespace

StarUnionAlertView* StarUnionAlertView::create(Words title, Words message, Words firstText, Words secondText,
                                               Answer onFirst, Answer onSecond) {
    auto* alert = make<StarUnionAlertView>();
    alert->enableTouch(TouchMode::Swallow);
    alert->setPosition(windowCenter());
    // The layer's origin is the window centre, so the dimmer is moved back by that much to start
    // at the window's corner.
    alert->add(makeDimmer(0), -windowCenter(), kVeilZ)->runAction(act::fadeTo(0.1F, 150));

    Sprite* dialog = alert->add(makeSprite("bg_dialog.png"), {0, 0}, kDialogZ);
    dialog->runAction(popIn());
    const auto [width, height] = dialog->getContentSize();
    dialog->add(makeLabel(std::move(title), kFontSize), {width / 2, height - 50});
    dialog->add(makeParagraph(std::move(message), 16, {width - 20, 0}), {width / 2, height - 80});

    MenuItem* first = alert->makeAnswer(std::move(firstText), std::move(onFirst));
    MenuItem* second = alert->makeAnswer(std::move(secondText), std::move(onSecond));
    // Keeps the buttons' lower edge 20 points above the dialog's: a button 40 points high is
    // centred at 40.
    dialog->add(Menu::create({first, second}), {width / 2, first->height() / 2 + 20})
        ->alignItemsHorizontally(25);
    return alert;
}

MenuItem* StarUnionAlertView::makeAnswer(Words text, Answer answer) {
    return makeButton("btn_long.png", std::move(text), kFontSize, [this, answer = std::move(answer)] {
        // Calling an empty std::function would throw, so an answer without one only closes the
        // dialog.
        if (answer) runAction(act::call(answer));
        runAction(act::call(this, &StarUnionAlertView::cleanUpCallback));
    });
}
