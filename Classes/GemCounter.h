#pragma once

#include "Classes/Design.h"

namespace brisquel {

/// The plate that shows the gem balance.
struct GemCounter {
    /// `labelOffset` counts from the middle of the plate.
    static GemCounter addTo(Node* parent, Vec2 position, Vec2 labelOffset, int zOrder = 0);
    /// Shows the stored balance, less `stillToLand`: gems that the store holds already and that have yet to fly in.
    void refresh(int stillToLand = 0) const;
    /// Where the plate's own gem lies.
    Vec2 gemPosition() const { return gemsBtn->position() + Vec2(65, 0); }

    Sprite* gemsBtn = nullptr;
    Label* gemsLbl = nullptr;
};

}  // namespace brisquel
