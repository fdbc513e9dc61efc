/*
 * Lays out the main menu, brings its buttons in with staggered motions, and turns a tap into a
 * game, a sound change or a request to the host. Sprites are squeezed one by one, so the scaling
 * motions here come to rest at `fullScale()` and not at 1. The larger game buttons go through
 * `whichLevel` and a timer to `newGame`, while the mini-game buttons open their screen from their
 * own press. Both routes switch input off first, so that one choice is carried out at a time.
 */
#include "Classes/MainScreen.h"

#include "Classes/NativeBridge.h"
#include "Classes/Routes.h"
#include "Classes/StoreLinks.h"

namespace brisquel {
namespace {

constexpr float kGameRowY = 370;

// The menu squeezes each sprite by itself, where the games squeeze their whole layer.
Vec2 fullScale(float factor = 1) {
    return Vec2(1, Scale_XY) * factor;
}

float topRowY() {
    return byDevice(980, 940);
}

const char* soundPicture() {
    return SFX ? "ms_sound_on_button.png" : "ms_sound_off_button.png";
}

// The opacity changes as soon as this is called, not when the action runs, so the button stops
// counting as ready at once. Nothing here sets it back; a button that is to answer again needs
// `ready()` afterwards, as in `pressTopButton`.
Action menuPress(Node* button) {
    button->setOpacity(kPressed);
    return sequence(scaleTo(0.2f, fullScale(0.9f)), scaleTo(0.2f, fullScale()));
}

Action growIn() {
    return sequence(wait(0.5f), scaleTo(0.5f, fullScale()));
}

Action latePopIn() {
    return sequence(wait(0.9f), scaleTo(0.1f, fullScale(1.11f)), scaleTo(0.2f, fullScale()));
}

// Never ends, so it can only stand last in a sequence. One beat takes three seconds.
Action heartbeat() {
    return forever(sequence(scaleTo(1, fullScale(1.05f)), scaleTo(1, fullScale()), wait(1)));
}

Action idleHops(float pause, float height) {
    return forever(easeBounceInOut(sequence(wait(pause), jump(2, height, 2))));
}

void pressTopButton(Sprite* button, std::function<void()> action) {
    button->run(sequence(menuPress(button), call(std::move(action)), ready()));
}

}  // namespace

bool MainScreen::init() {
    isPushScene = false;
    lockInput(1.5f, &MainScreen::keyBackStart);
    addSprite(this, "m_bg.png", kCentre);
    addItem("m_board.png", {kCentre.x, byDevice(600, 550)});
    buildTop();
    buildGameButtons();
    buildMiniGamePanel();
    if (SFX) {
        NativeBridge::SoundOn();
    } else {
        // With the sound off both volumes start at zero, whereas `SoundOff` leaves the second at
        // 0.0001.
        Audio::get().setVolumes(0, 0);
    }
    listenForTouches();
    return true;
}

void MainScreen::buildTop() {
    CoinCounter::addTo(this, {675, topRowY()}).plate->setScale(fullScale());
    soundButton = addTopButton(soundPicture(), 510);
    addItem("title.png", {384, 1500})->run(sequence(moveTo(1, {384, 768}), idleHops(2, 5)));
    moreGamesButton = addTopButton("ms_more_game_button.png", 290);
    rateButton = addTopButton("ms_rateus_button.png", 400);
}

void MainScreen::buildGameButtons() {
    popItButton = enter(addPopItButton(this, kGameRowY), growIn());
    playButton = enter(addItem("play_game_0.png", {384, byDevice(500, 530)}), sequence(growIn(), heartbeat()));
    miniGameIcon = enter(addItem("mini_game_icon.png", {80, kGameRowY}), growIn());
}

void MainScreen::buildMiniGamePanel() {
    // The panel hangs below the game row, at 230 or 250 depending on the device, and its two
    // buttons sit 20 lower still.
    const float panelY = kGameRowY - byDevice(140, 120);
    enter(addItem("mini_game_panel.png", {384, panelY}), latePopIn());
    waterSortButton = enter(addItem("mini_game_1.png", {210, panelY - 20}), latePopIn());
    tilePairButton = enter(addItem("mini_game_2.png", {555, panelY - 20}), latePopIn());
}

Sprite* MainScreen::addItem(const std::string& picture, Vec2 position) {
    Sprite* item = addSprite(this, picture, position);
    item->setScale(fullScale());
    return item;
}

Sprite* MainScreen::addTopButton(const std::string& picture, float across) {
    // Starts 548 above the row and then drops 550, so it comes to rest 2 below `topRowY()`: for
    // 980 it goes from 1528 to 978.
    Sprite* button = addItem(picture, {across, topRowY() + 548});
    button->run(sequence(wait(0.9f), moveBy(0.5f, {0, -550}), idleHops(3, 2)));
    return button;
}

void MainScreen::onKeyReleased(Key key) {
    if (key == Key::Back && !isPushScene) NativeBridge::ExitGame();
}

bool MainScreen::onTouchesBegan(const Touch&) {
    if (isPushScene) return true;
    pressMainButtons();
    pressMiniGameButton(waterSortButton, openWaterSort);
    pressMiniGameButton(tilePairButton, openTilePair);
    return true;
}

// The play button and the top buttons move endlessly, so being idle cannot be asked of them;
// readiness alone decides here.
void MainScreen::pressMainButtons() {
    if (isTappedReady(playButton)) {
        pressGameButton(playButton, kTradeGame);
    } else if (isTappedReady(popItButton)) {
        pressGameButton(popItButton, kPopItGame);
    } else if (isTappedReady(miniGameIcon)) {
        pressGameButton(miniGameIcon, kTangramGame);
    } else if (isTappedReady(soundButton)) {
        // No `clickedSound` here, because `toggleSound` plays the tap itself when it switches on.
        // The picture is chosen after the flip, so it shows the new state.
        pressTopButton(soundButton, [this] {
            toggleSound();
            soundButton->setPicture(soundPicture());
        });
    } else if (isTappedReady(moreGamesButton)) {
        clickedSound();
        pressTopButton(moreGamesButton, openMoreGames);
    } else if (isTappedReady(rateButton)) {
        clickedSound();
        pressTopButton(rateButton, requestReview);
    }
}

void MainScreen::pressGameButton(Sprite* button, int game) {
    setInputEnabled(false);
    clickedSound();
    button->run(sequence(menuPress(button), wait(0.5f)));
    whichLevel = game;
    // The press lasts 0.4 s, so the game opens just after the button has settled. `whichLevel`
    // carries the choice until then.
    scheduleOnce("newGame", 0.5f, [this] { newGame(); });
}

void MainScreen::pressMiniGameButton(Sprite* button, void (*open)()) {
    // Besides being ready, the button must have finished its entrance, which takes 1.2 s: 0.9 of
    // waiting, 0.1 growing and 0.2 settling.
    if (!isTappedReady(button) || !button->isIdle()) return;
    clickedSound();
    setInputEnabled(false);
    button->run(sequence(menuPress(button), call(open)));
}

void MainScreen::newGame() {
    switch (whichLevel) {
        case kTangramGame:
            return openTangramModes();
        case kPopItGame:
            return openPopIt();
        case kTradeGame:
            return openTrade();
    }
}

}  // namespace brisquel
