/*
 * Builds the award panel over the hub, lowers it where it would cut through menu buttons, and pays
 * the lucky stars. Level and award are fixed at creation. The claim button removes the layer and
 * pays once, while the video button leaves the layer up until the callback pays double and
 * schedules the removal. Both paths share `paid_`, which keeps the award from being paid again. A
 * static count of the layers on stage tells when the hub may be unlocked.
 */
#include "rewards/level/LevelUpAwardLayer.h"

#include "app/Utils.h"
#include "app/ads/AdBridge.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "rewards/Popups.h"
#include "rewards/level/LevelUpAwardController.h"
#include "rewards/level/PersonalProfile.h"
#include "rewards/titles/TAchievementManager.h"

namespace {

enum ButtonTag { kClaimTag = 1, kVideoTag = 2 };

constexpr Size kPanelSize{282, 170};
constexpr int kPanelTag = 20150518;
constexpr int kPanelZ = 1001;
constexpr int kFlyingStarZ = 1002;
constexpr Color kLightGreen{173, 211, 94};
constexpr float kCoverMargin = 2;

}  // namespace

LevelUpAwardLayer* LevelUpAwardLayer::create(const LevelUpAwardController* controller) {
    const int level = static_cast<int>(Singleton<PersonalProfile>::get()->level());
    // The award is 0 for a level outside the table; the panel then offers a plain OK button and
    // pays nothing.
    return make<LevelUpAwardLayer>(level, controller->GetAwardBylevel(level));
}

bool LevelUpAwardLayer::init() {
    playSound(Sound::LevelUp);
    Node* panel = MainLayer::MakeDialogBg(kPanelSize.width, kPanelSize.height, "text_levelup.png", true);
    add(panel, fromUpperMiddle(160, 240), kPanelZ, kPanelTag);
    // Works in world coordinates, so the panel must already be placed in the layer. What is added
    // to the panel afterwards moves along with it.
    coverMenuButtons(panel);
    panel->add(makeSprite("star_3.png"), {51, 90});
    panel->add(fitted(makeLabel(localized("CongratulationsUpgrade"), byLanguage(17, 10)), 250), {141, 131});
    addAwardRow(panel);
    addButtons(panel);
    return true;
}

namespace {

/// Where a button of the menu stands once it has grown in: the award often comes up as the menu returns,
/// while its buttons are still small.
Rect restingBox(const Node& button) {
    const Size size = button.getContentSize();
    // Uses the unscaled size, so a button that is still growing counts at its full extent. A 100
    // by 40 button anchored at its centre and placed at (200, 100) has its lower left at (150,
    // 80).
    const Vec2 lowerLeft = button.getPosition() - button.getAnchorPoint() * size.topRight();
    return button.getParent()->toWorld()(Rect{lowerLeft, size});
}

}  // namespace

/// On a tall screen the panel's lower edge crosses the menu's title button and leaves its caption alone
/// below. It comes down just far enough to cover whole the buttons whose upper half it covers.
void LevelUpAwardLayer::coverMenuButtons(Node* panel) {
    std::vector<Rect> buttons;
    if (const std::optional<Rect> titleButton = titles().buttonBox()) buttons.push_back(*titleButton);
    if (const Node* menu = g_mainLayer->getChildByTag(hub_tag::kMainMenu)) {
        for (const Node* button : menu->getChildren()) buttons.push_back(restingBox(*button));
    }
    const float left = panel->worldBox().minX();
    const float right = panel->worldBox().maxX();
    float edge = panel->worldBox().minY();
    // Lowering the edge can make it cut through another button, so the passes repeat until one
    // changes nothing. The loop ends because the edge only moves down, and a button once covered
    // lies wholly above it.
    for (bool lowered = true; std::exchange(lowered, false);) {
        for (const Rect& button : buttons) {
            const bool across = button.maxX() > left && button.minX() < right;
            // Left alone are buttons beside the panel, those with their centre at or below the
            // edge, and those wholly above it. With the edge at 100, a button from 80 to 130 has
            // its centre at 105 and pulls the edge down to 78; one from 80 to 110 does not.
            if (!across || button.center().y <= edge || button.minY() >= edge) continue;
            edge = button.minY() - kCoverMargin;
            lowered = true;
        }
    }
    // Moves the panel down by the distance the edge has travelled, or by 0 if no button was in the
    // way.
    panel->setPositionY(panel->getPositionY() - (panel->worldBox().minY() - edge));
}

void LevelUpAwardLayer::addAwardRow(Node* panel) const {
    // Puts the whole row at one height. The star ends and the amount begins at x 236, so they stay
    // together however long the number is.
    const auto put = [panel](Node* node, Vec2 anchor, float x) {
        panel->add(anchored(node, anchor), {x, 90});
    };
    put(makeLabel(localized("CurrentLevel"), byLanguage(15, 10), kLightGreen), anchor::kRight, 126);
    put(makeLabel(std::to_string(level_), 15), anchor::kCenter, 136);
    put(makeLabel(localized("reward"), byLanguage(15, 11), kLightGreen), anchor::kCenter, 196);
    put(scaled(makeSprite("lucky_star.png"), 0.5), anchor::kRight, 236);
    put(makeLabel(timesText(award_), 15), anchor::kLeft, 236);
}

void LevelUpAwardLayer::addButtons(Node* panel) {
    const PressHandler press{this, &LevelUpAwardLayer::onClickButton};
    Menu* menu = addMenu(panel);
    MenuItem* claim = award_ > 0 ? scaled(makeButton("SettleAccounts/get.png", press), 0.85)
                                 : scaled(makeCaptionedButton("text_ok.png", press), 0.9);
    menu->add(claim, {141, 32}, 0, kClaimTag);
    if (award_ == 0 || !AdBridge::isVideoAvailable()) return;

    // The claim button moves left to make room, but keeps its handler: the single award stays on
    // offer beside the video.
    Utils::addGray(claim->getFace());
    claim->setPositionX(81);
    menu->add(scaled(makeButton("SettleAccounts/video_get.png", press), 0.85), {201, 32}, 0, kVideoTag);
}

void LevelUpAwardLayer::onEnter() {
    ++shownCount_;
    g_mainLayer->showPopup(true);
}

/// A second award may be waiting under this one; the hub stays locked for it.
void LevelUpAwardLayer::onExit() {
    // With two layers up, the first to leave brings the count to 1 and changes nothing; the second
    // brings it to 0 and unlocks the hub.
    if (--shownCount_ == 0) g_mainLayer->showPopup(false);
}

void LevelUpAwardLayer::onClickButton(MenuItem* button) {
    // After a watched video the layer stays up for a moment with its award already paid; `paid_`
    // turns away a press made then.
    if (paid_ || !takePress()) return;
    if (button->getTag() == kVideoTag) {
        AdBridge::getInstance()->playVideo(this, callback(this, &LevelUpAwardLayer::videoCallBack));
        return;
    }
    removeFromParent();
    pay(1);
}

void LevelUpAwardLayer::videoCallBack(float result) {
    // A video that was not watched pays nothing and leaves the layer up.
    if (paid_ || result != kVideoWatched) return;
    pay(2);
    scheduleOnce(&LevelUpAwardLayer::delayRemoveSelf, 0.1);
}

void LevelUpAwardLayer::pay(int multiplier) {
    // Set ahead of the check for an empty award, so a level without one also counts as settled.
    paid_ = true;
    if (award_ == 0) return;
    g_mainLayer->addProp(kPropLuckyStars, award_ * multiplier);
    // The star is handed to the hub, not to this layer, which is about to go or already removed.
    flyStarToBalance(g_mainLayer, fromUpperMiddle(190, 240), kFlyingStarZ);
}
