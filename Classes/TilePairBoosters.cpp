// The tile-pair board: the freeze and the hint.

#include "Classes/Chance.h"

#include "Classes/Economy.h"
#include "Classes/TilePair.h"

namespace brisquel {
namespace {

constexpr float kFreezeSeconds = 30;
constexpr int kHintPairs = 3;

}  // namespace

/// Takes the price and returns true; or, if the gems do not suffice, lets `button` open the offer of more.
bool TilePair::payForBooster(Sprite* button, float busyAfterOffer) {
    if (isCleared()) return false;
    if (stored::gems.get() < economy::kBoosterPrice) {
        playEffect(kButtonSound);
        // The offer opens once the press has played, when `funHintPopup` checks again that the
        // level is still running and no popup is open.
        button->run(sequence(press(), call([this] { funHintPopup(); }), wait(busyAfterOffer)));
        return false;
    }
    const bool isPaid = stored::together([] { stored::gems.add(-economy::kBoosterPrice); });
    gemCounter.refresh();
    return isPaid;
}

void TilePair::funHintPopup() {
    if (phase == Phase::Playing && !freeGems.isOpen()) freeGems.funHintPopup();
}

void TilePair::pressFreeze() {
    if (!payForBooster(snowBtn, 1.0f)) return;
    playEffect("snow hind wind-01.mp3");
    setFrozen(true);
    snowBtn->run(sequence(press(0.9f, 0.1f), fadeTo(0, kDimmed), wait(kFreezeSeconds), ready()));
    // The extra second keeps `timerIcon` busy after the thaw, so the next freeze can be bought 31
    // seconds after this one at the earliest.
    timerIcon->run(sequence(wait(kFreezeSeconds), call([this] { setFrozen(false); }), wait(1.0f)));
}

void TilePair::setFrozen(bool frozen) {
    isFrozen = frozen;
    frostLeft->setVisible(frozen);
    frostRight->setVisible(frozen);
    if (frozen) {
        snowFx->restart();
    } else {
        snowFx->stop();
    }
    // This must follow the change of `isFrozen`, which `updateClock` reads. A thaw restarts the
    // clock only if the phase is `Playing` and no video is awaited.
    updateClock();
}

void TilePair::pressHint(const Touch& touch) {
    if (!payForBooster(hintBtn, 2.0f)) return;
    playEffect(kButtonSound);
    playEffect("hint1.mp3");
    hintMatchesDue = kHintPairs;
    hintBtn->run(sequence(press(), wait(2.1f)));
    run(sequence(wait(0.4f), repeat(kHintPairs, sequence(call([this] { matchByHint(); }), wait(0.6f)))));
    // The board ignores a finger's lift while the hint button is busy, so a tile under this touch
    // is picked up and let go at once, which makes it the selection or pairs it.
    pickTile(touch);
    letGo();
}

void TilePair::matchByHint() {
    // Counted even if the board is already cleared, because `funTime` holds back the time-out
    // until this reaches zero.
    --hintMatchesDue;
    if (isCleared()) return;
    if (!hasSel()) {
        do {
            selIdx = randomBelow(tileCount);
        } while (!tiles[selIdx].isIdle());
        tiles[selIdx].castShadow();
    }
    logic(findTile([this](const PairTile& tile) { return tile.isTwinOf(tiles[selIdx]); }));
}

}  // namespace brisquel
