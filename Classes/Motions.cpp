/*
 * Builds short timelines for nodes to run. The scaling ones settle at 1 or at nothing, so they
 * suit nodes whose resting scale is 1. Most functions only describe a motion, but `markedPress`
 * and `park` change their node at once.
 */
#include "Classes/Motions.h"

#include "Classes/Chance.h"

namespace brisquel {

Action press(float depth, float seconds) {
    return sequence(scaleTo(seconds, depth), scaleTo(seconds, 1));
}

Action markedPress(Node* button, float depth) {
    button->setOpacity(kPressed);
    return press(depth);
}

Action ready() {
    // A fade of no length: the opacity jumps when the sequence reaches this step.
    return fadeTo(0, kReady);
}

Action stampIn(float delay, float from) {
    return sequence(wait(delay), scaleTo(0, from), scaleTo(0.1f, 1));
}

Action popIn(float delay, float grow, float settle) {
    return sequence(wait(delay), scaleTo(grow, 1.1f), scaleTo(settle, 1));
}

Action popOut(float delay, float shrink) {
    return sequence(wait(delay), scaleTo(0.1f, 1.1f), scaleTo(shrink, 0));
}

Action shakeHead() {
    constexpr float kTilt = 12;
    return sequence(rotateTo(0.05f, -kTilt), rotateTo(0.1f, kTilt), rotateTo(0.1f, -kTilt), rotateTo(0.1f, kTilt),
                    rotateTo(0.05f, 0));
}

Action pulse(float scale, float seconds) {
    return forever(press(scale, seconds));
}

Action spin(float secondsPerTurn) {
    return forever(rotateBy(secondsPerTurn, 360));
}

Action sound(std::string file) {
    // The action owns its copy of the name, so it can play long after the caller's string has
    // gone.
    return call([file = std::move(file)] { Audio::get().playEffect(file); });
}

Vec2 parkingSpot() {
    const int across = randomBelow(1000);
    return {9000 + across, 9000 + randomBelow(1000)};
}

void park(Node* node) {
    node->setPosition(parkingSpot());
}

}  // namespace brisquel
