/*
 * Shows how a stage ended and turns the player's choice into the next step of the game. The frame
 * and the menu are built first, since both the won and the lost variant add their parts to them.
 * Each choice button leads to one handler, which adjusts the stage index in GameManager and then
 * restarts the board or ends the game. A rescue is the exception: it asks for a video and leaves
 * both the pop-up and the index as they are.
 */
#include "stage/popups/ResultLayer.h"

#include "app/ads/AdvManager.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "stage/model/GameManager.h"

namespace {

constexpr float kWidth = 255;
constexpr float kHeight = 240;
constexpr Vec2 kMiddle{kWidth / 2, kHeight / 2};
constexpr float kLeftButtonX = kWidth / 4 - 8;
constexpr float kRightButtonX = 3 * kWidth / 4 + 8;

enum Z { kFaceZ = 1, kRibbonZ = 99, kMenuZ = 100, kTipZ = 999 };

/// The video that a rescue costs, shown as on every other video offer; the pause panels' play sign would
/// promise a plain resume.
constexpr const char* kRescueIcon = "endLess/video_icon.png";
// A picture newly used in this pop-up has to be listed here as well, or pictures() will not report
// it.
constexpr auto kPictures = std::to_array<std::string_view>(
    {"endLess/bg_stage.png", "endLess/bg_effect.png", "endLess/btnClose.png", "endLess/bg_cry.png",
     "endLess/bg_smile.png", "endLess/re_stageStars0.png", "endLess/re_stageStars1.png",
     "endLess/star_cry.png", "endLess/star_smile.png", "endLess/title_fail.png", "endLess/title_success.png",
     "endLess/bg_shader.png", "bg_gift1.png", "endLess/retryBtn.png", "endLess/retryText.png",
     "endLess/resultText.png", "endLess/continueText.png", kRescueIcon});

constexpr int kFailuresPerInterstitial = 3;
// The stars start after 0.4, 0.8 and 1.2 seconds, so the first one waits until the pop-up itself
// has grown, which takes 0.3.
constexpr float kStarInterval = 0.4F;
constexpr float kGrowSeconds = 0.3F;

// Runs once for every failed pop-up that is built, whichever button follows. The counter lives in
// AdvManager and so outlasts the pop-up: the first two failures only raise it, the third sets it
// back to 0 and asks for the interstitial.
void countFailure() {
    int& failures = AdvManager::getInstance()->failCount;
    if (++failures < kFailuresPerInterstitial) return;
    failures = 0;
    MainLayer::purchase(Request::Interstitial);
}

}  // namespace

std::span<const std::string_view> ResultLayer::pictures() {
    return kPictures;
}

bool ResultLayer::init() {
    MainLayer::hideVesko();
    container_ = add(makeNineSlice("endLess/bg_stage.png", 13, {kWidth, kHeight}), windowCenter());
    container_->setOpacity(0);
    Sprite* light = container_->add(scaled(makeSprite("endLess/bg_effect.png"), 1.3F), kMiddle + Vec2{0, 10});
    light->runAction(spinForever(30, 360));

    menu_ = addMenu(container_, kMenuZ);
    // Both variants put buttons into menu_ and pictures into container_, so neither may run before
    // these are set.
    kind_ == Kind::Cleared ? addSuccess() : addFailure();
    menu_->add(makeButton("endLess/btnClose.png", {this, &ResultLayer::onResultCancel}),
               {kWidth - 15, kHeight + 15});
    if (LanguageUtil::_currLanguageType == kLanguageSimplifiedChinese) {
        Label* tip = fitted(makeOutlinedLabel(GameManager::get()->getRandomTips(), 12), 310);
        container_->add(tip, {kWidth / 2, -40}, kTipZ);
    }
    return true;
}

void ResultLayer::onEnter() {
    setScale(0);
    runAction(act::scaleTo(kGrowSeconds, 1));
}

void ResultLayer::addFailure() {
    // Counted while the pop-up is being built, so closing it without a choice still counts as a
    // failure.
    countFailure();
    container_->add(makeSprite("endLess/bg_cry.png"), kMiddle - Vec2{0, 45});
    for (int index = 0; index < kStarsPerStage; ++index) addStar(index, false);
    addMascot("endLess/star_cry.png", "endLess/title_fail.png");

    addChoice(Choice::Retry, makeSprite("endLess/retryText.png"), kLeftButtonX);
    Sprite* caption = scaled(makeSprite("endLess/resultText.png"), 0.9F);
    MenuItem* rescue = addChoice(Choice::Rescue, caption, kRightButtonX);
    // addChoice has centred the caption on the button, so the shift has to come after it. It makes
    // room for the video icon near the left edge.
    caption->setPositionX(caption->getPositionX() + 10);
    rescue->add(scaled(makeSprite(kRescueIcon), 0.9F), {0.15F * rescue->width(), rescue->height() / 2}, 1);
}

void ResultLayer::addSuccess() {
    const GameManager* model = GameManager::get();
    container_->add(makeSprite("endLess/bg_smile.png"), kMiddle);
    for (int index = 0; index < kStarsPerStage; ++index) {
        const bool earned = index < model->getCurStageStars();
        // An unearned star gets an empty action in place of the sound: it grows in its turn, but
        // silently.
        const Action chime = earned ? act::call([] { playSound(Sound::ResultStar); }) : Action();
        scaled(addStar(index, earned), 0)
            ->runAction(
                act::sequence(act::delay((index + 1) * kStarInterval), chime, act::scaleTo(kGrowSeconds, 1)));
    }
    addMascot("endLess/star_smile.png", "endLess/title_success.png");
    MainLayer::trackEvent(fmt::format("通过闯关第{}关", model->stageIndex));

    addChoice(Choice::Replay, makeSprite("endLess/retryText.png"), kLeftButtonX);
    addChoice(Choice::Next, makeSprite("endLess/continueText.png"), kRightButtonX);
}

void ResultLayer::addMascot(std::string_view face, std::string_view title) {
    container_->add(makeSprite("endLess/bg_shader.png"), kMiddle - Vec2{0, 45});
    container_->add(makeSprite(face), kMiddle + Vec2{0, 14}, kFaceZ);
    Sprite* ribbon = container_->add(makeSprite("bg_gift1.png"), {kWidth / 2, kHeight / 3}, kRibbonZ);
    ribbon->add(makeSprite(title), {85, 32});
}

/// The three stars stand in an arch.
Sprite* ResultLayer::addStar(int index, bool earned) {
    // Index 0, 1 and 2 become side -1, 0 and 1. The outer stars tilt by 20 degrees and stand at x
    // 63.75 and 191.25, y 210; the middle one is upright at x 127.5, y 230. The arithmetic holds
    // for three stars only.
    const auto side = static_cast<float>(index - 1);
    // The format writes the flag as 0 or 1, which picks the grey or the earned picture by its file
    // name.
    Sprite* star = makeSprite(fmt::format("endLess/re_stageStars{:d}.png", earned));
    star->setRotation(20 * side);
    return container_->add(star, {kWidth / 2 + side * kWidth / 4, kHeight - 10 - 20 * std::abs(side)});
}

MenuItem* ResultLayer::addChoice(Choice choice, Sprite* caption, float x) {
    NineSlice* plate = NineSlice::create(ResourcePath::makeImagePath("endLess/retryBtn.png"));
    plate->setInsets(Insets::all(13));
    // The plate is stretched before the button is made from it, and the insets keep its corners in
    // shape.
    plate->setContentSize({1.3F * plate->width(), plate->height()});
    MenuItem* button = MenuItem::create(plate, [this, choice] { onResultConsume(choice); });
    button->add(caption, button->middle(), 1);
    return menu_->add(button, {x, 9});
}

void ResultLayer::onResultConsume(Choice choice) {
    playSound(Sound::Button);
    if (choice == Choice::Rescue) {
        // Set before the video is asked for. It stays set while the pop-up is on show, and onExit
        // clears it, so it cannot carry over to a later one.
        _isFromEndless = true;
        MainLayer::trackEvent("点击星星闯关立即拯救人数");
        MainLayer::onShowWatch();
        return;
    }
    GameManager* model = GameManager::get();
    // After a win the index already points past the cleared stage, so a replay steps back by one,
    // while Next and Retry take it as it is. The step has to come before the check below: with 50
    // stages and the last one cleared the index is 50, so Next ends the game, but Replay goes back
    // to 49 and plays on.
    if (choice == Choice::Replay) --model->stageIndex;
    if (model->stageIndex >= model->stageCount()) return model->ToGameOver();
    MainLayer::showVesko(VESKO::StageMode);
    model->resetStage();
}

void ResultLayer::onResultCancel() {
    GameManager::get()->ToGameOver();
}
