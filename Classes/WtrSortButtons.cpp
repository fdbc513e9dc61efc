// The buttons above the water-sort board.

#include "Classes/Routes.h"

#include "Classes/Economy.h"
#include "Classes/Setting.h"
#include "Classes/ThemeWtrSort.h"
#include "Classes/WtrSort.h"

namespace brisquel {
namespace {

constexpr int kPopupZ = 500;
/// The skip button takes the theme button's place, and that one the skip button's off the screen.
constexpr Vec2 kSwapShift{150, 0};

/// Opens the next board, or the menu once every pack is done.
void goOn() {
    const int lastPack = std::ssize(maxLvlSort) - 1;
    if (stored::waterProgress(lastPack).get() < maxLvlSort[lastPack]) {
        fadeTo(WtrSort::createScene());
    } else {
        openMainMenu();
    }
}

}  // namespace

void WtrSort::pressTheme() {
    clickedSound();
    themeIsComing.raise();
    bgSpr->setOpacity(kPressed);
    scheduleEveryFrame("updateSetting1", [this] { updateSetting1(); });
    themeBtn->run(sequence(press(), call([this] { addChild(ThemeWtrSort::create(), kPopupZ); }), wait(1.0f)));
}

void WtrSort::takeFirstTap() {
    bgSpr->setOpacity(kPressed);
    tapHint->setOpacity(kGone);
    skipBtn->run(moveBy(0.5f, -kSwapShift));
    themeBtn->run(sequence(moveBy(0.5f, kSwapShift), scaleTo(0, 0)));
}

void WtrSort::pressSettings() {
    clickedSound();
    pauseForSettings();
    settingBtn->run(sequence(press(), call([this] { openSettings(); }), wait(1.0f)));
}

void WtrSort::pauseForSettings() {
    isPushScene = true;
    scheduleEveryFrame("updateSetting", [this] { updateSetting(); });
}

// A closing popup hands the board its input back while it still shrinks, and a second one would open over it.
bool WtrSort::hasSettingsPopup() const {
    return std::ranges::any_of(children(), [](const auto& child) { return dynamic_cast<Setting*>(child.get()); });
}

void WtrSort::openSettings() {
    Setting::openOver(this, Setting::Below::WaterSort, kPopupZ);
}

void WtrSort::updateSetting() {
    if (isPushScene) return;
    unschedule("updateSetting");
    settingCommon();
}

void WtrSort::updateSetting1() {
    if (isTheme) return;
    unschedule("updateSetting1");
    settingCommon();
}

void WtrSort::settingCommon() {
    bgSpr->setOpacity(kReady);
    rack.reskin(flgWtr);
}

void WtrSort::pressUndo() {
    clickedSound();
    if (stored::undosLeft.get() < 1) {
        undoBtn->run(sequence(press(), playVideoFor(this, undoBtn, [this] { getReward1(); }), wait(0.3f)));
    } else if (!history.empty()) {
        playEffect("hint.mp3");
        isUndoing = true;
        const std::vector<water::BallMove> moves = history.takeLastRun();
        undoBtn->run(sequence(press(), call([this, moves] { undo(moves); }), wait(0.31f * moves.size())));
    }
}

void WtrSort::undo(const std::vector<water::BallMove>& moves) {
    stored::undosLeft.add(-1);
    showUndoStock();
    rack.takeBack(moves, [this] { isUndoing = false; });
}

void WtrSort::showUndoStock() {
    const int stock = stored::undosLeft.get();
    undoLbl->setText(std::to_string(stock));
    undoLbl->setScale(stock > 0 ? 1 : 0);
    undoBtn->setPicture(stock > 0 ? "1b_undo_btn.png" : "1b_undo_video_btn.png");
}

void WtrSort::getReward1() {
    stored::undosLeft.add(economy::kUndosPerVideo);
    undoBtn->run(wait(2.0f));
    undoBadge->run(
        sequence(moveTo(0, kCentre), show(), repeat(2, press(1.2f)), moveTo(1.0f, undoBtn->position()), hide()));
    run(sequence(wait(1.8f), sound("collect.mp3"), call([this] { showUndoStock(); })));
}

void WtrSort::pressRestart() {
    clickedSound();
    isRestarting = true;
    restartBtn->run(
        sequence(press(0.9f, 0.1f), call([this] { restart(); }), wait(1.0f), call([this] { isRestarting = false; })));
}

void WtrSort::restart() {
    complete = level.colorCount;
    logDebug(format("complete=%d", complete));
    rack.reset();
    history.clear();
}

void WtrSort::pressSkip() {
    clickedSound();
    skipBtn->run(sequence(markedPress(skipBtn), call([this] { askToSkip(); }), ready(), wait(2.0f)));
}

// The tubes take taps while the skip is pressed and its video is on its way. A winning pour made meanwhile ends the
// level itself, with its result and its coins, and the skip gives way to it, as it does to a win before its press.
bool WtrSort::isSkippable() const {
    return !rack.isSorted();
}

void WtrSort::askToSkip() {
    if (isSkippable()) askForVideo(this, skipBtn, [this] { getRewardSkipLvl(); });
}

// A watched video has paid for the skip: it is kept at once, whatever comes in the second before the next board, and
// the board takes no more pours.
void WtrSort::getRewardSkipLvl() {
    if (!isSkippable()) return;
    advanceWaterProgress();
    setInputEnabled(false);
    skipBtn->run(sequence(wait(1.0f), call(goOn)));
}

}  // namespace brisquel
