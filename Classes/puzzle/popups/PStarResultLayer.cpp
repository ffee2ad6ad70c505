/*
 * Shows the end of a puzzle with a face, a title and the buttons that fit the outcome. The
 * constructor builds everything from won_ and stage_, then counts the result towards an
 * interstitial and covers the scene. Leaving, going on and trying again pass through
 * obButtonClicked() to the puzzle scene, while the video button has a handler of its own. Two
 * static flags tell the rest of the game that the pop-up is open and whether its buttons are
 * blocked.
 */
#include "puzzle/popups/PStarResultLayer.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "puzzle/select/puzzleManager.h"

namespace {

constexpr int kAchievementStage = 35;
constexpr int kPuzzleAchievement = 5;
constexpr int kWinsPerInterstitial = 2;
constexpr int kFailsPerInterstitial = 3;
constexpr float kSecondsPerTurn = 30;

// The names are written out again where the pictures are used below, so a change there has to be
// made here too. The array has static storage, which keeps the span from pictures() valid.
constexpr auto kPictures = std::to_array<std::string_view>(
    {"bg_gift.png", "endLess/bg_smile.png", "endLess/star_smile.png", "endLess/star_cry.png", "bg_gift1.png",
     "crazy/puzzle_fail.png", "crazy/puzzle_success.png", "endLess/title_success.png", "endLess/btnClose.png",
     "btn_puzzle_retry.png", "free_puzzle_video.png", "free_puzzle_video_props.png", "endLess/retryBtn.png",
     "endLess/continueText.png", "text_complate.png"});

constexpr std::array tips{
    "画笔道具可以改变星星的颜色！", "撤销道具一次只可以撤销一步哦！", "多多使用道具有助通关！",
    "点击时要想好下一步的操作哦！", "设置里可以切换消除模式！",       "暂停界面可以切换消除模式！",
    "开动你的脑筋吧加油星星达人！", "锤子道具可以砸掉一颗星星哦！",   "每个关卡都有不同变化哦！",
    "消除时要注意单个星星哦！",
};

/// Results of one kind in a row since the last interstitial, over the whole run.
int winStreak = 0;
int failStreak = 0;

}  // namespace

std::span<const std::string_view> PStarResultLayer::pictures() {
    return kPictures;
}

PStarResultLayer::PStarResultLayer(AbstractWindow* parent, PGameResult result, int stage)
    : PuzzlePopup(parent), won_(result == PGameResult::Win), stage_(stage) {
    MainLayer::hideVesko();
    _isShowLayer = true;
    if (won_ && stage == kAchievementStage) MainLayer::unlockAchievement(kPuzzleAchievement);
    setScale(DororAvuruzScene::_scaleSize);

    // The light has to come before the buttons, which are placed from its position.
    Sprite* const light = add(makeSprite("bg_gift.png"), middle() + Vec2(0, 20));
    light->runAction(spinForever(kSecondsPerTurn, 360));
    addFace();
    addButtons(*light);
    paceInterstitials();
    if (MainLayer::isLanguageChinese) addTip();
    coverParent(true);
}

void PStarResultLayer::onExit() {
    // Both flags are static and outlive the pop-up. A leftover _isTouch would block the buttons of
    // the next one.
    _isShowLayer = _isTouch = false;
}

bool PStarResultLayer::isLastStage() const {
    // Stages count from 1, so the last one equals the number of stages.
    return stage_ == puzzleManager::kStageCount;
}

void PStarResultLayer::addFace() {
    const char* title = "crazy/puzzle_fail.png";
    if (won_) {
        title = isLastStage() ? "endLess/title_success.png" : "crazy/puzzle_success.png";
        add(makeSprite("endLess/bg_smile.png"), middle());
    } else {
        const float share = LanguageUtil::_currLanguageType == kLanguageEnglish ? 0.7f : 0.75f;
        add(makeOutlinedLabel(localized("clearallstar"), 14), {width() / 2, share * height()});
    }
    Sprite* const face = makeSprite(won_ ? "endLess/star_smile.png" : "endLess/star_cry.png");
    add(face, middle() + Vec2(0, 25));
    // The ribbon hangs on the face and the title on the ribbon, so all three move together.
    Sprite* const ribbon = face->add(makeSprite("bg_gift1.png"), {face->width() / 2, 12});
    ribbon->add(makeSprite(title), ribbon->middle() + Vec2(0, 5));
}

void PStarResultLayer::addButtons(const Node& light) {
    const auto pressing = [this](Button button) { return [this, button] { obButtonClicked(button); }; };
    // The light stands 20 points above the middle. Retry, 145 below the light, is thus 125 below
    // the middle, and the video button 80 below it.
    const Vec2 centre = light.getPosition();
    Menu* const menu = addMenu(this);
    menu->add(makeButton("endLess/btnClose.png", pressing(Button::Close)),
              centre + Vec2(100, light.height() / 2 - 20));
    if (won_) {
        // Main means the next stage after a win and another try after a failure; obButtonClicked()
        // tells them apart by won_.
        menu->add(makeNextButton(pressing(Button::Main)), middle() - Vec2(0, 120));
        return;
    }
    menu->add(makeButton("btn_puzzle_retry.png", pressing(Button::Main)), centre - Vec2(0, 145));
    MenuItem* const video = makeButton("free_puzzle_video.png", {this, &PStarResultLayer::showVideoView});
    menu->add(video, centre - Vec2(0, 100));
    video->add(makeSprite("free_puzzle_video_props.png"), {video->width() - 10, video->height() - 6.5f}, 2);
}

MenuItem* PStarResultLayer::makeNextButton(PressHandler onPress) const {
    NineSlice* const plate = makeNineSlice("endLess/retryBtn.png", 13, {});
    // Only the width is stretched: a picture 100 wide and 40 high makes a plate of 130 by 40.
    plate->setContentSize({1.3f * plate->getPictureSize().width, plate->getPictureSize().height});
    plate->add(makeSprite(isLastStage() ? "text_complate.png" : "endLess/continueText.png"), plate->middle());
    return MenuItem::create(plate, std::move(onPress));
}

void PStarResultLayer::addTip() {
    add(makeOutlinedLabel(fmt::format("小提示：{}", tips[lrand48() % tips.size()]), 12),
        middle() - Vec2(0, 175));
}

void PStarResultLayer::paceInterstitials() {
    int& streak = won_ ? winStreak : failStreak;
    (won_ ? failStreak : winStreak) = 0;
    // The second win in a row or the third failure gets through and starts the count again. Win,
    // failure, win shows nothing, because each result clears the streak of the other kind.
    if (++streak < (won_ ? kWinsPerInterstitial : kFailsPerInterstitial)) return;
    streak = 0;
    if (auto* const scene = parentAs<DororAvuruzScene>()) scene->showPopAD();
}

void PStarResultLayer::obButtonClicked(Button button) {
    auto* const scene = parentAs<DororAvuruzScene>();
    if (_isTouch || !scene) return;
    playSound(Sound::Button);
    // Close leaves the puzzle for the menu; it does not merely put the pop-up away.
    if (button == Button::Close) return scene->backToMenu();

    close();
    MainLayer::showVesko(VESKO::PuzzlePlay);
    if (won_) return scene->starNextStage();
    MainLayer::trackEvent(fmt::format("再次挑战解{}关", stage_));
    scene->restartStage(false);
}

void PStarResultLayer::showVideoView() {
    // The pop-up stays open under the offer. If the video is watched,
    // DororAvuruzScene::videoCallBack() removes it.
    if (_isTouch) return;
    MainLayer::_isGiftStar = false;
    MainLayer::onShowWatch();
    playSound(Sound::Button);
}
