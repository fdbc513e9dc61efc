/*
 * Builds a scrolling list of the tangram modes, opens the ones the player has earned, and sends a
 * tapped mode on to the jigsaw. The earned modes must be unlocked before the list is built,
 * because `addMode` reads progress and flags from the store once and `onButtonClick` then works
 * from those copies. The list stays disabled until `startTakingInput` runs at the end of the
 * opening lock.
 */
#include "Classes/LvlBblTangram.h"

#include "Classes/BubbleJigsaw.h"
#include "Classes/MainScreen.h"
#include "Classes/Routes.h"

namespace brisquel {
namespace {

// Content height of the list, counted in heights of the first card's picture: a picture 200 high
// would give 1360.
constexpr float kCardsInList = 6.8f;

// A mode opens when the progress of the mode before it reaches that mode's maximum: with a maximum
// of 20, progress 19 leaves the next mode shut and 20 opens it. The flag is stored, so a mode once
// opened stays open. The free modes are skipped and never need a flag.
void unlockEarnedModes() {
    for (int mode = tangram::kFreeModes; mode < tangram::kModeCount; ++mode) {
        const stored::Bool isOpen = stored::tangramModeOpen(mode);
        if (!isOpen.get() && stored::tangramProgress(mode - 1).get() >= maxLvl[mode - 1]) isOpen.set(true);
    }
}

}  // namespace

bool LvlBblTangram::init() {
    isPushScene = true;
    addSprite(this, "bg_pa.png", kCentre)->setScale({1, byDevice(1.02f, 1.23f)});
    buildTitle();
    unlockEarnedModes();
    buildList();
    setScale({1, Scale_XY});
    listenForTouches();
    lockInput(1.0f, &LvlBblTangram::startTakingInput);
    return true;
}

void LvlBblTangram::buildTitle() {
    const float titleY = byDevice(1120, 1210);
    addSprite(this, "mode_patti.png", {384, titleY - 55});
    backButton = addSprite(this, "back_btn.png", {byDevice(55, 70), titleY});
    addSprite(this, "mode_tag.png", {384, titleY});
}

void LvlBblTangram::buildList() {
    modeList = add<ScrollView>(Vec2(kDesignSize.x, byDevice(1070, 1220)));
    modeList->setPosition({384, byDevice(520, 510)});
    modeList->setScrollBarOpacity(30);
    modeList->setEnabled(false);
    for (int mode = 0; mode < tangram::kModeCount; ++mode) addMode(mode);
    // Needs the cards in place, since `modePicture[0]` is null until `addMode(0)` has run.
    modeList->setContentHeight(kCardsInList * modePicture[0]->height());
    run(sequence(wait(0.5f), call([this] { modeList->scrollToTop(0.5f); })));
}

void LvlBblTangram::addMode(int mode) {
    const bool isUnlocked = stored::tangramModeOpen(mode).get();
    crntLvl[mode] = stored::tangramProgress(mode).get();
    isLvlOpen[mode] = mode < tangram::kFreeModes || isUnlocked;
    logDebug(format("isLvlOpen[%d]=%d  crntLvl[%d]=%d", mode, isUnlocked, mode, crntLvl[mode]));

    // The unseen button keeps the tap area still while the picture on it is pressed.
    const std::string card = format("mode_btn_%d", mode + 1);
    Button* modeButton = modeList->content()->add<Button>(card + ".png", [this, mode] { onButtonClick(mode); });
    // Cards lie 200 apart from the top down: mode 0 at 1110, mode 5 at 110.
    modeButton->setPosition({384, 1110 - 200 * mode});
    modeButton->setOpacity(0);
    modePicture[mode] = addCentred(modeButton, card + (isLvlOpen[mode] ? ".png" : "_lock.png"));
    addLabel(modePicture[mode], format("%d/%d", crntLvl[mode], maxLvl[mode]), 33, {581, 96});
}

void LvlBblTangram::startTakingInput() {
    modeList->setEnabled(true);
    setTouchOn();
}

void LvlBblTangram::onKeyReleased(Key key) {
    if (key == Key::Back && !isPushScene) cutTo(MainScreen::createScene());
}

bool LvlBblTangram::onTouchesBegan(const Touch&) {
    if (isPushScene || !isTapped(backButton)) return true;
    clickedSound();
    backButton->run(sequence(press(), call(openMainMenu), wait(1.0f)));
    return true;
}

void LvlBblTangram::onButtonClick(int mode) {
    if (isPushScene) return;
    Sprite* picture = modePicture[mode];
    if (isLvlOpen[mode]) {
        picture->run(markedPress(picture));
        clickedSound();
        whichBblLevel = mode;
        // Progress doubles as the index of the next level: 5 of 20 resumes at level 5, while a
        // finished 20 of 20 starts again at 0.
        whichSubLevel = crntLvl[mode] < maxLvl[mode] ? crntLvl[mode] : 0;
        fadeTo(BubbleJigsaw::createScene());
    } else if (picture->isIdle()) {
        // A locked card only dips. The press and the wait keep it busy for 1.4 s, and taps in that
        // time do nothing.
        clickedSound();
        picture->run(sequence(press(), wait(1.0f)));
    }
}

}  // namespace brisquel
