/*
 * Takes a prop from the press on its button to its use, and times the idle hint. A press first
 * puts down the prop in hand, then may arm the new one, which buys it if need be and gives the
 * model a first target. `armed_` says which prop the next taps on the board serve, and
 * `pricePaid_` what it cost. Arming stops the hint; disarming brings back the button and starts
 * the wait again.
 */
#include "app/CappedSum.h"
#include "app/ui/Builders.h"
#include "app/widgets/PropButton.h"
#include "classic/hub/MainLayer.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"

namespace {

constexpr int kMagicCubePrice = 10;
constexpr float kHintDelay = 5;
constexpr float kRocketFlightSeconds = 1;

// The caller must have checked the balance, since nothing here keeps it from falling below zero.
void buyProp(PROPTYPE kind, int price) {
    g_mainLayer->addProp(kind, 1);
    g_mainLayer->luckyStars -= price;
    g_mainLayer->saveData();
}

Sprite* makeLoop(const std::string& animation, int frameCount) {
    Sprite* sprite = Sprite::createWithFrame(animation + "001.png");
    sprite->runAction(act::repeatForever(MainLayer::LoadAnimate(animation, 1, frameCount)));
    return sprite;
}

Sprite* makeBurningBomb() {
    return makeLoop("boom", 6);
}

Sprite* makeBurningRocket() {
    return makeLoop("rocket", 2);
}

}  // namespace

void EndlessLayer::OnBoomClicked() {
    if (pressProp(kBombProp)) beginBoom();
}

void EndlessLayer::OnRocketClicked() {
    if (pressProp(kRocketProp)) beginRocket();
}

void EndlessLayer::OnMagicClicked() {
    if (pressProp(kMagicProp)) beginMagic();
}

/// Puts down the prop in hand, and answers whether the pressed one is to be armed.
bool EndlessLayer::pressProp(const StageProp& prop) {
    MainLayer::trackEvent(fmt::format("{}关点击闯关{}道具", model_->stageIndex + 1, prop.eventName));
    // The guide blocks input, so it has to end before `takesInput` is asked; the same press can
    // then arm the prop.
    if (guideStep_ == GuideStep::TryAProp) endGuide();
    if (!takesInput()) return false;
    // Remembered because `disarm` clears `armed_`. With a bomb in hand, pressing the bomb again
    // only puts it down, while pressing the rocket swaps them.
    const StageProp* inHand = armed_;
    if (inHand) disarm(*inHand);
    return inHand != &prop;
}

/// Each bomb bought in a visit makes the next one dearer, and so it is with rockets.
void EndlessLayer::beginBoom() {
    if (!arm(kBombProp, g_mainLayer->GetBoomPrice()) || pricePaid_ == 0) return;
    countUp(g_mainLayer->boomUseCount);
    g_mainLayer->saveBoomUsedCount();
}

void EndlessLayer::beginRocket() {
    if (!arm(kRocketProp, g_mainLayer->GetRocketPrice()) || pricePaid_ == 0) return;
    countUp(g_mainLayer->rocketUseCount);
    g_mainLayer->saveRocketUsedCount();
}

void EndlessLayer::beginMagic() {
    arm(kMagicProp, kMagicCubePrice);
}

/// Aims the prop at a random star, after buying one if the player has none. False if that cannot be done.
bool EndlessLayer::arm(const StageProp& prop, int price) {
    // Whatever can fail is checked before anything changes, so a refusal costs nothing. With no
    // prop owned, a price of 10 and 9 lucky stars, this ends on the next line.
    const bool owned = g_mainLayer->checkPropEnough(prop.kind, 1);
    if (!owned && g_mainLayer->luckyStars < price) return false;
    EBlock* target = model_->getOneBlock();
    if (!target) return false;

    unschedule(&EndlessLayer::handleAI);
    // Has to come before `handleProp`, as it also clears the selection and the prop's target.
    model_->StopAILogic();
    armed_ = &prop;
    pricePaid_ = owned ? 0 : price;
    // The bought prop joins the inventory and leaves it only when fired. If it is put down unused,
    // the player keeps it, and arming it again is free.
    if (!owned) buyProp(prop.kind, price);
    model_->handleProp(target);
    MainLayer::trackEvent(fmt::format("点击{}图标", prop.eventName));
    showItemNote(localized(prop.noteKey));
    return true;
}

void EndlessLayer::disarm(const StageProp& prop) {
    // Ending a prop that is not the armed one must leave the other in hand.
    if (armed_ != &prop) return;
    armed_ = nullptr;
    propButtons_.at(prop.kind)->setVisible(true);
    removeChildByTag(kItemNoteTag);
    removeChildByTag(kPropEffectTag);
    model_->clearSelection();
    BeginAI();
}

void EndlessLayer::spendArmedProp() {
    // The reference is taken first because `disarm` sets `armed_` to null. `pricePaid_` outlasts
    // it and can still be shown.
    const StageProp& prop = *armed_;
    disarm(prop);
    if (pricePaid_ > 0) showItemPrice(pricePaid_);
    MainLayer::trackEvent(fmt::format("使用{}", prop.eventName));
    removeProp(prop.kind, 1);
}

void EndlessLayer::removeProp(PROPTYPE kind, int count) {
    if (g_mainLayer->removeProp(kind, count)) refreshProp(kind);
}

Node* EndlessLayer::replacePropEffect() {
    removeChildByTag(kPropEffectTag);
    return add(Node::create(), {0, 0}, kHudZ, kPropEffectTag);
}

/// The stand-in is no button, so a tap on it is a tap off the board and disarms the prop.
void EndlessLayer::animateButton(Node& effect, const StageProp& prop, Sprite* standIn, Vec2 offset) {
    const MenuItem* button = hidden(propButtons_.at(prop.kind));
    Node* place = effect.add(anchored(Node::create(), anchor::kCenter), prop.buttonPlace());
    place->setContentSize(button->getContentSize());
    place->add(standIn, place->middle() + offset);
    addPropCount(place);
    showPropCount(place, g_mainLayer->getPropNum(prop.kind));
}

void EndlessLayer::runBoomAction(GridCell target) {
    Node* effect = replacePropEffect();
    animateButton(*effect, kBombProp, makeBurningBomb(), {2, 2.5F});
    const Vec2 place = GameManager::originEBlockPositionAtRow(target.row, target.col);
    effect->add(scaled(makeBurningBomb(), 1.1F), place + Vec2{2, 2});
}

void EndlessLayer::runMagicAction() {
    animateButton(*replacePropEffect(), kMagicProp, makeLoop("magic", 4), {0, 0});
}

void EndlessLayer::runRocketAction(int col, bool fired) {
    Node* effect = replacePropEffect();
    Sprite* rocket = effect->add(makeBurningRocket(), GameManager::originEBlockPositionAtRow(0, col));
    // While aiming, the rocket waits in row 0 of its column. Once fired, it flies to the end row
    // in one second and removes itself; disarming the rocket after this call would remove the
    // effect and cut the flight short.
    if (!fired) return animateButton(*effect, kRocketProp, scaled(makeBurningRocket(), 0.75F), {0, 2});
    const Vec2 top = GameManager::originEBlockPositionAtRow(model_->getEndRows(), col);
    rocket->runAction(
        act::sequence(act::easeSineIn(act::moveTo(kRocketFlightSeconds, top)), act::removeSelf()));
}

void EndlessLayer::BeginAI() {
    model_->BeginAILogic();
    scheduleOnce(&EndlessLayer::handleAI, kHintDelay);
}

void EndlessLayer::handleAI() {
    // With no group to show, or while the board is not at rest, the wait of five seconds starts
    // over. A hint that is shown goes on until the next `BeginAI` or `StopAILogic`.
    if (!model_->handleAILogic()) BeginAI();
}
