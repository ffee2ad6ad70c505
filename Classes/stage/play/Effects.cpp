#include "app/effects/Drift.h"
#include "app/effects/MovingLabel.h"
#include "app/effects/ParticleBlockExplosion.h"
#include "app/ui/Builders.h"
#include "classic/board/Scoring.h"
#include "stage/model/EBlock.h"
#include "stage/play/EndlessLayer.h"
#include "stage/popups/ResultLayer.h"
#include "stage/rules/StageBoard.h"

namespace {

constexpr float kNoteSize = 16;
constexpr float kNoteWidth = 310;
constexpr float kClearCheerScale = 0.34F;
/// Where a cheer drifts as it fades: up from the board, but clear of the top bar and the note under it.
constexpr Vec2 kCheerDriftEnd{160, 340};

/// Notes stand just above the highest danger line.
Vec2 notePlace() {
    return fromUpperMiddle(160, 390);
}

Action lingerAndFade() {
    return act::sequence(act::delay(2), act::fadeOut(1));
}

constexpr const char* kClearCheer = "stage_clear.png";
constexpr const char* kAwesomeCheer = "combo_awesome.png";
constexpr const char* kCoolCheer = "combo_cool.png";
constexpr const char* kGoodCheer = "combo_good.png";

/// Empty for a group that is too small to praise.
std::string_view cheerFor(int stars) {
    if (stars >= 9) return kAwesomeCheer;
    if (stars >= 7) return kCoolCheer;
    return stars >= 5 ? kGoodCheer : "";
}

}  // namespace

void EndlessLayer::removeNotes() {
    for (Tag note : {kPreviewTag, kItemNoteTag, kPriceNoteTag}) removeChildByTag(note);
}

void EndlessLayer::showPreview(int stars) {
    removeNotes();
    const std::string text =
        localized(stars == 1 ? "endlesssingle" : "EventheConsumer", stars, getScore(stars));
    MovingLabel* preview = scaled(MovingLabel::labelWithString(text, notePlace(), false, 45), 0.1F);
    preview->runAction(act::sequence(act::scaleTo(0.15F, 0.3F), lingerAndFade()));
    addChild(preview, kHudZ, kPreviewTag);
}

void EndlessLayer::showItemNote(Words text) {
    removeNotes();
    add(fitted(makeOutlinedLabel(std::move(text), kNoteSize), kNoteWidth), notePlace(), kHudZ, kItemNoteTag);
}

void EndlessLayer::showItemPrice(int price) {
    removeNotes();
    const std::string text = localized("useThisItemCostStars", price);
    MovingLabel* note = MovingLabel::labelWithString(text, notePlace(), false, kNoteSize);
    note->runAction(lingerAndFade());
    addChild(fitted(note, kNoteWidth), kHudZ, kPriceNoteTag);
}

void EndlessLayer::doCheers(int stars, float delay, bool cleared) {
    if (cleared) {
        // The result pop-up fills the middle of the screen, so this cheer takes the place of the target.
        targetLabel_->setString("");
        showCheer(kClearCheer, fromTop(160, 456), kClearCheerScale, delay, {});
    } else if (const std::string_view picture = cheerFor(stars); !picture.empty()) {
        showCheer(picture, fromLowerMiddle(160, 280), 1, delay,
                  driftAway(4, fromUpperMiddle(kCheerDriftEnd.x, kCheerDriftEnd.y)));
    }
}

/// The pictures that play comes to show only as it goes on: the cheers, the result, the floating scores and
/// the danger lines.
void EndlessLayer::preloadPicturesOfPlay() {
    std::vector<std::string_view> pictures{kClearCheer, kAwesomeCheer, kCoolCheer, kGoodCheer};
    std::ranges::copy(ResultLayer::pictures(), std::back_inserter(pictures));
    std::ranges::copy(EBlock::scorePictures(), std::back_inserter(pictures));
    std::vector<std::string> lines;
    for (int level = 0; level < stage::kDangerLevels; ++level) lines.push_back(dangerLinePicture(level));
    std::ranges::copy(lines, std::back_inserter(pictures));
    picturesOfPlay_ = ResourcePath::preloadImages(pictures);
}

void EndlessLayer::showCheer(std::string_view picture, Vec2 place, float scale, float delay,
                             const Action& exit) {
    Sprite* cheer = effectNode_->add(hidden(scaled(makeSprite(picture), 10)), place, 1);
    cheer->runAction(act::sequence(act::delay(delay), act::call(this, &EndlessLayer::applaud), act::show(),
                                   act::scaleTo(0.15F, scale), act::blink(0.6F, 6), act::delay(1), exit));
}

void EndlessLayer::applaud() {
    playSound(Sound::Cheers);
    playSound(Sound::Applause);
    flash_->stopAllActions();
    flash_->runAction(act::sequence(act::show(), act::fadeOut(0.2F), act::hide()));
}

void EndlessLayer::createBlockParticlesAt(Vec2 point, BlockColor color) {
    if (bursts_.empty()) return;
    bursts_[nextBurst_]->setPosition(point, color);
    nextBurst_ = (nextBurst_ + 1) % bursts_.size();
}
