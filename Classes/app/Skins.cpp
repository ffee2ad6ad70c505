/*
 * Puts the seasonal decorations on a screen and finds them again by tag, so no pointer to them has
 * to be kept. `addSkinnedSky` asks for the active skin once and lets it decide both the red sky
 * and the snow.
 */
#include "app/Skins.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "rewards/lottery/Lottery.h"

namespace {

constexpr int kSnowTag = 20171115;
constexpr int kRedBackgroundTag = 20180108;

}  // namespace

int activeSkin() {
    return Lottery::GetInstance()->getSkin();
}

void addSnow(Node* screen, int z) {
    // The tag makes repeated calls harmless. Snow hidden by `hideSnow` still carries it, so a
    // later call does not add new snow or show the old.
    if (screen->getChildByTag(kSnowTag)) return;
    auto* batch = BatchNode::create("plist/snow.png");
    batch->addChild(ParticleSystem::createFromFile("plist/snow.plist"));
    screen->add(batch, {winSize().width / 2, winSize().height}, z, kSnowTag);
}

void showRedBackground(Node* screen, bool shown, int z) {
    if (!shown) {
        screen->removeChildByTag(kRedBackgroundTag);
    } else if (!screen->getChildByTag(kRedBackgroundTag)) {
        Sprite* sky = screen->add(makeBackdrop("redbg.png"), windowCenter(), z, kRedBackgroundTag);
        fadeInAfter(sky, 0);
    }
}

void addSkinnedSky(Node* screen, int z, int snowZ) {
    screen->addChild(makeBackdrop("background_layer0.png"), z);
    const int skin = activeSkin();
    // Called for every skin, because a false here also removes a red sky left from before.
    showRedBackground(screen, skin == kSkinNewYear, z);
    if (hasSnow(skin)) addSnow(screen, snowZ);
}

void hideSnow(Node* screen) {
    if (Node* const snow = screen->getChildByTag(kSnowTag)) snow->setVisible(false);
}
