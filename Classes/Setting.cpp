/*
 * Builds the settings popup over a game, answers its buttons and gives input back to the game at
 * the end. Two global flags set by the opener tell init which middle button to build, and close
 * clears them again. Input is off while the popup opens, and again from a press of Close or Home.
 * In between, touches and the back key count only while the dimmer is at kReady, which the first
 * step of close ends.
 */
#include "Classes/Setting.h"

#include "Classes/NativeBridge.h"
#include "Classes/Routes.h"
#include "Classes/StoreLinks.h"
#include "Classes/ThemeWtrSort.h"

namespace brisquel {
namespace {

constexpr float kControlsDelay = 0.3f;
constexpr int kThemeChooserZ = 100;

// The levers are tested by opacity, not by idleness, so the closing ready() is what lets a lever
// be flipped again.
Action switchPress(Node* lever) {
    return sequence(markedPress(lever, 0.98f), wait(1.0f), ready());
}

}  // namespace

void Setting::Switch::show(bool on) const {
    // With the stem "sound" and `on` false, the pictures are s_off_btn.png and
    // s_sound_off_btn.png.
    const char* state = on ? "on" : "off";
    lever->setPicture(format("s_%s_btn.png", state));
    icon->setPicture(format("s_%s_%s_btn.png", iconStem, state));
}

void Setting::openOver(Node* game, Below below, int zOrder) {
    // Both flags have to stand before create(), since the set-up in init picks the middle button
    // by them.
    isWtrSort = below == Below::WaterSort;
    isTilePair = below == Below::TilePair;
    game->addChild(create(), zOrder);
}

bool Setting::init() {
    isPushScene = true;
    playEffect(kPopupOpenSound);
    dimmer = addDimmer(this);
    enter(addSprite(this, "s_setting_pop.png", {384, 550}), popIn(0.1f));
    closeButton = enter(addSprite(this, "s_close_btn.png", {650, 775}), popIn(kControlsDelay));
    soundSwitch = addSwitch("sound", 673, SFX);
    hapticSwitch = addSwitch("haptic", 587, VIBRATE);
    buildMiddleButton();
    homeButton = enter(addSprite(this, "s_home_btn.png", {384, 330}), popIn(kControlsDelay));
    listenForTouches();
    // Not setTouchOn, which would clear isPushScene and so make the back key deaf to this popup.
    lockInput(0.5f, &Setting::keyBackStart);
    return true;
}

Setting::Switch Setting::addSwitch(const char* iconStem, float height, bool on) {
    const auto addPart = [&](float across) {
        return enter(addSprite(this, "s_on_btn.png", {across, height}), popIn(kControlsDelay));
    };
    const Switch added{iconStem, addPart(519), addPart(304)};
    added.show(on);
    return added;
}

void Setting::buildMiddleButton() {
    const auto addButton = [this](const char* picture, std::function<void()> action) {
        middleButton = enter(addSprite(this, picture, {384, 460}), popIn(kControlsDelay));
        middleAction = std::move(action);
    };
    if (isWtrSort) {
        opensThemes = true;
        addButton("bs_theme_btn.png", [this] { openThemeChooser(); });
        addSprite(middleButton, "alert_icon.png", middleButton->size() - Vec2(10, 10))
            ->run(forever(sequence(wait(1.0f), jump(1.5f, 5, 3))));
    } else if (!isTilePair && whichLevel == kTangramGame) {
        addButton("levels_btn.png", openTangramModes);
    } else {
        addButton("s_rateus_btn.png", requestReview);
    }
}

void Setting::onKeyReleased(Key key) {
    if (key != Key::Back || !isPushScene || isRateUsPopup || isTheme || dimmer->opacity() != kReady) return;
    setInputEnabled(false);
    close();
}

bool Setting::onTouchesBegan(const Touch&) {
    // A button pressed while the popup shrinks would switch input off, and be gone before it could switch it on.
    if (isTheme || isRateUsPopup || dimmer->opacity() != kReady) return true;
    if (isTapped(closeButton)) {
        pressClose();
    } else if (isTappedReady(hapticSwitch.lever)) {
        flipHaptics();
    } else if (isTappedReady(soundSwitch.lever)) {
        flipSound();
    } else if (isTapped(middleButton)) {
        clickedSound();
        // Until the chooser opens and takes the flag over, it keeps Close, Home and the back key from taking the
        // popup away from under it.
        if (opensThemes) themeIsComing.raise();
        // The wait at the end keeps the button busy, so isTapped refuses a second press for
        // another second.
        middleButton->run(sequence(press(), call(middleAction), wait(1.0f)));
    } else if (isTapped(homeButton)) {
        pressHome();
    }
    return true;
}

void Setting::pressClose() {
    clickedSound();
    setInputEnabled(false);
    closeButton->run(sequence(press(1.1f), call([this] { close(); }), wait(0.5f)));
}

void Setting::pressHome() {
    clickedSound();
    setInputEnabled(false);
    homeButton->run(sequence(press(), wait(1.0f), call(openMainMenu), wait(1.0f)));
}

void Setting::flipHaptics() {
    clickedSound();
    hapticSwitch.lever->run(switchPress(hapticSwitch.lever));
    // Flipped before the shake, so that switching on is felt and switching off is not.
    VIBRATE = !VIBRATE;
    vibrate(0.1f);
    hapticSwitch.show(VIBRATE);
    stored::vibration.set(VIBRATE);
}

void Setting::flipSound() {
    soundSwitch.lever->run(switchPress(soundSwitch.lever));
    toggleSound();
    soundSwitch.show(SFX);
}

void Setting::openThemeChooser() {
    scheduleEveryFrame("settingClose", [this] { settingClose(); });
    addChild(ThemeWtrSort::create(), kThemeChooserZ);
}

void Setting::settingClose() {
    // Polled in every frame while the chooser is up. Once isTheme falls, the polling stops, and
    // the popup closes only if a theme was changed; otherwise it stays open for more presses.
    if (isTheme) return;
    unschedule("settingClose");
    if (stored::themeChanged.get()) close();
}

void Setting::close() {
    dimmer->setOpacity(kPressed);
    playEffect(kPopupCloseSound);
    const auto resumeGame = [this] {
        isTilePair = isWtrSort = false;
        setTouchOn();
    };
    // The game gets its input back before the popup has shrunk away, so its flags are cleared in
    // the same step. Removal comes last, since the sequence runs on the popup itself.
    run(sequence(wait(0.1f), call(resumeGame), popOut(0), removeSelf()));
}

}  // namespace brisquel
