// The two props that cleared lines charge: the flash takes one star, and the rain a whole line.

#include <numbers>

#include "app/effects/ParticleBlockExplosion.h"
#include "app/ui/Builders.h"
#include "starunion/model/UnionKeys.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

constexpr int kFlashCharge = 6;
constexpr int kRainCharge = StarUnionManager::kFullWeatherCharge;
constexpr float kIconInset = 26.5F;
constexpr float kMeterRadius = 18;
constexpr int kSparksPerBurst = 8;
constexpr int kDropZ = 100;
constexpr float kDropFlight = 0.1F;

}  // namespace

// Builds both props, the ring of dots and the pool of bursts once. The other weather methods use
// these pointers unchecked, the bursts apart, so this has to run before them.
float StarUnionPlayUI::addWeather() {
    Sprite* cloud = hidden(makeSprite("cloud_bg.png"));
    add(cloud, FitPoint(160, 184.6F - 0.92F * cloud->height(), std::trunc(centerUpHeight - 15)));
    black_flash = cloud->add(makeSprite("black_flash.png"), {kIconInset, cloud->middle().y});
    white_flash = cloud->add(makeSprite("white_flash.png"), {kIconInset, cloud->middle().y});

    // The same spot as the icons inside the cloud, worked out for the scene, taking the cloud as
    // centred across the window. With a window 640 wide and a cloud 200 wide, x is 220 + 26.5 =
    // 246.5.
    const Vec2 centre{(winSize().width - cloud->width()) / 2 + kIconInset, cloud->getPositionY()};
    rainBtn = buttonMenu->add(makeButton("rain.png", {this, &StarUnionPlayUI::onWeatherBtn}), centre);
    flashBtn = add(makeSprite("white_flash_act.png"), centre);
    flashAim = add(hidden(makeSprite("flash_aim.png")), centre, kTrayZ);
    for (int dot = 0; dot < kRainCharge; ++dot) {
        // Sine gives x and cosine y, so dot 0 lies at (0, 18) from the centre and the next ones go
        // round towards greater x.
        const float angle = 2 * std::numbers::pi_v<float> * dot / kRainCharge;
        weatherDots[dot] = add(makeSprite("white_point.png"),
                               centre + kMeterRadius * Vec2{std::sin(angle), std::cos(angle)});
    }
    // The loop takes each pointer by reference so that the new burst is stored in the pool.
    for (ParticleBlockExplosion*& burst : explosions) {
        burst = ParticleBlockExplosion::create(kSparksPerBurst);
        addChild(burst, kTrayZ);
    }
    return centre.y;
}

void StarUnionPlayUI::updateWeatherMenu() {
    // The reset has to come before the reading, so that the meter shows what the reset leaves.
    StarUnionManager::resetWeatherCharge();
    showWeatherCharge(settings::getCount(union_key::kWeatherCharge, StarUnionManager::kFullWeatherCharge));
}

// The four pictures take bands that do not overlap: below 1, 1 to 5, 6 to one short of full, and
// full. A charge of 3 shows `white_flash` and lights dots 0 to 2.
void StarUnionPlayUI::showWeatherCharge(int charge) {
    p_count = charge;
    black_flash->setVisible(p_count < 1);
    white_flash->setVisible(p_count >= 1 && p_count < kFlashCharge);
    flashBtn->setVisible(p_count >= kFlashCharge && p_count < kRainCharge);
    rainBtn->setVisible(p_count >= kRainCharge);
    for (int dot = 0; dot < kRainCharge; ++dot) weatherDots[dot]->setVisible(dot < p_count);
}

void StarUnionPlayUI::onWeatherBtn() {
    if (!isCheckTouch()) return;
    StarUnionManager& game = starUnion();
    // Clearing changes the score, so the old value is kept for the count-up to start from.
    const int scoreBefore = game.curScore;
    // A board without a star in any row has none in any column either.
    if (game.cleanOneRowOrCol(lrand48() % 2 == 1)) {
        // A successful clearing must have left its line in `rainLine`. The exchange takes it and
        // empties the field, so no later call can play the same line again.
        playDropsOfWaterAction(*std::exchange(game.rainLine, std::nullopt));
        updateWeatherMenu();
    } else {
        slideMessage("暂无可清除的星星哦！", windowCenter().x - 10);
    }
    runCurAddAction(scoreBefore);
}

// The large drop flies from the button to the middle of the line in 0.1 s and goes at 0.4 s. The
// two small ones appear at 0.1 s, set off at 0.2 s and reach the ends at 0.4 s, just as the large
// one vanishes.
void StarUnionPlayUI::playDropsOfWaterAction(union_rules::Line line) {
    const Vec2 first = StarUnionBlock::centreOf(line.cell(0));
    const Vec2 last = StarUnionBlock::centreOf(line.cell(kBoardSide - 1));
    const Vec2 middle = (first + last) / 2.0F;
    add(makeSprite("su_dropsofwaterbig.png"), rainBtn->getPosition(), kDropZ)
        ->runAction(act::sequence(act::moveTo(kDropFlight, middle), act::delay(0.3F), act::removeSelf()));

    for (const Vec2 end : {first, last}) {
        Sprite* drop = add(hidden(makeSprite("su_dropsofwatersmall.png")), middle, kDropZ);
        // One picture serves both directions: it is mirrored for the first end and turned a
        // quarter for a column.
        drop->setFlipX(end == first);
        drop->setRotation(line.isRow ? 0 : -90);
        drop->runAction(act::sequence(act::delay(kDropFlight), act::show(), act::delay(0.1F),
                                      act::moveTo(0.2F, end), act::delay(0.1F), act::removeSelf()));
    }
}

void StarUnionPlayUI::strikeFlash() {
    // The aim goes before any test, so it also disappears when the flash misses. A miss, off the
    // cells or on an empty one, returns before the score and the meter are touched.
    flashAim->setVisible(false);
    StarUnionBlock* star = starUnion().findBlockAt(flashAim->getPosition());
    if (!star || star->isEmpty()) return;
    const int scoreBefore = starUnion().curScore;
    createBlockParticlesAt(star->getPosition(), BlockColor::Yellow);
    starUnion().cleanOneStar(star);
    runCurAddAction(scoreBefore);
    updateWeatherMenu();
}

void StarUnionPlayUI::createBlockParticlesAt(Vec2 point, BlockColor color) {
    // The pool is used in turn: after burst 14 comes 0, so a sixteenth burst takes over the first
    // one. The pointers are null until `addWeather` fills them.
    if (ParticleBlockExplosion* burst = explosions[nextExplosion]) burst->setPosition(point, color);
    nextExplosion = (nextExplosion + 1) % explosions.size();
}
