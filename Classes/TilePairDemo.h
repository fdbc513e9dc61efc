#pragma once

#include "Classes/PairTile.h"
#include "Classes/Screen.h"

namespace brisquel {

/// The tile-pair tutorial: a hand points at six tiles in turn, and then the first board opens.
class TilePairDemo : public Layer, public Screen<TilePairDemo> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    void buildHand();
    void take(const PairTile& tile);
    void pointAtNextTile();

    std::vector<PairTile> tiles;
    Sprite* handSpr = nullptr;
    Particles* sparkleFx = nullptr;
    int handStep = 0;       ///< The tile that the hand points at, from the last one down.
    bool touchBusy = true;  ///< The hand is away, so no tile is to be tapped.
};

}  // namespace brisquel
