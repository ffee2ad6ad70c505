/*
 * Lists the packages as coloured rows, opens the level grid of a tapped one and unlocks a package
 * after a watched video. Setup has two stages: init makes the ground and the title bar, and an
 * action on the bar then runs begin, which builds the rows. On a tap the bar slides down over the
 * list like a curtain, the list is removed behind it, and the level grid takes over. current_
 * points at the newest list, which is the one that receives video results.
 */
#include "linkstars/screens/SelectBagLayer.h"

#include "app/ResourcePath.h"
#include "app/ScreenFit.h"
#include "app/ads/AdBridge.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "linkstars/data/LangUtil.h"
#include "linkstars/screens/nowLevelsLayer.h"
#include "linkstars/widgets/ButtonImg.h"
#include "linkstars/widgets/ButtonSprite.h"
#include "linkstars/widgets/LinkStyle.h"

namespace {

constexpr std::array<Color, 5> kRowColors{
    {{215, 39, 44}, {153, 51, 198}, {56, 167, 217}, {8, 144, 82}, {255, 192, 81}}};
constexpr float kRowPitch = 65;
constexpr float kCoverSeconds = 0.3F;
constexpr int kRowDetailZ = 2;

/// Rows scroll on under the title bar, where they must not be tapped.
float highestTap() {
    return raisedBarY() - 50;
}

// state_value is the prerequisite's place in the list, counted from 1: a value of 3 gives bags[2].
// Zero or a number past the end means there is none. The result points into bags, so it must not
// be kept longer than that vector.
const Bag* prerequisiteOf(const Bag& bag, const std::vector<Bag>& bags) {
    return bag.state_value >= 1 && bag.state_value <= std::ssize(bags) ? &bags[bag.state_value - 1] : nullptr;
}

// The number of open levels decides, not their results: a package of 30 counts once openCount
// reaches 30, even if the last level has not been passed.
bool hasReachedLastLevel(const Bag& bag) {
    return LevelData::getLevelList(bag.content).openCount() >= bag.count;
}

ButtonImg* makeTitle(const std::string& picture, const Bag& bag, Color tint) {
    ButtonImg* title = ButtonImg::create(picture, linkText(bag.content), 20, bag.content);
    title->setSpriteColor(tint);
    return title;
}

}  // namespace

void SelectBagLayer::videoCallBack(bool watched) {
    // A list that has left its parent ignores the result. An unwatched video leaves pendingUnlock_
    // as it is, until another request overwrites it.
    if (watched && current_ && current_->getParent()) current_->unlockByVideo();
}

void SelectBagLayer::moveXFromAToB(Node& node, float distance, float delay, float seconds) {
    node.runAction(act::sequence(act::delay(delay), act::easeSineOut(act::moveBy(seconds, {distance, 0}))));
}

bool SelectBagLayer::init() {
    current_ = this;
    g_mainLayer->hideBannerBar();
    addChild(makeLinkGround(winSize()));
    beginAnimation();
    return true;
}

void SelectBagLayer::returnFromSet() {
    notifications::post("On_ReturnFromSet");
    removeFromParent();
}

void SelectBagLayer::beginAnimation() {
    titleBar_ = addTitleBar(*this, linkText("TEXT_LANGUAGE_014"), {FitX(48), -17});
    MenuItem* back = MenuItem::create("flowRes/return.png", {this, &SelectBagLayer::onBackMenu});
    back->setAnchorPoint(anchor::kLeft);
    back->setPosition({FitX(8), -17});
    titleBar_->addChild(Menu::create({back}));
    titleBar_->setPositionY(raisedBarY());
    // Until this action has run, scrollView_ and barEdge_ are empty, which is why onBackMenu tests
    // scrollView_ before using it.
    titleBar_->runAction(act::call(this, &SelectBagLayer::begin));
}

void SelectBagLayer::begin() {
    LevelData::getInstance()->lastScreen = LinkScreen::SelectBagLayer;
    const std::vector<Bag> bags = LevelData::bagData();
    const int count = static_cast<int>(bags.size());
    barEdge_ = addBarEdge(*this, 0);
    addScrollView(count);
    for (int index = 0; const Bag& bag : bags) {
        const Bag* prerequisite = prerequisiteOf(bag, bags);
        // This has to come before makeRow, which reads the saved progress to choose between an
        // open and a locked row.
        if (bag.isUnlockable() && prerequisite && hasReachedLastLevel(*prerequisite))
            LevelData::unlock(bag.content);
        ButtonSprite* row = makeRow(bag, prerequisite, kRowColors[index % kRowColors.size()]);
        // Heights count up from the container's bottom, so the first package gets the highest
        // place: three rows sit at 235, 170 and 105 in a container 345 high.
        scrollView_->getContainer()->add(row, {row->width() / 2, kRowPitch * (count - index) + 40});
        ++index;
    }
}

void SelectBagLayer::addScrollView(int rows) {
    const Size view{visibleSize().width, visibleSize().height - bottomSpace - topSpace};
    scrollView_ = add(ScrollView::create(view), fromBottom(0, 0));
    scrollView_->setContainerSize({winSize().width, kRowPitch * rows + 150});
    scrollView_->scrollToStart();
    // Overrides the start position set just before, so a list rebuilt after an unlock appears
    // where the player had scrolled to.
    if (selectBag_Offest) scrollView_->setContentOffset(*selectBag_Offest);
}

ButtonSprite* SelectBagLayer::makeRow(const Bag& bag, const Bag* prerequisite, Color tint) {
    ButtonSprite* row = ButtonSprite::create("flowRes/logButton.png");
    row->setOpacity(0);
    row->setYLimit(highestTap());
    // A package is open if it is free or has at least one open level. One that is neither open nor
    // unlockable keeps its place in the list as an empty row that takes no touches.
    if (bag.isFree() || LevelData::getLevelList(bag.content).openCount() > 0) {
        fillOpenRow(*row, bag, tint);
    } else if (bag.isUnlockable()) {
        fillLockedRow(*row, bag, prerequisite, tint);
    }
    return row;
}

void SelectBagLayer::fillOpenRow(ButtonSprite& row, const Bag& bag, Color tint) {
    const int perfect = LevelData::getLevelList(bag.content).perfectCount(bag.count);
    row.add(makeTitle("flowRes/bgBagButton.png", bag, tint), {row.width() / 4, row.height() / 2});
    row.add(Sprite::create("flowRes/starbag.png"), row.middle() + Vec2(75, 0));
    row.add(makeLinkLabel(fmt::format("{}/{}", perfect, bag.count), 18), row.middle() + Vec2(120, 0));
    // The package name is copied into the handler, because the vector that bag belongs to is local
    // to begin and gone by the time of a tap.
    row.registerScriptTapHandler([this, package = bag.content] { touchUpInsideAction(package); });
}

void SelectBagLayer::fillLockedRow(Node& row, const Bag& bag, const Bag* prerequisite, Color tint) {
    // The label moves 90 to the left, which makes room for the video button or the hint at 80
    // right of the middle.
    row.add(makeTitle("flowRes/logButton.png", bag, tint), row.middle())->setLabelPosition({90, 0});
    const Vec2 place = row.middle() + Vec2(80, 0);
    // The video button has precedence. The hint naming the package to finish first appears only
    // when no video is available, and a row without a prerequisite then shows just its title.
    if (AdBridge::isVideoAvailable()) {
        ButtonSprite* video = ButtonSprite::create(ResourcePath::makeImageFlowRes("deblock_video.png"),
                                                   [this, package = bag.content] { lookVideo(package); });
        row.add(video, place, kRowDetailZ)->setYLimit(highestTap());
    } else if (prerequisite) {
        row.add(makeLinkLabel(linkText("TEXT_LANGUAGE_032", linkText(prerequisite->content)), 12), place,
                kRowDetailZ);
    }
}

void SelectBagLayer::touchUpInsideAction(const std::string& package) {
    // exchange returns the old value, so the first tap passes and later ones stop here while the
    // bar is still moving.
    if (std::exchange(leaving_, true)) return;
    LevelData::playEffect("click");
    // The steps depend on their order: the bar comes down by one window height, the list behind it
    // is removed, and only then does the level grid open.
    titleBar_->runAction(act::sequence(act::moveBy(kCoverSeconds, {0, -winSize().height}),
                                       act::call(this, &SelectBagLayer::topBgrem),
                                       act::call([this, package] { openLevel(package); })));
}

void SelectBagLayer::topBgrem() {
    removeChild(barEdge_);
    removeChild(scrollView_);
}

void SelectBagLayer::openLevel(const std::string& package) {
    handOver(*this, nowLevelsLayer::create(package));
}

void SelectBagLayer::lookVideo(const std::string& package) {
    MainLayer::trackInBothLanguages("点击星星连线看视频解锁", "Click linkstar watch video to unlock");
    LevelData::playEffect("click");
    // Stored before the video is requested, so that the package is known whenever the result comes
    // in.
    pendingUnlock_ = package;
    MainLayer::onShowWatch();
}

void SelectBagLayer::unlockByVideo() {
    // Taking the name out means one video unlocks one package once. Videos watched for the game
    // also arrive here; with nothing pending they change nothing.
    const std::optional<std::string> package = std::exchange(pendingUnlock_, std::nullopt);
    if (!package) return;
    MainLayer::trackEvent("成功看视频解锁星星连线关卡");
    LevelData::unlock(*package);
    // A list that is on its way out must not come back over the level grid.
    if (leaving_) return;
    // The new list is built from the saved progress, so the package now shows as open. It is added
    // first, while this layer still has a parent and a scroll offset to read.
    getParent()->addChild(create(scrollView_->getContentOffset()));
    removeFromParent();
}

void SelectBagLayer::onBackMenu(MenuItem* button) {
    // Disabled at once so that a second tap cannot pop another scene.
    button->setEnabled(false);
    if (scrollView_) scrollView_->setTouchEnabled(false);
    director().popScene();
    MenuState::isRefreshMenuState = true;
}
