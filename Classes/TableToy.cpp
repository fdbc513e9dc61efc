/*
 * Shows a toy as a sprite with a black copy of the same picture as its child, and animates the two
 * through lifting, landing and trading. `add` builds the pair for both ways in; `pickUp` starts
 * with the far, dark shadow and `putDown` later brings it to the landed state, whereas `slideIn`
 * lands by itself.
 */
#include "Classes/TableToy.h"

#include "Classes/Chance.h"
#include "Classes/Screen.h"

namespace brisquel {
namespace {

constexpr Vec2 kLiftedShadow{-20, -20};
constexpr Vec2 kLandedShadow{-10, -10};
constexpr int kLiftedShadowOpacity = 70;
constexpr int kLandedShadowOpacity = 30;
constexpr int kShadowZ = -1;

/// The three ways in which a toy squashes, as scales. Being picked up takes only the first two of each.
constexpr std::array<std::array<Vec2, 4>, 3> kSquashes{{
    {{{0.8f, 1}, {1, 0.8f}, {0.8f, 1}, {1, 0.8f}}},
    {{{1, 0.8f}, {0.8f, 1}, {1, 0.8f}, {0.8f, 1}}},
    {{{1.1f, 0.9f}, {1, 0.9f}, {0.8f, 1.2f}, {0.9f, 1.1f}}},
}};

int randomSquash() {
    return randomBelow(static_cast<int>(kSquashes.size()));
}

// Four squashes of 0.2 s and two closing steps of 0.1 s make 1 s in all. The toy is left at
// `endScale`.
Action wobble(int squash, Vec2 lastBounce, float endScale) {
    std::vector<Action> steps;
    for (const Vec2 scale : kSquashes[squash]) steps.push_back(scaleTo(0.2f, scale));
    return sequence(sequence(std::move(steps)), scaleTo(0.1f, lastBounce), scaleTo(0.1f, endScale));
}

TableToy add(Node* screen, Toy toy, Vec2 position, Vec2 shadowOffset) {
    Sprite* sprite = addSprite(screen, toy.tablePicture(), position);
    sprite->setTag(toy.id());
    Sprite* shadow = addSprite(sprite, toy.tablePicture(), sprite->middle() + shadowOffset, kShadowZ);
    shadow->setColor(kBlack);
    shadow->setOpacity(kLiftedShadowOpacity);
    return {toy, sprite, shadow};
}

}  // namespace

TableToy TableToy::pickUp(Node* screen, Toy toy, Vec2 position) {
    const TableToy added = add(screen, toy, position, kLiftedShadow);
    const auto& squash = kSquashes[randomSquash()];
    added.sprite->run(sequence(scaleTo(0.1f, squash[0]), scaleTo(0.1f, squash[1]), scaleTo(0.1f, 1)));
    return added;
}

TableToy TableToy::slideIn(Node* screen, Toy toy, Vec2 from, Vec2 to) {
    const TableToy added = add(screen, toy, from, kLandedShadow);
    const int squash = randomSquash();
    added.sprite->run(sequence(wait(0.5f), moveTo(0.3f, to), wobble(squash, {squash == 0 ? 0.8f : 1, 1}, 0.75f)));
    // The 0.8 s are the wait of 0.5 s and the slide of 0.3 s above, so the shadow pales as the toy
    // lands. Change them together.
    added.shadow->run(sequence(wait(0.8f), fadeTo(0.1f, kLandedShadowOpacity)));
    return added;
}

void TableToy::putDown(Vec2 position) const {
    // The squash from `pickUp` may still be running, and would work against the scale set here and
    // the wobble.
    sprite->stopAllActions();
    sprite->setScale(1);
    sprite->setPosition(position);
    sprite->run(wobble(randomSquash(), {1, 1}, 0.9f));
    shadow->setPosition(sprite->middle() + kLandedShadow);
    shadow->run(fadeTo(0.3f, kLandedShadowOpacity));
}

void TableToy::changeHands(Vec2 step, float endScale) const {
    // The sideways parts cancel out: a step of {100, 50} goes by {100, 50} and then {-100, 50},
    // which leaves the toy 100 higher at its old x.
    sprite->run(sequence(wait(2.5f), together(moveBy(0.4f, step), scaleTo(0.4f, 0.8f)),
                         together(moveBy(0.4f, {-step.x, step.y}), scaleTo(0.4f, endScale))));
}

}  // namespace brisquel
