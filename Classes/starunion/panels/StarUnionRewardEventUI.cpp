/*
 * Shows a reward of lucky stars and pays it when the button is pressed. The amount on show and the
 * amount paid come by different ways: setLuckstarX() only writes the label, while the payment
 * reads starUnion().rewardAmount. Whoever opens the panel has to pass that same amount.
 */
#include "starunion/panels/StarUnionRewardEventUI.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "starunion/model/StarUnionAudioPlayer.h"
#include "starunion/model/StarUnionManager.h"
#include "starunion/model/UnionKeys.h"

namespace {

constexpr float kSide = 220;
constexpr Color kAccent{255, 2, 91};
constexpr Color kPlain{82, 89, 99};
constexpr int kButtonZ = 4;

/// Centres `middle` on a line of the panel, between two plain words.
Label* addLine(Node* panel, float height, const char* before, Label* middle, float room, const char* after) {
    Label* left = anchored(makeLabel(before, 14, kPlain), anchor::kRight);
    Label* right = anchored(makeLabel(after, 14, kPlain), anchor::kLeft);
    // Shifts the middle so that the line as a whole is centred. With words 56 and 42 points wide,
    // the centre is (220 + 56 - 42) / 2 = 117; a room of 28 then makes the line run from 47 to
    // 173, leaving 47 points on both sides.
    const Vec2 centre{(kSide + left->width() - right->width()) / 2, height * kSide};
    panel->add(left, centre - Vec2{room / 2, 0});
    panel->add(right, centre + Vec2{room / 2, 0});
    return panel->add(fitted(middle, room), centre);
}

}  // namespace

void StarUnionRewardEventUI::initUI() {
    Node* panel =
        add(makeNineSlice("un_thxgiftbagbackpic.png", 15, {kSide, kSide}), {0, 0.5F * winSize().height});
    panel->add(makeSprite("un_thxgiftbagbackpic_2.png"), {kSide / 2, 0.7F * kSide});
    panel->add(makeLabel("活动奖励", 22, kAccent), {kSide / 2, 0.85F * kSide});
    addLine(panel, 0.65F, "恭喜获得\"", makeLabel("星星达人", 20, kAccent), 82, "\"称号");
    panel->add(makeLabel("领取您的奖励吧!", 14, kPlain), {kSide / 2, 0.55F * kSide});
    // The X stands until setLuckstarX() is called. The room is fixed, so the words beside it stay
    // put when the number changes.
    amountLabel_ = addLine(panel, 0.4F, "幸运星", makeLabel("X", 14, kPlain), 28, "  枚");
    addButton(this, makeButton("completeguidebtn.png", {this, &StarUnionRewardEventUI::onOkButtonEvent}),
              {0, 0.37F * winSize().height}, kButtonZ);
}

void StarUnionRewardEventUI::setLuckstarX(int amount) {
    amountLabel_->setString(std::to_string(amount));
}

void StarUnionRewardEventUI::onOkButtonEvent() {
    playUnionSelect();
    StarUnionManager::statisticsData(statistics::RewardTaken);
    // Marked as taken before the stars are added, and only then no longer pending.
    settings::setBool(union_key::kRewardTaken, true);
    g_mainLayer->addProp(kPropLuckyStars, starUnion().rewardAmount);
    starUnion().isRewardPending = false;
    onCloseButtonEvent();
}

// Also the way out without payment: the reward then stays pending. The touch lock has to be lifted
// here, or it would outlast the panel.
void StarUnionRewardEventUI::onCloseButtonEvent() {
    starUnion().isTouchLocked = false;
    dismiss();
}
