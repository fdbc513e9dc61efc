/*
 * Draws random places for a node until its bounding box misses the squares at all earlier spots,
 * or the draws run out.
 */
#include "Classes/Scatter.h"

#include "Classes/Chance.h"

namespace brisquel {

bool Scatter::posCheck(Node* node) {
    bool isFree = false;
    for (int draw = 0; draw < kMostDraws && !isFree; ++draw) {
        node->setPosition(randomPointIn(box_));
        const Rect bounds = node->boundingBox();
        isFree = std::ranges::none_of(spots_, [&](Vec2 spot) { return bounds.meets({spot, square_}); });
    }
    // Recorded even when no draw was free, so spots() grows by one with each call.
    spots_.push_back(node->position());
    return isFree;
}

}  // namespace brisquel
