/*
 * Shows the award of a head title and hands it over. From onEnter to onExit the title screen's
 * controls are off and isShowTAPrizeLayer is set. The claim button pays the single award and the
 * shared notification pays double; both go through giveAward, which then removes the dialog. The
 * task is a reference to the title screen's own, and its state is how that screen learns of a
 * claim.
 */
#include "rewards/titles/TAPrizeLayer.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "rewards/Popups.h"
#include "rewards/titles/TAchievementLayer.h"
#include "rewards/titles/TitleParts.h"

namespace {

// The buttons share one press handler, which tells them apart by these tags.
enum ButtonTag { kCloseTag = 1, kClaimTag = 2, kShareTag = 3 };

constexpr Size kPanelSize{280, 217};
constexpr int kDimmerOpacity = 120;
constexpr int kToastZ = 1000;
constexpr HeadSentence kSentence{"ta_prize_tips3", "ta_prize_tips1", 15, 12, {252, 30}, HAlign::Center};

float iconScaleOf(int kind) {
    return kind == kPropLuckyStars ? 0.82F : kind == kPropBrush ? 0.92F : 1.0F;
}

}  // namespace

bool TAPrizeLayer::init() {
    addChild(makeDimmer(kDimmerOpacity));
    Node* panel = add(makeTitlePanel(kPanelSize, "p_title.png"), windowCenter());
    addTexts(panel);
    addButtons(panel);
    growIn(panel, 0, 0.23);
    return true;
}

void TAPrizeLayer::addTexts(Node* panel) const {
    Sprite* ground = anchored(titleSprite("p_bg.png"), anchor::kTop);
    panel->add(ground, {kPanelSize.width / 2, kPanelSize.height - 40});
    const Vec2 middle = ground->middle();
    ground->add(anchored(makeHeadSentence(kSentence, task.head), anchor::kCenter),
                {middle.x, ground->height() - 10});
    logInfo("head = {}, {}", task.head, task.title);

    std::vector<Node*> views{makeOutlinedLabel(localized("tachievement_get"), 22)};
    for (const taClassicAward& award : task.awards)
        views.push_back(makeAwardView(award, iconScaleOf(award.type), 12));
    ground->add(anchored(makeRow(views, 10), anchor::kCenter), middle - Vec2{5, 0});

    Label* shareHint = makeParagraph(localized("ta_prize_tips2"), byLanguage(13, 11), {250, 40});
    ground->add(hidden(shareHint), {middle.x, 15});
}

void TAPrizeLayer::addButtons(Node* panel) {
    const PressHandler press{this, &TAPrizeLayer::onClickButton};
    const auto button = [&](std::string_view picture) {
        return anchored(MenuItem::create(titleSprite(picture), press), anchor::kBottom);
    };
    Menu* menu = addMenu(panel);
    menu->add(makeCloseButton(press), kPanelSize.topRight(), 0, kCloseTag);
    menu->add(button("p_get.png"), {kPanelSize.width / 2, 9}, 0, kClaimTag);
    // It has the same place as the claim button, so showing it means hiding or moving that one.
    menu->add(hidden(button("p_share.png")), {kPanelSize.width / 2, 9}, 0, kShareTag);
}

void TAPrizeLayer::onEnter() {
    // While this is set, onClickGetButton does not open a second dialog.
    isShowTAPrizeLayer = true;
    setScreenEnabled(false);
    // The callback captures this layer, so onExit has to forget it before the dialog is gone.
    notifications::observe(this, kSharedNotification, [this] { shareCallBack(); });
}

void TAPrizeLayer::onExit() {
    isShowTAPrizeLayer = false;
    setScreenEnabled(true);
    notifications::forget(this, kSharedNotification);
}

void TAPrizeLayer::setScreenEnabled(bool enabled) const {
    // The dialog is added as a child of the title screen. Under another kind of parent the cast
    // gives null and nothing is switched.
    if (auto* screen = dynamic_cast<TAchievementLayer*>(getParent())) screen->setControlsEnabled(enabled);
}

void TAPrizeLayer::onClickButton(MenuItem* button) {
    if (!takePress()) return;
    if (button->getTag() == kClaimTag) giveAward(1);
    if (button->getTag() == kCloseTag) removeFromParent();
}

void TAPrizeLayer::giveAward(int multiplier) {
    MainLayer::trackEvent(fmt::format("{}{}称号领取奖励", multiplier > 1 ? "分享" : "", task.head));
    // The node from claimTitle hangs on the hub and not on the dialog, because the dialog is
    // removed right after.
    g_mainLayer->addChild(claimTitle(task, multiplier, "Receive success"), kToastZ);
    removeFromParent();
}
