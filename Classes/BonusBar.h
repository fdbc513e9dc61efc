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

    /// Stops the arrow, which fixes the bonus.
    void freeze();
    /// Starts over from the middle. The bonus fixed by the last freeze stays what a claim pays.
    void restart();
    /// Stops the bar on the bonus fixed by the last freeze, and returns it.
    int settle();

private:
    void stop() const;
    void sweep();
    void show(int shown);

    Sprite* bar = nullptr;
    Sprite* arrow = nullptr;
    Label* label = nullptr;
    int topValue = 0;
    int value = 0;
    int fixed = 0;
};

}  // namespace brisquel
