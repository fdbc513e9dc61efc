#pragma once

#include "Classes/TubeRack.h"
#include "Classes/WtrSortCommon.h"

namespace brisquel {

/// The water-sort tutorial: a hand leads through one pour, and then the board takes over.
class WtrSortDemo : public Layer, public Screen<WtrSortDemo> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    void funLvl();
    /// Where the hand stands to point at a tube.
    Vec2 handSpot(int tube) const { return level.tubePos[tube] - Vec2(50, 230); }
    /// Lifts a tube.
    void funCommon(int valX);
    /// Pours the lifted tube into `target`.
    void funCommon1(int target);
    void pzlDone();

    water::Level level;
    TubeRack rack;
    Sprite* handSpr = nullptr;
};

}  // namespace brisquel
