#include "Classes/WtrSort.h"

#include <numeric>

#include "Classes/Chance.h"
#include "Classes/Economy.h"
#include "Classes/LCWtrSort.h"
#include "Classes/RewardedVideo.h"
#include "Classes/ThemeWtrSort.h"
#include "Classes/WtrSortLevels.h"

namespace brisquel {
namespace {

constexpr TubeRack::Pace kPace{.beat = 0.4f, .soundBeat = 0.4f, .streamBeat = 0.38f, .streamCut = 0.1f, .mouthGap = 50};
constexpr int kUndoBadgeZ = 100;

/// The first unfinished level of the first unfinished pack; with every pack finished, any level.
void chooseLevel() {
    for (whichLevel = 0; whichLevel < water::kPackCount; ++whichLevel) {
        whichSubLevel = stored::waterProgress(whichLevel).get();
        if (whichSubLevel < maxLvlSort[whichLevel]) return;
    }
    whichLevel = randomBelow(water::kPackCount);
    whichSubLevel = randomBelow(maxLvlSort[whichLevel]);
}

/// Counted from 1 over all packs.
int levelNumber() {
    return std::accumulate(maxLvlSort.begin(), maxLvlSort.begin() + whichLevel, whichSubLevel + 1);
}

}  // namespace

bool WtrSort::init() {
    chooseLevel();
    bgSpr = setUpWaterScreen(this);
    buildHud();
    funLvl();
    buildTubes();
    buildLocks();
    ThemeWtrSort::announceTo(this);
    listenForTouches();
    lockInput(kWaterStartLock, &WtrSort::setTouchOn);
    return true;
}

void WtrSort::buildHud() {
    const float row = byDevice(1130, 1205);
    Label* lvlLbl = addLabel(this, format("LVL %d", levelNumber()), {kWaterFont, 50}, {368, row});
    lvlLbl->setColor(kWaterLabelColor);
    settingBtn = addSprite(this, "1b_setting_btn.png", {65, row});
    restartBtn = addSprite(this, "1b_suffle_btn.png", {186, row});
    skipBtn = addSprite(this, "1skip_lvl_btn.png", {842, row});
    undoBtn = addSprite(this, "1b_undo_btn.png", {550, row});
    themeBtn = addSprite(this, "1theme_btn.png", {692, row});
    Sprite* themeAlert = addSprite(themeBtn, "hoop_alert_btn.png", themeBtn->size() - Vec2(15, 15));
    themeAlert->run(pulse(1.1f, 0.5f));
    tapHint = addSprite(this, "tap_to_s_tex_1.png", {384, row - 80});
    tapHint->run(pulse(1.1f, 0.75f));

    stored::undosLeft.set(economy::kUndosPerBoard);
    undoLbl = addLabel(undoBtn, "", {kWaterFont, 55}, {97, 41}, kWaterLabelColor);
    showUndoStock();
    undoBadge = addSprite(this, "1b_hint_+3_icon.png", kCentre, kUndoBadgeZ);
    undoBadge->setVisible(false);
}

void WtrSort::funLvl() {
    level = water::dealLevel(whichLevel, whichSubLevel, randomBelow);
    complete = level.colorCount;
    logDebug(format("s[%d]=%c", 0, level.tubeStr[0][0]));
    logDebug(format("whichLevel=%d whichSubLevel=%d indexBall=%d index=%d maxStack=%d complete=%d", whichLevel,
                    whichSubLevel, level.indexBall, level.index, level.maxStack, complete));
}

void WtrSort::buildTubes() {
    const std::vector<int> colorPerm = randomOrder(kWaterPalette.size());
    std::vector<Color> palette;
    for (const int entry : colorPerm) palette.push_back(kWaterPalette[entry]);
    flgWtr = stored::tubeTheme.get();
    rack.build(this, level, std::move(palette), flgWtr);
}

void WtrSort::onKeyReleased(Key key) {
    if (key != Key::Back || isPushScene || isTheme || tapHint->opacity() != kGone || hasSettingsPopup()) return;
    // A popup opened during the winning pour would lie under the result, and hand the input back to a finished board.
    if (rack.isSorted()) return;
    logDebug(format("whichSubLevel= %d", whichSubLevel));
    pauseForSettings();
    openSettings();
}

bool WtrSort::onTouchesBegan(const Touch&) {
    if (tapHint->opacity() == kReady && bgSpr->opacity() == kReady) {
        if (isTapped(themeBtn)) {
            pressTheme();
        } else if (isTouched(bgSpr)) {
            takeFirstTap();
        }
    }
    if (!isRateUsPopup && !isPushScene && !isTheme && !isRestarting && !rack.isBusy()) tapButtonOrTube();
    return true;
}

void WtrSort::tapButtonOrTube() {
    if (isTapped(settingBtn) && !hasSettingsPopup()) return pressSettings();
    if (isTapped(skipBtn)) return pressSkip();
    if (isUndoing) return;
    if (isTapped(undoBtn)) return pressUndo();
    if (isTapped(restartBtn)) return pressRestart();
    if (const auto tube = rack.touchedTube()) tapTube(*tube);
}

void WtrSort::tapTube(int tube) {
    if (lockOn(tube)) {
        tapLockedTube(tube);
    } else if (rack.lifted() == tube) {
        rack.putDown();
    } else if (rack.canPourInto(tube)) {
        funCommon1(tube);
    } else if (!rack.balls(tube).empty() && !rack.isCompleted(tube)) {
        funCommon(tube);
    }
}

void WtrSort::funCommon(int valX) {
    rack.lift(valX);
}

void WtrSort::funCommon1(int target) {
    for (const water::BallMove& move : rack.pourInto(target, kPace, [this] { pzlDone(); })) history.record(move);
}

bool WtrSort::pzlDone() {
    const int completed = rack.completeTubes();
    if (completed == 0) return false;
    history.clear();
    complete -= completed;
    if (complete > 0) return false;
    isPushScene = true;
    // A skip, undo or tube that a video was to pay for has nothing left to act on.
    cancelRewardedVideo(this);
    LCWtrSort::announceTo(this);
    run(sequence(wait(1.5f), call([this] { addChild(LCWtrSort::create(), kOverlayZ); })));
    return true;
}

}  // namespace brisquel
