/*
 * Reads the archive once into `stages_`, shows it as a table and starts a game from the chosen
 * row. A touch goes from `cellTouched` to `goStage`, which checks the price and lets it swell for
 * a second, and then to `gogoStage`, which pays, starts the stage and closes the screen. The
 * header's buttons and the list are switched off together while the help panel is open or a start
 * is pending.
 */
#include "classic/archive/StageLoaderLayer.h"

#include "app/Singleton.h"
#include "app/ui/Builders.h"
#include "classic/archive/CustomTableViewCell.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "rewards/Popups.h"

namespace {

/// The screen keeps every touch from the hub's menus; its own controls are asked before it.
constexpr int kScreenTouchPriority = kMenuTouchPriority - 1;
// A lower number is asked first, so the order is these controls, then the screen, then the hub's
// menus.
constexpr int kControlTouchPriority = kScreenTouchPriority - 1;
constexpr int kMaskOpacity = 168;
constexpr float kStartSeconds = 1;
constexpr Size kInfoSize{260, 180};

StageManager& store() {
    return *Singleton<StageManager>::get();
}

Menu* addControls(Node* parent) {
    Menu* menu = addMenu(parent);
    menu->setTouchPriority(kControlTouchPriority);
    return menu;
}

Node* makeInfoPanel() {
    const auto [width, height] = kInfoSize;
    Node* panel = makeNineSlice("ui_stage/bg_cell.png", 10, kInfoSize);
    addTitleStrip(panel, "ui_stage/titie_tzgz.png", 130);
    panel->add(makeParagraph(localized("archiveHelp"), 14, {width - 44, 92}, HAlign::Left, VAlign::Center),
               {width / 2, height / 2 + 14});
    panel->add(scaled(makeSprite("star_yellow.png"), 0.55F), {width / 6 - 5, 32});
    panel->add(fitted(makeLabel(localized("archiveMotto"), 18, kHighlight), 180), {width / 2 + 24, 30});
    return panel;
}

}  // namespace

bool StageLoaderLayer::init() {
    // The rows must be there before the list is built, as the table asks for its number of cells
    // and their content from `stages_`.
    stages_ = store().db_query_all();
    addChild(makeBackdrop("background_layer0.png"));
    addHeader();
    addList();
    enableTouch(TouchMode::Swallow, kScreenTouchPriority);
    setKeypadEnabled(true);
    // An empty archive opens with the help panel. This has to follow the header and the list,
    // because `showInfo` disables both.
    if (stages_.empty()) showInfo();
    return true;
}

void StageLoaderLayer::addHeader() {
    const auto onHelp = [this] {
        playSound(Sound::Button);
        showInfo();
    };
    menu_ = addControls(this);
    menu_->add(
        anchored(makeButton("ui_stage/btn_back.png", {this, &StageLoaderLayer::leave}), anchor::kTopLeft),
        fromTop(10, 470));
    menu_->add(anchored(makeButton("ui_stage/btn_info.png", onHelp), anchor::kTopRight), fromTop(310, 470));

    Sprite* title = add(makeSprite("ui_stage/title_stage.png"), fromTop(160, 460));
    // The title bobs between 3 above and 3 below its starting place.
    title->runAction(act::repeatForever(
        act::sequence(act::moveTo(0.4F, fromTop(160, 463)), act::moveTo(0.4F, fromTop(160, 457)))));
    add(fitted(makeLabel(localized("archiveSlogan"), 13, {252, 252, 252}), 240), fromTop(160, 434));
}

void StageLoaderLayer::addList() {
    const Vec2 center = windowCenter() + Vec2{0, 5};
    add(makeNineSlice("ui_stage/bg_darkblue.png", 16, {310, upHeight + 360}), center);
    const Size size{CustomTableViewCell::kSize.width, upHeight + 350};
    // The table is placed by its lower left corner, hence half its size off the centre. It is 10
    // smaller than the background both ways, which leaves a border of 5.
    list_ = add(TableView::create(this, size), center - size.center());
    list_->setTouchPriority(kControlTouchPriority);
}

void StageLoaderLayer::onEnter() {
    // Both flags are set on entering and cleared in `onExit`, so they hold for as long as the
    // screen is on the stage, however it is closed.
    MainLayer::_isShop = true;
    g_mainLayer->setShowPopup(true);
}

void StageLoaderLayer::onExit() {
    MainLayer::_isShop = false;
    g_mainLayer->setShowPopup(false);
}

void StageLoaderLayer::onBackKey() {
    // The back key closes the help panel first. During the second before a start the menu is
    // disabled, so the key does nothing and the start cannot be left halfway.
    if (info_) return closeInfo();
    if (menu_->isEnabled()) leave();
}

void StageLoaderLayer::setControlsEnabled(bool enabled) {
    menu_->setEnabled(enabled);
    list_->setTouchEnabled(enabled);
}

void StageLoaderLayer::leave() {
    playSound(Sound::Button);
    // A step later, or the hub would be unlocked in time to hear the same back key.
    runAction(act::removeSelf());
}

float StageLoaderLayer::cellHeight(const TableView&, int) {
    return CustomTableViewCell::kSize.height;
}

TableCell* StageLoaderLayer::cellAtIndex(TableView&, int index) {
    return CustomTableViewCell::create(stages_[index]);
}

void StageLoaderLayer::cellTouched(TableView&, TableCell& cell, const Touch& touch) {
    auto& row = static_cast<CustomTableViewCell&>(cell);
    // Touches elsewhere on the row are ignored.
    if (row.isOnStartButton(touch.location)) goStage(row);
}

void StageLoaderLayer::showInfo() {
    setControlsEnabled(false);
    info_ = add(makeDimmer(kMaskOpacity), {0, 0}, 1);
    Node* panel = info_->add(makeInfoPanel(), windowCenter());
    MenuItem* close = makeButton("quit_button.png", {this, &StageLoaderLayer::closeInfo});
    // The close button gets a menu of its own, since `menu_` has just been disabled.
    addControls(panel)->add(anchored(close, anchor::kTopRight), kInfoSize.topRight() + Vec2{6, 6});
}

void StageLoaderLayer::closeInfo() {
    playSound(Sound::Select);
    // `info_` is cleared before the panel goes, so the next back key leaves the screen instead of
    // closing the panel again.
    removeChild(std::exchange(info_, nullptr));
    setControlsEnabled(true);
}

void StageLoaderLayer::goStage(CustomTableViewCell& row) {
    const StageData data = row.data();
    // With too few stars the shop opens and the list stays usable, as nothing has been disabled
    // yet.
    if (g_mainLayer->luckyStars < StageManager::getPriceByStage(data.stage)) return MainLayer::onPropsShop();
    // Disabling the controls keeps a second touch from starting another stage during the delay.
    setControlsEnabled(false);
    row.stressPrice(kStartSeconds);
    // The data is captured by value, so the delayed call does not depend on the row.
    scheduleOnce("start", kStartSeconds, [this, data] { gogoStage(data); });
}

void StageLoaderLayer::gogoStage(const StageData& data) {
    MenuState* menu = g_mainLayer->getMenueState();
    // The menu state is tested first, so no stars are taken when there is nothing to start the
    // game with. The result of `removeProp` then decides whether it starts.
    if (menu && g_mainLayer->removeProp(kPropLuckyStars, StageManager::getPriceByStage(data.stage))) {
        menu->stageBegin(data.stage, data.score);
        // Starting from a new record marks the whole archive as seen, not just this row.
        if (data.state == StageData::kNew) store().undateNew();
    }
    // The screen closes whether or not the game could be started.
    removeFromParent();
}
