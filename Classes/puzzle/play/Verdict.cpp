/*
 * Ends a puzzle once checkGameResult() no longer answers Open, and brings a failed one back to
 * life after a video. A failure shows its pop-up at once, while a win saves the progress first and
 * then runs through delayed steps: cheer, sweep, pop-up. The outcome is kept in result_, which
 * videoCallBack() checks before it revives anything and resurgenceState() sets back to Open.
 */
#include "app/CappedSum.h"
#include "app/ads/AdvManager.h"
#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "puzzle/popups/PStarResultLayer.h"
#include "puzzle/select/puzzleManager.h"

namespace {

constexpr int kFewestForACheer = 3;
constexpr int kWinCheer = 5;
constexpr float kCheersSoundDelay = 0.2f;
constexpr float kSweepDelay = 0.5f;
constexpr float kWinPopupDelay = 1;
/// Every second win shows an advertisement.
constexpr int kWinsPerAd = 2;

}  // namespace

void DororAvuruzScene::giveVerdict() {
    result_ = checkGameResult();
    if (result_ == PGameResult::Open) return;
    if (result_ == PGameResult::Win) {
        celebrateWin();
    } else {
        // The tag lets videoCallBack() find this pop-up again; the one for a win has none.
        addChild(PStarResultLayer::create(this, result_, stage_), kPopupZ, kFailPopupTag);
    }
    switchState(PGameState::Finished);
}

void DororAvuruzScene::celebrateWin() {
    MainLayer::trackEvent(fmt::format("通过解谜第{}关", stage_));
    puzzleManager::getInstance()->passStage(stage_);
    doCheers(kWinCheer);
    scheduleOnce(&DororAvuruzScene::playCheers, kCheersSoundDelay);
    // The sweep comes 0.5 s after the verdict and asks for the pop-up 1 s later, so that opens
    // after about 1.5 s.
    runAction(later(kSweepDelay, DelayedStep::WinAnimation));
}

void DororAvuruzScene::doCheers(int count) {
    constexpr std::array kPictures{"combo_good.png", "combo_cool.png", "combo_awesome.png",
                                   "combo_fantastic.png"};
    if (count < kFewestForACheer) return;
    removeChildByTag(kCheerTag);
    // A count of 3 gives the first picture, the 5 of a win the third, and 6 or more the last.
    Sprite* const cheer =
        makeSprite(kPictures[std::min<int>(count - kFewestForACheer, kPictures.size() - 1)]);
    add(hidden(scaled(cheer, 10)), fromTop(160, 280), kCheerZ, kCheerTag);
    cheer->runAction(act::sequence(act::delay(0.3f), act::show(), act::scaleTo(0.15f, 1), act::blink(0.6f, 6),
                                   act::delay(1), act::fadeOut(1), act::removeSelf()));
}

void DororAvuruzScene::playCheers() {
    playSound(Sound::Cheers);
}

/// Sweeps away the stones and rockets that are left.
void DororAvuruzScene::showResultAnimation() {
    bool anyPopped = false;
    for (PStar* star : stars()) {
        // A block that is already popping, for instance in the line of a rocket fired earlier in
        // this loop, must not be destroyed twice.
        if (star->state() == PStar::State::Popping) continue;
        if (isRocket(star->type())) {
            // False keeps the sweep out of the history.
            DestroyOneLine(star, false);
            continue;
        }
        createPStarParticlesAt(star->getPosition(), star->type());
        star->destroy(0);
        DestroyPstar(star);
        anyPopped = true;
    }
    if (anyPopped) playSound(Sound::Pop);
    runAction(later(kWinPopupDelay, DelayedStep::WinPopup));
}

void DororAvuruzScene::showWinPopup() {
    AdvManager* const ads = AdvManager::getInstance();
    // The wins since the last advertisement come back from a file, where they may be anything.
    ads->puzzleAdvStage = storedCount(ads->puzzleAdvStage, kWinsPerAd - 1) + 1;
    // This count is separate from the streaks that PStarResultLayer keeps for its own
    // interstitials.
    if (ads->puzzleAdvStage == kWinsPerAd) {
        ads->puzzleAdvStage = 0;
        showPopAD();
    }
    countUp(ads->puzzleVideoStage);
    // The cheer runs for about 3 s and would otherwise still lie over the board when the pop-up
    // opens.
    removeChildByTag(kCheerTag);
    addChild(PStarResultLayer::create(this, PGameResult::Win, stage_), kPopupZ);
}

void DororAvuruzScene::videoCallBack(bool watched) {
    DororAvuruzScene* const scene = _instance;
    // By the time the video ends, the scene may be gone or its puzzle no longer failed.
    if (!watched || !scene || scene->result_ != PGameResult::Fail) return;
    scene->resurgenceState(PGameState::Playing);
    scene->removeChildByTag(kFailPopupTag);
    // Removing the pop-up by its tag bypasses close(), so the scene has to be uncovered by hand.
    scene->setShowPopup(false);
    scene->addVideoProps();
    MainLayer::showVesko(VESKO::PuzzlePlay);
}

/// Goes on with the board as it stands; the next verdict follows the next change.
void DororAvuruzScene::resurgenceState(PGameState state) {
    state_ = state;
    result_ = PGameResult::Open;
    timerRunning_ = true;
}

/// One block left calls for the hammer and two for the brush; with more, chance decides.
void DororAvuruzScene::addVideoProps() {
    constexpr std::array kProps{kPropHammer, kPropBrush, kPropUndo};
    const int left = getRemainderBlocks();
    // With one block left the index is 0, the hammer; with two it is 1, the brush. Any other
    // number draws one of the three props.
    g_mainLayer->addProp(kProps[left == 1 || left == 2 ? left - 1 : lrand48() % kProps.size()], 1);
    updateItemRemainder();
}
