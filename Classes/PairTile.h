#pragma once

#include <span>
#include <vector>

#include "Classes/Scatter.h"

// What the tile-pair board, its tutorial and its overlays have in common.

namespace brisquel {

/// One object on the board: a glow frame that carries the picture, and a silhouette that lies under it when lifted.
/// The frame's opacity is the tile's state, and its tag the picture's id.
class PairTile {
public:
    static constexpr int kIdle = 0;
    static constexpr int kHeld = 255;
    static constexpr int kSelected = 254;
    static constexpr int kMatched = 253;
    static constexpr int kMatchedTag = 1000;

    static constexpr int kRestingZ = 1;
    static constexpr int kShadowZ = 2;
    static constexpr int kLiftedZ = 3;
    static constexpr float kShadowDrop = 100;
    /// How long a pair takes to meet.
    static constexpr float kFlightTime = 0.2f;

    struct Scales {
        float placed = 1;
        float shown = 1;
        float shadow = 1;
    };

    /// Scatters two tiles of each picture over `board`, and slides them in from both sides.
    static std::vector<PairTile> deal(Node* board, const std::vector<int>& pictures, const Scales& scales,
                                      Scatter scatter);
    /// Flies two tiles together and off the board, and returns where they meet.
    static Vec2 match(const PairTile& first, const PairTile& second);

    int state() const { return frame->opacity(); }
    bool isMatched() const { return frame->tag() == kMatchedTag; }
    bool isIdle() const { return state() == kIdle && !isMatched(); }
    bool isTwinOf(const PairTile& other) const { return frame != other.frame && frame->tag() == other.frame->tag(); }
    /// Whether the tile is still to be paired and the touch is on a pixel of its picture.
    bool isUnder(const Touch& touch) const;
    /// Whether the tile is idle and the touch is on a pixel of its picture.
    bool canBePickedBy(const Touch& touch) const { return isIdle() && isUnder(touch); }

    /// Lifts the tile at `scale`, glowing and turning over its shadow.
    void pickUp(float scale) const;
    /// Puts the shadow `drop` below the tile and sets it turning.
    void castShadow(float drop = kShadowDrop) const;
    void dragTo(Vec2 position) const;
    /// Lays the tile down at `scale`, at the angle that it has reached.
    void rest(float scale) const;

    Sprite* frame = nullptr;
    Sprite* tileShadow = nullptr;
};

/// The idle tile that is drawn on top under the touch, or null: a touch picks up no other. The tiles share one parent.
const PairTile* idleTileOnTopUnder(std::span<const PairTile> tiles, const Touch& touch);

/// The file of an object's picture.
std::string objectPicture(int id);

/// Sends `sprites` one after another from one point to another, where they vanish: stars or gems to their counter.
void flyInTurn(std::span<Sprite* const> sprites, Vec2 from, Vec2 to);

/// Squeezes `board` for this device and gives it its background. Returns the panel along its top.
Sprite* furnishPairBoard(Layer* board);

}  // namespace brisquel
