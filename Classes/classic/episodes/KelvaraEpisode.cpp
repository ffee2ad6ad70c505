/*
 * Shows a map of the classic slots that can be dragged, and starts or resumes the game that is
 * picked. enterSlot() goes straight into a slot without a running game and asks first when there
 * is one, while showUnlockLayer() explains a locked slot and leads to the slot before it.
 * currentSlot_ carries the choice from a popup to its buttons, and popupShown_ keeps the player
 * from leaving while one is open. All ways into a game end in playGame(), which closes the map
 * before the game starts.
 */
#include "classic/episodes/KelvaraEpisode.h"

#include "app/Utils.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/AlertView.h"
#include "classic/episodes/PlayEntrance.h"
#include "classic/hub/MainLayer.h"
#include "classic/saves/ClassicsManager.h"

namespace {

// Names without a number follow the one before: kCrystalZ is -19 and kBackButtonZ is 4. Sky,
// crystals and entrances are layered inside the scrolled content, the others on the scene itself,
// where the veil covers the top bar and the panel covers the veil.
enum ZOrder { kSkyZ = -20, kCrystalZ, kTopBarZ = 3, kBackButtonZ, kVeilZ = 100, kUnlockPanelZ = 200 };

constexpr int kVeilTag = 100;
constexpr int kVeilOpacity = 160;
constexpr float kLeaveSeconds = 0.5F;
constexpr Color kPrizeColor{252, 255, 0};

struct Crystal {
    Vec2 place;
    Vec2 anchor = anchor::kCenter;
};

// The position in this list is also the number in the picture's file name, so the order matters.
constexpr std::array kCrystals{Crystal{{40, 60}}, Crystal{{260, 30}}, Crystal{{70.4, 177.6}},
                               Crystal{{320, 168}, anchor::kRight}, Crystal{{160, 288}}};

/// Text keys for the slots from the second on: how each is opened, and what it brings.
constexpr std::array unlockInfo{"unlockinfo0", "unlockinfo1", "unlockinfo2"};
constexpr std::array playinfo{"rocketplay", "boomplay", "ufoplay"};

// `type` must be from 1 to 3, as both text tables start with the second slot; the plain game, type
// 0, has no entry.
void addUnlockTexts(Node* panel, int type, float y) {
    const float centerX = panel->width() / 2;
    panel->add(fitted(makeLabel(localized(unlockInfo[type - 1]), 15), panel->width() - 30), {centerX, y});
    Label* lead = makeLabel(localized("canunlock"), 15);
    Label* prize = makeLabel(localized(playinfo[type - 1]), 15, kPrizeColor);
    // The two labels meet at this point, placed so that the pair is centred as a whole. With
    // widths of 60 and 100 around 150 it lies at 130, and the text runs from 70 to 230.
    const Vec2 joint{centerX + (lead->width() - prize->width()) / 2, y - 19};
    panel->add(anchored(lead, anchor::kRight), joint);
    panel->add(anchored(prize, anchor::kLeft), joint);
}

Node* makeUnlockPanel(int type) {
    Sprite* panel = makeSprite("Episode/bg_unlock.png");
    const auto [width, height] = panel->getContentSize();
    panel->add(makeSprite("bg_little_star2.png"), panel->middle());
    Sprite* rays = panel->add(scaled(makeSprite("bg_effect1.png"), 0.9F), {width / 2, height * 0.6F});
    ColorUtils::addGray(rays);
    rays->runAction(spinForever(20, 360));
    panel->add(makeSprite(fmt::format("Episode/bg_title_{}.png", type)), {width / 2, height - 10});
    Sprite* lock = panel->add(makeSprite("Episode/lock.png"), {width / 2, height * 0.6F});
    // The texts hang from the lower edge of the lock, so a taller lock picture pushes them down.
    addUnlockTexts(panel, type, lock->boundingBox().minY() - 10);
    return panel;
}

}  // namespace

bool KelvaraEpisode::init() {
    scrollView_ = add(ScrollView::create(winSize()), {0, 0});
    addScenery();
    // Runs up to and including kClassicSlotCount, so there is one entrance more than there are
    // slots. The falling order draws earlier entrances over later ones.
    for (int index = 0; index <= kClassicSlotCount; ++index) {
        scrollView_->getContainer()->addChild(PlayEntrance::create(index), -index);
    }
    addTopBar();
    setKeypadEnabled(true);
    return true;
}

void KelvaraEpisode::addScenery() {
    // It reaches far beyond the planets, to wherever a drag can pull the map.
    Node* content = scrollView_->getContainer();
    // Fifteen tiles, each scaled to the window's width. Row 0 stands with its lower edge on the
    // content's origin, five rows lie below it and nine above.
    for (int row = -5; row <= 9; ++row) {
        Sprite* tile = makeSprite("Episode/bg_Episode.png");
        const float scale = winSize().width / tile->width();
        content->add(scaled(tile, scale), {windowCenter().x, tile->height() * scale * (row + 0.5F)}, kSkyZ);
    }
    // The same five crystals are repeated one layout height below and above, fifteen in all; the
    // picture number starts again at 0 for each set.
    for (const float rise : {-kLayoutHeight, 0.0F, kLayoutHeight}) {
        for (int number = 0; const Crystal& crystal : kCrystals) {
            content->add(
                anchored(makeSprite(fmt::format("Episode/crystall_{}.png", number++)), crystal.anchor),
                fromBottom(crystal.place.x, crystal.place.y + rise), kCrystalZ);
        }
    }
}

void KelvaraEpisode::addTopBar() {
    Sprite* bar = add(anchored(makeSprite("crazy/bg_top.png"), anchor::kTop), fromTop(160, 480), kTopBarZ);
    bar->add(makeSprite("Episode/title_Episode.png"), {bar->width() / 2, bar->height() * 0.55F});
    Sprite* arrow = makeSprite("option_back.png");
    arrow->setFlipY(true);
    addMenu(this, kBackButtonZ)
        ->add(scaled(MenuItem::create(arrow, {this, &KelvaraEpisode::option_back}), 0.6F), fromTop(25, 460));
}

// An open question is closed before the map is left. While the unlock panel is up the key does
// nothing, because option_back() returns when popupShown_ is set.
void KelvaraEpisode::onBackKey() {
    if (!getChildByTag(hub_tag::kQuestion)) return option_back();
    removeChildByTag(hub_tag::kQuestion);
    // The question is taken away here without an answer, so the flag has to be reset by hand.
    popupShown_ = false;
}

void KelvaraEpisode::option_back() {
    if (popupShown_) return;
    g_mainLayer->hideBannerBar();
    playSound(Sound::Button);
    director().popScene(Transition::slideFromLeft(kLeaveSeconds));
}

// Locks the map's scrolling and lays a veil over it, or undoes both. The old veil is removed in
// either case, so two calls with true do not darken the map twice.
void KelvaraEpisode::showPopup(bool shown) {
    popupShown_ = shown;
    scrollView_->setTouchEnabled(!shown);
    removeChildByTag(kVeilTag);
    if (shown) addChild(makeDimmer(kVeilOpacity), kVeilZ, kVeilTag);
}

void KelvaraEpisode::enterSlot(const ClassicsData& slot) {
    slot.inProgress ? showAlertLayer(slot) : playGame(slot.type, false);
}

void KelvaraEpisode::showAlertLayer(const ClassicsData& slot) {
    playSound(Sound::Button);
    // The answer arrives later through callbacks that are given no slot, so the choice is kept
    // here.
    currentSlot_ = slot.type;
    AlertView* question = AlertView::askToResume(callback(this, &KelvaraEpisode::onPopupOkClicked),
                                                 callback(this, &KelvaraEpisode::onPopupCancleClicked));
    popupShown_ = question != nullptr;
    addChild(question, kVeilZ, hub_tag::kQuestion);
}

void KelvaraEpisode::playGame(int index, bool resume) {
    // Taking the pointer and leaving null lets a single call through, so a second tap cannot pop
    // another scene or start the game twice.
    if (!std::exchange(_KelvaraEpisode, nullptr)) return;
    removeChildByTag(hub_tag::kQuestion);
    g_mainLayer->initBatchNode();
    // The map closes before the game starts on the hub. Nothing after this line uses a member of
    // the map.
    director().popScene();
    ClassicsManager::getInstance().startGame(index, resume);
}

// The panel waits one full width beyond the right edge, slides to the middle, and later leaves to
// the left in closeClicked().
void KelvaraEpisode::showUnlockLayer(const ClassicsData& slot) {
    showPopup(true);
    playSound(Sound::Button);
    currentSlot_ = slot.type;

    unlockPanel_ = makeUnlockPanel(slot.type);
    const auto [width, height] = unlockPanel_->getContentSize();
    add(unlockPanel_.get(), {winSize().width + width, windowCenter().y}, kUnlockPanelZ);
    unlockPanel_->runAction(slideIn(windowCenter()));

    MenuItem* start = makeButton("Episode/btn.png", {this, &KelvaraEpisode::ChallengeClick});
    start->add(makeSprite("Episode/text_start_challenge.png"), start->middle(), 1);
    unlockMenu_ = addMenu(unlockPanel_);
    unlockMenu_->add(start, {width / 2, height * 0.15F});
    unlockMenu_->add(makeButton("quit_button.png", {this, &KelvaraEpisode::closeClicked}),
                     {width - 10, height - 10});
}

// Leads to the slot before the locked one. If that is locked too, its own panel opens: from type 3
// to 2, then to 1, until a slot can be entered. Type 0 counts as open whatever its flag says.
void KelvaraEpisode::ChallengeClick() {
    // Has to come first, because it ends with showPopup(false), which would take away the veil of
    // a panel opened before it.
    closeClicked();
    const ClassicsData& previous = ClassicsManager::getInstance().slots[currentSlot_ - 1];
    previous.type > 0 && previous.locked ? showUnlockLayer(previous) : enterSlot(previous);
}

void KelvaraEpisode::closeClicked() {
    // The panel stays on the screen for the 0.3 seconds of its exit, and its buttons must not
    // answer again in that time.
    unlockMenu_->setEnabled(false);
    // The slide in may still be running and would pull against the slide out.
    unlockPanel_->stopAllActions();
    unlockPanel_->runAction(
        act::sequence(act::moveTo(0.3F, {-winSize().width, windowCenter().y}), act::removeSelf()));
    // The veil goes and scrolling returns at once, while the panel is still on its way out.
    showPopup(false);
}
