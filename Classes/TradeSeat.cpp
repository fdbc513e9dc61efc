/*
 * Builds one side's buttons, rings and hands, and plays a press as three timed tracks. play()
 * starts the button and ring on their own delays, while moveHand() carries the hand out and back.
 * The delays must be matched by the caller: a hand that starts at 1.52 and travels for 0.2 seconds
 * arrives at 1.72.
 */
#include "Classes/TradeSeat.h"

#include "Classes/Screen.h"

namespace brisquel {
namespace {

constexpr int kHandZ = 1;

}  // namespace

void TradeSeat::build(Node* screen, Side side, Vec2 middle, float pitch) {
    for (const TradeAnswer answer : kTradeAnswers) {
        // The answers count -1, 0 and 1 from kAsk, so a negative pitch reverses their order on the
        // screen.
        const Vec2 place = middle + Vec2(pitch * static_cast<float>(answer - kAsk), 0);
        buttons[answer] =
            addSprite(screen, format(side == Side::Trader ? "up_btn_%d.png" : "down_btn_%d.png", answer), place);
        rings[answer] = addSprite(screen, "hand_tap_round.png", place, kHandZ);
        rings[answer]->setScale(0);
    }
    // The hands come last because addHand() measures from the ask button.
    for (const Hand which : {kLeft, kRight}) addHand(screen, side, which);
}

void TradeSeat::addHand(Node* screen, Side side, Hand which) {
    const bool isRight = which == kRight;
    const bool comesFromAbove = side == Side::Trader;
    restingPlaces[which] = buttons[kAsk]->position() + Vec2(isRight ? 120 : -120, comesFromAbove ? 650 : -650);
    Sprite* added = hands[which] = addSprite(screen, "hand.png", restingPlaces[which], kHandZ);
    added->setFlipped(isRight, comesFromAbove);
    // The anchor follows the fingertip through the flips.
    added->setAnchor({isRight ? 0.6f : 0.4f, comesFromAbove ? 0.4f : 0.6f});
    added->setScale(comesFromAbove ? 0.9f : 1);
}

void TradeSeat::play(const Gesture& gesture) const {
    Sprite* pressed = buttons[gesture.answer];
    if (gesture.handDelay > 0) {
        // The wait runs on the button, not on the hand. The hand therefore counts as idle until it
        // sets off, and moveHand() can stop the hand's actions without cancelling a reach that is
        // still waiting.
        pressed->run(sequence(wait(gesture.handDelay), call([this, gesture] { moveHand(gesture); })));
    } else {
        moveHand(gesture);
    }
    pressed->run(sequence(wait(gesture.buttonDelay), repeat(2, press(0.9f, 0.1f))));
    // The last press left the ring faded out, so it is made visible again before it grows.
    rings[gesture.answer]->run(sequence(wait(gesture.ringDelay), fadeIn(0), scaleTo(0.3f, 0.5f),
                                        together(scaleTo(0.3f, 1.1f), fadeOut(0.3f))));
}

void TradeSeat::moveHand(const Gesture& gesture) const {
    Sprite* moved = hands[gesture.hand];
    // Two reaches at once would add up and carry the hand, arm and all, into the middle of the table.
    moved->stopAllActions();
    // Both moves go to fixed places, so a hand stopped halfway still reaches the button and then
    // its own resting place.
    moved->run(sequence(moveTo(gesture.travelSeconds, buttons[gesture.answer]->position()),
                        repeat(2, sequence(scaleTo(0.1f, gesture.pressedScale), scaleTo(0.1f, gesture.liftedScale))),
                        moveTo(gesture.travelSeconds, restingPlaces[gesture.hand])));
}

}  // namespace brisquel
