// The tile-pair board: picking, dragging and pairing.

#include <utility>

#include "Classes/LCTilePair.h"
#include "Classes/TilePair.h"

namespace brisquel {
namespace {

constexpr int kStarsPerPair = 3;
/// A partner that joins a pair without being picked up starts with its shadow further below.
constexpr float kUnpickedShadowDrop = PairTile::kShadowDrop + 70;

}  // namespace

bool TilePair::onTouchesBegan(const Touch& touch) {
    if (isPushScene || touchBusy || !hintBtn->isIdle()) return true;
    if (isTapped(settingBtn)) {
        pressSettings();
        pickTile(touch);
    } else if (isTapped(snowBtn) && timerIcon->isIdle()) {
        pressFreeze();
    } else if (isTapped(hintBtn)) {
        pressHint(touch);
    } else {
        if (held && held->state() == PairTile::kSelected && isTouched(held->frame)) dragArmed = true;
        pickTile(touch);
    }
    return true;
}

void TilePair::pickTile(const Touch& touch) {
    const auto tile = std::ranges::find_if(tiles, [&](const PairTile& each) { return each.canBePickedBy(touch); });
    if (tile == tiles.end()) return;
    held = &*tile;
    touchBusy = dragArmed = true;
    dragStart = dragNow = held->frame->position();
    held->pickUp(sizeClass.showScale * kLiftedGrowth);
    playEffect(kButtonSound);
    vibrate();
    if (selected && !selected->isTwinOf(*held)) std::exchange(selected, nullptr)->rest(sizeClass.showScale);
}

void TilePair::onTouchesMoved(const Touch&) {
    if (!held || !dragArmed || !hintBtn->isIdle()) return;
    dragNow = keptInPlayBox(location);
    held->dragTo(dragNow);
}

Vec2 TilePair::keptInPlayBox(Vec2 point) const {
    const float marginY = sizeClass.marginY;
    if (point.y >= upPanel->y() - 0.89f * marginY) point.y = upPanel->y() - 0.9f * marginY;
    if (point.y <= hintBtn->y() + 0.8f * marginY) point.y = hintBtn->y() + 0.79f * marginY;
    if (point.x >= rightEdge()) point.x = rightEdge() - 5;
    if (point.x <= leftEdge()) point.x = leftEdge() - 5;
    return point;
}

void TilePair::onTouchesEnded(const Touch&) {
    if (!held || isPushScene || !hintBtn->isIdle()) return;
    const bool isSelectionTapped = held == selected && dragStart == dragNow && isTouched(held->frame);
    letGo();
    if (isSelectionTapped) deselect();
}

void TilePair::deselect() {
    selected->rest(sizeClass.showScale);
    lastDeselected = selected;
    held = selected = nullptr;
}

/// Ends the finger's hold. Whatever keeps the board from seeing the finger lift must call this first, or the tile
/// would stay held for good.
void TilePair::letGo() {
    dragArmed = false;
    dragStart = dragNow;
    if (!held || held->state() != PairTile::kHeld) return;
    touchBusy = false;
    if (selected) return logic(*held);
    selected = held;
    selected->frame->setOpacity(PairTile::kSelected);
    if (lastDeselected && lastDeselected->isTwinOf(*selected)) logic(*lastDeselected);
}

void TilePair::logic(const PairTile& partner) {
    if (partner.isIdle()) partner.castShadow(kUnpickedShadowDrop);
    const Vec2 matchPoint = PairTile::match(*selected, partner);
    held = selected = lastDeselected = nullptr;
    touchBusy = true;
    sparkleFx->setPosition(matchPoint);
    run(sequence(wait(PairTile::kFlightTime), call([this, matchPoint] { afterMatch(matchPoint); }), wait(0.5f),
                 call([this] { checkWin(); })));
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
    starLbl->run(
        sequence(wait(0.4f), call([this] { starLbl->setText(std::to_string(stored::stars.add(kStarsPerPair))); })));
}

bool TilePair::isCleared() const {
    return std::ranges::all_of(tiles, &PairTile::isMatched);
}

void TilePair::checkWin() {
    if (matchCount < tileCount || phase != Phase::Playing) return;
    endLevel(Phase::Won);
    addChild(LCTilePair::create(), kOverlayZ);
}

}  // namespace brisquel
