/*
 * Runs its effects as engine actions on nodes passed in, or on sprites and emitters of its own.
 * Hint_main must run before the other hint calls, because they use its sprites without a check.
 * Actions started on one node run side by side, so a new effect first stops the old ones. The
 * bursts are made stopped and started later by a named timer.
 */
#include "Classes/GameHelper.h"

#include "engine/base/Random.h"

namespace brisquel {
namespace {

constexpr int kHintZ = 1000000;

Action dip(float scale, float seconds) {
    // Shrinks by a fixed 0.1, not by a share: scale 1 goes to 0.9 and back, scale 0.5 to 0.4 and
    // back. Each leg takes `seconds`, so one dip lasts twice that.
    return sequence(scaleTo(seconds, scale - 0.1f), scaleTo(seconds, scale));
}

void runAlone(Node* node, Action action) {
    // Without this, a second call would leave two scale actions pulling at the node.
    node->stopAllActions();
    node->run(std::move(action));
}

void stopAndHide(Node* node) {
    node->stopAllActions();
    node->setVisible(false);
}

}  // namespace

void GameHelper::Tap_sound() {
    playEffect("Tap_Sound.mp3");
}

void GameHelper::Scale_in_out_once(Node* node) {
    Scale_in_out_once_2(node, 1);
}

void GameHelper::Scale_in_out_once_2(Node* node, float scale) {
    runAlone(node, dip(scale, 0.15f));
}

void GameHelper::Scale_in_out(Node* node) {
    runAlone(node, forever(dip(1, 0.25f)));
}

void GameHelper::Scale_in_out_2(Node* node, float scale) {
    runAlone(node, forever(dip(scale, 0.15f)));
}

void GameHelper::Hint_main() {
    hintHand = addHidden("hand_indigation.png");
    blinkHand = addHidden("hand_indigation.png");
    blinkHand->setOpacity(0);
    blinkHand->setAnchor({0, 1});
    ring = addHidden("Round_indication.png");
}

Sprite* GameHelper::addHidden(const std::string& picture) {
    Sprite* sprite = addSprite(this, picture, {}, kHintZ);
    sprite->setVisible(false);
    return sprite;
}

void GameHelper::show_hint() {
    hintHand->setVisible(true);
}

void GameHelper::hide_hint() {
    // The actions must stop as well, since a pending show() would bring a hidden sprite back.
    for (Sprite* sprite : {hintHand, blinkHand, ring}) stopAndHide(sprite);
    blinkHand->setOpacity(0);
}

void GameHelper::one_way_hint(float duration, float x1, float y1, float x2, float y2, float delay, float rotation) {
    stopAndHide(hintHand);
    hintHand->setRotation(rotation);
    // The movement starts at once, unseen, beside the delay. With a duration of 1 and a delay of
    // 1.5, the hand appears halfway from the first point to the second.
    hintHand->run(forever(sequence(moveTo(duration, {x1, y1}), moveTo(duration, {x2, y2}))));
    hintHand->run(sequence(wait(delay), show()));
}

void GameHelper::Blink_Hint(float delay, float x, float y, float rotation) {
    stopAndHide(blinkHand);
    blinkHand->setRotation(rotation);
    blinkHand->setOpacity(0);
    blinkHand->setPosition({x, y});
    blinkHand->run(repeat(99999, sequence(wait(delay), show())));
    // One blink takes 1 s and also runs during the delay, so the hand may first be seen in
    // mid-fade. Starting at opacity 0 makes the first fade-in begin from clear.
    blinkHand->run(repeat(99999, sequence(fadeIn(0.5f), fadeOut(0.5f))));
}

void GameHelper::Blink_Hint_2(float delay, float x, float y) {
    stopAndHide(ring);
    ring->setPosition({x, y});
    ring->run(sequence(wait(delay), show()));
    ring->run(repeat(10000, press(0.85f, 0.35f)));
}

void GameHelper::parti_main(Vec2 point, float delay) {
    smallEmitter = addStoppedParticles(this, "ToolCompleteParticle.plist", point);
    smallEmitter->setScale(0.5f);
    // The emitter is set before the timer, whose callback restarts whatever smallEmitter then
    // points to.
    scheduleOnce("reset_parti", delay, [this] { reset_parti(); });
}

void GameHelper::reset_parti() {
    playEffect(format("Sparkle_%d.mp3", randomInt(1, 4)));
    smallEmitter->restart();
}

void GameHelper::parti_full_main(float delay) {
    fullEmitter = addStoppedParticles(this, "PhaseCompleteParticle.plist", {320, 568});
    scheduleOnce("reset_parti_full", delay, [this] { reset_parti_full(); });
}

void GameHelper::reset_parti_full() {
    playEffect("Sparkle_8.mp3");
    fullEmitter->restart();
}

void GameHelper::Appri_Sound() {
    Audio::get().stopEffect(lastAppreciation);
    // The id is kept so that the next call can stop this clip.
    lastAppreciation = playEffect(format("appritation_%d.mp3", randomInt(1, 10)));
}

}  // namespace brisquel
