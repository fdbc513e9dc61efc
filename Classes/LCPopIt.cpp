/*
 * Shows the praise overlay with the coins handed to it, and leads back to the main menu by Back or
 * to a new pop-it board by its button. Nothing is stored here; the amount is display only.
 */
#include "Classes/LCPopIt.h"

#include "Classes/MainScreen.h"
#include "Classes/PAPopIt.h"

namespace brisquel {

bool LCPopIt::init() {
    isPushScene = true;
    playEffect("level_complete.mp3");
    addDimmer(this);
    addSprite(this, randomPraiseBanner(), {kCentre.x, 1000})->run(pulse(1.05f, 1));
    enter(addSprite(this, "emoji.png", {kCentre.x, 760}), stampIn(0.3f));
    Sprite* earnedBox = enter(addSprite(this, "earn_coin_box.png", {kCentre.x, 520}), stampIn(0.6f));
    addLabel(earnedBox, format("Earned:    +%d", coinsEarned), 37, earnedBox->middle() - Vec2(30, 0), {0, 218, 30});
    enter(addLabel(this, "KEEP PLAYING!!!", 45, {kCentre.x, 390}), stampIn(0.9f));
    keepPlayingButton =
        enter(addSprite(this, "pop_it_btn.png", {kCentre.x, 200}), sequence(stampIn(1.3f), pulse(0.95f, 1)));
    addSparkle(this);
    listenForTouches();
    lockInput(1.8f, &LCPopIt::keyBackStart);
    return true;
}

void LCPopIt::onKeyReleased(Key key) {
    // Back does nothing while the rate-us popup is up. Otherwise the keypad goes off first, so
    // that a second press cannot start another scene change.
    if (key != Key::Back || isRateUsPopup) return;
    setKeypadEnabled(false);
    cutTo(MainScreen::createScene());
}

bool LCPopIt::onTouchesBegan(const Touch&) {
    if (isRateUsPopup || !isTappedReady(keepPlayingButton)) return true;
    clickedSound();
    // Input goes off before the press plays, since the board is opened only after it.
    setInputEnabled(false);
    keepPlayingButton->run(
        sequence(markedPress(keepPlayingButton), call([] { fadeTo(PAPopIt::createScene()); }), ready()));
    return true;
}

}  // namespace brisquel
