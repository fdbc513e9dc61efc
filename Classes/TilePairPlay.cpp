// The tile-pair board: picking, dragging and pairing.

#include <utility>

#include "Classes/Economy.h"
#include "Classes/LCTilePair.h"
#include "Classes/TilePair.h"

namespace brisquel {
namespace {

/// A partner that joins a pair without being picked up starts with its shadow further below.
constexpr float kUnpickedShadowDrop = PairTile::kShadowDrop + 70;

}  // namespace

bool TilePair::onTouchesBegan(const Touch& touch) {
    // A touch that comes while the board cannot take it stays none of the board's business until it lifts.
    if (isPushScene || touchBusy || !hintBtn->isIdle()) return false;
    if (isTapped(settingBtn)) {
        pressSettings();
        pickTile(touch);
    } else if (isTapped(snowBtn) && timerIcon->isIdle()) {
        pressFreeze();
    } else if (isTapped(hintBtn)) {
        pressHint(touch);
    } else if (!tileTouch.finger.isHeld()) {
        // This touch may drag the selection, unless it picks up an idle tile that lies under the finger.
        const bool isOnSelection = hasSel() && tileTouch.heldIdx == selIdx && isTouched(tiles[selIdx].frame);
        if (isOnSelection && tileTouch.finger.begin(touch)) tileTouch.dragArmed = true;
        pickTile(touch);
    }
    return true;
}

bool TilePair::TileTouch::take(int tile, Vec2 position, const Touch& touch) {
    if (!finger.begin(touch)) return false;
    heldIdx = tile;
    dragStart = dragNow = position;
    dragArmed = true;
    return true;
}

bool TilePair::TileTouch::isDraggedBy(const Touch& touch) {
    return finger.follows(touch) && heldIdx != kNoTile && dragArmed;
}

void TilePair::TileTouch::end() {
    finger.release();
    dragArmed = false;
    dragStart = dragNow;
}

int TilePair::findTile(const std::function<bool(const PairTile&)>& test) const {
    const auto tile = std::ranges::find_if(tiles, test);
    return tile == tiles.end() ? kNoTile : static_cast<int>(tile - tiles.begin());
}

void TilePair::pickTile(const Touch& touch) {
    // Only an idle tile is picked up, so a selection that lies over its twin leaves the twin to the finger.
    const PairTile* picked = idleTileOnTopUnder(tiles, touch);
    if (!picked || !tileTouch.take(static_cast<int>(picked - tiles.data()), picked->frame->position(), touch)) return;
    touchBusy = true;
    picked->pickUp(sizeClass.showScale * kLiftedGrowth);
    playEffect(kButtonSound);
    vibrate();
    if (hasSel() && !tiles[selIdx].isTwinOf(*picked)) tiles[std::exchange(selIdx, kNoTile)].rest(sizeClass.showScale);
}

void TilePair::onTouchesMoved(const Touch& touch) {
    if (!tileTouch.isDraggedBy(touch) || !hintBtn->isIdle()) return;
    // A finger that trembles within the slop still taps.
    if (!tileTouch.hasMoved() && !tileTouch.finger.isBeyondSlop()) return;
    tileTouch.dragNow = keptInPlayBox(location);
    tiles[tileTouch.heldIdx].dragTo(tileTouch.dragNow);
}

Vec2 TilePair::keptInPlayBox(Vec2 point) const {
    const float marginY = sizeClass.marginY;
    if (point.y >= upPanel->y() - 0.89f * marginY) point.y = upPanel->y() - 0.9f * marginY;
    if (point.y <= hintBtn->y() + 0.8f * marginY) point.y = hintBtn->y() + 0.79f * marginY;
    if (point.x >= rightEdge()) point.x = rightEdge() - 5;
    if (point.x <= leftEdge()) point.x = leftEdge() - 5;
    return point;
}

void TilePair::onTouchesEnded(const Touch& touch) {
    if (!tileTouch.finger.ends(touch) || tileTouch.heldIdx == kNoTile || isPushScene || !hintBtn->isIdle()) return;
    const int held = tileTouch.heldIdx;
    const bool isSelectionTapped = held == selIdx && !tileTouch.hasMoved() && isTouched(tiles[held].frame);
    letGo();
    if (isSelectionTapped) deselect();
}

void TilePair::onTouchesCancelled(const Touch& touch) {
    if (!tileTouch.finger.ends(touch)) return;
    tileTouch.end();
    // A tile that the finger took up goes back to rest where it is; a selection that it dragged stays selected.
    const int held = tileTouch.heldIdx;
    if (held == kNoTile || tiles[held].state() != PairTile::kHeld) return;
    tiles[held].rest(sizeClass.showScale);
    tileTouch.heldIdx = selIdx;
    touchBusy = false;
}

void TilePair::deselect() {
    tiles[selIdx].rest(sizeClass.showScale);
    lastDeselIdx = selIdx;
    tileTouch.heldIdx = selIdx = kNoTile;
}

/// Ends the finger's hold as its release would, though the finger may still be down: a held tile becomes the
/// selection or pairs with it. Whatever keeps the board from seeing the finger lift must call this first, or the tile
/// would stay held for good.
void TilePair::letGo() {
    tileTouch.end();
    const int held = tileTouch.heldIdx;
    if (held == kNoTile || tiles[held].state() != PairTile::kHeld) return;
    touchBusy = false;
    if (hasSel()) return logic(held);
    selIdx = held;
    tiles[selIdx].frame->setOpacity(PairTile::kSelected);
    if (lastDeselIdx != kNoTile && tiles[lastDeselIdx].isTwinOf(tiles[selIdx])) logic(lastDeselIdx);
}

void TilePair::logic(int partnerIdx) {
    const PairTile& partner = tiles[partnerIdx];
    if (partner.isIdle()) partner.castShadow(kUnpickedShadowDrop);
    const Vec2 matchPoint = PairTile::match(tiles[selIdx], partner);
    tileTouch.heldIdx = selIdx = lastDeselIdx = kNoTile;
    touchBusy = true;
    sparkleFx->setPosition(matchPoint);
    // The pair's stars are the child's from now on, whatever comes; the count on the board rises when they land.
    const int starsWon =
        stored::together([] { stored::stars.add(economy::kStarsPerPair); }) ? economy::kStarsPerPair : 0;
    run(sequence(wait(PairTile::kFlightTime),
                 call([this, matchPoint, starsWon] { afterMatch(matchPoint, starsWon); })));
    // Only the pair that clears the board looks for the win: the check of a pair just before it would cut it short.
    if (isCleared()) run(sequence(wait(0.7f), call([this] { checkWin(); })));
}

void TilePair::afterMatch(Vec2 matchPoint, int starsWon) {
    touchBusy = false;
    matchCount += tilepair::kPairSize;
    sparkleFx->restart();
    vibrate();
    comboBar.countPair();
    flyStarsFrom(matchPoint, starsWon);
}

void TilePair::flyStarsFrom(Vec2 matchPoint, int starsWon) {
    flyInTurn(flyStar, matchPoint, starPanel->position());
    const auto countStars = [this, starsWon] { starLbl->setText(std::to_string(starsShown += starsWon)); };
    starLbl->run(sequence(wait(0.4f), call(countStars)));
}

bool TilePair::isCleared() const {
    return std::ranges::all_of(tiles, &PairTile::isMatched);
}

void TilePair::checkWin() {
    if (matchCount < tileCount || phase != Phase::Playing) return;
    endLevel(Phase::Won);
    auto overlay = LCTilePair::create();
    overlay->followCounter(gemCounter);
    addChild(overlay, kOverlayZ);
    // The overlay's counter stands a little lower and shows the same balance: once it is there, the board's goes.
    Sprite* counter = gemCounter.gemsBtn;
    counter->run(sequence(wait(LCTilePair::kCounterShownAt), call([counter] { counter->setScale(0); })));
}

}  // namespace brisquel
