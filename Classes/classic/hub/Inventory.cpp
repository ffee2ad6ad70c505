// The lucky stars and the props that all modes share, and the classic game's buttons for them.

#include "app/CappedSum.h"
#include "app/ads/AdvManager.h"
#include "app/ui/Builders.h"
#include "app/widgets/BalanceLabel.h"
#include "app/widgets/PropButton.h"
#include "classic/hub/MainLayer.h"
#include "stage/play/EndlessLayer.h"

namespace {

constexpr const char* kBalanceKey = "luckystars";
// Despite its name, the key holds true once a first run has been set up, so `loadData` takes true
// to mean a returning player.
constexpr const char* kStartedBeforeKey = "isFirstPlay";
constexpr const char* kFirstGuideKey = "showguide_5.0.0";
constexpr int kStartingStars = 20;
constexpr int kStartingStarsInTest = 300;
/// Gains add up to the largest int and stay there.
constexpr int kMostOfAProp = settings::kLargestCount;

constexpr int kPropMenuZ = 2;
constexpr int kPropMenuTag = 1003;
constexpr int kShopButtonTag = 1001;

// Guards each index into `propCounts` by a caller's kind. The lucky stars fail the test because
// their total lives in `luckyStars`.
bool hasCounter(PROPTYPE kind) {
    return kind > kPropLuckyStars && kind <= kPropLastKind;
}

// Apart from the hint, the saved key contains the enum's number, so renumbering a kind would cut
// players off from the count they have saved.
std::string keyOf(PROPTYPE kind) {
    return kind == kPropHint ? "PromptNum" : fmt::format("pack_{}", static_cast<int>(kind));
}

/// What analytics call the kind; null for one that they do not follow.
const char* analyticsName(PROPTYPE kind) {
    switch (kind) {
        case kPropHammer: return "锤子";
        case kPropShuffle: return "重排";
        case kPropBrush: return "画笔";
        case kPropRefresh: return "刷新";
        case kPropBomb: return "炸弹";
        case kPropMagicCube: return "魔方";
        case kPropRocket: return "火箭";
        case kPropUndo: return "撤销";
        case kPropFill: return "填充";
        default: return nullptr;
    }
}

void reportCount(PROPTYPE kind, int count) {
    if (const char* name = analyticsName(kind)) {
        MainLayer::trackEvent(fmt::format("玩家携带_{}个{}道具", count, name));
    }
}

}  // namespace

// Any id outside the hammer-to-rocket range, and the reward-stars id inside it, comes back as
// lucky stars, so a caller gets a valid kind for every number.
PROPTYPE MainLayer::getPropTypeByID(int rewardId) {
    const bool isProp = rewardId >= kPropHammer && rewardId <= kPropRocket && rewardId != kPropRewardStars;
    return isProp ? static_cast<PROPTYPE>(rewardId) : kPropLuckyStars;
}

void MainLayer::loadData() {
    AdvManager::getInstance();
    // Read before it is cleared: a guide that was due is pending in this run, and not in the next
    // unless the key is set again.
    firstGuidePending = settings::getBool(kFirstGuideKey);
    settings::setBool(kFirstGuideKey, false);

    if (settings::getBool(kStartedBeforeKey)) {
        luckyStars = settings::getCount(kBalanceKey, kMostOfAProp);
        // The bomb and rocket uses are zeroed on disk as well as in memory, so a returning player
        // does not carry them over from the last run.
        rocketUseCount = 0;
        boomUseCount = 0;
        saveRocketUsedCount();
        saveBoomUsedCount();
    } else {
        luckyStars = isTest ? kStartingStarsInTest : kStartingStars;
        settings::setBool("sound_save", true);
        settings::setBool(kStartedBeforeKey, true);
        // Comes after both flags are set, so that its one flush follows all three writes.
        saveData();
    }
}

void MainLayer::saveData() {
    settings::setInt(kBalanceKey, luckyStars);
    settings::flush();
}

void MainLayer::loadPropNum() {
    for (int number = kPropHammer; number <= kPropLastKind; ++number) {
        const auto kind = static_cast<PROPTYPE>(number);
        propCounts[kind] = settings::getCount(keyOf(kind), kMostOfAProp, kind <= kPropHint ? 1 : 0);
    }
}

int MainLayer::getPropNum(PROPTYPE kind) const {
    if (kind == kPropLuckyStars) return luckyStars;
    return hasCounter(kind) ? propCounts[kind] : 0;
}

// Takes the new total, not a difference, and picks the place where the kind is kept. A kind with
// no counter is dropped without a word.
void MainLayer::storePropNum(PROPTYPE kind, int count) {
    if (kind == kPropLuckyStars) {
        luckyStars = count;
        saveData();
    } else if (hasCounter(kind)) {
        propCounts[kind] = count;
        settings::setInt(keyOf(kind), count);
        settings::flush();
    }
}

void MainLayer::addProp(PROPTYPE kind, int count) {
    storePropNum(kind, cappedSum(getPropNum(kind), count));
    // A gain only marks the labels as out of date, here and for the endless mode, whereas
    // `removeProp` redraws its button at once.
    propLabelsDirty = true;
    EndlessLayer::_isPropNumRefresh = true;
    // Reports the new total, not the gain: with 3 hammers in hand, adding 2 reports 5.
    if (kind != kPropRefresh && kind != kPropFill) reportCount(kind, getPropNum(kind));
}

bool MainLayer::removeProp(PROPTYPE kind, int count) {
    // A negative count has to be refused by itself, because it would pass the check for enough:
    // with 2 in hand, taking -3 would leave 5.
    if (count < 0 || !checkPropEnough(kind, count)) return false;
    storePropNum(kind, getPropNum(kind) - count);
    refreshProp(kind);
    reportCount(kind, getPropNum(kind));
    return true;
}

void MainLayer::refreshProp(PROPTYPE kind) {
    // Kinds without a button here are ignored, and so are calls made before `addPropMenu` has run.
    // The subtraction below relies on hammer, shuffle and brush being numbered in a row, in the
    // order of the array.
    if (kind < kPropHammer || kind > kPropBrush || !propMenu) return;
    const std::array buttons{hammerButton, shuffleButton, brushButton};
    showPropCount(buttons[kind - kPropHammer], getPropNum(kind));
}

void MainLayer::refreshPropNumTotal() {
    for (const PROPTYPE kind : {kPropBrush, kPropHammer, kPropShuffle}) refreshProp(kind);
}

void MainLayer::RefreshLuckStarsLabel() {
    if (balanceLabel) balanceLabel->RefreshLuckStarsLabel();
}

void MainLayer::addPropMenu() {
    propMenu = add(hidden(Menu::create()), {0, 0}, kPropMenuZ, kPropMenuTag);
    hammerButton =
        propMenu->add(makePropButton("hammer.png", {this, &MainLayer::OnHammerClicked}), fromTop(297, 416));
    MenuItem* shop = makeButton("shop.png", {this, &MainLayer::onPressedShopButton});
    balanceLabel = BalanceLabel::addTo(propMenu->add(shop, fromTop(270, 460), 0, kShopButtonTag));
    shuffleButton = propMenu->add(makePropButton("item_shuffle.png", {this, &MainLayer::OnShuffleClicked}),
                                  fromTop(263, 416));
    brushButton = propMenu->add(makePropButton("item_color.png", {this, &MainLayer::OnColorClicked}),
                                fromTop(229, 416));
    // Must come after all three buttons are made, since `refreshProp` checks only `propMenu`
    // before it uses them.
    refreshPropNumTotal();
}
