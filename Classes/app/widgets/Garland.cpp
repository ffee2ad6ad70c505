/*
 * Spaces the gifts by their own picture's width, so they stay edge to edge and centred if the
 * picture changes.
 */
#include "app/widgets/Garland.h"

#include "app/ui/Builders.h"

void addGarland(Node* panel) {
    constexpr int kGiftCount = 7;
    constexpr int kMiddleGift = kGiftCount / 2;
    Sprite* gift = nullptr;
    for (int i = 0; i < kGiftCount; ++i) {
        gift = makeSprite("bg_gift2.png");
        panel->add(gift, {panel->width() / 2 + (i - kMiddleGift) * gift->width(), panel->height() - 48});
    }
    // After the loop, gift still points at the rightmost one.
    gift->add(anchored(makeSprite("star_10.png"), anchor::kTop), {gift->width() * 0.75F, 0});
}
