#pragma once

#include <vector>

#include "Classes/Design.h"

namespace brisquel {

/// Coins that burst out of a point and fly to a counter. They wait, unseen, on a layer between flights.
class CoinFlight {
public:
    void build(Node* layer, const std::string& picture, int count, int zOrder);
    /// Draws the spots within `box` that the coins burst to from now on.
    void posCheck(const Rect& box);
    /// Flies the coins, with their sounds, and calls `onLanded` 1.4 s later.
    void fly(Vec2 from, Vec2 counter, std::function<void()> onLanded);

private:
    Node* layer_ = nullptr;
    std::vector<Sprite*> coins_;
    std::vector<Vec2> spots_;
};

}  // namespace brisquel
