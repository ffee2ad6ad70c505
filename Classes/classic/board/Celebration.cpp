// The sparks, cheers and fireworks of the classic game.

#include "app/effects/EasyOut.h"
#include "app/effects/Fireworks.h"
#include "app/effects/MovingLabel.h"
#include "app/effects/ParticleBlockExplosion.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/board/BoardTags.h"
#include "classic/board/Scoring.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr int kBurstCount = 15;
constexpr int kSparksPerBurst = 15;
// Both the size of the pool and the most shells that one call of createFireworks can launch.
constexpr int kFireworkCount = 20;
constexpr int kSparksPerFirework = 80;
constexpr int kOpeningFireworks = 8;
constexpr std::array kFireworkSounds{Sound::Firework1, Sound::Firework2, Sound::Firework3};

/// To the side of the message line, which a badge in the middle would cover for the rest of the stage.
constexpr Vec2 kBadgePlace{46, 389};
/// The stamp and the echoes that trail behind it.
constexpr std::array kStageClearOpacities{kOpaque, kOpaque, 80, 80, 80};

constexpr const char* kFantasticCheer = "combo_fantastic.png";
constexpr const char* kAwesomeCheer = "combo_awesome.png";
constexpr const char* kCoolCheer = "combo_cool.png";
constexpr const char* kGoodCheer = "combo_good.png";
constexpr const char* kStageClearStamp = "stage_clear.png";

/// Null for a group too small to be cheered.
const char* cheerPicture(int groupSize) {
    // The tests run from the largest size down, so the first that holds decides: 12 stars pass
    // over 14 and stop at 11, and 5 stars get no cheer.
    if (groupSize >= 14) return kFantasticCheer;
    if (groupSize >= 11) return kAwesomeCheer;
    if (groupSize >= 8) return kCoolCheer;
    return groupSize >= 6 ? kGoodCheer : nullptr;
}

void playCheers() {
    playSound(Sound::Cheers);
}

void playApplauseSound() {
    playSound(Sound::Applause);
}

}  // namespace

void MainLayer::addEffects() {
    for (int i = 0; i < kBurstCount; ++i) {
        auto* burst = ParticleBlockExplosion::create(kSparksPerBurst);
        // A burst that could not be made is left out, so the pool may hold fewer than kBurstCount.
        if (burst) particlePool.push_back(add(burst, {0, 0}, board_z::kEffects));
    }
    flash_ = add(hidden(makeSprite("white.png")), windowCenter(), board_z::kFlash);
    flash_->stretchTo(visibleSize());
    // The pool is filled before any launch is scheduled, since every firework takes its shell from
    // there.
    createFireworksPool();
    createFireworks(kOpeningFireworks, 1);
}

void MainLayer::createBlockParticlesAt(Vec2 point, BlockColor color) {
    // Besides having nothing to show, an empty pool would make the remainder below divide by zero.
    if (particlePool.empty()) return;
    particlePool[particleIndex]->setPosition(point, color);
    // The bursts take turns. With all 15 in the pool, the 16th call takes the first one again,
    // even if its sparks are still flying.
    particleIndex = (particleIndex + 1) % particlePool.size();
}

void MainLayer::preloadCheerPictures() {
    cheerPictures_ = ResourcePath::preloadImages(std::array<std::string_view, 5>{
        kFantasticCheer, kAwesomeCheer, kCoolCheer, kGoodCheer, kStageClearStamp});
}

void MainLayer::doCheers(int size, float wait) {
    const char* picture = cheerPicture(size);
    if (!picture) return;
    Sprite* cheer = hidden(scaled(makeSprite(picture), 10));
    // Once the wait is over, the picture shrinks from ten times its size, blinks, lingers and
    // fades, and removes itself after 0.15 + 0.6 + 1 + 1 = 2.75 seconds.
    cheer->runAction(act::sequence(act::delay(wait), act::show(), act::scaleTo(0.15, 1), act::blink(0.6, 6),
                                   act::delay(1), act::fadeOut(1), act::removeSelf()));
    // A second sequence runs beside the first with the same delay, so sounds and flash come as the
    // picture appears.
    cheer->runAction(act::sequence(act::delay(wait), act::call(playCheers), act::call(playApplauseSound),
                                   act::call(this, &MainLayer::makeFlashEffect)));
    add(cheer, fromTop(160, 280), board_z::kCheer, board_tag::kCheer);
    // A group of 6 launches 11 shells and one of 14 launches 15; from 24 stars on, the cap of 20
    // applies.
    createFireworks(size / 2 + 8, wait);
}

void MainLayer::makeFlashEffect() {
    // A flash still fading would go on dimming the new one and then hide it, so it is stopped
    // before the white is restored.
    flash_->stopAllActions();
    flash_->setOpacity(kOpaque);
    flash_->setVisible(true);
    flash_->runAction(act::sequence(act::fadeOut(0.2), act::hide()));
}

void MainLayer::displayGainingScore(int size, Vec2 point, float wait) {
    auto* label = hidden(MovingLabel::labelWithString(std::to_string(getScore(size)), {}, 0));
    // The label is made first because its width sets the limits: its middle stays half a width
    // from either edge of the layout, so points won in an outer column are not cut off.
    const float half = label->width() / 2;
    const float x = std::clamp(point.x, FitX(half), FitX(kLayoutWidth - half));
    add(label, {x, point.y + 10}, board_z::kEffects, board_tag::kCheer)
        ->runAction(act::sequence(act::delay(wait), act::show(), act::fadeOut(0.5)));
}

void MainLayer::displayStageClear() {
    stageClearShown = true;
    const Action stamp = act::sequence(act::show(), act::scaleTo(0.15, 0.8), act::delay(0.5));
    const Action becomeBadge =
        act::spawn(EasyOut::create(1, FitPoint(kBadgePlace, upHeight), 0.3), act::scaleTo(0.12, 0.25));
    for (int k = 0; k < std::ssize(kStageClearOpacities); ++k) {
        Sprite* copy = hidden(scaled(makeSprite(kStageClearStamp), 3));
        copy->setOpacity(kStageClearOpacities[k]);
        // Copy k starts 0.06 * k seconds late, so the last of the five trails by 0.24 seconds.
        // Only copy 0 is not removed at the end; it stays as the badge until dismissStageClear.
        copy->runAction(
            act::sequence(act::delay(0.06F * k), stamp, becomeBadge, k == 0 ? Action{} : act::removeSelf()));
        add(copy, fromTop(160, 220), board_z::kEffects, board_tag::kStageClear);
    }
    playSound(Sound::Button);
}

void MainLayer::dismissStageClear() {
    // All copies share one tag, so the search below repeats until none is found. That also takes
    // away echoes still on their way.
    stageClearShown = false;
    while (Node* copy = getChildByTag(board_tag::kStageClear)) removeChild(copy);
}

void MainLayer::flyingStar(Vec2 from) {
    flyStarToBalance(this, from, board_z::kFlyingStar);
}

void MainLayer::createFireworksPool() {
    for (int i = 0; i < kFireworkCount; ++i) {
        if (Fireworks* shell = Fireworks::create(kSparksPerFirework)) freeFireworks(shell);
    }
}

void MainLayer::createFireworks(int count, float wait) {
    for (int i = 0; i < std::min(count, kFireworkCount); ++i) {
        // The first shell goes off exactly when the wait ends; the others follow at random within
        // the next 4.9999 seconds.
        const float scatter = i == 0 ? 0 : lrand48() % 50000 * 0.0001F;
        runAction(act::sequence(act::delay(wait + scatter), act::call(this, &MainLayer::createFirework)));
    }
}

void MainLayer::createFirework() {
    const Vec2 point{lrand48() % 240 + 40, lrand48() % 120 + 260 + downHeight};
    Fireworks* shell = allocFireworks();
    // With every shell in use, this firework is dropped, along with its sound.
    if (!shell) return;
    shell->setPosition(point, randomBlockColor());
    addChild(shell, board_z::kBackdrop);
    activeFireworks.push_back(shell);
    playSound(kFireworkSounds[lrand48() % kFireworkSounds.size()]);
}

Fireworks* MainLayer::allocFireworks() {
    if (fireworksPool.empty()) return nullptr;
    Fireworks* shell = fireworksPool.back();
    // This comes while the pool still holds the shell; createFirework gives it a parent only after
    // it has left the pool.
    shell->keepThisFrame();
    fireworksPool.pop_back();
    return shell;
}

void MainLayer::freeFireworks(Fireworks* shell) {
    fireworksPool.emplace_back(shell);
}

void MainLayer::checkToRemoveFireworks() {
    std::erase_if(activeFireworks, [this](Fireworks* shell) {
        // A shell that has stopped may still have sparks in the air, so it is taken back only when
        // both are over.
        if (shell->isActive() || shell->getParticleCount() > 0) return false;
        // The shell enters the pool before it loses its parent, and leaves activeFireworks in the
        // same pass, ready to be launched again.
        freeFireworks(shell);
        removeChild(shell);
        return true;
    });
}
