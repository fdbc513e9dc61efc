// The tile-pair board: the clock, the time-out with its second chance, and the pause.

#include "Classes/LFTilePair.h"
#include "Classes/Setting.h"
#include "Classes/TilePair.h"

namespace brisquel {
namespace {

constexpr int kSecondChanceSeconds = 60;

constexpr const char* kTick = "funTime";
constexpr const char* kOverlayPoll = "funSecondChance";
constexpr const char* kSettingsPoll = "funSettingClose";

}  // namespace

void TilePair::enterPhase(Phase next) {
    phase = next;
    updateClock();
}

/// The one place that starts and stops the clock, so that no reason to stop it can undo another.
void TilePair::updateClock() {
    if (phase != Phase::Playing || isFrozen || freeGems.isAwaitingVideo()) {
        unschedule(kTick);
    } else if (!isScheduled(kTick)) {
        scheduleEvery(kTick, 1.0f, [this] { funTime(); });
    }
}

void TilePair::setTimeLeft(int seconds) {
    timeLeft = seconds;
    timeLbl->setText(tilepair::clockText(seconds));
}

void TilePair::funTime() {
    setTimeLeft(std::max(timeLeft - 1, 0));
    if (timeLeft > 0) return;
    letGo();
    // A hint that was bought in time may still clear the board; the next tick looks again.
    if (!isCleared() && hintMatchesDue == 0) timeOut();
}

void TilePair::endLevel(Phase ending) {
    isPushScene = true;
    enterPhase(ending);
    comboBar.reset();
    setFrozen(false);
    freeGems.withdraw();
}

void TilePair::timeOut() {
    endLevel(Phase::TimedOut);
    isTimeOver = !isTimeOver;
    setKeypadEnabled(false);
    timerIcon->run(sequence(wait(1.0f), call([this] { showTimeOut(); })));
}

void TilePair::showTimeOut() {
    setKeypadEnabled(true);
    scheduleEveryFrame(kOverlayPoll, [this] { funSecondChance(); });
    addChild(LFTilePair::create(), kOverlayZ);
}

void TilePair::funSecondChance() {
    if (isPushScene) return;
    unschedule(kOverlayPoll);
    setInputEnabled(true);
    if (!isTimeOver) return;
    setTimeLeft(kSecondChanceSeconds);
    enterPhase(Phase::Playing);
}

void TilePair::onKeyReleased(Key key) {
    if (key == Key::Back) openSettings();
}

void TilePair::pressSettings() {
    playEffect(kButtonSound);
    settingBtn->run(sequence(press(), call([this] { openSettings(); }), wait(1.0f)));
}

void TilePair::openSettings() {
    // While the button was giving way, the level may have ended or a popup may have opened.
    if (phase != Phase::Playing || freeGems.isOpen()) return;
    letGo();
    enterPhase(Phase::UnderSettings);
    scheduleEveryFrame(kSettingsPoll, [this] { funSettingClose(); });
    Setting::openOver(this, Setting::Below::TilePair);
}

void TilePair::funSettingClose() {
    if (isPushScene) return;
    unschedule(kSettingsPoll);
    enterPhase(Phase::Playing);
    checkWin();
}

}  // namespace brisquel
