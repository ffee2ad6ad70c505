/*
 * Moves two small hearts across a bridge picture in a given time and then, if the score allows,
 * brings down a big one. The constructor starts both climbs. endcall() is reached either when the
 * left heart arrives or when the hub's updateMove() sees the goal met earlier, and heartsMet lets
 * the first of these calls through. After the fade, endcall1() looks at the score and endcall2()
 * leaves the big heart beating.
 */
#include "classic/board/HeartBridge.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr float kFadeSeconds = 1;

/// Up the bridge along a cubic curve; `direction` is 1 to the right and -1 to the left.
Action climb(float seconds, float direction) {
    return act::tween(seconds, [direction](Node& heart) {
        return [&heart, direction, start = heart.getPosition()](float t) {
            const float u = 1 - t;
            // A Bézier curve from the heart's starting point: halfway through the time it is 48.25
            // across and 14.375 up, at the end 146 across and 25 up.
            const Vec2 way =
                3 * u * u * t * Vec2{20, 15} + 3 * u * t * t * Vec2{60, 15} + t * t * t * Vec2{146, 25};
            heart.setPosition(start + Vec2{way.x * direction, way.y});
        };
    });
}

}  // namespace

HeartBridge::HeartBridge(float seconds) : Sprite(ResourcePath::makeImagePath("bridge.png")) {
    leftHeart = add(makeSprite("heart_w.png"), {5, 20});
    rightHeart = add(makeSprite("heart_m.png"), {width() - 5, 20});
    bigHeart = add(hidden(makeSprite("heart_mw.png")), {width() / 2, 530});
    // Both climbs take equally long, so one callback serves for the pair.
    leftHeart->runAction(act::sequence(climb(seconds, 1), act::call(this, &HeartBridge::endcall)));
    rightHeart->runAction(climb(seconds, -1));
}

void HeartBridge::endcall() {
    if (std::exchange(heartsMet, true)) return;
    for (Sprite* heart : {leftHeart, rightHeart}) {
        heart->stopAllActions();
        heart->runAction(act::sequence(act::fadeOut(kFadeSeconds), act::hide()));
    }
    scheduleOnce(&HeartBridge::endcall1, kFadeSeconds);
}

void HeartBridge::endcall1() {
    // The score is read after the fade, so points that arrive during that second still count.
    if (g_mainLayer->score < kHeartsGoal) return;
    bigHeart->setVisible(true);
    bigHeart->runAction(act::sequence(act::moveBy(1.5, {0, -480}), act::call(this, &HeartBridge::endcall2)));
}

void HeartBridge::endcall2() {
    bigHeart->runAction(act::repeatForever(act::sequence(act::scaleBy(0.6, 0.6), act::scaleTo(0.6, 1))));
}
