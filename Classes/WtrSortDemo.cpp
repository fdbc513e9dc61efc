/*
 * Runs a lesson of two taps on a board of two tubes. The hand's position holds the state: a tap
 * counts if it falls on the tube the hand points at, so the source is lifted first and the target
 * poured into second. The finished pour calls pzlDone, which stores that the tutorial is done and
 * changes to the board. In init, funLvl has to come before the rack and the hand, since both take
 * their places from the level.
 */
#include "Classes/WtrSortDemo.h"

#include "Classes/WtrSort.h"

namespace brisquel {
namespace {

constexpr int kSource = 0;
constexpr int kTarget = 1;
constexpr int kPlainTheme = 0;
constexpr int kHandZ = 100;
constexpr Color kWaterColor{65, 205, 181};
constexpr TubeRack::Pace kPace{.beat = 0.5f, .soundBeat = 0.3f, .streamBeat = 0.48f, .streamCut = 0, .mouthGap = 51};

}  // namespace

bool WtrSortDemo::init() {
    setUpWaterScreen(this);
    Label* demoLbl = addLabel(this, "DEMO", {kWaterFont, 60}, {384, byDevice(1140, 1200)});
    demoLbl->setColor(kWaterLabelColor);
    funLvl();
    rack.build(this, level, {kWaterColor}, kPlainTheme);

    handSpr = addSprite(this, "hand_ind.png", handSpot(kSource), kHandZ);
    handSpr->setScale(0.5f);
    handSpr->setAnchor({0.4f, 0.8f});
    handSpr->run(forever(sequence(scaleTo(0.3f, 0.5f), scaleTo(0.3f, 0.6f))));

    listenForTouches();
    lockInput(kWaterStartLock, &WtrSortDemo::setTouchOn);
    return true;
}

// Unlike the levels of the table, this one has no full tube to take its height from, and no extra tubes.
void WtrSortDemo::funLvl() {
    level = water::Level({.tubeStr = {"00", "00"}});
    // The constructor reads a height of 2 from the strings and adds one locked tube, which makes
    // index 3. This goes back to the two filled tubes, and the height of 4 below lets the two
    // pairs make one full tube.
    level.index = level.indexBall;
    level.maxStack = 4;
    level.tubePos = {{340, 680}, {532, 680}};
    logDebug(format("DEMO = indexBall=%d index=%d maxStack=%d complete=%d", level.indexBall, level.index,
                    level.maxStack, level.colorCount));
}

bool WtrSortDemo::onTouchesBegan(const Touch&) {
    // setUpWaterScreen sets isPushScene, so taps do nothing here until it is cleared again.
    if (isPushScene || isRateUsPopup || rack.isBusy()) return true;
    const auto tube = rack.touchedTube();
    // Both positions come from handSpot, so the exact comparison can match.
    if (!tube || handSpr->position() != handSpot(*tube)) return true;
    if (rack.lifted()) {
        park(handSpr);
        funCommon1(*tube);
    } else {
        funCommon(*tube);
        handSpr->setPosition(handSpot(kTarget));
    }
    return true;
}

void WtrSortDemo::funCommon(int valX) {
    rack.lift(valX);
    logDebug(format("x=%d y=%d z=%d valX=%d", valX, rack.balls(valX).size() - 1, -1, valX));
}

void WtrSortDemo::funCommon1(int target) {
    const auto moved = rack.pourInto(target, kPace, [this] { pzlDone(); });
    logDebug(format("wwwww = %d", static_cast<int>(moved.size())));
}

void WtrSortDemo::pzlDone() {
    // Counts the colours still to finish: one colour less one complete tube gives 0.
    const int complete = level.colorCount - rack.completeTubes();
    logDebug(format("complete=%d doneTag[%d]=%d", complete, kTarget, rack.isCompleted(kTarget)));
    // Set before the wait below ends, because the new scene is created a second later.
    whichLevel = whichSubLevel = 0;
    stored::waterTutorialDone.set(true);
    run(sequence(wait(1.0f), call([] { fadeTo(WtrSort::createScene()); })));
}

}  // namespace brisquel
