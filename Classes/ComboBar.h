#pragma once

#include "Classes/Design.h"

namespace brisquel {

/// The bar at the foot of the tile-pair board. Each pair refills it, and one that lands before it has drained
/// lengthens the combo.
class ComboBar {
public:
    void build(Node* board, Vec2 position);
    /// Counts a pair that has landed and plays its sound.
    void countPair();
    /// Empties the bar, which ends the combo.
    void reset();

private:
    ProgressBar* comboTimer_ = nullptr;
    Sprite* comboImg_ = nullptr;
    int comboCount_ = 0;
};

}  // namespace brisquel
