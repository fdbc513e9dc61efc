#pragma once

#include <string>
#include <vector>

#include "Classes/Design.h"

namespace brisquel {

/// One piece of a bubble-tangram level with its sprites. Every list has an entry per bubble; entry 0 is the anchor.
struct TangramPiece {
    // A bubble carries its state in its opacity.
    static constexpr int kFree = 255;
    static constexpr int kFixed = 254;  ///< Cannot be picked up; once the outline is full, ready to pop.
    static constexpr int kPopped = 253;

    static constexpr int kRestingZ = 0;
    static constexpr int kTrayZ = 1;
    static constexpr int kHeldZ = 2;

    std::string picture() const { return colourName + ".png"; }
    Sprite* anchor() const { return pieceBubble.front(); }

    /// Adds the bubbles, in the tray.
    void addBubbles(Node* layer);
    /// Adds the hidden guides, `shift` away from `solutionPos`.
    void addGuides(Node* layer, Vec2 shift);
    /// Adds the dark copy that stays in the tray.
    void addShadows(Node* layer);

    /// Raises the piece above the others, at full size.
    void lift() const;
    void moveAnchorTo(Vec2 place) const;
    void returnToTray(int zOrder) const;
    /// Whether one of its bubbles is within reach of `place`.
    bool reaches(Vec2 place) const;
    bool bumpsInto(const TangramPiece& other) const;

    /// Whether it lies away from its solution and has had no hint yet.
    bool needsHint() const;
    bool isHinted() const { return !guideBubble.front()->isIdle(); }
    void blinkGuides() const;
    /// Hides the guides, which still count as a hint given, and fixes the bubbles where they lie.
    void fix() const;
    /// Takes a hint back.
    void resetGuides() const;

    std::string colourName;
    Vec2 trayOrigin;
    std::vector<Vec2> bubbleOffset;  ///< The anchor's place minus the bubble's, at full size.
    std::vector<Vec2> solutionPos;   ///< Before the outline is centred.
    std::vector<Sprite*> pieceBubble;
    std::vector<Sprite*> guideBubble;
    std::vector<Sprite*> shadowBubble;
};

}  // namespace brisquel
