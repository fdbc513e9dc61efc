#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Geometry.h"

// The actions that change one thing about the node that runs them. A duration comes first and is in seconds; 0 means
// "at once".

namespace engine {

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

}  // namespace engine
