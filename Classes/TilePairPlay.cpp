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
    } else if (!tileHold.isHeld()) {
        const bool isOnSelection = hasSel() && heldIdx == selIdx && isTouched(tiles[selIdx].frame);
        pickTile(touch);
        // Unless a tile on top of it was picked up, this touch may drag the selection.
        if (isOnSelection && tileHold.begin(touch)) dragArmed = true;
    }
    return true;
}

int TilePair::findTile(const std::function<bool(const PairTile&)>& test) const {
    const auto tile = std::ranges::find_if(tiles, test);
    return tile == tiles.end() ? kNoTile : static_cast<int>(tile - tiles.begin());
}

void TilePair::pickTile(const Touch& touch) {
    // The tile that the finger lands on, which may be the selection; only an idle one is picked up.
    const PairTile* onTop = tileOnTopUnder(tiles, touch);
    if (!onTop || !onTop->isIdle() || !tileHold.begin(touch)) return;
    heldIdx = static_cast<int>(onTop - tiles.data());
    const PairTile& held = tiles[heldIdx];
    touchBusy = dragArmed = true;
    dragStart = dragNow = held.frame->position();
    held.pickUp(sizeClass.showScale * kLiftedGrowth);
    playEffect(kButtonSound);
    vibrate();
    if (hasSel() && !tiles[selIdx].isTwinOf(held)) tiles[std::exchange(selIdx, kNoTile)].rest(sizeClass.showScale);
}

void TilePair::onTouchesMoved(const Touch& touch) {
    if (!tileHold.follows(touch) || heldIdx == kNoTile || !dragArmed || !hintBtn->isIdle()) return;
    // A finger that trembles within the slop still taps.
    if (dragNow == dragStart && !tileHold.isBeyondSlop()) return;
    dragNow = keptInPlayBox(location);
    tiles[heldIdx].dragTo(dragNow);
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
    if (!tileHold.ends(touch) || heldIdx == kNoTile || isPushScene || !hintBtn->isIdle()) return;
    const bool isSelectionTapped = heldIdx == selIdx && dragStart == dragNow && isTouched(tiles[heldIdx].frame);
    letGo();
    if (isSelectionTapped) deselect();
}

void TilePair::onTouchesCancelled(const Touch& touch) {
    if (!tileHold.ends(touch)) return;
    dragArmed = false;
    dragStart = dragNow;
    // A tile that the finger took up goes back to rest where it is; a selection that it dragged stays selected.
    if (heldIdx == kNoTile || tiles[heldIdx].state() != PairTile::kHeld) return;
    tiles[heldIdx].rest(sizeClass.showScale);
    heldIdx = selIdx;
    touchBusy = false;
}

void TilePair::deselect() {
    tiles[selIdx].rest(sizeClass.showScale);
    lastDeselIdx = selIdx;
    heldIdx = selIdx = kNoTile;
}

/// Ends the finger's hold as its release would, though the finger may still be down: a held tile becomes the
/// selection or pairs with it. Whatever keeps the board from seeing the finger lift must call this first, or the tile
/// would stay held for good.
void TilePair::letGo() {
    tileHold.release();
    dragArmed = false;
    dragStart = dragNow;
    if (heldIdx == kNoTile || tiles[heldIdx].state() != PairTile::kHeld) return;
    touchBusy = false;
    if (hasSel()) return logic(heldIdx);
    selIdx = heldIdx;
    tiles[selIdx].frame->setOpacity(PairTile::kSelected);
    if (lastDeselIdx != kNoTile && tiles[lastDeselIdx].isTwinOf(tiles[selIdx])) logic(lastDeselIdx);
}

void TilePair::logic(int partnerIdx) {
    const PairTile& partner = tiles[partnerIdx];
    if (partner.isIdle()) partner.castShadow(kUnpickedShadowDrop);
    const Vec2 matchPoint = PairTile::match(tiles[selIdx], partner);
    heldIdx = selIdx = lastDeselIdx = kNoTile;
    touchBusy = true;
    sparkleFx->setPosition(matchPoint);
    run(sequence(wait(PairTile::kFlightTime), call([this, matchPoint] { afterMatch(matchPoint); })));
    // Only the pair that clears the board looks for the win: the check of a pair just before it would cut it short.
    if (isCleared()) run(sequence(wait(0.7f), call([this] { checkWin(); })));
}

void TilePair::afterMatch(Vec2 matchPoint) {
    touchBusy = false;
    matchCount += tilepair::kPairSize;
    sparkleFx->restart();
    vibrate();
    comboBar.countPair();
    flyStarsFrom(matchPoint);
}

void TilePair::flyStarsFrom(Vec2 matchPoint) {
    flyInTurn(flyStar, matchPoint, starPanel->position());
    const auto countStars = [this] { starLbl->setText(std::to_string(stored::stars.add(economy::kStarsPerPair))); };
    starLbl->run(sequence(wait(0.4f), call(countStars)));
}

bool TilePair::isCleared() const {
    return std::ranges::all_of(tiles, &PairTile::isMatched);
}

void TilePair::checkWin() {
    if (matchCount < tileCount || phase != Phase::Playing) return;
    endLevel(Phase::Won);
    addChild(LCTilePair::create(), kOverlayZ);
    // The overlay's counter stands a little lower and already holds the level's gems: the balance shows once.
    Sprite* counter = gemCounter.gemsBtn;
    counter->run(sequence(wait(LCTilePair::kCounterShownAt), call([counter] { counter->setScale(0); })));
}

}  // namespace brisquel
