#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteFrame.h"

/// The usual actions: `node->runAction(act::sequence(act::fadeOut(0.3), act::removeSelf()))`.
namespace engine::act {

/// Is given a tween's progress, from 0 to 1, once a step.
using Progress = std::function<void(float)>;

/// An action of your own: `begin` reads the node's starting state and returns the step.
Action tween(float seconds, std::function<Progress(Node&)> begin);

Action delay(float seconds);
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
/// From 0 to 255, whatever the opacity was.
Action fadeIn(float seconds);
/// From 255 to 0, whatever the opacity was.
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Ends visible.
Action blink(float seconds, int blinks);
/// Shows the frames in turn on a sprite, which keeps the last one.
Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame);

Action call(std::function<void()> function);
/// Does nothing if `target` has gone by then.
template <class T, class Method>
Action call(T* target, Method method) {
    return call(callback(target, method));
}
/// Passes the node that runs the action.
Action callWithNode(std::function<void(Node&)> function);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
template <std::same_as<Action>... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
/// All at once, for as long as the longest.
Action spawn(std::vector<Action> actions);
template <std::same_as<Action>... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}
Action repeat(Action action, int times);
Action repeatForever(Action action);

/// Bends an action's time by a curve that runs from (0, 0) to (1, 1).
Action ease(Action action, std::function<float(float)> curve);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
/// Overshoots a little and comes back.
Action easeBackOut(Action action);

}  // namespace engine::act
