/*
 * Builds the stage screen and runs it frame by frame. After a start delay of one second the first
 * frame starts or resumes the game; from then on each frame moves the model, shows the result once
 * the stage is over, and refreshes the labels. `inputBlocked_`, set by pop-ups and by the guide,
 * decides whether a touch goes to the model or to the guide.
 */
#include "stage/play/EndlessLayer.h"

#include "app/effects/ParticleBlockExplosion.h"
#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "stage/model/GameManager.h"
#include "stage/popups/GuideLayer.h"

namespace {

constexpr int kBurstCount = 15;
constexpr int kSparksPerBurst = 15;
constexpr int kDimmerOpacity = 128;

}  // namespace

bool EndlessLayer::init() {
    srand48(wallClock());
    model_ = GameManager::get();
    addScenery();
    addLabels();
    addButtons();
    setTouchEnabled(true);
    scheduleUpdate();
    model_->setCurLayer(this);
    logInfo("init finish");
    return true;
}

void EndlessLayer::addScenery() {
    addChild(makeBackdrop("endLess/background_layer0.png"));
    flash_ = add(hidden(makeSprite("white.png")), windowCenter(), kFlashZ);
    flash_->stretchTo(winSize());
    frames::addSheet("plist/blocks.plist");
    boardNode_ = add(BatchNode::create("plist/blocks.png"), {0, 0}, kBoardZ);
    for (int i = 0; i < kBurstCount; ++i) {
        auto* burst =
            ParticleBlockExplosion::create(kSparksPerBurst, ParticleBlockExplosion::Style::StageMode);
        // A burst that could not be created is left out, so the pool may hold fewer than 15; its
        // users go by its real size.
        if (burst) bursts_.push_back(add(burst, {0, 0}, kEffectsZ));
    }
    effectNode_ = add(Node::create(), {0, 0}, kEffectsZ);
    preloadPicturesOfPlay();
}

void EndlessLayer::onEnter() {
    g_mainLayer->showBannerBar();
    MainLayer::showVesko(VESKO::StageMode);
}

void EndlessLayer::onExit() {
    MainLayer::hideVesko();
}

void EndlessLayer::update(float seconds) {
    if (startDelay_ > 0) {
        startDelay_ -= seconds;
        return;
    }
    if (!std::exchange(started_, true)) EnterGame();
    if (guidePending) startGuide();
    model_->update(seconds);
    // Showing the result sets `inputBlocked_`, which keeps the next frame from building the pop-up
    // again.
    if (model_->stageOver && model_->clearCountdown <= 0 && !inputBlocked_) {
        showResultLayer(model_->stageCleared ? ResultLayer::Kind::Cleared : ResultLayer::Kind::Failed);
    }
    updateHud();
}

void EndlessLayer::EnterGame() {
    // A new game starts when no resume was asked for or when resuming fails. It also sets the use
    // counts of bombs and rockets back to 0.
    if (!model_->resumeRequested || !model_->resumeGame()) {
        model_->resetGame();
        g_mainLayer->boomUseCount = 0;
        g_mainLayer->rocketUseCount = 0;
        g_mainLayer->saveBoomUsedCount();
        g_mainLayer->saveRocketUsedCount();
        model_->createBlocks();
    }
    resetUI();
}

bool EndlessLayer::takesInput() const {
    return started_ && !inputBlocked_ && !model_->stageOver && model_->isBlocksNormal();
}

bool EndlessLayer::onTouchBegan(const Touch& touch) {
    if (takesInput()) {
        model_->TouchBegan(touch);
    } else {
        advanceGuide(touch);
    }
    return true;
}

void EndlessLayer::showPopup(bool dim, bool overPanel) {
    inputBlocked_ = dim;
    // The tags serve as z orders: the usual dimmer at 100 lies under the pause panel at 101, the
    // upper one at 202 covers it but stays under the result at 203. Undoing takes the same
    // `overPanel` as dimming did.
    const Tag dimmer = overPanel ? kUpperDimmerTag : kDimmerTag;
    removeChildByTag(dimmer);
    if (!dim) return;
    if (overPanel) removeChildByTag(kPausePanelTag);
    addChild(makeDimmer(kDimmerOpacity), dimmer, dimmer);
}

void EndlessLayer::showResultLayer(ResultLayer::Kind kind) {
    removeChildByTag(kResultTag);
    removeNotes();
    showPopup(true);
    addChild(ResultLayer::create(kind), kResultTag, kResultTag);
}

void EndlessLayer::closeResult() {
    removeChildByTag(kResultTag);
    showPopup(false);
}

void EndlessLayer::onPressedShop() {
    if (!takesInput()) return;
    MainLayer::trackEvent("点击闯关商城界面");
    g_mainLayer->hideBannerBar();
    MainLayer::onShop();
}

void EndlessLayer::onPressedRules() {
    if (!takesInput()) return;
    showPopup(true);
    addChild(GuideLayer::create(MoreGameType::StageMode), kRulesPageZ);
    MainLayer::hideVesko();
}
