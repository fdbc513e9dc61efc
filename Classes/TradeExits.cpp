/*
 * Gives both closing overlays of a trade their shared ways out. build() picks the mini-game on
 * offer and stores its number, which both the icon and openOfferedMiniGame() go by. The overlay
 * then passes its touches to pressIfTouched() and its keys to onKeyReleased(), so build() has to
 * run before either.
 */
#include "Classes/TradeExits.h"

#include "Classes/MainScreen.h"
#include "Classes/Routes.h"

namespace brisquel {
namespace {

/// The values of `stored::offeredMiniGame`.
enum MiniGame { kTangram = 1, kWaterSort, kTilePair };

// A stored number outside 1 to 3 opens nothing.
void openOfferedMiniGame() {
    switch (stored::offeredMiniGame.get()) {
        case kTangram:
            whichLevel = kTangramGame;
            return openTangramModes();
        case kWaterSort:
            return openWaterSort();
        case kTilePair:
            return openTilePair();
    }
}

}  // namespace

void pressToLeave(Layer* screen, Node* button) {
    playEffect(kTapSound);
    button->run(sequence(markedPress(button), wait(1.0f)));
    setGlobalInput(false);
    screen->setKeypadEnabled(false);
}

void TradeExits::build(Layer* owner, float height, float delay) {
    overlay = owner;
    // The turn runs 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1; a stored 0 also gives 1.
    const int offered = stored::offeredMiniGame.get() % kTilePair + 1;
    stored::offeredMiniGame.set(offered);
    popItButton = enter(addPopItButton(overlay, height), stampIn(delay));
    miniGameButton =
        enter(addSprite(overlay, format("lc_mini_game_%d_icon.png", offered), {75, height - 10}), stampIn(delay));
}

void TradeExits::pressIfTouched() {
    if (isTappedReady(popItButton)) {
        isLeaving_ = true;
        pressToLeave(overlay, popItButton);
        whichLevel = kPopItGame;
        openPopIt();
    } else if (isTappedReady(miniGameButton)) {
        isLeaving_ = true;
        overlay->setKeypadEnabled(false);
        playEffect(kTapSound);
        // The game opens from the end of the button's own action, so isLeaving_ is already true
        // while the press is still playing.
        miniGameButton->run(sequence(markedPress(miniGameButton), call(openOfferedMiniGame)));
    }
}

void TradeExits::onKeyReleased(Key key) const {
    if (key != Key::Back || isRateUsPopup) return;
    // With the keypad off, a second press of the key cannot start another change of screen.
    overlay->setKeypadEnabled(false);
    cutTo(MainScreen::createScene());
}

}  // namespace brisquel
