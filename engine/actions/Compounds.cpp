/*
 * Builds actions out of other actions: in turn, together, repeated, or with their time bent.
 * Sequences, spawns and endless repeats make new playbacks at each start, so the running state
 * belongs to the run and the action itself can be shared. Each part is given the time since its
 * own beginning. Where parts say where they leave the node, sequences, spawns and eased actions
 * say so too.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/actions/Playback.h"
#include "engine/core/Clock.h"

namespace engine::act {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Where the actions leave a node, one after another; null if none of them moves it.
Action::Leave leavingAll(const std::vector<Action>& actions) {
    // Null rather than an empty loop, so that `moves` stays false for the compound.
    if (std::ranges::none_of(actions, &Action::moves)) return nullptr;
    return [actions](Pose& pose) {
        for (const Action& action : actions) action.leave(pose);
    };
}

std::vector<Playback> playbacksOf(const std::vector<Action>& actions, Node& node) {
    std::vector<Playback> playbacks;
    playbacks.reserve(actions.size());
    for (const Action& action : actions) playbacks.emplace_back(action, node);
    return playbacks;
}

}  // namespace

Action sequence(std::vector<Action> actions) {
    double total = 0;
    for (const Action& action : actions) total += action.duration();
    // Must come before the vector is moved into the lambda below.
    const Action::Leave leave = leavingAll(actions);
    const Action whole{total, [actions = std::move(actions)](Node& node) -> Action::Run {
                           return [parts = playbacksOf(actions, node)](double elapsed) mutable {
                               for (Playback& part : parts) {
                                   // With parts of 0.5 and 1 seconds, an elapsed time of 0.8
                                   // finishes the first and gives the second 0.3. A part that is
                                   // over returns true without running again, and one long step
                                   // may finish several parts.
                                   if (!part.advanceTo(elapsed)) return;
                                   elapsed -= part.duration();
                               }
                           };
                       }};
    return leave ? whole.leaving(leave) : whole;
}

Action spawn(std::vector<Action> actions) {
    double longest = 0;
    for (const Action& action : actions) longest = std::max(longest, action.duration());
    const Action::Leave leave = leavingAll(actions);
    const Action whole{longest, [actions = std::move(actions)](Node& node) -> Action::Run {
                           return [parts = playbacksOf(actions, node)](double elapsed) mutable {
                               // Shorter parts stop at their own end, since a playback never runs
                               // past its duration.
                               for (Playback& part : parts) part.advanceTo(elapsed);
                           };
                       }};
    return leave ? whole.leaving(leave) : whole;
}

Action repeat(Action action, int times) {
    // Each copy starts when its turn comes, so a repeated `moveBy` goes on from where the last one
    // ended. Zero or negative times give an empty sequence that takes no time.
    return sequence(std::vector<Action>(std::max(times, 0), action));
}

Action repeatForever(Action action) {
    // A round must take time: with a duration of 0, `began` would never catch up with `elapsed`
    // and the loop below would not end.
    if (action.duration() < kStepSeconds) action = spawn(action, delay(kStepSeconds));
    return {std::numeric_limits<double>::infinity(), [action](Node& node) -> Action::Run {
                return [action, &node, round = Playback(action, node), began = 0.0](double elapsed) mutable {
                    // With rounds of 1 second, an elapsed time of 2.5 finishes two, sets `began`
                    // to 2 and gives the third 0.5. A new round does not start until time has
                    // passed its beginning.
                    while (elapsed > began && round.advanceTo(elapsed - began)) {
                        began += action.duration();
                        round = Playback(action, node);
                    }
                };
            }};
}

Action ease(Action action, std::function<float(float)> curve) {
    const double duration = action.duration();
    const bool moves = action.moves();
    const Action eased{
        duration, [action, curve = std::move(curve), duration](Node& node) -> Action::Run {
            return [run = action.start(node), curve, duration](double elapsed) {
                // The end is passed on exactly, not through the curve, so rounding in the curve
                // cannot leave the node short of it. This also avoids dividing by a duration of 0.
                run(elapsed < duration ? curve(static_cast<float>(elapsed / duration)) * duration : duration);
            };
        }};
    // A curve bends the way, not where it ends.
    return moves ? eased.leaving([action](Pose& pose) { action.leave(pose); }) : eased;
}

Action easeSineIn(Action action) {
    return ease(std::move(action), [](float t) { return 1 - std::cos(t * kPi / 2); });
}

Action easeSineOut(Action action) {
    return ease(std::move(action), [](float t) { return std::sin(t * kPi / 2); });
}

Action easeSineInOut(Action action) {
    return ease(std::move(action), [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

Action easeBackOut(Action action) {
    constexpr float kOvershoot = 1.7F;
    // Gives 0 at the start and 1 at the end, and about 1.09 halfway, so the eased action receives
    // times beyond its duration.
    return ease(std::move(action), [](float t) {
        const float left = t - 1;
        return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
    });
}

}  // namespace engine::act
