#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"

namespace {

constexpr int kMagicCubePrice = 10;
constexpr float kHintDelay = 5;
constexpr float kRocketFlightSeconds = 1;

int priceOfProp(PROPTYPE kind) {
    switch (kind) {
        case kPropBomb: return g_mainLayer->GetBoomPrice();
        case kPropRocket: return g_mainLayer->GetRocketPrice();
        default: return kMagicCubePrice;
    }
}

/// Each bomb and rocket bought in a visit makes the next one dearer.
void countPurchase(PROPTYPE kind) {
    if (kind == kPropBomb) {
        ++g_mainLayer->boomUseCount;
        g_mainLayer->saveBoomUsedCount();
    } else if (kind == kPropRocket) {
        ++g_mainLayer->rocketUseCount;
        g_mainLayer->saveRocketUsedCount();
    }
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

void EndlessLayer::onPropClicked(const StageProp& prop) {
    MainLayer::trackEvent(fmt::format("{}关点击闯关{}道具", model_->stageIndex + 1, prop.eventName));
    if (guideStep_ == GuideStep::TryAProp) endGuide();
    if (!takesInput()) return;
    const bool wasArmed = armed_ == &prop;
    endProp();
    if (!wasArmed) beginProp(prop);
}

void EndlessLayer::beginProp(const StageProp& prop) {
    const bool owned = g_mainLayer->checkPropEnough(prop.kind, 1);
    const int price = owned ? 0 : priceOfProp(prop.kind);
    if (g_mainLayer->luckyStars < price) return;
    EBlock* target = model_->getOneBlock();
    if (!target) return;

    unschedule(&EndlessLayer::handleAI);
    model_->StopAILogic();
    // A group that is still selected would pass for the prop's own target and set it off.
    model_->clearSelection();
    armed_ = &prop;
    pricePaid_ = price;
    if (!owned) buyProp(prop.kind, price);
    model_->handleProp(target);
    MainLayer::trackEvent(fmt::format("点击{}图标", prop.eventName));
    showItemNote(localized(prop.noteKey));
}

void EndlessLayer::buyProp(PROPTYPE kind, int price) {
    g_mainLayer->addProp(kind, 1);
    countPurchase(kind);
    g_mainLayer->luckyStars -= price;
    g_mainLayer->saveData();
}

void EndlessLayer::endProp() {
    if (!armed_) return;
    propButtons_.at(armed_->kind)->setVisible(true);
    armed_ = nullptr;
    removeChildByTag(kItemNoteTag);
    removeChildByTag(kPropEffectTag);
    model_->clearSelection();
    BeginAI();
}

void EndlessLayer::spendArmedProp() {
    const StageProp& prop = *armed_;
    endProp();
    if (pricePaid_ > 0) showItemPrice(pricePaid_);
    MainLayer::trackEvent(fmt::format("使用{}", prop.eventName));
    if (g_mainLayer->removeProp(prop.kind, 1)) refreshProp(prop.kind);
}

Node* EndlessLayer::replacePropEffect() {
    removeChildByTag(kPropEffectTag);
    return add(Node::create(), {0, 0}, kHudZ, kPropEffectTag);
}

/// The stand-in is no button, so a tap on it is a tap off the board and disarms the prop.
void EndlessLayer::animateButton(Node& effect, const StageProp& prop, Sprite* standIn, Vec2 offset) {
    MenuItem* button = hidden(propButtons_.at(prop.kind));
    const Vec2 place = fromTop(prop.buttonX, StageProp::kButtonY);
    effect.add(standIn, place + offset);
    effect.add(makeCountLabel(prop.kind), place + button->middle());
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
    if (!fired) return animateButton(*effect, kRocketProp, scaled(makeBurningRocket(), 0.75F), {0, 2});
    const Vec2 top = GameManager::originEBlockPositionAtRow(model_->getEndRows(), col);
    rocket->runAction(
        act::sequence(act::easeSineIn(act::moveTo(kRocketFlightSeconds, top)), act::removeSelf()));
}

void EndlessLayer::BeginAI() {
    model_->StopAILogic();
    if (!armed_) scheduleOnce(&EndlessLayer::handleAI, kHintDelay);
}

void EndlessLayer::handleAI() {
    if (!model_->handleAILogic()) BeginAI();
}
