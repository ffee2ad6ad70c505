/*
 * Builds the title screen: the current title's cell above a scrolling ladder of sections, with
 * tutorial steps laid over them. The head cell comes first, as the ladder is measured from its
 * lower edge. onClickGetButton pays an ordinary title on the spot and sends a head title through
 * TAPrizeLayer, whose outcome monitorHeadCellState waits for. Either way the head cell is then
 * rebuilt, while the rows light themselves. showGuide gets the first say on a press of claim or
 * close.
 */
#include "rewards/titles/TAchievementLayer.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/NewPlayerGuide.h"
#include "classic/hub/MainLayer.h"
#include "rewards/Popups.h"
#include "rewards/titles/TAClassicCell.h"
#include "rewards/titles/TAHeadCell.h"
#include "rewards/titles/TAPrizeLayer.h"
#include "rewards/titles/TitleParts.h"

namespace {

// The first three follow one another in this order. The last stands alone and is guarded by
// kFirstHeadKey.
enum GuideStep { kLadderStep = 30, kGoalStep = 31, kClaimStep = 32, kFirstHeadStep = 33 };

constexpr Size kPanelSize{280, 440};
constexpr float kTabY = kPanelSize.height - 50;
constexpr float kRowGap = 3;
/// The list opens at its top when the title in progress comes after this one.
constexpr int kLastTitleAtBottom = 5;
constexpr std::string_view kFirstHeadKey = "is_first_complete_achievement";
constexpr int kGuidePriority = -1000;
constexpr int kPrizeDialogZ = 100;
/// The menu's balance stays in view above the screen: under this design y, fitted from the top.
constexpr float kTopBarBottom = 440;
constexpr float kBottomMargin = 4;
constexpr int kToastZ = 1000;

/// The menus of the hub would take the drags that begin over their buttons.
void setHubButtonsEnabled(bool enabled) {
    if (Node* menu = g_mainLayer->getChildByTag(hub_tag::kMainMenu)) menu->setTouchEnabled(enabled);
    // The title button has a menu of its own, so it is switched separately.
    titles().setButtonEnabled(enabled);
}

/// Where the screen is taller than the room under the top bar it moves down, and is made just small enough
/// where that is not enough. It scales about its centre.
void fitUnderTopBar(Node* panel) {
    const float ceiling = FitY(kTopBarBottom, upHeight);
    const float floor = visibleOrigin().y + kBottomMargin;
    const Rect box = panel->worldBox();
    float top = box.maxY();
    // A child may stick out above the panel's own box, so the highest one sets the top.
    for (const Node* child : panel->getChildren()) top = std::max(top, child->worldBox().maxY());
    // With a ceiling of 409, a floor of 4 and a panel from 20 to 460 whose highest child reaches
    // 470, the scale is 405 / 450 = 0.9. Centred at 240, the scaled top lies at 447, and moving
    // down by 38 puts it on the ceiling and the lower edge on the floor.
    const float scale = std::min(1.0F, (ceiling - floor) / (top - box.minY()));
    const float centre = panel->getPositionY();
    const float scaledTop = centre + (top - centre) * scale;
    panel->setScale(scale);
    panel->setPositionY(centre - std::max(0.0F, scaledTop - ceiling));
}

}  // namespace

bool TAchievementLayer::init() {
    panel = add(makeTitlePanel(kPanelSize, "title.png"), windowCenter());
    // This may leave the scale below 1, which is why growIn is later given the panel's own scale.
    fitUnderTopBar(panel);
    addTopButtons();
    createHeadCell();
    createScrollView();
    // Last, because the tutorial measures the panel at its full size.
    growIn(panel, 0, 0.23, panel->getScale());
    return true;
}

/// The tabs lead nowhere: only the classic game has titles.
void TAchievementLayer::addTopButtons() {
    const Vec2 tabs{kPanelSize.width / 2, kTabY};
    topMenu = addMenu(panel);
    topMenu->add(makeCloseButton({this, &TAchievementLayer::onClose}), kPanelSize.topRight());
    MenuItem* classicItem = MenuItem::create(titleSprite("classic1.png"), nullptr);
    MenuItem* moreGameItem = MenuItem::create(titleSprite("moregame0.png"), nullptr);
    topMenu->add(anchored(classicItem, anchor::kRight), tabs);
    topMenu->add(anchored(moreGameItem, anchor::kLeft), tabs);
}

void TAchievementLayer::createHeadCell() {
    if (headCell) headCell->removeFromParent();
    currentTask = titles().getCurrentTask();
    // With no award waiting and no title in progress, the last title stands in. If it is claimed,
    // the head cell shows its closing text.
    if (!currentTask && !titles().tasks().empty()) currentTask = &titles().tasks().back();
    headCell = make<TAHeadCell>(currentTask, PressHandler{this, &TAchievementLayer::onClickGetButton});
    panel->add(anchored(headCell, anchor::kTop), {kPanelSize.width / 2, kTabY - 17}, 2);
    showFirstHeadGuide();
}

void TAchievementLayer::createScrollView() {
    const float width = headCell->width();
    const float edge = headCell->boundingBox().minY();
    // Hung 4 below the head cell and edge - 9 high, the ground ends 5 above the panel's lower
    // edge.
    Node* ground = NineSlice::create(achievementImage("s_bg.png"), Insets::all(20), {width, edge - 9});
    panel->add(anchored(ground, anchor::kTop), {kPanelSize.width / 2, edge - 4});
    scrollView = ground->add(ScrollView::create({width, ground->height() - 4}), {0, 2}, 3);

    Node* container = scrollView->getContainer();
    float y = 0;
    for (const auto section : titles().sections())
        y += container->add(createSection(section, width), {0, y})->height();
    scrollView->setContainerSize({width, y + 2});

    const taClassicTask* inProgress = titles().taskInProgress();
    if (inProgress && inProgress->index > kLastTitleAtBottom) scrollView->scrollToStart();
    // The flag is taken down as it is read, so the opening tutorial starts once. loadUserData
    // leaves it alone for an empty chain, so there is a first section to measure, the lowest one.
    if (!std::exchange(titles().showOpenGuide, false)) return;
    const Rect first = container->getChildren().front()->worldBox();
    showStep(kLadderStep, Rect::around(first.center(), {kPanelSize.width - 8, first.size.height + 2}));
}

/// The titles climb from the bottom, and the section's head title crowns them.
Node* TAchievementLayer::createSection(std::span<const taClassicTask> section, float width) {
    Node* node = Node::create();
    float y = kRowGap;
    for (const taClassicTask& task : section) {
        y += node->add(anchored(TAClassicCell::create(task), anchor::kBottom), {width / 2, y})->height() +
             kRowGap;
    }
    y += 6;
    Sprite* crown = node->add(titleSprite("section_head.png"), {width / 2, y});
    Sprite* name = titleSprite(fmt::format("section{}.png", section.front().section));
    crown->add(anchored(name, {0.5, 0.6}), {crown->width() / 2, crown->height()});
    // The crown is centred on y, and 0.4 of the name's height rises above the crown's upper edge,
    // hence the last two terms.
    node->setContentSize({width, y + crown->height() / 2 + name->height() * 0.4});
    return node;
}

void TAchievementLayer::onEnter() {
    g_mainLayer->showPopup(true);
    setHubButtonsEnabled(false);
}

void TAchievementLayer::onExit() {
    g_mainLayer->showPopup(false);
    setHubButtonsEnabled(true);
}

void TAchievementLayer::setControlsEnabled(bool enabled) {
    scrollView->setTouchEnabled(enabled);
    topMenu->setTouchEnabled(enabled);
    headCell->setButtonEnabled(enabled);
}

void TAchievementLayer::showStep(int id, const Rect& highlight) {
    NewPlayerGuide::getInstance()->addGuide(this, highlight.size, highlight.center(), id);
    // From here on touches reach onTouchEnded, which moves the tutorial on. showGuide turns them
    // off after the last step.
    enableTouch(TouchMode::Swallow, kGuidePriority);
}

/// Where the head cell is once the panel has grown.
Rect TAchievementLayer::headCellBox() const {
    const Rect box = headCell->boundingBox();
    return {panel->getPosition() - panel->middle() + box.origin, box.size};
}

void TAchievementLayer::showFirstHeadGuide() {
    const taClassicTask* task = currentTask;
    if (!task || task->section != 1 || !task->isHeadTask || !task->hasAwardWaiting()) return;
    // createHeadCell runs before createScrollView takes down showOpenGuide, so this step gives way
    // to the opening tutorial and its key stays unspent for another time.
    if (titles().showOpenGuide || !settings::getBool(kFirstHeadKey, true)) return;
    // Stored before the step appears, so it does not come back if the game is closed while it is
    // up.
    settings::setBool(kFirstHeadKey, false);
    settings::flush();
    showStep(kFirstHeadStep, headCellBox());
}

bool TAchievementLayer::showGuide() {
    NewPlayerGuide* guide = NewPlayerGuide::getInstance();
    // A guide that belongs to another owner is left alone, and false lets the press do its usual
    // work.
    if (guide->owner() != this) return false;
    const int step = guide->guideId();
    guide->finishGuide(this);
    // Step 30 leads to 31 and 31 to 32, both of which light up the head cell. After 32 or 33 the
    // tutorial ends.
    if (step == kLadderStep || step == kGoalStep) {
        showStep(step == kLadderStep ? kGoalStep : kClaimStep, headCellBox());
    } else {
        setTouchEnabled(false);
    }
    return true;
}

void TAchievementLayer::onClose() {
    if (!showGuide()) removeFromParent();
}

void TAchievementLayer::onClickGetButton() {
    // showGuide comes first, so a press during a step only moves the tutorial on and pays nothing.
    // currentTask needs no null test, because without a task the head cell has no claim button.
    if (showGuide() || TAPrizeLayer::isShowTAPrizeLayer || !currentTask->hasAwardWaiting()) return;
    if (currentTask->isHeadTask) {
        // The dialog reports nothing back, so the task's state is polled. Closing it without a
        // claim leaves the poll running, and it does nothing until the title is claimed.
        schedule(&TAchievementLayer::monitorHeadCellState, 0.1);
        addChild(TAPrizeLayer::create(*currentTask), kPrizeDialogZ);
        return;
    }
    MainLayer::trackEvent(fmt::format("领取{}奖励", currentTask->title));
    addChild(claimTitle(*currentTask, 1, "Claim successful"), kToastZ);
    createHeadCell();
}

void TAchievementLayer::monitorHeadCellState() {
    if (currentTask->awardState != kTitleClaimed) return;
    // Stopped before the rebuild, which may point currentTask at another title.
    unschedule(&TAchievementLayer::monitorHeadCellState);
    createHeadCell();
}
