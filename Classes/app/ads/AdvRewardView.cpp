/*
 * Builds a pop-up with two buttons, one paying a few stars at once and one paying for a video, and
 * lets only one reward be taken. Both ways end in `runStarFlyAnimation`, which clears `active_`
 * and flies a star, after which `addStars` credits the balance and has the view removed. Pressing
 * the video button only starts the video; its payment needs a later call of `runStarFlyAnimation`
 * without a button.
 */
#include "app/ads/AdvRewardView.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/play/DororAvuruzScene.h"

namespace {

enum Tag { kClaimTag = 1, kVideoTag };

constexpr Size kPanelSize{260, 250};
constexpr float kFlightSeconds = 0.7F;
constexpr float kLingerSeconds = 0.2F;

/// One of four amounts, from `least` up.
int randomStars(int least) {
    // `lrand48` is never negative, so the claim button gets 1 to 4 stars and the video button 4 to
    // 7.
    return least + static_cast<int>(lrand48() % 4);
}

MenuItem* makeRewardButton(std::string_view picture, int stars, PressHandler onPress) {
    MenuItem* button = makeButton(picture, std::move(onPress));
    button->add(makeOutlinedLabel(std::to_string(stars), 22), {button->width() - 20, 23}, 1);
    return button;
}

}  // namespace

bool AdvRewardView::init() {
    AdvVideoView::init();
    addBalanceHeader();
    Node* panel = add(makeNineSlice("bg_blue10.png", 24, kPanelSize), windowCenter());
    const Vec2 heart = panel->middle() + Vec2{0, 18};
    panel->add(scaled(makeSprite("endLess/bg_effect.png"), 0.9F), heart)->runAction(spinForever(12, -180));
    panel->add(makeSprite("endLess/bg_smile.png"), heart - Vec2{0, 16});
    panel->add(makeSprite("endLess/star_smile.png"), heart - Vec2{0, 6});
    addTitle(panel, "title_reward.png");
    addButtons(panel);
    return true;
}

void AdvRewardView::addButtons(Node* panel) {
    claimStars_ = randomStars(1);
    videoStars_ = randomStars(4);
    const PressHandler onReward{this, &AdvRewardView::onGetRewardStar};
    const bool videos = MainLayer::s_video_ios;
    Menu* menu = addMenu(panel, 2);
    menu->add(makeRewardButton("btn_reward1.png", claimStars_, onReward),
              {videos ? 73 : kPanelSize.width / 2, 42}, 0, kClaimTag);
    videoButton_ =
        menu->add(makeRewardButton("btn_reward2.png", videoStars_, onReward), {187, 42}, 0, kVideoTag);
    // Hidden rather than left out, because the star starts from its place when no button is passed
    // in.
    videoButton_->setVisible(videos);
    menu->add(makeButton("endLess/btnClose.png", {this, &AdvRewardView::close}),
              kPanelSize.topRight() - Vec2{10, 10});
}

void AdvRewardView::onEnter() {
    AdvVideoView::onEnter();
    onStage_ = this;
    isShowAdvRewardView = true;
}

void AdvRewardView::onExit() {
    AdvVideoView::onExit();
    onStage_ = nullptr;
    isShowAdvRewardView = false;
}

void AdvRewardView::onGetRewardStar(MenuItem* button) {
    if (!active_) return;
    const bool claim = button->getTag() == kClaimTag;
    if (dynamic_cast<DororAvuruzScene*>(getParent())) {
        MainLayer::trackEvent(claim ? "星星解谜点击星星加油站仅领取幸运星人数"
                                    : "星星解谜点击星星加油站看视频领幸运星人数");
    }
    // Starting a video leaves `active_` set, so the player can still claim or close if no reward
    // comes of it.
    claim ? runStarFlyAnimation(button) : MainLayer::onShowWatch();
}

void AdvRewardView::runStarFlyAnimation(MenuItem* button) {
    if (!std::exchange(active_, false)) return;
    const int stars = button ? claimStars_ : videoStars_;
    const Vec2 start = convertToNodeSpace((button ? button : videoButton_)->worldBox().center());
    flyStar(this, start, fromTop(270, 460) - Vec2{32, 0}, kFlightSeconds, [this, stars] { addStars(stars); });
}

void AdvRewardView::addStars(int stars) {
    g_mainLayer->addProp(kPropLuckyStars, stars);
    // The flight takes 0.7 seconds and the fading 0.6, so the view leaves about 1.5 seconds after
    // the star set out.
    scheduleOnce(&AdvRewardView::hideRewardView, kLingerSeconds);
}

void AdvRewardView::close() {
    // Once the reward is taken the view has to stay, because `addStars` runs as an action of the
    // flying star, which is its child.
    if (active_) AdvVideoView::close();
}
