#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

// Timed actions for Node::run. A duration comes first and is in seconds; 0 means "at once".

namespace engine {

/// Does nothing for a while.
Action wait(float seconds);
/// Calls `callback`, unless the node's scene is on its way out.
Action call(std::function<void()> callback);
/// Takes the node out of its parent.
Action removeSelf();
/// Makes the node visible.
Action show();
/// Makes the node invisible.
Action hide();

/// Moves in a straight line. Moves and jumps that overlap in time add up.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
/// Hops `jumps` times on the spot.
Action jump(float seconds, float height, int jumps);

/// Changes the scale, on both axes alike or on each by itself.
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
/// Multiplies the scale.
Action scaleBy(float seconds, float factor);

/// Turns to an angle by the shorter way.
Action rotateTo(float seconds, float degrees);
/// Turns clockwise by an angle.
Action rotateBy(float seconds, float degrees);

/// Changes the opacity.
Action fadeTo(float seconds, int opacity);
inline Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}
inline Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

/// Fills or empties a ProgressBar from where it stands.
Action progressTo(float seconds, float percentage);
/// Shows the pictures on a Sprite one after another, and leaves the last.
Action animate(float secondsPerPicture, const std::vector<std::string>& pictures);

/// Plays the steps one after another.
Action sequence(std::vector<Action> steps);
/// Plays the steps side by side.
Action together(std::vector<Action> steps);
/// Plays a step again and again.
Action repeat(int times, Action step);
Action forever(Action step);

/// Shoots past the end and settles back.
Action easeBackOut(Action step);
/// Bounces away from the start and onto the end.
Action easeBounceInOut(Action step);

template <std::same_as<Action>... Steps>
std::vector<Action> listOf(Steps... steps) {
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <std::same_as<Action>... Steps>
Action sequence(Steps... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <std::same_as<Action>... Steps>
Action together(Steps... steps) {
    return together(listOf(std::move(steps)...));
}

}  // namespace engine
