/*
 * Puts the shared movements together from `act` steps. Some functions return an action for the
 * caller to run; the others set the node's starting state and run the action themselves.
 */
#include "app/ui/Motions.h"

#include "app/ui/Builders.h"

Action spinForever(float seconds, float degrees) {
    return act::repeatForever(act::rotateBy(seconds, degrees));
}

Action popIn() {
    return act::sequence(act::scaleTo(0.15F, 1.1F), act::scaleTo(0.1F, 0.9F), act::scaleTo(0.05F, 1));
}

Action slideIn(Vec2 rest) {
    // With `rest` at x = 100 the node goes to 85, then 108, then 100. The caller places it to the
    // right beforehand.
    return act::sequence(act::moveTo(0.3F, rest - Vec2{15, 0}), act::moveTo(0.1F, rest + Vec2{8, 0}),
                         act::moveTo(0.05F, rest));
}

void fadeInAfter(Node* node, float wait) {
    node->setOpacity(0);
    node->runAction(act::sequence(act::delay(wait), act::fadeIn(1)));
}

Action animateNumbered(std::string_view pattern, int first, int last, float secondsPerFrame) {
    std::vector<SpriteFrame> sequence;
    for (int number = first; number <= last; ++number) {
        // The pattern is known only at run time, hence `fmt::runtime`. `last` is included, and a
        // `first` above it gives no frames.
        sequence.push_back(frames::find(fmt::format(fmt::runtime(pattern), number)));
    }
    return act::animate(std::move(sequence), secondsPerFrame);
}

void growIn(Node* node, float from, float seconds, float to) {
    node->setScale(from);
    node->runAction(act::scaleTo(seconds, to));
}

void flyStarToBalance(Node* parent, Vec2 from, int z) {
    Sprite* star = parent->add(makeSprite("level_0.png"), from, z);
    // The star removes itself on arrival, so callers need not keep track of it.
    star->runAction(act::sequence(act::moveTo(0.5, fromTop(240, 460)), act::removeSelf()));
}
