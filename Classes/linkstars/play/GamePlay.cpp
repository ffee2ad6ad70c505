/*
 * Sets up a play layer for one level and replaces it with another when the level changes. create
 * opens the package and loads the level, init builds the screen and slides it in, and openLevel
 * moves the old board out before openGamePlay puts a new layer in its place. playEnabled starts
 * false, turns true shortly after init, and is cleared again as soon as the level is being left.
 */
#include "linkstars/play/GamePlay.h"

#include "classic/hub/MainLayer.h"
#include "linkstars/data/LevelData.h"
#include "linkstars/screens/PopupBase.h"
#include "linkstars/widgets/LinkStyle.h"

namespace {

constexpr int kPackageCount = 10;
/// After the buttons and the popup, which are at 0.
constexpr int kBoardTouchPriority = 1;

constexpr float kInputDelaySeconds = 0.1F;
constexpr float kSlideInSeconds = 0.32F;
constexpr float kSettleSeconds = 0.2F;
constexpr float kSlideOutSeconds = 0.23F;
constexpr float kOvershoot = 3;

/// The way in which the old level leaves and the new one arrives.
constexpr float travelOf(LevelEntry entry) {
    return entry == LevelEntry::FromLeft ? 1 : -1;
}

}  // namespace

GamePlay* GamePlay::create(int level, LevelEntry entry, const std::string& package) {
    LevelData& data = *LevelData::getInstance();
    // Opening the package comes first, since both the level count and the level data come from its
    // table.
    data.levelBag(package);
    // Clamped just as loadLevelData does it, so the number kept by the layer is that of the level
    // really loaded: asking for 0 plays and records 1.
    const int number = std::max(std::min(level, data.levelCount), 1);
    return make<GamePlay>(data.loadLevelData(number), number, entry, package);
}

GamePlay::GamePlay(const LinkLevel& level, int number, LevelEntry entry, std::string package)
    : levelNumber(number),
      entryType(entry),
      packageKey(std::move(package)),
      layout_(level.rows, level.cols),
      board_(level) {}

bool GamePlay::init() {
    LevelData::getInstance()->lastScreen = LinkScreen::GamePlay;
    popupPictures_ = textures::Preloaded(PopupBase::pictures());
    // The ground layer comes before the rest because boardCentre, and with it the heights of
    // counters and buttons, is worked out from its middle.
    baseLayer = add(makeLinkGround(visibleSize()), visibleOrigin());
    addBoard();
    addHeading();
    addCounters();
    addLevelButtons();
    addHintButton();
    addShopButton();
    addVideoOffer();
    slideIn();
    enableTouch(TouchMode::Swallow, kBoardTouchPriority);
    scheduleOnce(&GamePlay::delayTouch, kInputDelaySeconds);
    return true;
}

void GamePlay::onEnter() {
    currentPlayLayer = this;
    g_mainLayer->showBannerBar();
    MainLayer::showVesko(VESKO::LinkStarsPlay);
}

void GamePlay::onExit() {
    // When two layers overlap, the newer may have registered itself already, and the older must
    // not clear that entry on its way out.
    if (currentPlayLayer == this) currentPlayLayer = nullptr;
}

void GamePlay::openLevel(int level, LevelEntry entry) {
    playEnabled = false;
    if (entry == LevelEntry::AtOnce) {
        handOver(*this, create(level, entry, packageKey));
        return;
    }
    // Only the board moves; the rest of the screen stays until the callback swaps the layers.
    boardNode->runAction(act::sequence(
        act::moveBy(kSlideOutSeconds, {travelOf(entry) * baseLayer->width(), 0}),
        act::delay(kHandoverSeconds), act::call([this, level, entry] { openGamePlay(level, entry); })));
}

/// From the grid the whole screen slides in; from another level, only the board.
void GamePlay::slideIn() {
    if (entryType == LevelEntry::AtOnce) return;
    Node* slider = entryType == LevelEntry::FromGrid ? baseLayer : boardNode;
    const Vec2 travel{travelOf(entryType), 0};
    const Vec2 rest = slider->getPosition();
    // With a width of 320 and FromLeft, the slider starts 320 left of its rest, moves 323 to
    // overshoot by 3, then settles back by 3. The two moves add up to the starting offset, so the
    // overshoot must appear in both. FromRight and FromGrid mirror this.
    slider->setPosition(rest - travel * baseLayer->width());
    slider->runAction(act::sequence(act::moveBy(kSlideInSeconds, travel * (baseLayer->width() + kOvershoot)),
                                    act::moveBy(kSettleSeconds, -travel * kOvershoot)));
}

void GamePlay::openGamePlay(int level, LevelEntry entry) {
    // The parent has to be fetched first, as the layer has none once it is removed.
    Node* scene = getParent();
    removeFromParent();
    scene->addChild(create(level, entry, packageKey));
}

int GamePlay::getBag() const {
    for (int number = 1; number <= kPackageCount; ++number) {
        // The number is padded to two digits, so Gamelevel07 gives 7 and a key written as
        // Gamelevel7 gives 0.
        if (packageKey == fmt::format("Gamelevel{:02}", number)) return number;
    }
    return 0;
}
