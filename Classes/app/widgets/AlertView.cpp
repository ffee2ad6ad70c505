/*
 * Builds a question from a black veil, a panel and one or two buttons, all hung on one layer.
 * Creating it calls showPopup(true) on the hub and onExit calls showPopup(false), so the two must
 * stay paired. A press normally goes through answer, which queues the caller's handler and then
 * the removal as actions on the dialog itself.
 */
#include "app/widgets/AlertView.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr Size kPanelSize{270, 150};
constexpr float kFontSize = 18;
constexpr int kVeilOpacity = 150;
constexpr Color kTitleColor{255, 226, 110};

Sprite* makeVeil() {
    Sprite* veil = makeSprite("blank.png");
    veil->stretchTo(winSize());
    veil->setColor(kBlack);
    veil->setOpacity(0);
    veil->runAction(act::fadeTo(0.1F, kVeilOpacity));
    return veil;
}

Node* makePanel(Words title, Words message) {
    const auto [width, height] = kPanelSize;
    Node* panel = MainLayer::MakeDialogBg(width, height, "text_tishi.png", false);
    // Latin texts sit higher than Chinese ones, and their title makes room for that.
    const bool chinese = MainLayer::isLanguageChinese;
    // Heights count from the panel's bottom: of its 150, a Chinese title sits at 100 and its
    // message at 70, any other language at 109 and 87.
    panel->add(fitted(makeLabel(std::move(title), kFontSize, kTitleColor), width - 30),
               {width / 2, height - (chinese ? 50 : 41)});
    panel->add(makeParagraph(std::move(message), kFontSize, {width - 20, 0}),
               {width / 2, height - (chinese ? 80 : 63)});
    panel->runAction(popIn());
    return panel;
}

}  // namespace

AlertView* AlertView::create(Words title, Words message, Words firstText, Words secondText, Answer onFirst,
                             Answer onSecond, Mode mode) {
    // Tested before anything is built, so a refused call leaves the popup state alone and drops
    // both handlers unrun. Callers must allow for null.
    if (g_mainLayer->inputLocked) return nullptr;
    auto* dialog = make<AlertView>();
    dialog->onFirst_ = std::move(onFirst);
    dialog->onSecond_ = std::move(onSecond);
    dialog->setPosition(windowCenter());
    dialog->addChild(makeVeil());
    dialog->panel_ = dialog->add(makePanel(std::move(title), std::move(message)), {0, 0});
    dialog->addButtons(std::move(firstText), std::move(secondText), mode);
    g_mainLayer->showPopup(true);
    return dialog;
}

AlertView* AlertView::askToResume(Answer onNewGame, Answer onResume) {
    return create(localized("existGame"), localized("isResumeNewgame"), localized("cancel"),
                  localized("confirm"), std::move(onNewGame), std::move(onResume));
}

void AlertView::onExit() {
    g_mainLayer->showPopup(false);
}

void AlertView::addButtons(Words firstText, Words secondText, Mode mode) {
    // In CloseOnly mode the button removes the dialog directly, so onFirst_ is never called.
    const auto onFirst = mode == Mode::CloseOnly ? &AlertView::cleanUpCallback : &AlertView::button1Callback;
    MenuItem* first = makeButton("btn_long.png", std::move(firstText), kFontSize, {this, onFirst});
    menu_ = panel_->add(Menu::create({first}), {kPanelSize.width / 2, first->height() / 2 + 20});
    if (mode != Mode::TwoButtons) return;
    menu_->addChild(
        makeButton("btn_long.png", std::move(secondText), kFontSize, {this, &AlertView::button2Callback}));
    menu_->alignItemsHorizontally(25);
}

void AlertView::answer(const Answer& handler) {
    // Disabled first, since the handler only runs later and a second press in between would queue
    // it again. The removal is queued last, so the handler still finds the dialog in place.
    menu_->setEnabled(false);
    if (handler) runAction(act::call(handler));
    runAction(act::call(this, &AlertView::cleanUpCallback));
}
