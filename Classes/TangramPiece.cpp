/*
 * Moves the sprites of one tangram piece between tray, finger and board, and keeps its hint. The
 * sprite lists run parallel to `bubbleOffset` and `solutionPos`. `addBubbles` must come before
 * `addShadows`, which copies the bubbles' places, and `returnToTray` later reads those places back
 * from the shadows.
 */
#include "Classes/TangramPiece.h"

#include <algorithm>

#include "Classes/Screen.h"
#include "Classes/TangramRules.h"

namespace brisquel {
namespace {

constexpr int kGuideZ = 2;
constexpr int kShadowOpacity = 100;

}  // namespace

void TangramPiece::addBubbles(Node* layer) {
    for (Vec2 offset : bubbleOffset) {
        pieceBubble.push_back(addSprite(layer, picture(), tangram::trayPlace(trayOrigin, offset), kTrayZ));
        pieceBubble.back()->setScale(tangram::kTrayScale);
    }
}

void TangramPiece::addGuides(Node* layer, Vec2 shift) {
    for (Vec2 place : solutionPos) guideBubble.push_back(addSprite(layer, picture(), place + shift, kGuideZ));
    resetGuides();
}

void TangramPiece::addShadows(Node* layer) {
    for (const Sprite* bubble : pieceBubble) {
        Sprite* shadow = shadowBubble.emplace_back(addSprite(layer, picture(), bubble->position()));
        shadow->setScale(bubble->scale());
        shadow->setColor(kBlack);
        shadow->setOpacity(kShadowOpacity);
    }
}

void TangramPiece::lift() const {
    for (Sprite* bubble : pieceBubble) {
        bubble->setZOrder(kHeldZ);
        bubble->setScale(1);
    }
}

void TangramPiece::moveAnchorTo(Vec2 place) const {
    // The anchor's own offset is zero, so it lands on `place` itself and the others keep their
    // distances to it.
    for (std::size_t b = 0; b < pieceBubble.size(); ++b) pieceBubble[b]->setPosition(place - bubbleOffset[b]);
}

void TangramPiece::returnToTray(int zOrder) const {
    for (std::size_t b = 0; b < pieceBubble.size(); ++b) {
        pieceBubble[b]->setOpacity(kFree);
        pieceBubble[b]->setZOrder(zOrder);
        pieceBubble[b]->setScale(tangram::kTrayScale);
        pieceBubble[b]->setPosition(shadowBubble[b]->position());
    }
}

bool TangramPiece::reaches(Vec2 place) const {
    return std::ranges::any_of(pieceBubble,
                               [&](const Sprite* bubble) { return tangram::withinReach(bubble->position(), place); });
}

bool TangramPiece::bumpsInto(const TangramPiece& other) const {
    // Without the first test a piece would bump into itself, each bubble being at distance 0 from
    // its own place.
    return &other != this &&
           std::ranges::any_of(other.pieceBubble, [this](const Sprite* bubble) { return reaches(bubble->position()); });
}

bool TangramPiece::needsHint() const {
    // The anchor alone is compared, since `moveAnchorTo` places the other bubbles relative to it.
    return !isHinted() && anchor()->position() != guideBubble.front()->position();
}

void TangramPiece::blinkGuides() const {
    // The endless blinking doubles as the record of the hint: `isHinted` asks whether the first
    // guide is idle.
    for (Sprite* guide : guideBubble) guide->run(forever(sequence(fadeIn(0.8f), fadeOut(0.8f))));
}

void TangramPiece::fix() const {
    // The blinking goes on changing the opacity, so only the scale can hide the guides without
    // ending it.
    for (Sprite* guide : guideBubble) guide->setScale(0);
    for (Sprite* bubble : pieceBubble) bubble->setOpacity(kFixed);
}

void TangramPiece::resetGuides() const {
    for (Sprite* guide : guideBubble) {
        // Stopped first, or a running fade would bring the guide back and the piece would still
        // count as hinted.
        guide->stopAllActions();
        guide->setOpacity(0);
        guide->setScale(1);
    }
}

}  // namespace brisquel
