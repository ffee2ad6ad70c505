/*
 * Builds one stop of the episode map: a planet button with its badge and title, and the path that
 * climbs to it, placed higher as the index grows. Setup first settles whether the slot has been
 * earned, then adds the sprites, and last greys the planet and hides the lit path if the slot is
 * locked, so the sprites have to exist by then. A tap is handed to the map on stage, which starts
 * the game or explains the lock.
 */
#include "classic/episodes/PlayEntrance.h"

#include "app/Utils.h"
#include "app/ui/Builders.h"
#include "classic/board/Block.h"
#include "classic/episodes/KelvaraEpisode.h"
#include "classic/saves/ClassicsManager.h"

namespace {

constexpr float kPlanetSpacing = 72;

/// A slot opens once the one before it has got further than this.
constexpr int progressNeededFor(int index) {
    // The caller compares with `>`, so slot 1 opens at a maxStage of 3 and later slots at 7.
    return index == 1 ? 2 : 6;
}

}  // namespace

bool PlayEntrance::init() {
    unlockIfEarned();
    if (index_ > 0) addPath();
    addPlanet();
    setData(!slot() || slot()->locked);
    return true;
}

ClassicsData* PlayEntrance::slot() const {
    return index_ < kClassicSlotCount ? &ClassicsManager::getInstance().slots[index_] : nullptr;
}

void PlayEntrance::unlockIfEarned() {
    if (index_ == 0 || !slot()) return;
    const ClassicsData& previous = ClassicsManager::getInstance().slots[index_ - 1];
    // This only ever clears the flag: a slot that is already open stays open.
    if (previous.maxStage > progressNeededFor(index_)) slot()->locked = false;
}

void PlayEntrance::addPath() {
    const int bend = index_ % 2 + 1;
    litPath_ = makeSprite(fmt::format("Episode/progress_y_{}.png", bend));
    const Vec2 place = fromBottom(160, litPath_->height() * (index_ + 0.5F));
    // The unlit path goes in first, so that hiding the lit one on top reveals it.
    add(makeSprite(fmt::format("Episode/progress_n_{}.png", bend)), place);
    add(litPath_, place);
}

void PlayEntrance::addPlanet() {
    // The closed planet has no picture of its own and borrows the last slot's.
    const std::string picture = fmt::format("Episode/planet_{}.png", std::min(index_, kClassicSlotCount - 1));
    planet_ = addMenu(this)->add(makeButton(picture, {this, &PlayEntrance::onClicked}),
                                 fromBottom(index_ % 2 == 0 ? 249.6F : 70.4F, kPlanetSpacing * (index_ + 1)));
    planet_->setScale(Block::s_scale);
    planet_->setEnabled(slot() != nullptr);

    const auto [width, height] = planet_->getContentSize();
    planet_->add(makeSprite(fmt::format("Episode/play_icon_{}.png", index_)), {width / 2, height});
    planet_->add(scaled(makeSprite(fmt::format("Episode/play_title_{}.png", index_)), 1.1F),
                 {width / 2, height * 0.6F});
    if (!slot()) return;
    Sprite* plate = planet_->add(makeSprite("Episode/progress_plate.png"), {width / 2, height * 0.3F});
    addCaption(plate, std::to_string(slot()->maxStage), 12);
}

void PlayEntrance::setData(bool locked) {
    // The first planet has no path, so litPath_ is null here.
    if (index_ == 0) return;
    if (locked) ColorUtils::addGray(planet_->getFace());
    litPath_->setVisible(!locked);
}

void PlayEntrance::onClicked() {
    KelvaraEpisode* map = KelvaraEpisode::_KelvaraEpisode;
    if (!map || map->isPopupShown()) return;
    // The closed planet's button is disabled, so slot() is not null here. Slot 0 is entered
    // whatever its flag says.
    index_ > 0 && slot()->locked ? map->showUnlockLayer(*slot()) : map->enterSlot(*slot());
}
