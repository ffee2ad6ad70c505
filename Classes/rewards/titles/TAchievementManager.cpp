/*
 * Keeps the chain of titles, restores and saves the player's progress, and runs the hub button
 * that opens the title screen. loadAchievementData has to run before loadUserData, because stored
 * values are matched to titles by position. Reaching or unlocking a title sets isDirty, and
 * onUpdate does the writing, along with any pending load and the dot on the button.
 */
#include "rewards/titles/TAchievementManager.h"

#include "app/storage/Json.h"
#include "app/text/Strings.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "rewards/Popups.h"
#include "rewards/titles/TAchievementLayer.h"

namespace {

constexpr std::string_view kNothingStored = "0";
constexpr char kSeparator = ':';
constexpr int kButtonZ = 10;
constexpr int kDotTag = 10;
constexpr int kScreenZ = 300;

// Fields are written as numbers in chain order: an open title followed by two locked ones gives
// the lock text 0:1:1.
template <class Field>
std::string joined(const std::vector<taClassicTask>& tasks, Field taClassicTask::*field) {
    std::string text;
    for (const taClassicTask& task : tasks) {
        if (!text.empty()) text += kSeparator;
        text += std::to_string(static_cast<int>(task.*field));
    }
    return text;
}

}  // namespace

std::string achievementImage(std::string_view name) {
    return ResourcePath::makeImagePath(fmt::format("Achievement/{}", name));
}

void TAchievementManager::loadAchievementData() {
    const char* configPath = MainLayer::isLanguageChinese ? "t_achievement_ch.json" : "t_achievement_en.json";
    tasks_ = parseTitleChain(readJson(configPath), MainLayer::isTest);
}

void TAchievementManager::loadUserData() {
    if (tasks_.empty()) return;
    const std::string locks = settings::getString(kLockKey, kNothingStored);
    if (locks == kNothingStored) {
        // No stored locks means a player who is new to titles, so both tutorials are due and the
        // titles keep the state parseTitleChain gave them.
        showHubGuide = showOpenGuide = true;
    } else {
        splitStr(locks, settings::getString(kAwardStateKey, kNothingStored));
    }
    openNextTitles();
    for (const taClassicTask& task : tasks_) {
        logInfo(" {}, islock = {:d}, award = {}", task.index - 1, task.isLock,
                static_cast<int>(task.awardState));
    }
}

void TAchievementManager::splitStr(std::string_view locks, std::string_view awardStates) {
    const std::vector<std::string> lockPieces = stringSplit(locks, kSeparator);
    const std::vector<std::string> statePieces = stringSplit(awardStates, kSeparator);
    for (std::size_t index = 0; index < tasks_.size(); ++index) {
        // Locks and states are matched separately, so either text may be shorter than the chain.
        // Titles beyond its end keep what they had from the config, and surplus pieces are
        // ignored.
        if (index < lockPieces.size()) tasks_[index].isLock = getIntValue(lockPieces[index]) != 0;
        if (index >= statePieces.size()) continue;
        // The cast needs a value inside the enum, so a stored number beyond either end is pulled
        // to that end.
        const int state = std::clamp<int>(getIntValue(statePieces[index]), kTitleInProgress, kTitleClaimed);
        tasks_[index].awardState = static_cast<AwardState>(state);
    }
}

/// Opens the first title and each one that follows a reached one, so that a chain that has grown goes on.
void TAchievementManager::openNextTitles() {
    for (bool due = true; taClassicTask & task : tasks_) {
        if (due && task.isLock) {
            task.isLock = false;
            isDirty = true;
        }
        // Read after the unlock above, so a single pass can open several titles. If titles 1 and 2
        // are reached and 3 is still in progress, 3 opens and 4 stays locked.
        due = !task.isLock && task.awardState != kTitleInProgress;
    }
}

void TAchievementManager::saveUserData() {
    const std::string locks = joined(tasks_, &taClassicTask::isLock);
    const std::string awardStates = joined(tasks_, &taClassicTask::awardState);
    debugLog("lockStr = " + locks);
    debugLog("awardStr = " + awardStates);
    settings::setString(kLockKey, locks);
    settings::setString(kAwardStateKey, awardStates);
    settings::flush();
    for (const taClassicTask& task : tasks_) debugLog(task.title);
}

void TAchievementManager::onUpdate() {
    // Loading goes before saving, because it can unlock titles and set isDirty; the result is then
    // stored in the same call.
    if (std::exchange(needLoad, false)) loadUserData();
    if (std::exchange(isDirty, false)) saveUserData();
    if (dot_) dot_->setVisible(hasAward());
}

void TAchievementManager::addEvent(int stagesCleared) {
    taClassicTask* task = taskInProgress();
    // Only the title in progress is tested, and only an exact count reaches it: with a target of
    // 20, both 19 and 21 change nothing.
    if (!task || task->target != stagesCleared) return;
    task->awardState = kTitleReached;
    openNextTitles();
    // Set here as well, since openNextTitles marks a change only when it unlocks something, and
    // after the last title there is nothing left to unlock.
    isDirty = true;
}

std::vector<std::span<const taClassicTask>> TAchievementManager::sections() const {
    std::vector<std::span<const taClassicTask>> runs;
    for (auto first = tasks_.begin(); first != tasks_.end();) {
        // The binary search needs the titles in ascending order of section. Sections 1, 1, 1, 2, 2
        // give a run of three and a run of two. The runs are views into tasks_ and do not survive
        // a reload of it.
        const auto end =
            std::ranges::upper_bound(first, tasks_.end(), first->section, {}, &taClassicTask::section);
        runs.emplace_back(std::exchange(first, end), end);
    }
    return runs;
}

taClassicTask* TAchievementManager::taskInProgress() {
    const auto task = std::ranges::find_if(tasks_, &taClassicTask::isInProgress);
    return task != tasks_.end() ? &*task : nullptr;
}

taClassicTask* TAchievementManager::getCurrentTask() {
    // The earliest waiting award goes ahead of the title in progress.
    const auto task = std::ranges::find_if(tasks_, &taClassicTask::hasAwardWaiting);
    return task != tasks_.end() ? &*task : taskInProgress();
}

int TAchievementManager::getCurrentTaskScore(const taClassicTask& task, bool useSection) {
    const int stages = MainLayer::getCurrentSaveStage();
    // Against a target of 20, stage 12 gives 12 and stage 20 gives 20, but stage 21 gives 0.
    // Callers therefore show the target themselves for a finished title.
    return stages <= (useSection ? task.sectionTarget : task.target) ? stages : 0;
}

bool TAchievementManager::isCurrentAchievementWithComplete(const taClassicTask& task) const {
    return std::ranges::any_of(tasks_, [&](const taClassicTask& other) {
        return other.section == task.section && other.isHeadTask && other.hasAwardWaiting();
    });
}

void TAchievementManager::createButton(Vec2 point) {
    // A second call keeps the existing button, and a new one needs removeButton first.
    if (!g_mainLayer || buttonMenu) return;
    MenuItem* button = MenuItem::create(achievementImage("menu_button.png"), [this] { onClickButton(); });
    growIn(button, 0, 0.7);
    // The dot starts hidden, and onUpdate shows it when hasAward says so.
    Sprite* dot = hidden(anchored(Sprite::create(achievementImage("dot.png")), {0.5, 0.9}));
    dot_ = button->add(dot, {button->width() / 2, button->height()}, 1, kDotTag);
    MainLayer::animationScale(0.7, dot, 0.8, 1.0, true);
    buttonMenu = g_mainLayer->add(Menu::create({button}), point, kButtonZ);
}

void TAchievementManager::removeButton() {
    if (buttonMenu) buttonMenu->removeFromParent();
    buttonMenu = nullptr;
    // The dot goes with the menu, so its pointer must be cleared too, or onUpdate would use a node
    // that is gone.
    dot_ = nullptr;
}

void TAchievementManager::fadeButtonOut(float seconds) {
    if (buttonMenu) buttonMenu->runAction(act::fadeTo(seconds, 0));
}

void TAchievementManager::setButtonShown(bool shown) {
    if (buttonMenu) buttonMenu->setVisible(shown);
}

Node* TAchievementManager::button() const {
    return buttonMenu && !buttonMenu->getChildren().empty() ? buttonMenu->getChildren().front().get()
                                                            : nullptr;
}

std::optional<Rect> TAchievementManager::buttonBox() const {
    if (!buttonMenu || buttonMenu->getChildren().empty()) return std::nullopt;
    const Node* button = buttonMenu->getChildren().front();
    const Size size = button->getContentSize();
    // A button of 60 by 40 at (100, 50) with a centred anchor has its corner at (70, 30). The
    // button's own scale is left out, so the box has its full size even while growIn runs.
    const Vec2 lowerLeft = button->getPosition() - button->getAnchorPoint() * size.topRight();
    return buttonMenu->toWorld()(Rect{lowerLeft, size});
}

void TAchievementManager::setButtonEnabled(bool enabled) {
    if (buttonMenu) buttonMenu->setEnabled(enabled);
}

void TAchievementManager::onClickButton() {
    if (g_mainLayer->passPressToGuide() || g_mainLayer->inputLocked) return;
    if (const MenuState* menu = g_mainLayer->getMenueState(); menu && menu->isStarting()) return;
    // Catches up with the saved stage count, so that a title whose target equals it is already
    // reached when the screen below is built.
    addEvent(MainLayer::getCurrentSaveStage());
    MainLayer::trackInBothLanguages("点击成就图标", "Click achievement");
    g_mainLayer->addChild(make<TAchievementLayer>(), kScreenZ);
}
