/*
 * Runs a guided round in which only the tile under the hand can be tapped. `pointAtNextTile` moves
 * `handStep` down by one and opens the board to a touch; `take` closes it again, lifts or pairs
 * the tile and schedules the next `pointAtNextTile`. When that call finds `handStep` at 0, the
 * tutorial is stored as done and the real board fades in.
 */
#include "Classes/TilePairDemo.h"

#include "Classes/TilePair.h"

namespace brisquel {
namespace {

constexpr Rect kPlayBox{{64, 292}, {640, 440}};
constexpr float kRestingScale = 1.4f;
constexpr float kLiftedScale = 1.5f;
constexpr int kHandZ = 10;

}  // namespace

bool TilePairDemo::init() {
    isPushScene = true;
    const Vec2 heading = furnishPairBoard(this)->position();
    addLabel(this, "DEMO", 50, heading);
    addLabel(this, "Make pair with same object.", 40, heading - Vec2(0, 100));
    tiles = PairTile::deal(this, {0, 1, 2}, {kRestingScale, kRestingScale, kLiftedScale}, Scatter(kPlayBox, 10));
    // One past the last tile: `touchBusy` starts true, so `onTouchesBegan` does not index with
    // this value before the first `pointAtNextTile` has lowered it.
    handStep = static_cast<int>(tiles.size());
    buildHand();
    sparkleFx = addStoppedParticles(this, "play_sparkle.plist", {}, PairTile::kLiftedZ);
    listenForTouches();
    lockInput(1.0f, &TilePairDemo::setTouchOn);
    return true;
}

void TilePairDemo::buildHand() {
    handSpr = addSprite(this, "hand1.png", parkingSpot(), kHandZ);
    handSpr->setScale(1.15f);
    handSpr->setAnchor({0, 1});
    handSpr->run(forever(sequence(scaleTo(0.3f, 1.35f), scaleTo(0.3f, 1.25f))));
    handSpr->run(sequence(wait(1.8f), call([this] { pointAtNextTile(); })));
}

bool TilePairDemo::onTouchesBegan(const Touch& touch) {
    if (!isPushScene && !touchBusy && tiles[handStep].canBePickedBy(touch)) take(tiles[handStep]);
    return true;
}

void TilePairDemo::take(const PairTile& tile) {
    playEffect(kButtonSound);
    logDebug(format("y = %d", handStep));
    touchBusy = true;
    tile.pickUp(kLiftedScale);
    park(handSpr);
    // Twins are neighbours in `tiles`: with six tiles, 5 is only lifted, then 4 is matched with 5,
    // and so on down to 0 with 1.
    const bool completesPair = handStep % 2 == 0;
    if (completesPair) {
        sparkleFx->setPosition(PairTile::match(tile, tiles[handStep + 1]));
        run(sequence(wait(PairTile::kFlightTime), call([this] { sparkleFx->restart(); }), sound("flip_card.mp3")));
    }
    run(sequence(wait(completesPair ? 0.58f : 0.25f), call([this] { pointAtNextTile(); })));
}

void TilePairDemo::pointAtNextTile() {
    if (handStep == 0) {
        stored::tileTutorialDone.set(true);
        fadeTo(TilePair::createScene());
        return;
    }
    handSpr->setPosition(tiles[--handStep].frame->position());
    touchBusy = false;
}

}  // namespace brisquel
