#pragma once

#include "Classes/Design.h"

namespace brisquel {

/// A game of timing: an arrow sweeps over five zones, and a label shows the bonus of the zone that it is in.
class BonusBar {
public:
    /// Stamps the bar in on `overlay` and starts the sweep. The bars of successive overlays go up to 500 and 300 in
    /// turn.
    void build(Node* overlay, Vec2 position);
    /// Shows the bonus on `bonusLabel` from now on.
    void showOn(Label* bonusLabel);

    /// Stops the arrow, which fixes the bonus, and returns that bonus.
    int freeze();
    /// Starts over from the middle.
    void restart();
    /// Stops the bar on `paid`, a bonus that a freeze fixed.
    void settle(int paid);

private:
    void stop() const;
    void sweep();
    void show(int shown);

    Sprite* bar = nullptr;
    Sprite* arrow = nullptr;
    Label* label = nullptr;
    int topValue = 0;
    int value = 0;
};

}  // namespace brisquel
