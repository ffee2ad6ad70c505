/*
 * Shows the day's missions in a fixed set of rows and handles claiming an award and paying for new
 * tasks. `open` chooses the screen to sit on and passes a cover callback, which tells that screen
 * when the dialog appears and when it is closed. The rows are built once and refilled from the
 * manager's tasks. A row's index, its task's index and its claim button's tag are the same number,
 * and `Done` relies on that.
 */
#include "rewards/missions/MissionLayer.h"

#include "app/ConfigManager.h"
#include "app/PriceLadder.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "classic/pause/OptionLayer.h"
#include "engine/io/SettingsBatch.h"
#include "rewards/Popups.h"
#include "rewards/shop/ShopLayer.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

constexpr int kDialogZ = 202;
constexpr int kDialogTag = 12161;
constexpr int kPriceTag = 420;
constexpr Size kPanelSize{282, 330};
constexpr float kRefreshY = kPanelSize.height - 56;
constexpr float kRowSpacing = 52;
constexpr Color kTaskYellow{255, 247, 0};
/// The progress sits on the row's bar, "task_prob.png", and is set smaller where the bar is too short for it.
constexpr float kProgressFontSize = 10;
constexpr float kProgressWidth = 54;
constexpr PriceLadder kRefreshPrices{5, 8, 10, 10};

int refreshPrice() {
    return priceOf(kRefreshPrices, ConfigManager::getInstance()->refreshCount);
}

bool payForRefresh() {
    // Lives until the function returns, so it spans both the payment and the raised count.
    const settings::Batch payment;
    // The price is worked out before the count goes up, and a payment that fails leaves count and
    // price unchanged.
    if (!g_mainLayer->removeProp(kPropLuckyStars, refreshPrice())) return false;
    ConfigManager::getInstance()->IncRefreshCount();
    MainLayer::trackEvent("使用刷新任务");
    return true;
}

void openOver(Node* screen, const MissionLayer::Cover& cover) {
    // Takes away a dialog still open on this screen, so that two do not lie on top of each other.
    screen->removeChildByTag(kDialogTag);
    screen->addChild(make<MissionLayer>(cover), kDialogZ, kDialogTag);
    cover(true);
}

}  // namespace

void MissionLayer::open() {
    // The order decides where several of these exist: an open shop comes before the pause layer,
    // and that before the StarUnion screen.
    if (ShopLayer::_isShowShop) {
        openOver(ShopLayer::current(), callback(ShopLayer::current(), &ShopLayer::setShowPopup));
    } else if (auto* pause = director().runningLayer<OptionLayer>()) {
        openOver(pause, callback(pause, &OptionLayer::isPopup));
    } else if (StarUnionPlayUI* screen = StarUnionPlayUI::getInstance()) {
        openOver(screen, [](bool shown) { starUnion().isTouchLocked = shown; });
    } else {
        openOver(g_mainLayer, callback(g_mainLayer, &MainLayer::setShowPopup));
        // Cleared only after the dialog has been built, because filling its rows asks the manager
        // for the tasks, and its first-run check reads this flag.
        g_mainLayer->newDay = false;
    }
}

MissionLayer::MissionLayer(Cover cover) : cover_(std::move(cover)) {
    // Counted rather than simply set, so that if two dialogs overlap for a moment, the end of one
    // does not report that none is showing.
    showMission = ++liveCount_ > 0;
}

MissionLayer::~MissionLayer() {
    showMission = --liveCount_ > 0;
}

bool MissionLayer::init() {
    panel_ = add(makeTitledPanel(kPanelSize, "text_meiri_renwu.png", 180), windowCenter());
    panel_->add(makeNineSlice("bg_blue.png", 10, {250, 164}), {141, 164});
    priceLabel_ = anchored(fitted(makeLabel("", 12), 168), anchor::kRight);
    panel_->add(priceLabel_, {185, kRefreshY}, 0, kPriceTag);

    // The menu has to exist before the rows, as `addRow` puts the claim buttons into it, and the
    // rows before they are filled.
    menu_ = addMenu(panel_, 1);
    menu_->add(makeCaptionedButton("text_know.png", {this, &MissionLayer::PressedOK}), {141, 45});
    menu_->add(makeButton("btn_refresh.png", {this, &MissionLayer::Refresh}), {228, kRefreshY});
    for (int index = 0; index < std::ssize(rows_); ++index) rows_[index] = addRow(index);
    ForceRefreshItem(false);
    return true;
}

MissionLayer::Row MissionLayer::addRow(int index) {
    // Row 0 has its description at 228 and its award at 206; row 1 has them at 176 and 154.
    const float top = 228 - kRowSpacing * index;
    const float bottom = top - 22;
    panel_->add(makeSprite(index % 2 == 0 ? "bg_task_blue1.png" : "bg_task_blue2.png"), {141, top - 12});
    panel_->add(makeSprite("text_task101.png"), {46, top});
    panel_->add(makeSprite("star_task.png"), {56, bottom});
    panel_->add(makeSprite("task_prob.png"), {161, bottom - 1});

    MenuItem* claim = makeButton("enable_mission.png", {this, &MissionLayer::Done});
    return {
        .description = panel_->add(fitted(makeLabel("", 12, kTaskYellow), 176), {160, top}),
        .award = panel_->add(makeLabel("", 18), {80, bottom}),
        .progress = panel_->add(fitted(makeLabel("", kProgressFontSize), kProgressWidth), {161, bottom - 1}),
        .claim = menu_->add(claim, {225, bottom}, 0, index),
        .takenMark = panel_->add(makeSprite("already_mission.png"), {225, bottom}, 2)};
}

void MissionLayer::onEnter() {
    growIn(this, 0.1, 0.3);
}

void MissionLayer::showTask(const Row& row, const IAchievementBase* task) {
    // A row without a task is left blank, with its button disabled.
    const bool claimable = task && task->isClaimable();
    row.description->setString(task ? task->goal.desc : "");
    row.award->setString(task ? timesText(task->goal.award) : "");
    row.progress->setString(task ? fmt::format("{}/{}", task->complete, task->goal.amount) : "");
    row.claim->setFace(makeSprite(claimable ? "enable_mission.png" : "disable_mission.png"));
    row.claim->setEnabled(claimable);
    row.takenMark->setVisible(task && task->isget);
}

void MissionLayer::ForceRefreshItem(bool paid) {
    // The payment comes first, and if it fails the present tasks stay. `paid` is then also what
    // forces the manager to draw anew.
    if (paid && !payForRefresh()) return;
    tasks_ = Singleton<AchievementManager>::get()->getActiveAchievements(paid);
    // Pads the list with null pointers when the manager has fewer tasks than there are rows, as
    // when missions are disabled and it has none.
    tasks_.resize(rows_.size());
    for (std::size_t index = 0; index < rows_.size(); ++index) showTask(rows_[index], tasks_[index].get());
    refreshLabel();
}

void MissionLayer::refreshLabel() {
    priceLabel_->setString(localized("missionRefreshPrice", refreshPrice()));
}

void MissionLayer::RefreshItem(bool paid) {
    // An enabled claim button means a finished task whose award has not been taken. New tasks
    // would replace it, so a paid refresh asks first.
    const bool awardWaits = std::ranges::any_of(rows_, [](const Row& row) { return row.claim->isEnabled(); });
    if (paid && awardWaits) {
        showRefreshAlert();
    } else {
        ForceRefreshItem(paid);
    }
}

void MissionLayer::Done(MenuItem* button) {
    // Only a claimable task enables its button, so the pointer is not null here.
    IAchievementBase& task = *tasks_[button->getTag()];
    task.isget = true;
    // The taken mark is saved before the stars are added, so an interruption between the two
    // cannot lead to a second payment.
    Singleton<AchievementManager>::get()->saveActived();
    g_mainLayer->addProp(kPropLuckyStars, task.goal.award);

    // Disables the button at once, so another press cannot claim the same award.
    showTask(rows_[button->getTag()], &task);
    flyStarToBalance(this, button->worldBox().center(), 1);
    MainLayer::trackEvent(fmt::format("完成任务得到{}枚幸运星奖励", task.goal.award));
    MainLayer::trackEvent(completionEventOf(task.goal));
}

void MissionLayer::PressedOK() {
    // The callback is a member, so it has to run before the removal, which may destroy this layer.
    cover_(false);
    removeFromParent();
}

void MissionLayer::showRefreshAlert() {
    if (alert_) return;
    // The claim, refresh and close buttons share this menu, so none of them responds while the
    // question is open. `RefreshAlertNo` turns it on again.
    menu_->setEnabled(false);
    alert_ = add(Layer::create(), {0, 0}, 2);
    alert_->addChild(makeDimmer(110));

    Node* panel = alert_->add(makeTitledPanel({281, 167}, "text_tishi.png", 191), windowCenter());
    const std::string question = localized("CurrentHaveNotGetWork");
    panel->add(makeParagraph(question, 20, {245, 60}, HAlign::Center, VAlign::Center), {141, 106});
    Menu* menu = addMenu(panel);
    menu->add(makeCaptionedButton("text_continue_refresh.png", {this, &MissionLayer::RefreshAlertYes}),
              {78, 46});
    menu->add(makeCaptionedButton("text_canel.png", {this, &MissionLayer::RefreshAlertNo}), {203, 46});
}

void MissionLayer::RefreshAlertYes() {
    // Closing the question first also gives the menu back, even if the payment then fails.
    RefreshAlertNo();
    ForceRefreshItem(true);
}

void MissionLayer::RefreshAlertNo() {
    // The pointer is emptied along with the removal, so that `showRefreshAlert` can open a new
    // question later.
    removeChild(std::exchange(alert_, nullptr));
    menu_->setEnabled(true);
}
