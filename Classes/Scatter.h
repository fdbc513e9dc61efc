#pragma once

#include <vector>

#include "Classes/Design.h"

namespace brisquel {

/// Spreads nodes over a box, each clear of a small square at the place of every earlier one.
class Scatter {
public:
    /// A box too full to take another node must not hang the game.
    static constexpr int kMostDraws = 20000;

    explicit Scatter(const Rect& box, float squareSide = 25) : box_(box), square_(squareSide, squareSide) {}

    /// Puts `node`, as it is scaled and turned now, on a free spot.
    /// Returns false if none was found, and leaves it on the last spot drawn.
    bool posCheck(Node* node);
    /// The places given out so far, in order.
    const std::vector<Vec2>& spots() const { return spots_; }

private:
    Rect box_;
    Vec2 square_;
    std::vector<Vec2> spots_;
};

}  // namespace brisquel
